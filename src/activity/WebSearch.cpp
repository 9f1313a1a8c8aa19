#include "activity/WebSearch.h"

#include "widgets/DesktopOpener.h"

#include <QCoreApplication>
#include <QUrlQuery>

QUrl WebSearch::searchUrl(const QString& exercise)
{
    QUrl url(QStringLiteral("https://duckduckgo.com/"));
    QUrlQuery query;
    // The word that makes the search about exercises is in the interface language.
    query.addQueryItem(QStringLiteral("q"),
        exercise.trimmed() + u' ' + QCoreApplication::translate("WebSearch", "упражнение"));
    url.setQuery(query);
    return url;
}

void WebSearch::open(const QString& exercise)
{
    if (exercise.trimmed().isEmpty())
        return;
    DesktopOpener::open(searchUrl(exercise));
}
