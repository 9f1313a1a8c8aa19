#pragma once

#include "diary/DiaryTotals.h"

#include <QWidget>
#include <array>

class DayPicker;
class DiaryGauges;
class EntryLine;
class GaugeBar;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class RationPanel;
class Session;

// "Приемы пищи": the food diary of one day. The entry line picks a product and
// a quantity, "Съесть" adds it, and the grid shows the day in meals with their
// totals, measured against the norms by the gauges below it.
class DiaryTab : public QWidget
{
    Q_OBJECT
public:
    DiaryTab(Session& session, QWidget* parent);

    // Clear button and Ctrl+Q: an empty product field with the focus.
    void clearProduct();
    // Orders the day, rebuilds its totals and shows them.
    void recompute();
    const DiaryTotals& totals() const { return m_totals; }

    // The statistics' "Заполнить приемы пищи из выбранного дня": asks, then
    // replaces the day's entries with those of day and saves; true when it filled.
    bool fillFromChosenDay(const QDate& day);
    // The meals of the day to a spreadsheet file, and back.
    void exportMeals();
    void importMeals();

signals:
    // A help page of the program folder's data/ was asked for.
    void helpPageRequested(const QString& file);
    // The balance button asks for the own-norm dialog.
    void ownNormDialogRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildTopLine();
    QWidget* buildGridArea();
    void buildContextMenu();
    void retranslate();

    void gridPressed(const QModelIndex& index, Qt::MouseButton button, const QPoint& globalPos);
    void deleteWithIcon(int row);
    void copyEntry();
    void pasteEntry();
    void cutEntry();
    void deleteEntry();
    void setEntryActionsEnabled(bool enabled);
    int currentGridRow() const;

    void drinkWater();
    void showWater();
    void showNorms();
    // The options of the profile, as a profile is opened.
    void applySettings();
    // An option changed in the settings dialog.
    void followOptions();
    using LayoutOptions = std::array<bool, 4>;
    LayoutOptions layoutOptions() const;
    void showColumns();
    void dayLoaded();
    // The weight and the water of the open day.
    void showDay();
    void weightEdited(const QString& text);

    Session& m_session;
    DiaryTotals m_totals;
    // The options the totals were last computed with.
    LayoutOptions m_computedWith {};

    EntryLine* m_entryLine;
    DiaryGauges* m_gauges;
    RationPanel* m_ration;
    QTableView* m_grid;
    QMenu* m_menu;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_cut;
    QAction* m_delete;
    QAction* m_htmlReport;
    QAction* m_forumReport;
    QAction* m_clearDay;
    GaugeBar* m_waterGauge;
    QLineEdit* m_weight;
    QLabel* m_weightCaption;
    QLabel* m_helpLinks;
    QPushButton* m_waterButton;
    DayPicker* m_dayPicker;
};
