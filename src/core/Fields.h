#pragma once

#include <QString>

// Field n (from 0) of a ";"-separated line. A field that is exactly one blank
// reads as empty; a missing or negative field index gives the empty text.
QString FieldSplit(const QString& line, int n);
// The same with a one-character separator; an empty separator means ";".
// A longer separator never matches, so the whole line is field 0.
QString FieldSplitBy(const QString& line, const QString& separator, int n);

// True when text holds a character that would break a stored line: the field
// separator ";" or a line break.
bool BreaksStoredLine(const QString& text);
// What the user is told whenever a text with ";" or a line break is refused.
QString StoredLineRefusal();
// text made safe to store as one field of a line: ";" becomes "," and line
// breaks become blanks, so that no save can shift the fields that follow; "%%",
// which ends the entry lines of a day file, becomes "%". Applied where a text
// comes in, so that what the user sees is what a save writes.
QString StoredField(const QString& text);
// text made safe to store as a whole line: line breaks become blanks and ";"
// stays, so that the line reads back as it was saved.
QString StoredLine(const QString& text);
