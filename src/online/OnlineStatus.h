#pragma once

#include <QObject>
#include <QString>
#include <functional>

// What the status line at the bottom right of the main window says about the
// vendor's service and the product base. News (a newer base) is drawn apart
// and blinks; the widgets only show this. A line is kept as the way to word
// it, so that after a change of language it reads in the new one.
class OnlineStatus : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    using Wording = std::function<QString()>;

    QString text() const { return m_text ? m_text() : QString(); }
    // The line announces a newer product base, the only news it has.
    bool isNews() const { return m_news; }

    // A plain line in the usual style.
    void show(const Wording& text);
    // A line to draw the eye: drawn apart, and blinking.
    void showNews(const Wording& text);
    // A line that keeps its present style; a text from the service, in no language of the program's.
    void replaceText(const QString& text);

    static QString newBaseText();
    static QString unreachableText();
    static QString currentBaseText(int products);

signals:
    void changed();
    // The line is to start blinking, or to stop at once.
    void blinkWanted(bool blinking);

private:
    Wording m_text;
    bool m_news = false;
};
