#pragma once

#include <QWidget>

class LookupField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;
class QTableView;
class QToolButton;
class Session;

// The "Сжигатель" tab: an activity looked up in the activity base, its kcal
// for a duration at the current weight, and the day's list of activities
// with their total, which the diary balance uses.
class BurnerTab : public QWidget
{
    Q_OBJECT
public:
    explicit BurnerTab(Session& session, QWidget* parent = nullptr);

    // Loads the activity base and empties the drop-down list.
    // The day's burned kcal and the summary texts from the burner table; the diary balance follows.
    void showBurned();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void retranslate();
    void lookup();
    void recomputeKcal();
    void burn();
    void resetEntry();
    void showWeight();
    void tableClicked(const QPoint& position, const QPoint& globalPosition);
    void takeBack(int row);
    void askToDelete(int row);
    void openActivityDialog();

    Session& m_session;
    // The rate of the activity last matched exactly, in kcal per kg and hour.
    double m_rate = 0;

    QStringListModel* m_names = nullptr;
    LookupField* m_activity = nullptr;
    QComboBox* m_hours = nullptr;
    QComboBox* m_minutes = nullptr;
    QLineEdit* m_kcal = nullptr;
    QPushButton* m_burn = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_weight = nullptr;
    QVector<QLabel*> m_captions;
    QToolButton* m_clear = nullptr;
    QPushButton* m_newActivity = nullptr;
};
