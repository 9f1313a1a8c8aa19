#pragma once

#include <QDialog>

class GaugeBar;
class QLabel;
class QLineEdit;
class QPushButton;
class Prompts;

// The hint of the water gauges: what was drunk today against the limit.
QString WaterHint(int waterToday, int maximum);

// "Выпить воды": adds a glass, half a glass, a quarter or a free amount to the
// water drunk today, or sets it back to 0. Every action closes the dialog.
class WaterDialog : public QDialog
{
    Q_OBJECT
public:
    WaterDialog(int& waterToday, int maximum, Prompts& prompts, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drink(int millilitres);
    void drinkFreeAmount();
    void retranslate();

    int& m_water;
    Prompts& m_prompts;
    int m_maximum;
    QLabel* m_advice;
    QPushButton* m_glass;
    QPushButton* m_halfGlass;
    QPushButton* m_quarterGlass;
    QPushButton* m_free;
    QLineEdit* m_amount;
    QPushButton* m_reset;
    QLabel* m_note;
    QLabel* m_status;
    GaugeBar* m_gauge;
};
