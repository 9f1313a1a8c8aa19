#pragma once

#include "online/ForumBrowser.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Session;

// The Forum tab: an address list, "Перейти", "Обновить" and "Назад" above a
// browser view. The view is made the first time the tab is shown, so the
// program starts without the browser engine.
class ForumTab : public QWidget
{
    Q_OBJECT
public:
    // Without a maker the tab says that it has no browser.
    ForumTab(Session& session, ForumBrowserMaker makeBrowser, QWidget* parent);

    ForumBrowser* browser() const { return m_browser; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void makeBrowser();
    void goToTyped();
    // An address picked or typed that is one of the list's own loads at once.
    void followListedAddress(const QString& text);
    void load(const QUrl& address);
    void showAddress(const QUrl& address);

    Session& m_session;
    ForumBrowserMaker m_makeBrowser;
    ForumBrowser* m_browser = nullptr;
    bool m_loadedOnce = false;
    QVBoxLayout* m_layout;
    QComboBox* m_address;
    QPushButton* m_go;
    QPushButton* m_reload;
    QPushButton* m_back;
    QLabel* m_noBrowser = nullptr;
};
