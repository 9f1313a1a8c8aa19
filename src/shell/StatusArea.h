#pragma once

#include <QWidget>

class ClickableLabel;
class OnlineUpdates;
class QProgressBar;
class StatusBlink;
class VendorService;

// The bottom right of the main window: whether the vendor's service can be
// reached (an offline and an online icon), the status line with its blinking,
// and the progress of a product-base download. A click on the online icon or
// on the line asks for a refresh of the product base.
class StatusArea : public QWidget
{
    Q_OBJECT
public:
    StatusArea(OnlineUpdates& updates, VendorService& vendor, QWidget* parent = nullptr);

    StatusBlink& blink() { return *m_blink; }

signals:
    void refreshRequested();

private:
    void showStatus();
    void showReachable(bool reachable);
    void showProgress(qint64 received, qint64 total);
    void retranslate();

    OnlineUpdates& m_updates;
    ClickableLabel* m_offline = nullptr;
    ClickableLabel* m_online = nullptr;
    ClickableLabel* m_line = nullptr;
    QProgressBar* m_progress = nullptr;
    StatusBlink* m_blink = nullptr;
};
