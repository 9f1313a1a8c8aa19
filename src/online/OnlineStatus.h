#pragma once

#include <QObject>
#include <QString>

// What the status line at the bottom right of the main window says about the
// vendor's service and the product base. News (a newer base) is drawn apart
// and blinks; the widgets only show this.
class OnlineStatus : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QString text() const { return m_text; }
    // The line announces a newer product base, the only news it has.
    bool isNews() const { return m_news; }

    // A plain line in the usual style.
    void show(const QString& text);
    // A line to draw the eye: drawn apart, and blinking.
    void showNews(const QString& text);
    // A line that keeps its present style.
    void replaceText(const QString& text);

    static QString newBaseText();
    static QString unreachableText();
    static QString currentBaseText(int products);

signals:
    void changed();
    // The line is to start blinking, or to stop at once.
    void blinkWanted(bool blinking);

private:
    QString m_text;
    bool m_news = false;
};
