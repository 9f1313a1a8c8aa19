#pragma once

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// The notification-area icon of the main window. With the tray option on, a
// minimised window leaves the task bar and waits behind the icon; a click on
// the icon brings it back. Where the desktop has no notification area the
// window minimises as usual, so it can never become unreachable.
class WindowTray : public QObject
{
    Q_OBJECT
public:
    using Check = std::function<bool()>;

    // minimiseToTray reads the option; trayAvailable asks the desktop (tests give their own).
    WindowTray(QWidget* window, Check minimiseToTray, Check trayAvailable);

    // Whether the window is waiting behind the icon.
    bool inTray() const;
    // Shows the window, restored and in front, and hides the icon.
    void bringBack();
    QSystemTrayIcon* icon() const { return m_icon; }

signals:
    // "Закрыть" of the icon's menu.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();

    QWidget* m_window;
    Check m_minimiseToTray;
    Check m_trayAvailable;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_close = nullptr;
};
