#pragma once

#include "core/UserStore.h"
#include "document/Session.h"
#include "online/VendorService.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

// A session over its own temporary program folder and data root, with one
// profile open on a fixed day. For testing a tab without the main window.
struct SessionFixture
{
    static QDate day() { return QDate(2026, 12, 12); }

    QTemporaryDir tmp;
    ScriptedPrompts prompts;
    std::unique_ptr<UserStore> store;
    std::unique_ptr<VendorService> vendor;
    std::unique_ptr<Session> session;

    explicit SessionFixture(const QString& profile = QStringLiteral("Тест"))
    {
        QDir().mkpath(programFolder() + "data");
        QDir().mkpath(userDataRoot() + "data");
        store = std::make_unique<UserStore>(tmp.filePath("store.ini"));
        vendor = std::make_unique<VendorService>(*store);
        session = std::make_unique<Session>(programFolder(), userDataRoot(), *store, prompts);
        session->setVendor(vendor.get());
        if (!profile.isEmpty()) {
            session->profile().createFolder(profile);
            session->openProfile(profile, day());
        }
    }

    QString programFolder() const { return tmp.filePath("program") + u'/'; }
    QString userDataRoot() const { return tmp.filePath("program/nk") + u'/'; }
};
