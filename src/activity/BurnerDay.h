#pragma once

#include <QObject>
#include <QString>

class OpenDay;
class Prompts;

// The kcal and minutes burned on the open day: the sums of the burner table,
// taken again after every day load and every change of the table.
class BurnerDay : public QObject
{
    Q_OBJECT
public:
    BurnerDay(OpenDay& day, Prompts& prompts, QObject* parent = nullptr);

    double kcal() const { return m_kcal; }
    qint64 minutes() const { return m_minutes; }
    // Sums the table again; a cell that does not parse is reported and the sums stay.
    void recompute();

signals:
    void changed();

private:
    OpenDay& m_day;
    Prompts& m_prompts;
    double m_kcal = 0;
    qint64 m_minutes = 0;
};
