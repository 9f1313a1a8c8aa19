/*
 * Sets or forgets the known need, and signals changed on every call, even when nothing differs.
 */
#include "stats/MeasuredNeed.h"

void MeasuredNeed::set(const NeedEstimate& estimate)
{
    m_known = true;
    m_estimate = estimate;
    emit changed();
}

void MeasuredNeed::forget()
{
    m_known = false;
    m_estimate = NeedEstimate();
    emit changed();
}
