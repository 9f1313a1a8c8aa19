/*
 * Keeps the status line as a function that words it plus a news flag, and tells the widgets
 * through changed and blinkWanted.
 */
#include "online/OnlineStatus.h"

void OnlineStatus::show(const Wording& text)
{
    const bool wasNews = m_news;
    m_text = text;
    m_news = false;
    // Blinking is stopped only when leaving news, so a plain line after a plain line sends changed
    // alone.
    if (wasNews)
        emit blinkWanted(false);
    emit changed();
}

void OnlineStatus::showNews(const Wording& text)
{
    m_text = text;
    m_news = true;
    emit changed();
    emit blinkWanted(true);
}

void OnlineStatus::replaceText(const QString& text)
{
    // The lambda returns the same text whatever the language, unlike the tr-based wordings.
    m_text = [text] { return text; };
    emit changed();
}

QString OnlineStatus::newBaseText()
{
    return tr("Доступна новая база продуктов");
}

QString OnlineStatus::unreachableText()
{
    return tr("Невозможно подключиться к сайту");
}

QString OnlineStatus::currentBaseText(int products)
{
    return tr("База продуктов актуальна (%1)").arg(products);
}
