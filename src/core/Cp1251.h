#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1251 code page of the program's files, built in so that the
// mapping never depends on which converters the Qt build carries.
namespace Cp1251 {

QString decode(const QByteArray& bytes);
// True when every character of text has a Windows-1251 byte.
bool canEncode(const QString& text);
// Writes the byte of each character of text to out, one for one; false at the
// first character without a byte, with out written only up to it.
bool encodeTo(QStringView text, char* out);
// Characters without a byte become "?"; check canEncode first where that matters.
QByteArray encode(const QString& text);

} // namespace Cp1251
