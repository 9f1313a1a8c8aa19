/*
 * Puts a list of portion names, a count box and a button that opens PortionsDialog side by side.
 * Choosing a portion or a count, or typing in the count, runs convert, which asks
 * Portions::PortionToGrams for the grams and either emits gramsChosen or shows the error. The
 * names are reloaded from the session's bases whenever portionsLoaded fires. The owner decides the
 * count's start value and key filter, whether texts are trimmed, the count's tooltip and what
 * Backspace does in the list.
 */
#include "widgets/PortionPicker.h"

#include "core/Prompts.h"
#include "document/Session.h"
#include "products/Portions.h"
#include "products/PortionsDialog.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

PortionPicker::PortionPicker(Session& session, Owner owner, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_owner(owner)
{
    m_portions = new QComboBox(this);
    m_portions->setObjectName(QStringLiteral("portionList"));
    m_portions->setMinimumContentsLength(12);
    // Watched only for Backspace in the diary, handled in eventFilter.
    m_portions->installEventFilter(this);

    const bool diary = owner == Owner::Diary;
    // Offers counts 0 to 10; the diary starts at 1 with the plain decimal filter, the mixer at 0
    // with DecimalNoChange.
    m_count = NewNumberBox(QStringLiteral("portionCount"), this, Ranges::Count, NumberItems(0, 10),
        diary ? QStringLiteral("1") : QStringLiteral("0"),
        diary ? KeyFilterKind::Decimal : KeyFilterKind::DecimalNoChange);

    m_newPortion = new QToolButton(this);
    m_newPortion->setObjectName(QStringLiteral("newPortionButton"));
    m_newPortion->setText(QStringLiteral("+"));
    connect(m_newPortion, &QToolButton::clicked, this, [this] {
        PortionsDialog dialog(m_session, window());
        // Runs modally with this picker's window as parent.
        dialog.exec();
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_portions, 1);
    layout->addWidget(m_count);
    layout->addWidget(m_newPortion);

    // FollowLanguage calls retranslate at once, so the tooltips exist before the first language
    // change.
    FollowLanguage(this, [this] { retranslate(); });
    refill();
    connect(&m_session.bases(), &Bases::portionsLoaded, this, &PortionPicker::refill);
    connect(m_portions, &QComboBox::activated, this, &PortionPicker::convert);
    connect(m_count, &QComboBox::activated, this, &PortionPicker::convert);
    // textEdited fires only for the user's typing, not for setEditText in convert, so convert's
    // own rewrite of the count does not run it again.
    connect(m_count->lineEdit(), &QLineEdit::textEdited, this, &PortionPicker::convert);
}

void PortionPicker::retranslate()
{
    m_portions->setToolTip(tr("Порции, к примеру тарелка или стакан (заранее взвесить и добавить)"));
    if (m_owner == Owner::Diary)
        m_count->setToolTip(tr("Сколько порций (к примеру 2 стакана)"));
    m_newPortion->setToolTip(tr("Добавить новую порцию"));
}

void PortionPicker::refill()
{
    m_portions->clear();
    m_portions->addItems(Portions::names(m_session.bases().PortionLines));
    // Leaves no portion chosen after every reload, so the user must pick one again.
    m_portions->setCurrentIndex(-1);
}

void PortionPicker::convert()
{
    QString portion = m_portions->currentText();
    QString count = m_count->currentText();
    // Only the diary trims; the mixer passes both texts as they stand.
    if (m_owner == Owner::Diary) {
        portion = portion.trimmed();
        count = count.trimmed();
    }
    const Portions::Grams result = Portions::PortionToGrams(m_session.bases().PortionLines, portion, count);
    // Nothing chosen means nothing to report, so convert returns without a message.
    if (!result.chosen)
        return;
    // The count is written back only when the conversion changed it. This happens before the error
    // check, so it applies even when an error is shown.
    if (result.count != m_count->currentText())
        m_count->setEditText(result.count);
    // In the diary, a conversion that chose a portion enables the count box.
    if (m_owner == Owner::Diary)
        m_count->setEnabled(true);
    // An error is shown and no grams are sent, so the owner's quantity stays as it was.
    if (!result.error.isEmpty()) {
        m_session.prompts().message(result.error);
        return;
    }
    emit gramsChosen(result.grams);
}

bool PortionPicker::eventFilter(QObject* watched, QEvent* event)
{
    // In the diary, backspace clears the chosen portion; nothing can be typed.
    if (watched == m_portions && event->type() == QEvent::KeyPress && m_owner == Owner::Diary
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
        m_portions->setCurrentIndex(-1);
        // Consuming the key keeps the combo box from acting on it.
        return true;
    }
    return false;
}
