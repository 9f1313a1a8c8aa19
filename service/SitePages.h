#pragma once

#include <QByteArray>
#include <QString>

// The service's own web pages: the start page, the version history, the
// forum start page and the download page. Empty for an unknown name.
QByteArray SitePage(const QString& name);
