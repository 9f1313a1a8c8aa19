/*
 * Converts the program's pipe-separated name and pattern pairs into a dialog filter string.
 */
#include "core/DialogFileFilter.h"

#include <QStringList>

QString DialogFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList names;
    // Only the even parts are names; the odd ones repeat the patterns and are dropped.
    for (int i = 0; i < parts.size(); i += 2) {
        QString name = parts.at(i);
        const qsizetype open = name.lastIndexOf(u'(');
        if (open >= 0 && name.endsWith(u')')) {
            QString patterns = name.mid(open + 1, name.size() - open - 2);
            patterns.replace(u',', u' ');
            name = name.left(open + 1) + patterns.simplified() + u')';
        }
        names.append(name);
    }
    return names.join(QLatin1String(";;"));
}
