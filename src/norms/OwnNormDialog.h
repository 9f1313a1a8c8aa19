#pragma once

#include "norms/OwnNorm.h"

#include <QDialog>

class NormsModel;
class Profile;
class Prompts;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Установить свою норму БЖУ": the ratio of proteins, fats and carbohydrates
// the norms follow, or gram amounts set as an own norm. The dialog keeps its
// fields between openings; the ratio fields are the profile's settings.
class OwnNormDialog : public QDialog
{
    Q_OBJECT
public:
    OwnNormDialog(Profile& profile, NormsModel& norms, Prompts& prompts, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    // The ratio, and the gram amounts of an own norm, of a profile just opened.
    void showProfile();
    // Shows the ratio the profile's settings hold.
    void showRatio();
    void showGrams(double proteins, double fats, double carbs);
    // Writes a split of the calorie limit into the gram fields and the balance line.
    void showSplit(const OwnNorm::Split& split);
    void retranslate();
    // The kcal line of each nutrient at the energy factors in use.
    void showLines();
    void ratioChanged();
    void gramsChanged(int nutrient);
    void choosePreset(int index);
    void setOwnNorm();
    void setStandardNorm();
    double factor(int nutrient) const;

    Profile& m_profile;
    NormsModel& m_norms;
    Prompts& m_prompts;
    QComboBox* m_presets = nullptr;
    QLineEdit* m_ratio[3] = {};
    QLineEdit* m_grams[3] = {};
    QLabel* m_lines[3] = {};
    QLabel* m_total = nullptr;
    QLabel* m_balance = nullptr;
    // Once a split is shown the balance line holds it instead of its caption.
    bool m_balanceShown = false;
    bool m_totalFromCarbs = false;
    QVector<QLabel*> m_captions;
    QPushButton* m_setButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    // The kcal of each gram line as last computed.
    double m_kcal[3] = {};
    // The model's count of splits when the gram fields last showed one.
    int m_shownSplits = 0;
};
