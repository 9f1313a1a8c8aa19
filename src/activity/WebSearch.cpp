#include "activity/WebSearch.h"

#include "widgets/DesktopOpener.h"

#include <QUrlQuery>

QUrl WebSearch::searchUrl(const QString& exercise)
{
    QUrl url(QStringLiteral("https://duckduckgo.com/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), exercise.trimmed() + QStringLiteral(" упражнение"));
    url.setQuery(query);
    return url;
}

void WebSearch::open(const QString& exercise)
{
    if (exercise.trimmed().isEmpty())
        return;
    DesktopOpener::open(searchUrl(exercise));
}
