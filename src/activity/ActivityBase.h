#pragma once

#include <QString>
#include <QStringList>

class TextGrid;

// The activities the burner offers: the shipped ones from the program folder,
// sorted, followed by the user's own from userburn.csv in file order. A line is
// a name, ";" and the burn rate in kcal per kg of body weight per hour.
class ActivityBase
{
public:
    // Both files are missing or unreadable until loadburn finds them.
    QString loadburn(const QString& programFolder, const QString& userDataRoot);

    static QString userFile(const QString& userDataRoot);
    // The text before the first ";".
    static QString ActivityName(const QString& line);
    // Everything after the first ";": a line with a third field has a rate that does not parse.
    static QString ActivityRate(const QString& line);
    // The lines of userburn.csv for the rows of the activity dialog's table:
    // name;rate for every row, an empty row as ";", sorted without regard to case.
    static QStringList UserFileLines(const TextGrid& table);

    QStringList ActivityList;
    QStringList ActivityNames;
    // Names of the activities of the days the statistics last read; the lookup shows them first.
    QStringList History;
};
