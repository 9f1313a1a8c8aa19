/*
 * Loads and saves the bases all profiles share, showing any error text through Prompts. The
 * activity, exercise and portion loads also emit a signal, so the lists built from them refill.
 */
#include "document/Bases.h"

#include "core/Prompts.h"
#include "core/TextFile.h"

#include <QCoreApplication>

Bases::Bases(const QString& programFolder, const QString& userDataRoot, Prompts& prompts, QObject* parent)
    : QObject(parent)
    , Products(programFolder, userDataRoot)
    , Sources(Products, programFolder, userDataRoot)
    , m_programFolder(programFolder)
    , m_userDataRoot(userDataRoot)
    , m_prompts(prompts)
{
}

void Bases::report(const QString& error)
{
    // An empty text means success, so nothing is shown.
    if (!error.isEmpty())
        m_prompts.message(error);
}

void Bases::loadProductBase()
{
    report(Products.loadbase());
}

void Bases::loadShippedProducts()
{
    report(Products.loadShippedTable());
}

bool Bases::saveProductBase(QString* error)
{
    // The unsaved mark follows the write: set when writing failed, cleared when it worked.
    Products.UserBaseDirty = !Products.writeUserBase(error);
    return !Products.UserBaseDirty;
}

void Bases::discardProductBase()
{
    // The mark is cleared, then both tables are read again from disk.
    Products.UserBaseDirty = false;
    loadProductBase();
}

void Bases::loadburn()
{
    report(Activities.loadburn(m_programFolder, m_userDataRoot));
    emit activitiesLoaded();
}

void Bases::loadexe()
{
    report(Exercises.loadexe(m_programFolder, m_userDataRoot));
    emit exercisesLoaded();
}

void Bases::loadmeri()
{
    const UnreadableFile::Read file = m_portionsFile.read(portionsFile());
    report(file.message);
    PortionLines = file.lines;
    m_portionsFile.settle(PortionLines);
    emit portionsLoaded();
}

QString Bases::savePortions(const QStringList& lines)
{
    // When meri.csv is guarded, the lines go to keepAside instead of over it, and its text is what
    // the caller shows.
    if (m_portionsFile.guards(portionsFile()))
        return m_portionsFile.keepAside(lines);
    QString error;
    if (TextFile::writeLines(portionsFile(), lines, &error))
        return QString();
    return QCoreApplication::translate("Bases", "Не удалось сохранить порции: %1").arg(error);
}
