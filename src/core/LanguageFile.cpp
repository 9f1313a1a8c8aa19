/*
 * Loads an INI-like file into a map from lower-cased section names to texts keyed by number. load
 * clears, reads the file through TextFile and hands the text to parse. text looks up a section and
 * key and returns the caller's fallback when either is absent. A missing file gives
 * Outcome::Missing and leaves no texts.
 */
#include "core/LanguageFile.h"

#include "core/TextFile.h"

#include <QFileInfo>

LanguageFile::LoadResult LanguageFile::load(const QString& path)
{
    // The clear comes before the existence check, so a missing file leaves no texts from an
    // earlier load.
    clear();
    LoadResult result;
    if (!QFileInfo::exists(path))
        return result;
    const TextFile::ReadResult read = TextFile::readText(path);
    if (!read.ok) {
        result.outcome = Outcome::Unreadable;
        result.error = read.error;
        return result;
    }
    parse(read.text);
    result.outcome = Outcome::Loaded;
    return result;
}

void LanguageFile::parse(const QString& text)
{
    clear();
    QHash<int, QString>* section = nullptr;
    for (const QString& raw : TextFile::splitLines(text)) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // Indexing creates the section, so an empty "[name]" still exists, and a repeated
            // header adds to the same section.
            section = &m_sections[line.mid(1, line.size() - 2).trimmed().toLower()];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before any header are skipped, and so are lines where "=" is absent or comes
        // first.
        if (!section || equals < 1)
            continue;
        bool isNumber = false;
        const int key = line.left(equals).trimmed().toInt(&isNumber);
        // The first line of a key counts; a later repeat is ignored.
        if (isNumber && !section->contains(key))
            section->insert(key, line.mid(equals + 1).trimmed());
    }
}

QString LanguageFile::text(const QString& section, int key, const QString& fallback) const
{
    const auto found = m_sections.constFind(section.toLower());
    if (found == m_sections.cend())
        return fallback;
    return found->value(key, fallback);
}
