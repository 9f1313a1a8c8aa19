/*
 * Watches the main window for minimising. When both checks agree, it shows a tray icon and hides
 * the window; a click or double-click on the icon, or bringBack, shows it again. The icon's menu
 * holds one close action, which hides the icon and emits closeRequested. FollowLanguage sets that
 * action's text and the icon's tooltip again on a language change.
 */
#include "shell/WindowTray.h"

#include "widgets/LanguageFollower.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

WindowTray::WindowTray(QWidget* window, Check minimiseToTray, Check trayAvailable)
    : QObject(window)
    , m_window(window)
    , m_minimiseToTray(std::move(minimiseToTray))
    , m_trayAvailable(std::move(trayAvailable))
{
    m_icon = new QSystemTrayIcon(this);
    m_icon->setObjectName(QStringLiteral("trayIcon"));
    const QIcon windowIcon = QApplication::windowIcon();
    m_icon->setIcon(
        windowIcon.isNull() ? window->style()->standardIcon(QStyle::SP_ComputerIcon) : windowIcon);
    m_menu = new QMenu(window);
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_close = m_menu->addAction(QString());
    m_close->setObjectName(QStringLiteral("trayCloseAction"));
    connect(m_close, &QAction::triggered, this, [this] {
        // Hidden first, so the icon is gone before whatever handles closeRequested runs.
        m_icon->hide();
        emit closeRequested();
    });
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            bringBack();
    });
    FollowLanguage(m_menu, [this] { retranslate(); });
    window->installEventFilter(this);
}

bool WindowTray::inTray() const
{
    return m_icon->isVisible();
}

void WindowTray::bringBack()
{
    m_icon->hide();
    // Clears only the minimised flag and adds active, so a window maximised before it was
    // minimised comes back maximised.
    m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool WindowTray::eventFilter(QObject* watched, QEvent* event)
{
    // The checks are called on every minimise, so a change of the option or of the desktop counts
    // from the next one.
    if (watched == m_window && event->type() == QEvent::WindowStateChange && m_window->isMinimized()
        && m_minimiseToTray() && m_trayAvailable()) {
        m_icon->show();
        // Hidden once the minimise has run its course; the window comes back unminimised.
        QTimer::singleShot(0, m_window, [window = m_window] {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->hide();
        });
    }
    // The event is never consumed, so the window still handles its own state change.
    return QObject::eventFilter(watched, event);
}

void WindowTray::retranslate()
{
    m_close->setText(tr("Закрыть"));
    m_icon->setToolTip(tr("Калькулятор калорий Зумо"));
}
