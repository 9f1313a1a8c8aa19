#pragma once

#include <QString>
#include <QStringList>

class ActivityBase;

// What the activity field's drop-down list does after a change of the field.
struct ActivityLookupResult
{
    enum class List {
        Keep, // one or two letters: nothing changes
        ShowUnchanged, // show the list as it is and select its first item
        Show, // show items and select the first
    };
    List list = List::Keep;
    QStringList items;
    // The line whose name equals the field's text, ignoring case; its rate becomes the current rate.
    bool exactMatch = false;
    QString rate;
};

// The lookup of the activity field: names whose line starts with the typed
// text first, then names whose line holds it further on; names of the history
// go to the top. The letter "ё" counts as "е".
ActivityLookupResult ActivityLookup(
    const QString& text, const ActivityBase& base, bool showHistory, int itemsShown);
