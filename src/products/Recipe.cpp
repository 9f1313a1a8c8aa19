/*
 * Turns a recipe into the lines of its file and back: lines() writes each ingredient row as seven
 * stored fields plus the dish's weight change, joined by semicolons, then the notes between the
 * two marker lines; fromLines splits the lines before the first marker into cells by position and
 * reads the notes up to the closing marker.
 */
#include "products/Recipe.h"

#include "core/Fields.h"

namespace {

const QString kNotesStart = QStringLiteral("1%%");
const QString kNotesEnd = QStringLiteral("2%%");
constexpr int IngredientFields = 7;

} // namespace

QStringList Recipe::lines() const
{
    QStringList lines;
    for (const QStringList& cells : ingredients) {
        QStringList fields;
        for (int i = 0; i < IngredientFields; ++i)
            fields.append(StoredField(cells.value(i)));
        fields.append(StoredField(weightChange));
        lines.append(fields.join(u';'));
    }
    lines.append(kNotesStart);
    for (const QString& note : notes)
        lines.append(StoredLine(note));
    lines.append(kNotesEnd);
    return lines;
}

Recipe Recipe::fromLines(const QStringList& lines)
{
    Recipe recipe;
    qsizetype line = 0;
    for (; line < lines.size() && !lines.at(line).startsWith(kNotesStart); ++line) {
        if (lines.at(line).isEmpty())
            continue;
        QStringList cells;
        for (int i = 0; i < IngredientFields; ++i)
            cells.append(FieldSplit(lines.at(line), i));
        recipe.ingredients.append(cells);
        const QString change = FieldSplit(lines.at(line), IngredientFields);
        // Every row carries the weight change; the last non-empty one read is kept.
        if (!change.isEmpty())
            recipe.weightChange = change;
    }
    // Zero means the first line was the marker, the end means there was none; either way no notes
    // follow.
    if (line == 0 || line == lines.size())
        return recipe;
    for (++line; line < lines.size() && !lines.at(line).startsWith(kNotesEnd); ++line)
        recipe.notes.append(lines.at(line));
    return recipe;
}
