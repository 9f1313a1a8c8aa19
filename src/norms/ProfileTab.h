#pragma once

#include <QWidget>

class OwnNormDialog;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class NormsModel;
class QToolButton;
class Session;

// The "Профиль" tab: the person's data and the norms computed from them,
// which the rest of the program measures each day against.
class ProfileTab : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileTab(Session& session, QWidget* parent = nullptr);

    // "Установить свою норму БЖУ", also from the menu and the Meals tab.
    void openOwnNormDialog();
    // Shows a tip in the box at the bottom; an empty tip brings back the box's own text.
    void showTip(const QString& tip);

signals:
    // The buttons of the row at the top that lead out of the tab.
    void mealsRequested();
    void theoryRequested();
    void synchroniseRequested();
    void forumRequested();
    void descriptionRequested();
    void settingsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    QLayout* buildButtonRow();
    void retranslate();
    void fillThemes();
    // Shows the profile's settings and the norms computed from them.
    void fillFromSettings();
    void showMeasuredNeed();

    Session& m_session;
    NormsModel& m_norms;
    OwnNormDialog* m_dialog = nullptr;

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
    QLineEdit* m_normFields[3] = {};
    QLabel* m_bmi = nullptr;
    QLabel* m_need = nullptr;
    QLabel* m_measuredNeed = nullptr;
    QLabel* m_advice = nullptr;
    QLabel* m_water = nullptr;
    QLabel* m_bodyFat = nullptr;
    QVector<QLabel*> m_captions;
    QVector<QToolButton*> m_buttons;
    QLabel* m_tipLine = nullptr;
    QString m_tip;
};
