#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The shipped bases (products, activities, exercises) are stored scrambled: a
// three-byte record marker starts the file and stands before every record, and
// every record has a short key cycle subtracted from its bytes.

// The records of a scrambled file, restored to Windows-1251 text.
QStringList Unscramble(const QByteArray& text);

struct ScrambleResult
{
    bool ok = false;
    QByteArray bytes;
    QString error;
};

// The scrambled file holding records, which Unscramble turns back into the same
// records. Fails for an empty record, a record with a line break and a
// character that Windows-1251 cannot hold.
ScrambleResult Scramble(const QStringList& records);
