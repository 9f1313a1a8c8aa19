#pragma once

#include <QString>

// What the service announces and how much it accepts, read from service.ini
// in its data folder; every key is optional.
//
//   [version]   build=262  version=2.62  date=01.12.2026  message=...  link=http://...
//               page=/download.htm  updater=  program=   (absolute, or a path on this site)
//   [site]      public_url=https://example.org   (else taken from the request's Host)
//   [limits]    upload_bytes=30000000  search_results=100
struct ServiceConfig
{
    int build = 261;
    QString version = QStringLiteral("2.61");
    QString date;
    QString page = QStringLiteral("/download.htm");
    QString updater;
    QString program;
    QString message;
    QString link;
    QString publicUrl;
    qint64 uploadBytes = 30000000;
    int searchResults = 100;

    // The defaults, overridden by dataFolder/service.ini when it exists.
    static ServiceConfig load(const QString& dataFolder);
};
