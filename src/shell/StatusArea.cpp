/*
 * Shows, in one row, a download bar, a status line and an offline or online icon for the vendor's
 * service. It keeps them in step with the signals of OnlineStatus, VendorService and BaseRefresh.
 * A StatusBlink hides and shows the line while news is flagged. While the blink runs, showStatus
 * changes the line's text but leaves its visibility to the blink. A click on the online icon or on
 * the line is passed on as refreshRequested.
 */
#include "shell/StatusArea.h"

#include "online/BaseRefresh.h"
#include "online/OnlineStatus.h"
#include "online/OnlineUpdates.h"
#include "online/VendorService.h"
#include "shell/StatusBlink.h"
#include "widgets/ClickableLabel.h"
#include "widgets/LanguageFollower.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QProgressBar>
#include <QStyle>

#include <limits>

namespace {

ClickableLabel* iconLabel(const QString& name, const QIcon& icon, QWidget* parent)
{
    auto* label = new ClickableLabel(parent);
    label->setObjectName(name);
    label->setPixmap(icon.pixmap(16, 16));
    return label;
}

// The style's drawn line again, after the "news" property changed.
void repolish(QWidget* widget)
{
    // A changed dynamic property does not restyle a widget by itself; unpolishing and polishing
    // again makes the style sheet's "news" rules take effect.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

StatusArea::StatusArea(OnlineUpdates& updates, VendorService& vendor, QWidget* parent)
    : QWidget(parent)
    , m_updates(updates)
{
    setObjectName(QStringLiteral("statusArea"));
    m_offline = iconLabel(QStringLiteral("offlineIcon"),
        QIcon::fromTheme(QStringLiteral("network-offline"), style()->standardIcon(QStyle::SP_BrowserStop)),
        this);
    // Only the online icon leads somewhere: offline, a refresh could not reach the service.
    m_offline->setCursor(Qt::ArrowCursor);
    m_online = iconLabel(QStringLiteral("onlineIcon"),
        QIcon::fromTheme(
            QStringLiteral("network-transmit-receive"), style()->standardIcon(QStyle::SP_DriveNetIcon)),
        this);
    m_line = new ClickableLabel(this);
    m_line->setObjectName(QStringLiteral("statusLine"));
    // What the service sends is shown as it is, never as markup.
    m_line->setTextFormat(Qt::PlainText);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("baseDownloadProgress"));
    m_progress->setMaximumWidth(160);
    m_progress->setTextVisible(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_progress);
    row->addWidget(m_line);
    row->addWidget(m_offline);
    row->addWidget(m_online);

    m_blink = new StatusBlink(this);
    connect(m_blink, &StatusBlink::lineShown, m_line, &QWidget::setVisible);
    // The line ends a blink in its usual style and colour.
    connect(m_blink, &StatusBlink::finished, m_line, [this] {
        m_line->setProperty("news", false);
        repolish(m_line);
    });

    const OnlineStatus& status = updates.status();
    connect(&status, &OnlineStatus::changed, this, &StatusArea::showStatus);
    connect(&status, &OnlineStatus::blinkWanted, this, [this](bool blinking) {
        if (blinking)
            m_blink->start();
        else if (m_blink->isRunning())
            m_blink->stop();
    });
    connect(&vendor, &VendorService::reachableChanged, this, &StatusArea::showReachable);
    const BaseRefresh& base = updates.base();
    connect(&base, &BaseRefresh::downloadStarted, this, [this] {
        // A range of 0 to 0 makes the bar a busy indicator until a size is known.
        m_progress->setRange(0, 0);
        m_progress->show();
    });
    connect(&base, &BaseRefresh::downloadProgress, this, &StatusArea::showProgress);
    connect(&base, &BaseRefresh::downloadEnded, m_progress, &QWidget::hide);
    connect(m_online, &ClickableLabel::clicked, this, &StatusArea::refreshRequested);
    connect(m_line, &ClickableLabel::clicked, this, &StatusArea::refreshRequested);

    m_progress->hide();
    // Nothing to say until there is news.
    m_line->hide();
    // The icons start from the service's state now; reachableChanged covers later changes.
    showReachable(vendor.isReachable());
    FollowLanguage(this, [this] { retranslate(); });
}

void StatusArea::showStatus()
{
    const OnlineStatus& status = m_updates.status();
    m_line->setText(status.text());
    m_line->setProperty("news", status.isNews());
    repolish(m_line);
    if (!m_blink->isRunning())
        m_line->setVisible(!status.text().isEmpty());
}

void StatusArea::showReachable(bool reachable)
{
    m_offline->setVisible(!reachable);
    m_online->setVisible(reachable);
}

void StatusArea::showProgress(qint64 received, qint64 total)
{
    // An unknown total keeps the bar busy.
    if (total <= 0) {
        m_progress->setRange(0, 0);
        return;
    }
    // The bar counts in ints: a size beyond them is counted in coarser steps.
    qint64 step = 1;
    // Example: a total of 5,000,000,000 bytes exceeds 2,147,483,647, so step becomes 1024 and the
    // range 4,882,812. Then 2,500,000,000 bytes received show as 2,441,406. More received than the
    // total shows a full bar.
    while (total / step > std::numeric_limits<int>::max())
        step *= 1024;
    m_progress->setRange(0, int(total / step));
    m_progress->setValue(int(qMin(received, total) / step));
}

void StatusArea::retranslate()
{
    m_offline->setToolTip(tr("Нет связи с сайтом программы"));
    m_online->setToolTip(tr("Сайт программы на связи. Нажмите, чтобы обновить базу продуктов"));
    m_line->setToolTip(tr("Нажмите, чтобы обновить базу продуктов"));
    m_line->setText(m_updates.status().text());
}
