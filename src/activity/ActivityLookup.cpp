/*
 * Works out what the activity drop-down should show for the field's text without touching any
 * widget; the caller applies the result to its model and panel. An empty field shows the history
 * if that is wanted, and otherwise all names. Typed text is compared with whole lines through
 * LookupQuery, and any line whose name equals the text supplies the rate.
 */
#include "activity/ActivityLookup.h"

#include "activity/ActivityBase.h"
#include "core/LookupText.h"

namespace {

// A long list is not rebuilt for an empty field: it already holds every name.
constexpr int kFullListSize = 200;

} // namespace

ActivityLookupResult ActivityLookup(
    const QString& text, const ActivityBase& base, bool showHistory, int itemsShown)
{
    ActivityLookupResult result;
    // While WaitsForMoreLetters holds, the result stays Keep with no items, so the list is left as
    // it is.
    if (WaitsForMoreLetters(text))
        return result;
    if (text.isEmpty()) {
        if (showHistory && !base.History.isEmpty()) {
            result.list = ActivityLookupResult::List::Show;
            result.items = base.History;
        } else if (itemsShown > kFullListSize) {
            result.list = ActivityLookupResult::List::ShowUnchanged;
        } else {
            result.list = ActivityLookupResult::List::Show;
            result.items = base.ActivityNames;
        }
        return result;
    }

    result.list = ActivityLookupResult::List::Show;
    const QString query = LookupQuery(text);
    const QString typed = text.toLower();
    const auto add = [&result, &base](const QString& name) {
        // History names are prepended, so later history matches end up above earlier ones; other
        // names keep the base order.
        if (base.History.contains(name))
            result.items.prepend(name);
        else
            result.items.append(name);
    };
    for (const QString& line : base.ActivityList) {
        if (LookupQuery(line).startsWith(query))
            add(ActivityBase::ActivityName(line));
    }
    for (const QString& line : base.ActivityList) {
        const QString name = ActivityBase::ActivityName(line);
        // indexOf(query, 1) > 0 finds the text only past the first character, and contains skips
        // names already added. The exact-name test runs on every line, so the last equal line
        // supplies the rate.
        if (LookupQuery(line).indexOf(query, 1) > 0 && !result.items.contains(name))
            add(name);
        if (typed == name.toLower()) {
            result.exactMatch = true;
            result.rate = ActivityBase::ActivityRate(line);
        }
    }
    return result;
}
