#pragma once

class QCalendarWidget;

// A calendar names its months and days in the interface language, now and after
// every switch; numbers and dates keep the program's own conventions everywhere.
void FollowLanguageInCalendar(QCalendarWidget* calendar);
