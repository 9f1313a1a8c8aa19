/*
 * Reads and writes the lists of names for readings and reminders. load joins the shipped list and
 * the user's own list, and gathers one error line for each file that exists but failed to read.
 * readUserNames reports that same failure as the unreadable flag, so the editing dialog can refuse
 * to write. writeUserNames trims and filters the names before rewriting usermed.csv whole.
 */
#include "tracking/MedNames.h"

#include "core/Fields.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace MedNames {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(MedNames)
};

struct Read
{
    bool ok = true;
    QStringList names;
    QString error;
};

// The names of a list file; a missing file has none.
Read readNames(const QString& path, const QString& what)
{
    Read read;
    // A missing file is ok with no names, unlike one that exists and cannot be read.
    if (!QFileInfo::exists(path))
        return read;
    const TextFile::LinesResult file = TextFile::readLines(path);
    if (!file.ok) {
        read.ok = false;
        read.error = Texts::tr("Не удалось прочитать %1 \"%2\": %3")
                         .arg(what, QDir::toNativeSeparators(path), file.error);
        return read;
    }
    for (const QString& line : file.lines) {
        // Only the first field is the name, and a line whose first field is empty adds nothing.
        const QString name = FieldSplit(line, 0);
        if (!name.isEmpty())
            read.names.append(name);
    }
    return read;
}

QString userWhat()
{
    return Texts::tr("ваш список лекарств и показаний");
}

} // namespace

QString userFile(const QString& userDataRoot)
{
    // userDataRoot is joined with no separator, so it must already end in one.
    return userDataRoot + QLatin1String("usermed.csv");
}

Loaded load(const QString& programFolder, const QString& userDataRoot)
{
    const Read shipped
        = readNames(programFolder + QLatin1String("data/med.csv"), Texts::tr("список лекарств и показаний"));
    const Read own = readNames(userFile(userDataRoot), userWhat());
    Loaded loaded;
    // A file that failed to read adds no names, so the other list still loads.
    loaded.names = shipped.names + own.names;
    QStringList errors;
    for (const Read* read : { &shipped, &own }) {
        if (!read->ok)
            errors.append(read->error);
    }
    loaded.error = errors.join(u'\n');
    return loaded;
}

UserNames readUserNames(const QString& userDataRoot)
{
    const Read own = readNames(userFile(userDataRoot), userWhat());
    // unreadable is the opposite of ok: set only for a file that exists and failed to read.
    return { !own.ok, own.names, own.error };
}

bool writeUserNames(const QString& userDataRoot, const QStringList& names, QString* error)
{
    QStringList lines;
    for (const QString& name : names) {
        const QString stored = StoredField(name.trimmed());
        if (!stored.isEmpty())
            lines.append(stored);
    }
    // Creates the user data folder first, so the first save has a folder to write into.
    QDir().mkpath(userDataRoot);
    return TextFile::writeLines(userFile(userDataRoot), lines, error);
}

} // namespace MedNames
