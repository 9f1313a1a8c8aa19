#pragma once

class QGridLayout;
class QLabel;
class QWidget;

// A row of fields, each in its own column with its caption above it, as the
// entry lines of the diary and the mixer show them.
class CaptionedRow
{
public:
    // Lays out owner as the row.
    explicit CaptionedRow(QWidget* owner);

    // Puts field into the next column; returns its caption, or nullptr when it has none.
    QLabel* add(QWidget* field, bool captioned, int stretch = 0);

private:
    QWidget* m_owner;
    QGridLayout* m_grid;
    int m_column = 0;
};
