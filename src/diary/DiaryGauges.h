#pragma once

#include <QWidget>

struct DiaryTotals;
struct GaugeReading;
class GaugeBar;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class Session;

// The part below the diary grid: the subtotal and meal gap settings, the
// balance and print buttons, and the gauges of proteins, fats, carbohydrates
// and kcal against the norms with their excess marks.
class DiaryGauges : public QWidget
{
    Q_OBJECT
public:
    DiaryGauges(Session& session, QWidget* parent);

    void showTotals(const DiaryTotals& totals);
    void showNorms();
    void applySettings();

signals:
    // Subtotals or the meal gap changed: the diary is to be rebuilt.
    void layoutChanged();
    void printRequested();
    // The balance button asks for the own-norm dialog.
    void ownNormDialogRequested();

private:
    struct Nutrient
    {
        GaugeBar* gauge;
        QLabel* value;
        QLabel* excess;
    };
    static void show(const GaugeReading& reading, const Nutrient& nutrient);
    void retranslate();

    Session& m_session;
    QCheckBox* m_subtotals;
    QComboBox* m_mealGap;
    QLabel* m_breadUnitLabel;
    Nutrient m_proteins;
    Nutrient m_fats;
    Nutrient m_carbs;
    GaugeBar* m_kcalGauge;
    QLabel* m_kcalLabel;
    QLabel* m_kcalExcess;
    QLabel* m_mealGapCaption;
    QPushButton* m_balance;
    QPushButton* m_print;
    QVector<QLabel*> m_captions;
};
