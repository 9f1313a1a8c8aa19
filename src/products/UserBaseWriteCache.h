#pragma once

#include "core/TextFile.h"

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
    // The file for these rows. lines gets the lines of the named rows in the
    // rows' order; the list it held is let go of first, so that the lines kept
    // here can change in place instead of in a copy.
    QByteArray build(std::span<const QStringList> rows, QStringList* lines);
    // Forgets the last build and the rows it kept.
    void clear();

private:
    struct Line
    {
        QString text; // empty in a free slot
        qsizetype row = 0;
        size_t hash = 0; // RepeatedLines::caseFoldedHash of text
        // Where its Windows-1251 bytes and CR LF are in m_encoded; -1 before it is encoded.
        qsizetype offset = -1;
        qsizetype size = 0; // of those bytes; -1 when a character has no Windows-1251 byte
        TextFile::Utf8Sequences sequences {}; // in those bytes
        bool repeat = false; // equals an earlier line without regard to case, so it is left out
    };
    // Lines by their slots in m_lines.
    using Order = std::vector<qsizetype>;

    void buildAll(std::span<const QStringList> rows);
    // False when so much changed that building anew costs less.
    bool buildChanged(std::span<const QStringList> rows);
    // For each row, the row of the last build it still shares its cells with, or -1.
    std::vector<qsizetype> unchangedRows(std::span<const QStringList> rows) const;
    qsizetype addLine(const QStringList& cells, qsizetype row);
    const QString& textAt(qsizetype slot) const { return m_lines[size_t(slot)].text; }
    // Puts equal lines whose rows changed places back in the order of their
    // rows; their hashes go to changedHashes.
    void orderEqualLinesByRow(Order& order, const TextCompare& compare, std::vector<size_t>* changedHashes);
    void markRepeats(const Order& lines);
    void encode(const QByteArray& oldEncoded);
    // Takes the rows' lines (by their slots) and the rows as those of this build;
    // before tells which row of the last build each row still is.
    void keepRowLines(const std::vector<qsizetype>& before, std::vector<qsizetype> lineOfRow);
    void keepRows(std::span<const QStringList> rows, const std::vector<qsizetype>& before);
    QByteArray fileBytes() const;

    bool m_built = false;
    QVector<QStringList> m_rows;
    // For each row, the slot of its line, or -1 when the row has no name.
    std::vector<qsizetype> m_lineOfRow;
    std::vector<Line> m_lines;
    std::vector<qsizetype> m_freeSlots;
    // Every named row's line in the file's order, repeats included.
    Order m_order;
    QByteArray m_encoded;
    QStringList m_rowLines;
    QByteArray m_file;
};
