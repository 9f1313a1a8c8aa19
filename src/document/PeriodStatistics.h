#pragma once

#include "stats/DayRecordCache.h"
#include "stats/Statistics.h"

#include <QObject>

class Session;

// The statistics of the open profile's last days, kept up to date with its day
// files whether or not the Statistics tab was ever shown, and what the rest of
// the program takes from them: the products and activities of the period for
// the lookups, the day the ration can be filled from, the need the diary
// measures and the status line's summary.
class PeriodStatistics : public QObject
{
    Q_OBJECT
public:
    explicit PeriodStatistics(Session& session);

    const Statistics::Result& result() const { return m_result; }
    // The status line's part after the way to the goal; empty without an open profile.
    QString summary() const { return m_result.summary; }

    // Reads the day files again (only those changed since) and computes the period.
    void recompute();

signals:
    void computed();

private:
    Session& m_session;
    DayRecordCache m_cache;
    Statistics::Result m_result;
};
