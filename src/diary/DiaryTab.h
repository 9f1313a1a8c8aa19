#pragma once

#include "diary/DiaryEntries.h"
#include "diary/DiaryTotals.h"

#include <QWidget>

class DayPicker;
class GaugeBar;
class LookupPanel;
class PortionPicker;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTimeEdit;
class QToolButton;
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

signals:
    // A help page of the program folder's data/ was asked for.
    void helpPageRequested(const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildEntryLine();
    QWidget* buildGauges();
    QWidget* buildTopLine();
    QWidget* buildGridArea();
    void buildContextMenu();

    void search(const QString& text);
    void chooseProduct(const QStringList& cells);
    void gramsChanged();
    void eat();
    void resetEntryLine();
    void toggleEntryTime();
    void hideLookup();
    void showLookup();
    void lookupKey(int key);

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
    void applySettings();
    void dayLoaded();
    void weightEdited(const QString& text);

    Session& m_session;
    CurrentProduct m_product;
    DiaryTotals m_totals;

    QTimeEdit* m_time;
    QLineEdit* m_productField;
    QComboBox* m_grams;
    QPushButton* m_eat;
    PortionPicker* m_portions;
    QLineEdit* m_proteins;
    QLineEdit* m_fats;
    QLineEdit* m_carbs;
    QLineEdit* m_kcal;
    QLineEdit* m_breadUnits;
    QLabel* m_breadUnitsCaption;

    QTableView* m_grid;
    LookupPanel* m_lookup;
    QMenu* m_menu;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_cut;
    QAction* m_delete;

    GaugeBar* m_proteinsGauge;
    GaugeBar* m_fatsGauge;
    GaugeBar* m_carbsGauge;
    GaugeBar* m_kcalGauge;
    QLabel* m_proteinsValue;
    QLabel* m_fatsValue;
    QLabel* m_carbsValue;
    QLabel* m_proteinsExcess;
    QLabel* m_fatsExcess;
    QLabel* m_carbsExcess;
    QLabel* m_kcalLabel;
    QLabel* m_kcalExcess;
    QLabel* m_breadUnitLabel;
    GaugeBar* m_waterGauge;

    QCheckBox* m_subtotals;
    QComboBox* m_mealGap;
    QLineEdit* m_weight;
    DayPicker* m_dayPicker;
};
