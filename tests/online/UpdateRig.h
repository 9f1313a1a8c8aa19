#pragma once

// A session whose vendor service is a scripted stand-in on 127.0.0.1, with
// the update exchanges on short time-outs, and an old shipped base in place.

#include "core/TextFile.h"
#include "core/UserStore.h"
#include "online/OnlineUpdates.h"
#include "products/Unscramble.h"
#include "support/SessionFixture.h"
#include "support/StandInServer.h"

#include <QNetworkProxy>

struct UpdateRig
{
    static QStringList oldBase() { return { QStringLiteral("Гречка;12,6;3,3;57,1;308;40") }; }
    static QStringList newBase()
    {
        return { QStringLiteral("Гречка;12,6;3,3;57,1;308;40"), QStringLiteral("Борщ;1,1;2,2;5,1;49;"),
            QStringLiteral("Щи;0,8;2,4;4,2;40;") };
    }
    static QByteArray scrambled(const QStringList& records) { return Scramble(records).bytes; }

    // Members are built in declaration order, so f exists before updates takes its session, and
    // server is destroyed last.
    StandInServer server;
    SessionFixture f;
    OnlineUpdates updates;

    UpdateRig()
        : updates(*f.session)
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        f.store->setValue(QStringLiteral("service"), server.address());
        // With these limits, an offer padded by 5000 bytes exceeds 1024 and a padded file exceeds
        // 4096, and a hanging reply fails after 700 or 1500 ms.
        UpdateTimings timings;
        timings.replyTimeoutMs = 700;
        timings.replyMaxBytes = 1024;
        timings.downloadTimeoutMs = 1500;
        timings.downloadMaxBytes = 4096;
        updates.setTimings(timings);
        TextFile::writeBytes(shippedPath(), scrambled(oldBase()));
        f.session->bases().loadProductBase();
    }

    QString shippedPath() const { return f.programFolder() + QStringLiteral("data/base.csv"); }
    QString backupPath() const { return f.userDataRoot() + QStringLiteral("data/base.bak"); }
    QString stamp() const { return f.store->value(QStringLiteral("base_upd_date")).toString(); }

    // The base offer of the service, for a base file at /base/new.csv.
    void offerBase(const QByteArray& stamp, const QByteArray& file,
        StandInServer::Mode mode = StandInServer::Mode::Answer, int status = 200)
    {
        server.script(
            "/base/update.php", { 200, "!;" + server.address().toUtf8() + "/base/new.csv;" + stamp });
        server.script("/base/new.csv", { status, file, mode });
    }

    int requestsTo(const QByteArray& path) const
    {
        int count = 0;
        for (const QByteArray& line : server.requestLines)
            count += StandInServer::pathOf(line) == path ? 1 : 0;
        return count;
    }
};
