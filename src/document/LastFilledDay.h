#pragma once

#include <QDate>
#include <QObject>

// The day the Meals tab's "Заполнить рационом из" copies its ration from: the
// newest filled day of the statistics that is not today. Every statistics
// recompute sets it; an invalid date leaves the command disabled.
class LastFilledDay : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QDate day() const { return m_day; }
    void setDay(const QDate& day);

signals:
    void changed();

private:
    QDate m_day;
};
