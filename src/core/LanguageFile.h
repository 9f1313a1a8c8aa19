#pragma once

#include <QHash>
#include <QString>

// A file of interface texts: sections in square brackets, each followed by
// lines "key=text" with decimal keys. A text the file lacks is the caller's own.
class LanguageFile
{
public:
    enum class Outcome { Loaded, Missing, Unreadable };

    struct LoadResult
    {
        Outcome outcome = Outcome::Missing;
        QString error; // the reader's message of an unreadable file
    };

    // Forgets the texts read before, then reads path; a file that cannot be
    // read leaves no texts, so every caller falls back to its own.
    LoadResult load(const QString& path);
    void clear() { m_sections.clear(); }
    // Parses the text of a whole file.
    void parse(const QString& text);

    QString text(const QString& section, int key, const QString& fallback) const;

    // The texts of one section, for a window that takes several of them:
    // section(key, fallback).
    class Section
    {
    public:
        Section(const LanguageFile& file, const QString& name)
            : m_file(file)
            , m_name(name)
        {
        }
        QString operator()(int key, const QString& fallback) const
        {
            return m_file.text(m_name, key, fallback);
        }

    private:
        const LanguageFile& m_file;
        QString m_name;
    };
    Section section(const QString& name) const { return Section(*this, name); }

private:
    // Section names compared without regard to case, as in any INI file.
    QHash<QString, QHash<int, QString>> m_sections;
};
