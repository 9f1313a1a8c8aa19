#pragma once

#include "online/VendorReply.h"

#include <QObject>
#include <QStringList>
#include <QVector>

class VendorCall;
class VendorService;

// Searches the service's shared product base. One search is in flight at a
// time: a new one drops the reply of the last, which is then never reported.
class OnlineProductSearch : public QObject
{
    Q_OBJECT
public:
    OnlineProductSearch(VendorService& vendor, QObject* parent);
    ~OnlineProductSearch() override;

    // Sends the query as it is; the caller keeps to FoundProducts::isQuery.
    void search(const QString& query);
    bool isBusy() const { return m_call != nullptr; }
    // The time-out and the size cap of a search.
    void setLimits(const VendorLimits& limits) { m_limits = limits; }

    // Tells the service that one of its products was taken into the user's
    // base; only while the service has been reached in this run.
    void rate(const QString& id);

signals:
    // The reply's rows (FoundProducts::rows); none when nothing was found.
    void found(const QVector<QStringList>& rows);
    // Why the search failed, in words for the user.
    void failed(const QString& error);
    void busyChanged(bool busy);

private:
    void finish(VendorCall* call, const VendorReply& reply);

    VendorService& m_vendor;
    VendorCall* m_call = nullptr;
    // A search list is a few hundred short lines.
    VendorLimits m_limits { 20000, 1024 * 1024 };
};
