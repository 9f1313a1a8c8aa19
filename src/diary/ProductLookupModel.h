#pragma once

#include "diary/ProductLookup.h"

#include <QAbstractTableModel>

class GridColours;
class LookupField;

// The rows the product lookup found, with the user's products and the products
// eaten lately in colours of their own.
class ProductLookupModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The headers of the name and value columns, which the online list shares.
    static QStringList headers();

    void setRows(const QVector<LookupRow>& rows);
    // The colours of the view that shows the rows.
    void setColours(const GridColours* colours) { m_colours = colours; }
    // Makes the rows the list of field: in the list's colours, the value columns valueWidth wide.
    void showIn(LookupField* field, int valueWidth);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<LookupRow> m_rows;
    const GridColours* m_colours = nullptr;
};
