#pragma once

#include <QStringList>
#include <QUrl>

// The addresses the Forum tab offers and the addresses it takes.
namespace ForumAddresses {

// The service's forum page first (the default), then the program's two pages
// on social networks.
QStringList offered(const QUrl& service);

// A typed address as the browser is to load it; invalid for anything but an
// http or https address. A bare host name counts as http.
QUrl typed(const QString& text);

} // namespace ForumAddresses
