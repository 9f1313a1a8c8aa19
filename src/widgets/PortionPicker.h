#pragma once

#include <QWidget>

class QComboBox;
class QToolButton;
class Session;

// The portion list, its count box and the button that opens the portions
// dialog, as the diary's entry line and the mixer show them. Choosing a
// portion or a count reports the quantity in grams.
class PortionPicker : public QWidget
{
    Q_OBJECT
public:
    enum class Owner { Diary, Mixer };
    PortionPicker(Session& session, Owner owner, QWidget* parent = nullptr);

    QComboBox* portionList() const { return m_portions; }
    QComboBox* countBox() const { return m_count; }

signals:
    // The quantity field of the owner takes grams and runs its change handling.
    void gramsChosen(const QString& grams);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refill();
    void retranslate();
    void convert();

    Session& m_session;
    Owner m_owner;
    QComboBox* m_portions = nullptr;
    QComboBox* m_count = nullptr;
    QToolButton* m_newPortion = nullptr;
};
