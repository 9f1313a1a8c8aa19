#pragma once

#include <QWidget>

class OwnNormDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class Session;
struct NormsOutcome;

// The "Профиль" tab: the person's data and the norms computed from them,
// which the rest of the program measures each day against.
class ProfileTab : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileTab(Session& session, QWidget* parent = nullptr);

    // Recomputes the texts and the norms from the fields; nothing happens without an open day.
    void compute();
    // The limit field's value becomes the limit the diary measures against: when
    // the Meals tab is shown and when the user enters the field.
    void takeCalorieLimit();
    // "Установить свою норму БЖУ", also from the menu and the Meals tab.
    void openOwnNormDialog();

signals:
    // The text of the main window's status line about the goal weight.
    void goalStatusChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void fillThemes();
    void fillFromSettings();
    void showSexFields();
    void sexChosen(int index);
    void calorieLimitChanged();
    void calorieLimitEdited();
    void waterLimitChanged();
    // The water limit field's value into the norms; the parser's message when it is not a number.
    QString takeWaterLimit();
    void waterLimitEdited();
    void goalWeightChanged();
    void weightFollowed();
    void showOutcome(const NormsOutcome& outcome);
    void showNorms(double proteins, double fats, double carbs);
    void setOwnNorm(double proteins, double fats, double carbs);
    void setStandardNorm();
    void publish();

    Session& m_session;
    OwnNormDialog* m_dialog = nullptr;
    // Set while a computation writes the limit fields, so that they do not start it again.
    bool m_computing = false;

    QLineEdit* m_name = nullptr;
    QComboBox* m_sex = nullptr;
    QLineEdit* m_age = nullptr;
    QLineEdit* m_height = nullptr;
    QLineEdit* m_weight = nullptr;
    QComboBox* m_activity = nullptr;
    QRadioButton* m_goals[3] = {};
    QLineEdit* m_goalWeight = nullptr;
    QLineEdit* m_calorieLimit = nullptr;
    QLineEdit* m_waterLimit = nullptr;
    QLineEdit* m_waist = nullptr;
    QLineEdit* m_neck = nullptr;
    QLineEdit* m_hips = nullptr;
    QLabel* m_hipsCaption = nullptr;
    QComboBox* m_theme = nullptr;
    QLineEdit* m_norms[3] = {};
    QLabel* m_bmi = nullptr;
    QLabel* m_need = nullptr;
    QLabel* m_advice = nullptr;
    QLabel* m_water = nullptr;
    QLabel* m_bodyFat = nullptr;
};
