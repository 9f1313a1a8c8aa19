#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>
#include <functional>

class QLabel;
class QWidget;

// Every window sets its texts in one retranslate() method: at once, and again
// whenever the interface language changes, so a switch needs no restart.
// FollowLanguage(this, [this] { retranslate(); }) in the window's constructor.
void FollowLanguage(QWidget* window, std::function<void()> retranslate);
// Sets the captions of a window, made in the order of the texts.
void SetTexts(const QVector<QLabel*>& labels, const QStringList& texts);

class LanguageFollower : public QObject
{
    Q_OBJECT
public:
    LanguageFollower(QWidget* window, std::function<void()> retranslate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void()> m_retranslate;
};
