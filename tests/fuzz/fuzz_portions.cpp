// meri.csv of any bytes: the dialog's table saves lines that fill the same
// table, and any portion and count give a quantity or a message.
#include "FuzzInput.h"

#include "core/TextGrid.h"
#include "products/Portions.h"

namespace {

QStringList loadAndSave(const QStringList& lines)
{
    TextGrid grid(3);
    Portions::fillGrid(lines, grid);
    return Portions::linesFromGrid(grid);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = fuzzLines(data, size);
    requireStableSave(lines, loadAndSave, "saved portions");

    const QStringList names = Portions::names(lines);
    const QString count = lines.value(0);
    for (const QString& name : names.mid(0, 8)) {
        const Portions::Grams grams = Portions::PortionToGrams(lines, name, count);
        require(!grams.chosen || !grams.error.isEmpty() || !grams.grams.isEmpty(), "a portion without grams");
    }
    return 0;
}
