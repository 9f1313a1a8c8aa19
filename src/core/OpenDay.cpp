/*
 * Holds one day of a profile in grids. loaddata fills them from the day file and memo.ini, and
 * savedata writes the day together with the photo list, settings.ini and memo.ini. Each file has
 * an UnreadableFile guard that is settled after every read. On a save, a guarded file's lines go
 * to keepAside instead of being written. A day that had no file keeps the lines it started with,
 * so saving it unchanged creates no file.
 */
#include "core/OpenDay.h"

#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/Numbers.h"
#include "core/Profile.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "core/UnreadableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

OpenDay::OpenDay(Profile& profile, Prompts& prompts, QObject* parent)
    : QObject(parent)
    , DiaryGrid(DiaryColumn::Count)
    , BurnerGrid(BurnerColumn::Count)
    , ReadingsGrid(ReadingColumn::Count)
    , RemindersGrid(ReminderColumn::Count)
    , PhotoGrid(PhotoColumn::Count)
    , m_profile(profile)
    , m_prompts(prompts)
{
}

void OpenDay::setWaterToday(int millilitres)
{
    if (m_waterToday == millilitres)
        return;
    m_waterToday = millilitres;
    emit waterChanged();
}

void OpenDay::setWeight(const QString& weight)
{
    // Emits only when either copy differs. Both copies are set, so the two weight fields stay one
    // value.
    if (m_profile.settings.weight == weight && m_todayWeight == weight)
        return;
    m_profile.settings.weight = weight;
    m_todayWeight = weight;
    emit weightChanged();
}

double OpenDay::currentWeight() const
{
    const DecimalResult weight = ParseDecimal(m_profile.settings.weight);
    // "72,5" gives 72.5, while "0" or "-3" gives 70.
    return weight.ok && weight.value > 0 ? weight.value : 70.0;
}

void OpenDay::open(const QDate& day)
{
    // The date and path are set before loading because later saves go to m_currentDayFile, not to
    // the path loaddata was given.
    m_date = day;
    m_currentDayFile = m_profile.dayFilePath(day);
    loaddata(m_currentDayFile);
}

void OpenDay::changeDay(const QDate& day)
{
    if (!m_profile.isOpen() || day == m_date)
        return;
    // The save must come first: open overwrites m_currentDayFile, and the old day's edits would
    // have no path to go to.
    save();
    open(day);
}

void OpenDay::clear()
{
    // PhotoGrid and today's weight are left as they are; close empties those.
    for (TextGrid* grid : { &DiaryGrid, &BurnerGrid, &ReadingsGrid, &RemindersGrid })
        grid->setDataRows({});
    DayComment.clear();
    m_waterToday = 0;
}

QStringList OpenDay::dayLines()
{
    return DayFile::build(
        DayComment, m_profile.settings.weight, m_waterToday, { DiaryGrid, BurnerGrid, ReadingsGrid });
}

void OpenDay::loaddata(const QString& path)
{
    clear();
    m_newDayLines.clear();

    const UnreadableFile::Read file = m_dayFile.read(path);
    tell(file.message);
    // A file that exists but is empty is read as an empty day and gets no new-day lines, so the
    // next save writes it.
    if (file.exists && !file.lines.isEmpty()) {
        const DayFile::Loaded day = DayFile::parse(file.lines, { DiaryGrid, BurnerGrid, ReadingsGrid });
        DayComment = day.comment;
        // A weight line sets today's weight even when empty, but only a non-empty weight replaces
        // the profile's weight.
        if (day.hasWeight) {
            m_todayWeight = day.weight;
            if (!day.weight.isEmpty())
                m_profile.settings.weight = day.weight;
        }
        m_waterToday = day.water;
        tell(day.error);
    } else if (!file.exists) {
        // These are the lines of the cleared grids with the profile's current weight, which
        // savedata compares against.
        m_newDayLines = dayLines();
    }
    m_dayFile.settle(dayLines());

    const UnreadableFile::Read memo = m_memoFile.read(m_profile.dir() + QLatin1String("/memo.ini"));
    tell(memo.message);
    // memo.ini is read again on every day load. changeDay saves it first, so reminder edits
    // survive the move.
    DayFile::parseReminders(memo.lines, RemindersGrid);
    m_memoFile.settle(DayFile::reminderLines(RemindersGrid));

    emit dayLoaded();
}

void OpenDay::loadPhotoList()
{
    PhotoGrid.setDataRows({});
    const UnreadableFile::Read list
        = m_photoListFile.read(m_profile.dir() + QLatin1String("/photo/list.txt"));
    tell(list.message);
    DayFile::parsePhotos(list.lines, PhotoGrid);
    m_photoListFile.settle(DayFile::photoLines(PhotoGrid));
}

void OpenDay::tell(const QString& text)
{
    if (!text.isEmpty())
        m_prompts.message(text);
}

bool OpenDay::savedata(const QString& path)
{
    const QString root = m_profile.userDataRoot();
    QDir().mkpath(root);
    const QString dir = m_profile.dir();
    // If the folder is missing and cannot be made, the save ends before aboutToSave: saveFailed is
    // emitted and nothing is written.
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir)) {
        m_prompts.message(QCoreApplication::translate(
            "OpenDay", "Не могу создать папку для профиля \"%1\"\nвозможно не обладаю достаточными правами.")
                              .arg(root + m_profile.name()));
        emit saveFailed();
        return false;
    }
    emit aboutToSave();
    QStringList failed;
    QStringList keptAside;
    const auto write = [&](const QString& file, const QStringList& lines, UnreadableFile& guard) {
        // A guarded file is not written; its lines go to keepAside and the notice joins the final
        // message. Other files are written, and their errors are collected.
        if (guard.guards(file)) {
            const QString notice = guard.keepAside(lines);
            if (!notice.isEmpty())
                keptAside.append(notice);
            return;
        }
        QString error;
        if (!TextFile::writeLines(file, lines, &error))
            failed.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), error));
    };
    const QStringList day = dayLines();
    // Only the open day's own file can be skipped. After its first write, the new-day lines are
    // cleared, so every later save writes it.
    const bool untouchedNewDay = path == m_currentDayFile && !m_newDayLines.isEmpty() && day == m_newDayLines;
    if (!untouchedNewDay) {
        write(path, day, m_dayFile);
        if (path == m_currentDayFile)
            m_newDayLines.clear();
    }
    QDir().mkpath(dir + QLatin1String("/photo"));
    write(dir + QLatin1String("/photo/list.txt"), DayFile::photoLines(PhotoGrid), m_photoListFile);
    write(dir + QLatin1String("/settings.ini"), ProfileSettingsFile::toLines(m_profile.settings),
        m_profile.settingsFile());
    write(dir + QLatin1String("/memo.ini"), DayFile::reminderLines(RemindersGrid), m_memoFile);
    // Write errors come first, then the kept-aside notices, all in one message. The result stays
    // true, since only a missing folder returns false.
    if (!failed.isEmpty())
        keptAside.prepend(QCoreApplication::translate("OpenDay", "Не удалось сохранить данные:\n%1")
                              .arg(failed.join(u'\n')));
    if (!keptAside.isEmpty())
        m_prompts.message(keptAside.join(u'\n'));
    return true;
}

void OpenDay::save()
{
    if (isOpen() && m_profile.isOpen())
        savedata(m_currentDayFile);
}

void OpenDay::saveOnLeave(const QDate& today)
{
    if (!m_profile.isOpen())
        return;
    // With no open day, m_currentDayFile is empty, so today's file never matches it and is always
    // written.
    savedata(isOpen() ? m_currentDayFile : m_profile.dayFilePath(today));
}

void OpenDay::close()
{
    clear();
    PhotoGrid.setDataRows({});
    m_todayWeight.clear();
    m_currentDayFile.clear();
    m_newDayLines.clear();
    // The guards are cleared together with the day, before another profile's files are read.
    for (UnreadableFile* file : { &m_dayFile, &m_memoFile, &m_photoListFile })
        file->clear();
    m_date = QDate();
    emit dayLoaded();
}
