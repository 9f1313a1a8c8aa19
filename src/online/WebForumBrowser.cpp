#include "online/WebForumBrowser.h"

#include "online/VendorService.h"

#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

// A page that leaves the web only for the web: a link to a file, a program or
// a script address in the address bar leads nowhere.
class WebOnlyPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        return !isMainFrame || VendorService::isWebAddress(url);
    }
};

} // namespace

WebForumBrowser::WebForumBrowser(QWidget* parent)
    : ForumBrowser(parent)
    , m_view(new QWebEngineView(this))
{
    m_view->setPage(new WebOnlyPage(m_view));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    connect(m_view->page()->profile(), &QWebEngineProfile::downloadRequested, this,
        [](QWebEngineDownloadRequest* download) { download->cancel(); });
    connect(m_view, &QWebEngineView::loadFinished, this, [this] { emit pageLoaded(m_view->url()); });
}

void WebForumBrowser::load(const QUrl& address)
{
    m_view->load(address);
}

void WebForumBrowser::reload()
{
    m_view->reload();
}

void WebForumBrowser::back()
{
    m_view->back();
}
