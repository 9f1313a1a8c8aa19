/*
 * Builds a base's lines from two files. The shipped file is read as bytes, unscrambled and sorted.
 * The user's file is then read as lines and appended in file order. Each failed read adds a
 * message to errors and the other file is still read. errors must point to a list whenever a read
 * can fail.
 */
#include "products/BaseLines.h"

#include "core/TextCompare.h"
#include "core/TextFile.h"
#include "products/Unscramble.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The path is shown with the platform's separators.
QString readError(const QString& what, const QString& path, const QString& error)
{
    return QCoreApplication::translate("BaseLines", "Не удалось прочитать %1 \"%2\": %3")
        .arg(what, QDir::toNativeSeparators(path), error);
}

} // namespace

QStringList LoadBaseLines(const QString& shippedPath, const QString& shippedWhat, const QString& userPath,
    const QString& userWhat, QStringList* errors)
{
    QStringList lines;
    if (QFileInfo::exists(shippedPath)) {
        QByteArray bytes;
        // BaseReadLimit is the largest file size that is read.
        const TextFile::ReadResult read = TextFile::readBytes(shippedPath, &bytes, BaseReadLimit);
        if (read.ok)
            lines = Unscramble(bytes);
        else
            errors->append(readError(shippedWhat, shippedPath, read.error));
        // Only the shipped records are sorted, so the user's lines that are appended afterwards
        // keep their file order.
        TextCompare().sort(lines);
    }
    if (QFileInfo::exists(userPath)) {
        const TextFile::LinesResult read = TextFile::readLines(userPath, BaseReadLimit);
        if (read.ok)
            lines += read.lines;
        else
            errors->append(readError(userWhat, userPath, read.error));
    }
    return lines;
}
