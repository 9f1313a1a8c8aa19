/*
 * A table model over the lookup's found rows. setRows replaces the whole list under a model reset.
 * data shows the first cells of each row and gives User and Eaten rows the foreground of the
 * GridColours set through setColours or showIn.
 */
#include "diary/ProductLookupModel.h"

#include "widgets/GridColours.h"
#include "widgets/LookupField.h"
#include "widgets/LookupPanel.h"

#include <QTableView>

namespace {

// Five columns: the name and four values. Both columnCount and the width loop in showIn read this,
// and the loop leaves column 0 at its own width.
constexpr int ShownColumns = 5;

} // namespace

void ProductLookupModel::setRows(const QVector<LookupRow>& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void ProductLookupModel::showIn(LookupField* field, int valueWidth)
{
    QTableView* list = field->panel()->list();
    setColours(GridColours::of(list));
    for (int column = 1; column < ShownColumns; ++column)
        list->setColumnWidth(column, valueWidth);
}

int ProductLookupModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ProductLookupModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ShownColumns;
}

QVariant ProductLookupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const LookupRow& row = m_rows.at(index.row());
    if (role == Qt::DisplayRole)
        return row.cells.value(index.column());
    // With no colours set, marked rows keep the view's default foreground.
    if (role == Qt::ForegroundRole && row.marker != LookupRow::Plain && m_colours)
        return row.marker == LookupRow::User ? m_colours->userItem() : m_colours->eatenItem();
    return {};
}

QVariant ProductLookupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Sections past the five headers get an empty string.
    return headers().value(section);
}

QStringList ProductLookupModel::headers()
{
    return { tr("Найденные продукты"), tr("Б"), tr("Ж"), tr("У"), tr("ккал") };
}
