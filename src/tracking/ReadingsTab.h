#pragma once

#include <QVector>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class RemindersPanel;
class Session;
class TimeField;

// The "Показания" tab: the day's readings and medicines taken, grouped by the
// time between them, and below them the daily reminders. Both take their
// names from the shipped list and the user's own.
class ReadingsTab : public QWidget
{
    Q_OBJECT
public:
    explicit ReadingsTab(Session& session, QWidget* parent = nullptr);

    // Refills both name boxes from data/med.csv and usermed.csv.
    void loadNames();

private:
    void buildLayout();
    void retranslate();
    void record();
    void regroup();
    void clicked(int row, int column, const QPoint& at);
    void askToDelete(int row);
    void openNewNameDialog();
    void clearEntry();
    void exportReadings();
    void print();

    Session& m_session;
    QLabel* m_title = nullptr;
    TimeField* m_time = nullptr;
    QComboBox* m_name = nullptr;
    QLineEdit* m_value = nullptr;
    QLineEdit* m_comment = nullptr;
    QPushButton* m_record = nullptr;
    QToolButton* m_newName = nullptr;
    QToolButton* m_export = nullptr;
    QToolButton* m_print = nullptr;
    QTableView* m_table = nullptr;
    RemindersPanel* m_reminders = nullptr;
    QVector<QLabel*> m_captions;
};
