/*
 * Stores the day and emits changed only when it differs from the one held.
 */
#include "document/LastFilledDay.h"

void LastFilledDay::setDay(const QDate& day)
{
    if (day == m_day)
        return;
    m_day = day;
    emit changed();
}
