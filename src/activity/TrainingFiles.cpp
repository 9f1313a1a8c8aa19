/*
 * Maps each training name to a ".dat" file in the profile's training folder, then saves, loads and
 * removes those files and imports exported plans. The conversion between the plan grid and text
 * lines stays in TrainingPlan; this code only reads and writes lines and turns failures into
 * translated messages. NameProblem guards every name before it becomes a file name, and list drops
 * files whose names would fail it. save, remove and importPlan write their message through the
 * error pointer whenever they return false, and load does so when it returns Failed. That pointer
 * is written without a null check, so callers must pass a valid one.
 */
#include "activity/TrainingFiles.h"

#include "activity/TrainingPlan.h"
#include "core/KeyFilter.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TrainingFiles {

namespace {

const QString kExtension = QStringLiteral(".dat");

// A plan of this size would hold millions of exercises; a bigger file is something else chosen by mistake.
constexpr qint64 kImportLimit = 16 * 1024 * 1024;

QString fileOf(const QString& profileDir, const QString& name)
{
    // For example, profile directory "P" and name "Legs" give "P/training/Legs.dat".
    return folder(profileDir) + name + kExtension;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString folder(const QString& profileDir)
{
    return profileDir + QLatin1String("/training/");
}

QString NameProblem(const QString& name)
{
    // Blank names, such as "  ", and names starting with a dot, such as ".x", fail before any
    // single character is checked.
    bool bad = name.trimmed().isEmpty() || name.startsWith(u'.');
    for (const QChar c : name)
        bad = bad || IsForbiddenInProfileName(c) || c.category() == QChar::Other_Control;
    if (!bad)
        return QString();
    return QCoreApplication::translate("TrainingFiles",
        "Название тренировки \"%1\" не подходит: оно не может содержать символы "
        "\" * / : < > ? \\ ` | и переносы строк и не может начинаться с точки.")
        .arg(name);
}

QStringList list(const QString& profileDir)
{
    QStringList names;
    const QStringList files
        = QDir(folder(profileDir)).entryList({ QLatin1String("*") + kExtension }, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Removes the extension: "Legs.dat" becomes "Legs".
        const QString name = file.chopped(kExtension.size());
        // A file whose name would fail NameProblem is skipped, so every name listed can be saved
        // and loaded again.
        if (NameProblem(name).isEmpty())
            names.append(name);
    }
    return names;
}

bool save(const QString& profileDir, const QString& name, const TextGrid& plan, QString* error)
{
    const QString path = fileOf(profileDir, name);
    QString writeError;
    // mkpath creates the training folder when it is missing. If mkpath fails, writeLines never
    // runs and writeError stays empty, which picks the "no access to the folder" text below.
    if (QDir().mkpath(folder(profileDir))
        && TextFile::writeLines(path, TrainingPlan::fileLines(plan), &writeError))
        return true;
    *error
        = QCoreApplication::translate("TrainingFiles", "Не удалось сохранить тренировку \"%1\": %2")
              .arg(shown(path),
                  writeError.isEmpty() ? QCoreApplication::translate("TrainingFiles", "нет доступа к папке")
                                       : writeError);
    return false;
}

LoadOutcome load(const QString& profileDir, const QString& name, TextGrid& plan, QString* error)
{
    const QString path = fileOf(profileDir, name);
    // A missing file returns NoFile without touching the plan or the error text.
    if (!QFileInfo(path).isFile())
        return LoadOutcome::NoFile;
    const TextFile::LinesResult read = TextFile::readLines(path);
    if (!read.ok) {
        *error = QCoreApplication::translate("TrainingFiles", "Не удалось прочитать тренировку \"%1\": %2")
                     .arg(shown(path), read.error);
        return LoadOutcome::Failed;
    }
    // The plan is replaced only after the whole file has been read without error.
    TrainingPlan::fillFromFile(plan, read.lines);
    return LoadOutcome::Loaded;
}

bool remove(const QString& profileDir, const QString& name, QString* error)
{
    QFile file(fileOf(profileDir, name));
    // A file that is already gone counts as removed.
    if (!file.exists() || file.remove())
        return true;
    *error = QCoreApplication::translate("TrainingFiles", "Не удалось удалить тренировку \"%1\": %2")
                 .arg(shown(file.fileName()), file.errorString());
    return false;
}

bool importPlan(const QString& path, TextGrid& plan, QString* error)
{
    // QFileInfo reports size 0 for a missing file, so such a path gets past this check and
    // readLines reports the failure.
    if (QFileInfo(path).size() > kImportLimit) {
        *error = QCoreApplication::translate(
            "TrainingFiles", "Файл \"%1\" слишком большой для плана тренировки. План не изменен.")
                     .arg(shown(path));
        return false;
    }
    const TextFile::LinesResult read = TextFile::readLines(path);
    if (!read.ok) {
        *error = QCoreApplication::translate("TrainingFiles", "Не удалось прочитать файл \"%1\": %2")
                     .arg(shown(path), read.error);
        return false;
    }
    // As with load, the plan is changed only after a successful read.
    TrainingPlan::importLines(plan, read.lines);
    return true;
}

} // namespace TrainingFiles
