/*
 * Reads a file while remembering whether it failed to read, and for such a file sends later saves
 * into a side file next to it. read drops the guard and sets it again only for a file that exists
 * yet fails to read, returning the side file's lines in its place. keepAside then writes there
 * when the lines differ from those settled after the read. The two message flags carry over
 * between reads of the same guarded path, so each message is shown once.
 */
#include "core/UnreadableFile.h"

#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(UnreadableFile)
};

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

UnreadableFile::Read UnreadableFile::read(const QString& path)
{
    // A file that stays unreadable from one read to the next is reported once.
    const bool reportedBefore = guards(path) && m_reported;
    // Both flags count only while this same path is still guarded; reading another path starts
    // fresh, because clear() below drops them.
    const bool toldWhereBefore = guards(path) && m_toldWhere;
    clear();
    Read result;
    // A missing file returns no lines and no message, and the guard stays cleared, so a save may
    // create it.
    result.exists = QFileInfo::exists(path);
    if (!result.exists)
        return result;
    const TextFile::LinesResult file = TextFile::readLines(path);
    if (file.ok) {
        result.lines = file.lines;
        return result;
    }
    m_path = path;
    m_reported = true;
    m_toldWhere = toldWhereBefore;
    result.message
        = Texts::tr("Не удалось прочитать файл \"%1\": %2\nОн не будет перезаписан, чтобы не пропало "
                    "то, что в нем есть.")
              .arg(shown(path), file.error);
    // A readable side file stands in for the unreadable one, so changes kept aside earlier come
    // back; otherwise the lines stay empty.
    const QString side = sidePath(path);
    if (QFileInfo::exists(side)) {
        const TextFile::LinesResult kept = TextFile::readLines(side);
        if (kept.ok) {
            result.lines = kept.lines;
            result.message += u'\n'
                + Texts::tr("Показано то, что было сохранено рядом с ним, в \"%1\".").arg(shown(side));
        }
    }
    // Second and later unreadable reads of one path return their lines without a message.
    if (reportedBefore)
        result.message.clear();
    return result;
}

void UnreadableFile::clear()
{
    m_path.clear();
    m_linesAfterRead.clear();
    m_reported = false;
    m_toldWhere = false;
}

QString UnreadableFile::keepAside(const QStringList& lines)
{
    // Lines equal to those settled or last written aside are not written, so opening and saving
    // without edits makes no side file.
    if (lines == m_linesAfterRead)
        return QString();
    const QString side = sidePath(m_path);
    QString error;
    if (!TextFile::writeLines(side, lines, &error))
        return Texts::tr("Не удалось сохранить изменения в \"%1\": %2").arg(shown(side), error);
    m_linesAfterRead = lines;
    // The path of the side file is reported only with the first successful write after a read.
    if (m_toldWhere)
        return QString();
    m_toldWhere = true;
    return Texts::tr("Файл \"%1\" не удалось прочитать, поэтому он не перезаписан. Изменения сохранены рядом "
                     "с ним, в \"%2\".")
        .arg(shown(m_path), shown(side));
}
