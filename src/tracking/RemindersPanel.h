#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Session;
class TimeField;

// The reminders half of the "Показания" tab: daily reminders of the profile,
// kept in memo.ini whatever the day, each with its bell and delete icons.
class RemindersPanel : public QWidget
{
    Q_OBJECT
public:
    RemindersPanel(Session& session, QWidget* parent);

    void setNames(const QStringList& names);

private:
    void retranslate();
    void add();
    void clicked(int row, int column, const QPoint& at);
    void askToDelete(int row);
    void clearEntry();

    Session& m_session;
    TimeField* m_time = nullptr;
    QComboBox* m_text = nullptr;
    QLineEdit* m_comment = nullptr;
    QPushButton* m_add = nullptr;
    QTableView* m_table = nullptr;
    QVector<QLabel*> m_captions;
};
