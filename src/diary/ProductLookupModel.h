#pragma once

#include "diary/ProductLookup.h"

#include <QAbstractTableModel>

// The rows the product lookup found, with the user's products in red and the
// products eaten lately in blue.
class ProductLookupModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QVector<LookupRow>& rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<LookupRow> m_rows;
};
