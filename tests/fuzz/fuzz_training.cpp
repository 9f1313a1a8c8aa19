// Training files and exported plans of any bytes: saving the plan read from
// them and reading it again gives the same lines.
#include "FuzzInput.h"

#include "activity/TrainingPlan.h"
#include "core/TextGrid.h"

namespace {

// An import adds one empty row for the next exercise; empty rows at the end
// are therefore left out of the comparison.
QStringList withoutTrailingEmptyRows(QStringList lines)
{
    while (lines.size() > 1 && lines.last().count(u';') == lines.last().size())
        lines.removeLast();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = fuzzLines(data, size);

    TextGrid plan(TrainingPlan::headers());
    TrainingPlan::fillFromFile(plan, lines);
    const QStringList saved = TrainingPlan::fileLines(plan);
    TextGrid reread(TrainingPlan::headers());
    TrainingPlan::fillFromFile(reread, saved);
    require(TrainingPlan::fileLines(reread) == saved, "a saved training file");
    TrainingPlan::copyAllText(plan);

    TextGrid imported(TrainingPlan::headers());
    TrainingPlan::importLines(imported, lines);
    const QStringList exported = TrainingPlan::exportLines(imported);
    TextGrid importedAgain(TrainingPlan::headers());
    TrainingPlan::importLines(importedAgain, exported);
    require(withoutTrailingEmptyRows(TrainingPlan::exportLines(importedAgain))
            == withoutTrailingEmptyRows(exported),
        "an exported plan");
    if (imported.rows() > 1)
        TrainingPlan::cycleMark(imported, 1);
    return 0;
}
