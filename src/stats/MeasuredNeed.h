#pragma once

#include "stats/NeedEstimate.h"

#include <QObject>

// The need the diary measures, for the tabs that show it beside the computed
// one. Every statistics recompute sets it; leaving the profile forgets it.
class MeasuredNeed : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // False while no profile's diary has been looked at.
    bool isKnown() const { return m_known; }
    const NeedEstimate& estimate() const { return m_estimate; }
    void set(const NeedEstimate& estimate);
    void forget();

signals:
    void changed();

private:
    bool m_known = false;
    NeedEstimate m_estimate;
};
