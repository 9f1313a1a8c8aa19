// Product lines and scrambled bases of any bytes: a stored line keeps its
// fields, sorting twice changes nothing, scrambling undoes unscrambling.
#include "FuzzInput.h"

#include "products/ProductBase.h"
#include "products/Unscramble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Any bytes unscramble into some records; Scramble may refuse them, so the round trip is only
    // required when it reports ok.
    const QStringList records = Unscramble(fuzzBytes(data, size));
    const ScrambleResult scrambled = Scramble(records);
    if (scrambled.ok)
        require(Unscramble(scrambled.bytes) == records, "scrambled records come back as others");

    const QStringList lines = fuzzLines(data, size);
    QStringList stored;
    for (const QString& line : lines) {
        const QStringList fields = ProductBase::ProductFields(line);
        // The round trip starts from the stored line rather than the raw one, so a line that
        // changes once when first stored is allowed, but not a second time.
        require(fields.size() == ProductBase::FieldCount, "a product without six fields");
        const QString again = ProductBase::ProductLine(fields);
        require(ProductBase::ProductLine(ProductBase::ProductFields(again)) == again,
            "a stored product line changes when stored again");
        stored.append(again);
    }
    // SortedDistinct must be idempotent and may drop duplicates, never add lines.
    const QStringList sorted = ProductBase::SortedDistinct(stored);
    require(ProductBase::SortedDistinct(sorted) == sorted, "sorting a sorted base changes it");
    require(sorted.size() <= stored.size(), "sorting added lines");
    return 0;
}
