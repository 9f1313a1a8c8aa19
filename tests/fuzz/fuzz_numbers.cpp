// Numbers and fields from any text: parsing never misbehaves, and what is
// written reads back as a number.
#include "FuzzInput.h"

#include "core/Fields.h"
#include "core/Numbers.h"

#include <cmath>
#include <cstring>

namespace {

void formatsReadBack(double x)
{
    // Digit counts 0 to 3 are each tried, and every text FormatNum produces must parse back as a
    // number, NaN and infinities included.
    for (int digits = 0; digits <= 3; ++digits) {
        const QString shown = FormatNum(digits, x);
        require(ParseDecimal(shown).ok, "FormatNum wrote something that is not a number");
    }
    // DecimalText is only checked on finite values.
    if (std::isfinite(x))
        require(ParseDecimal(DecimalText(x)).ok, "DecimalText wrote something that is not a number");
    const long long whole = RoundHalfEven(x);
    // NaN is exempt; any other value, infinities included, must round to a whole within
    // LargestExactWhole.
    require(std::isnan(x) || std::abs(double(whole)) <= LargestExactWhole, "rounding beyond its bound");
    // The result is unused; the call is made so any overflow or abort inside it is caught.
    RoundHalfEvenToInt(x);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first eight bytes serve as a double and, overlapping it, as two ints from the start and
    // end of that block, so SaturatedSum sees arbitrary pairs.
    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        formatsReadBack(x);
        int a = 0;
        int b = 0;
        std::memcpy(&a, data, sizeof a);
        std::memcpy(&b, data + sizeof(double) - sizeof b, sizeof b);
        SaturatedSum(a, b);
    }
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const DecimalResult decimal = ParseDecimal(text);
    // Exactly one of ok and a non-empty error must hold.
    require(decimal.ok != !decimal.error.isEmpty(), "a decimal result with both or neither");
    if (decimal.ok)
        formatsReadBack(decimal.value);
    const IntegerResult integer = ParseInteger(text);
    require(integer.ok != !integer.error.isEmpty(), "an integer result with both or neither");

    const QString field = StoredField(text);
    require(!BreaksStoredLine(field), "a stored field that breaks its line");
    // A field of a single space reads back empty; any other stored field reads back as itself when
    // followed by a separator.
    require(FieldSplit(field + u';', 0) == (field == QLatin1String(" ") ? QString() : field),
        "a stored field that does not read back");
    const QString line = StoredLine(text);
    require(TextFile::splitLines(line).size() <= 1, "a stored line with a line break");
    // Indices from -1 to 3 include a negative and out-of-range ones; the separator is the text's
    // first character, empty when the text is empty.
    for (int n = -1; n < 4; ++n) {
        FieldSplit(text, n);
        FieldSplitBy(text, text.left(1), n);
    }
    return 0;
}
