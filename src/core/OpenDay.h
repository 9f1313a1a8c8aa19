#pragma once

#include "core/TextGrid.h"
#include "core/UnreadableFile.h"

#include <QDate>
#include <QObject>
#include <QString>

class Profile;
class Prompts;

// The day on screen: its grids and values, the file it came from, and the
// moves between days. The day's weight is also the profile's weight.
class OpenDay : public QObject
{
    Q_OBJECT
public:
    OpenDay(Profile& profile, Prompts& prompts, QObject* parent = nullptr);

    TextGrid DiaryGrid;
    TextGrid BurnerGrid;
    TextGrid ReadingsGrid;
    TextGrid RemindersGrid;
    TextGrid PhotoGrid;
    QString DayComment;

    QDate date() const { return m_date; }
    QString currentDayFile() const { return m_currentDayFile; }
    bool isOpen() const { return !m_currentDayFile.isEmpty(); }

    int waterToday() const { return m_waterToday; }
    void setWaterToday(int millilitres);
    // The Meals tab's today's-weight field.
    QString todayWeight() const { return m_todayWeight; }
    // The Meals tab's today's weight and the Profile tab's weight are one value:
    // either field sets both and the other field follows.
    void setWeight(const QString& weight);
    // The weight the norms and the burner compute with: the profile's weight,
    // 70 when that is 0 or not a number.
    double currentWeight() const;

    // Makes day the open day and loads its file.
    void open(const QDate& day);
    // The day pickers' move to another day: the open day is saved first, so
    // nothing pasted or cut since the last save is lost.
    void changeDay(const QDate& day);
    void loaddata(const QString& path);
    // Writes the day to path and, in the same run, the photo list, settings.ini
    // and memo.ini. False when the profile folder cannot be created.
    bool savedata(const QString& path);
    // The save command: the open day, when there is one.
    void save();
    // The save on leaving a profile or closing: the open day, or today's file.
    void saveOnLeave(const QDate& today);
    // Reads the profile's photo list.
    void loadPhotoList();
    // Empties the grids and values and closes the day, for a switch of profile.
    void close();

signals:
    // The grids hold another day, or none after close().
    void dayLoaded();
    void weightChanged();
    void waterChanged();
    // The profile folder could not be created on a save; the program has to end.
    void saveFailed();
    // A save is about to write the files of the profile, whose folder exists.
    void aboutToSave();

private:
    void clear();
    QStringList dayLines();
    void tell(const QString& text);

    Profile& m_profile;
    Prompts& m_prompts;
    QDate m_date;
    QString m_currentDayFile;
    // Files of the profile that exist but could not be read; no save writes over them.
    UnreadableFile m_dayFile;
    UnreadableFile m_memoFile;
    UnreadableFile m_photoListFile;
    QString m_todayWeight;
    int m_waterToday = 0;
    // The lines a day that had no file would get if nothing changed; such a
    // day gets no file. Empty once the day has a file.
    QStringList m_newDayLines;
};
