#include "document/Bases.h"

#include "core/Prompts.h"
#include "core/TextFile.h"

#include <QFileInfo>

Bases::Bases(const QString& programFolder, const QString& userDataRoot, Prompts& prompts, QObject* parent)
    : QObject(parent)
    , Products(programFolder, userDataRoot)
    , m_programFolder(programFolder)
    , m_userDataRoot(userDataRoot)
    , m_prompts(prompts)
{
}

void Bases::report(const QString& error)
{
    if (!error.isEmpty())
        m_prompts.message(error);
}

void Bases::loadProductBase()
{
    report(Products.loadbase());
}

bool Bases::saveProductBase(QString* error)
{
    Products.UserBaseDirty = !Products.writeUserBase(error);
    return !Products.UserBaseDirty;
}

void Bases::discardProductBase()
{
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
    PortionLines.clear();
    if (QFileInfo::exists(portionsFile()))
        PortionLines = TextFile::readLines(portionsFile()).lines;
    emit portionsLoaded();
}
