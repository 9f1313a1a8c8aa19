#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <span>
#include <vector>

class TextCompare;

// The bytes of userbase.csv for the rows of the user table: the lines of the
// named rows sorted without regard to case, each line once however its
// letters are cased, in the program's code page or else as UTF-8 with a mark,
// as every text file is written. What the last build was made of is kept, so
// that the next one redoes only the work of the rows that changed since: a
// row whose cell list is still shared with the copy kept here cannot have
// changed, as a list is detached before it is changed while a copy shares it.
// A row not shared is built again whatever it holds. The bytes are always
// those a build from scratch gives.
class UserBaseWriteCache
{
public:
    // The file for these rows; lines gets the lines of the named rows in the rows' order.
    QByteArray build(std::span<const QStringList> rows, QStringList* lines);
    // Forgets the last build and the rows it kept.
    void clear();

private:
    struct Line
    {
        QString text;
        qsizetype row = 0;
        size_t hash = 0; // RepeatedLines::caseFoldedHash of text
        // Where its Windows-1251 bytes and CR LF are in m_encoded; -1 before it is encoded.
        qsizetype offset = -1;
        qsizetype size = 0; // of those bytes; -1 when a character has no Windows-1251 byte
        bool repeat = false; // equals an earlier line without regard to case, so it is left out
    };

    static const QString& textOf(const Line& line) { return line.text; }
    void buildAll(std::span<const QStringList> rows);
    // False when so much changed that building anew costs less.
    bool buildChanged(std::span<const QStringList> rows);
    // For each row, the row of the last build it still shares its cells with, or -1.
    std::vector<qsizetype> unchangedRows(std::span<const QStringList> rows) const;
    // Puts equal lines (their rows moved) back in the order of their rows; their hashes go to changedHashes.
    static void orderEqualLinesByRow(
        std::vector<Line>& lines, const TextCompare& compare, std::vector<size_t>* changedHashes);
    void markRepeats(std::vector<size_t> changedHashes);
    void finish(std::span<const QStringList> rows, const QByteArray& oldEncoded);
    QByteArray fileBytes() const;

    bool m_built = false;
    QVector<QStringList> m_rows;
    // Every named row's line in the file's order, repeats included.
    std::vector<Line> m_lines;
    QByteArray m_encoded;
    QStringList m_rowLines;
    QByteArray m_file;
};
