#pragma once

#include <QStyledItemDelegate>
#include <functional>

class TextGrid;

// The active flag of a reminder, drawn as a bell while the reminder rings and
// left blank while it is silenced.
class ReminderBellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // rowBackground gives the colour of a grid row, invalid for the table's own.
    ReminderBellDelegate(
        QAbstractItemView* view, const TextGrid& reminders, std::function<QColor(int row)> rowBackground);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TextGrid& m_reminders;
    std::function<QColor(int row)> m_rowBackground;
};
