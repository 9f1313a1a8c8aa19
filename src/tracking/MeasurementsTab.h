#pragma once

#include "tracking/MeasurementTable.h"

#include <QVector>
#include <QWidget>

class DayFollowingDate;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class Session;

// The "Замеры" tab: sixteen named slots with a value each, the date they are
// measured on, and the table of every measurement of the profile. The slot
// names are the profile's settings; a slot without a name hides its column.
class MeasurementsTab : public QWidget
{
    Q_OBJECT
public:
    explicit MeasurementsTab(Session& session, QWidget* parent = nullptr);

    MeasurementTable& measurements() { return m_measurements; }

protected:
    // The table is read again every time the tab comes up.
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void retranslate();
    void reload();
    void applyNames();
    void rename(int slot, const QString& typed);
    void showName(int slot);
    // A slot's name as the interface shows it, and as the profile keeps it.
    QString shownName(const QString& kept) const;
    QString keptName(const QString& shown) const;
    void add();
    void askToDelete(int row);

    Session& m_session;
    MeasurementTable m_measurements;
    QVector<QComboBox*> m_names;
    QVector<QLineEdit*> m_values;
    DayFollowingDate* m_date = nullptr;
    QPushButton* m_add = nullptr;
    QTableView* m_table = nullptr;
};
