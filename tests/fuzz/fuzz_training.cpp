// Training files and exported plans of any bytes: saving the plan read from
// them and reading it again gives the same lines.
#include "FuzzInput.h"

#include "activity/TrainingPlan.h"
#include "core/TextGrid.h"

namespace {

QStringList loadAndSave(const QStringList& lines)
{
    TextGrid plan(TrainingPlan::headers());
    TrainingPlan::fillFromFile(plan, lines);
    TrainingPlan::copyAllText(plan);
    return TrainingPlan::fileLines(plan);
}

// An import adds one empty row for the next exercise; empty rows at the end
// are therefore left out of the comparison.
QStringList importAndExport(const QStringList& lines)
{
    TextGrid plan(TrainingPlan::headers());
    TrainingPlan::importLines(plan, lines);
    QStringList exported = TrainingPlan::exportLines(plan);
    while (exported.size() > 1 && exported.last().count(u';') == exported.last().size())
        exported.removeLast();
    return exported;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = fuzzLines(data, size);
    requireStableSave(lines, loadAndSave, "a saved training file");
    requireStableSave(lines, importAndExport, "an exported plan");

    TextGrid marked(TrainingPlan::headers());
    TrainingPlan::importLines(marked, lines);
    for (int row = 1; row < marked.rows(); ++row)
        TrainingPlan::cycleMark(marked, row);
    return 0;
}
