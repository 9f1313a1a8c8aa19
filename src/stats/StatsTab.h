#pragma once

#include "core/TextGrid.h"

#include <QDate>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QTableView;
class QToolButton;
class Session;
class StatsCharts;
class StatsGridDelegate;

// The "Статистика" tab: the last days of the profile against the norms, their
// charts, and what the other tabs take from them (the day to fill the ration
// from, the products and activities of the period).
class StatsTab : public QWidget
{
    Q_OBJECT
public:
    explicit StatsTab(Session& session, QWidget* parent = nullptr);

    const TextGrid& table() const { return m_table; }

    // Reads the day files again (only those changed since) and shows the period.
    void recompute();
    // Writes the table to a spreadsheet file the user chooses.
    void exportStatistics();

signals:
    // "Заполнить приемы пищи из выбранного дня" for the day of the row pressed last.
    void fillDayRequested(const QDate& day);
    void ownNormDialogRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void profileOpened();
    void periodEdited(const QString& text);
    void showResult();
    void showPie(int row);
    void widenToContents();
    void askToDelete(int row);
    void editComment(int row, const QPoint& globalPosition);
    void writeComment(const QString& path, const QString& text);
    QDate dateOfRow(int row) const;
    bool isDayRow(int row) const;

    Session& m_session;
    TextGrid m_table;
    QDate m_pressedDay;
    QLabel* m_hint;
    QLabel* m_periodCaption;
    QComboBox* m_period;
    QLabel* m_daysCaption;
    QToolButton* m_export;
    QTableView* m_view;
    StatsGridDelegate* m_delegate;
    StatsCharts* m_charts;
    QLabel* m_chartsCaption;
    QLabel* m_trendText;
    QAction* m_fillAction;
};
