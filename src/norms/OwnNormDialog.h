#pragma once

#include "norms/OwnNorm.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class Session;

// "Установить свою норму БЖУ": the ratio of proteins, fats and carbohydrates
// the norms follow, or gram amounts set as an own norm. The dialog keeps its
// fields between openings; the ratio fields are the profile's settings.
class OwnNormDialog : public QDialog
{
    Q_OBJECT
public:
    OwnNormDialog(Session& session, QWidget* parent = nullptr);

    // Writes a split of the calorie limit into the gram fields and the balance line.
    void showSplit(const OwnNorm::Split& split);
    // Shows the ratio the profile's settings hold.
    void showRatio();
    // Shows the gram amounts of an own norm read with the profile.
    void showGrams(double proteins, double fats, double carbs);
    // Splits the calorie limit by the ratio shown; true when that gave norms.
    bool splitByRatio();

signals:
    // The ratio gave new norms.
    void ratioSplit(const OwnNorm::Split& split);
    // "Установить" with the three gram amounts as typed.
    void ownNormChosen(double proteins, double fats, double carbs);
    // "Отменить": back to the standard ratio without an own norm.
    void standardNormChosen();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void ratioChanged();
    void gramsChanged(int nutrient);
    void choosePreset(int index);
    void setOwnNorm();
    void setStandardNorm();
    double factor(int nutrient) const;

    Session& m_session;
    QComboBox* m_presets = nullptr;
    QLineEdit* m_ratio[3] = {};
    QLineEdit* m_grams[3] = {};
    QLabel* m_lines[3] = {};
    QLabel* m_total = nullptr;
    QLabel* m_balance = nullptr;
    // The kcal of each gram line as last computed.
    double m_kcal[3] = {};
};
