/*
 * Lays out the owner widget as a two-row grid. Each add call fills the next column, with the
 * optional caption in row 0, the field in row 1, and the given stretch on that column.
 */
#include "widgets/CaptionedRow.h"

#include <QGridLayout>
#include <QLabel>

CaptionedRow::CaptionedRow(QWidget* owner)
    : m_owner(owner)
    , m_grid(new QGridLayout(owner))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(1);
}

QLabel* CaptionedRow::add(QWidget* field, bool captioned, int stretch)
{
    QLabel* caption = captioned ? new QLabel(m_owner) : nullptr;
    if (caption)
        m_grid->addWidget(caption, 0, m_column);
    m_grid->addWidget(field, 1, m_column);
    m_grid->setColumnStretch(m_column, stretch);
    // Columns only ever grow. A field without a caption leaves row 0 of its column empty.
    ++m_column;
    return caption;
}
