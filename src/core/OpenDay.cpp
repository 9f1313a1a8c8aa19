#include "core/OpenDay.h"

#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/Numbers.h"
#include "core/Profile.h"
#include "core/Prompts.h"
#include "core/TextFile.h"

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
    if (m_profile.settings.weight == weight && m_todayWeight == weight)
        return;
    m_profile.settings.weight = weight;
    m_todayWeight = weight;
    emit weightChanged();
}

double OpenDay::currentWeight() const
{
    const DecimalResult weight = ParseDecimal(m_profile.settings.weight);
    return weight.ok && weight.value > 0 ? weight.value : 70.0;
}

void OpenDay::open(const QDate& day)
{
    m_date = day;
    m_currentDayFile = m_profile.dayFilePath(day);
    loaddata(m_currentDayFile);
}

void OpenDay::changeDay(const QDate& day)
{
    if (!m_profile.isOpen() || day == m_date)
        return;
    save();
    open(day);
}

void OpenDay::clear()
{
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
    m_unreadableDayFile.clear();
    m_newDayLines.clear();

    if (QFileInfo::exists(path)) {
        const TextFile::LinesResult file = TextFile::readLines(path);
        if (file.ok) {
            const DayFile::Loaded day = DayFile::parse(file.lines, { DiaryGrid, BurnerGrid, ReadingsGrid });
            DayComment = day.comment;
            if (day.hasWeight) {
                m_todayWeight = day.weight;
                if (!day.weight.isEmpty())
                    m_profile.settings.weight = day.weight;
            }
            m_waterToday = day.water;
            if (!day.error.isEmpty())
                m_prompts.message(day.error);
        } else {
            // Writing an empty day over a file we could not read would lose it.
            m_unreadableDayFile = path;
            m_prompts.message(
                QCoreApplication::translate("OpenDay", "Не удалось прочитать файл дня \"%1\": %2")
                    .arg(path, file.error));
        }
    } else {
        m_newDayLines = dayLines();
    }

    const QString memo = m_profile.dir() + QLatin1String("/memo.ini");
    if (QFileInfo::exists(memo))
        DayFile::parseReminders(TextFile::readLines(memo).lines, RemindersGrid);

    emit dayLoaded();
}

void OpenDay::loadPhotoList()
{
    PhotoGrid.setDataRows({});
    const QString list = m_profile.dir() + QLatin1String("/photo/list.txt");
    if (QFileInfo::exists(list))
        DayFile::parsePhotos(TextFile::readLines(list).lines, PhotoGrid);
}

bool OpenDay::savedata(const QString& path)
{
    const QString root = m_profile.userDataRoot();
    QDir().mkpath(root);
    const QString dir = m_profile.dir();
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir)) {
        m_prompts.message(QCoreApplication::translate(
            "OpenDay", "Не могу создать папку для профиля \"%1\"\nвозможно не обладаю достаточными правами.")
                              .arg(root + m_profile.name()));
        emit saveFailed();
        return false;
    }
    QStringList failed;
    const auto write = [&failed](const QString& file, const QStringList& lines) {
        QString error;
        if (!TextFile::writeLines(file, lines, &error))
            failed.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), error));
    };
    const QStringList day = dayLines();
    const bool untouchedNewDay = path == m_currentDayFile && !m_newDayLines.isEmpty() && day == m_newDayLines;
    if (path != m_unreadableDayFile && !untouchedNewDay) {
        write(path, day);
        if (path == m_currentDayFile)
            m_newDayLines.clear();
    }
    QDir().mkpath(dir + QLatin1String("/photo"));
    write(dir + QLatin1String("/photo/list.txt"), DayFile::photoLines(PhotoGrid));
    write(dir + QLatin1String("/settings.ini"), ProfileSettingsFile::toLines(m_profile.settings));
    write(dir + QLatin1String("/memo.ini"), DayFile::reminderLines(RemindersGrid));
    if (!failed.isEmpty())
        m_prompts.message(QCoreApplication::translate("OpenDay", "Не удалось сохранить данные:\n%1")
                              .arg(failed.join(u'\n')));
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
    savedata(isOpen() ? m_currentDayFile : m_profile.dayFilePath(today));
}

void OpenDay::close()
{
    clear();
    PhotoGrid.setDataRows({});
    m_todayWeight.clear();
    m_currentDayFile.clear();
    m_newDayLines.clear();
    m_date = QDate();
    emit dayLoaded();
}
