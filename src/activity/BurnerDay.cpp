/*
 * Holds the open day's burned kcal and minutes, summing OpenDay's BurnerGrid on each dayLoaded and
 * on each explicit recompute call; changed tells the views to redraw.
 */
#include "activity/BurnerDay.h"

#include "activity/BurnerSummary.h"
#include "core/OpenDay.h"
#include "core/Prompts.h"

BurnerDay::BurnerDay(OpenDay& day, Prompts& prompts, QObject* parent)
    : QObject(parent)
    , m_day(day)
    , m_prompts(prompts)
{
    connect(&m_day, &OpenDay::dayLoaded, this, &BurnerDay::recompute);
}

void BurnerDay::recompute()
{
    const BurnerSummary::Totals totals = BurnerSummary::Sum(m_day.BurnerGrid);
    if (!totals.ok) {
        m_prompts.message(totals.error);
        return;
    }
    m_kcal = totals.kcal;
    m_minutes = totals.minutes;
    emit changed();
}
