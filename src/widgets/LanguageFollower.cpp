/*
 * Lets each window set its texts once at creation and again on every language change, through one
 * retranslate callback. FollowLanguage creates a LanguageFollower that watches the window and
 * calls that callback.
 */
#include "widgets/LanguageFollower.h"

#include <QEvent>
#include <QLabel>

void FollowLanguage(QWidget* window, std::function<void()> retranslate)
{
    // The follower is parented to the window and is deleted with it, so no pointer needs to be
    // kept.
    new LanguageFollower(window, std::move(retranslate));
}

void SetTexts(const QVector<QLabel*>& labels, const QStringList& texts)
{
    // Labels past the end of texts get an empty string from value(i), and extra texts are ignored.
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(texts.value(i));
}

LanguageFollower::LanguageFollower(QWidget* window, std::function<void()> retranslate)
    : QObject(window)
    , m_window(window)
    , m_retranslate(std::move(retranslate))
{
    // Runs once right away, so the texts exist before any LanguageChange arrives.
    m_retranslate();
    window->installEventFilter(this);
}

bool LanguageFollower::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the window also reports events while it is being taken down.
    if (event->type() == QEvent::LanguageChange && watched == m_window)
        m_retranslate();
    return false;
}
