#include "activity/WebSearch.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {

WebSearch::Opener& opener()
{
    static WebSearch::Opener current;
    return current;
}

} // namespace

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
    const QUrl url = searchUrl(exercise);
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
}

void WebSearch::setOpener(Opener replacement)
{
    opener() = std::move(replacement);
}
