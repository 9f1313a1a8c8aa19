#include "widgets/CalendarLanguage.h"

#include "widgets/LanguageFollower.h"

#include <QCalendarWidget>
#include <QCoreApplication>

void FollowLanguageInCalendar(QCalendarWidget* calendar)
{
    FollowLanguage(calendar, [calendar] {
        // The translation names the locale whose names of months and days it goes with.
        calendar->setLocale(QLocale(QCoreApplication::translate("CalendarLanguage", "ru_RU",
            "the locale of the translation: the calendars name their months and days in it")));
        calendar->setFirstDayOfWeek(Qt::Monday);
    });
}
