#pragma once

#include <QDateTime>

// "Now" and "today" for the whole program; tests set a fixed time.
class Clock
{
public:
    QDateTime now() const { return m_fixed.isValid() ? m_fixed : QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
    void setFixed(const QDateTime& time) { m_fixed = time; }

private:
    QDateTime m_fixed;
};
