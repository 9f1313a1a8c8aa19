/*
 * Switches the application's translators to a language. English adds the program's zumo_en from
 * languages/, and Russian adds Qt's qtbase_ru. Each apply, and the destructor, first removes every
 * translator in the installed list.
 */
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::Translations(const QString& programFolder)
    : m_languagesFolder(programFolder.isEmpty() ? QString() : programFolder + QLatin1String("languages"))
{
}

Translations::~Translations()
{
    removeInstalled();
}

bool Translations::apply(Language language)
{
    removeInstalled();
    // The program's texts are written in Russian, Qt's in English.
    if (language == English)
        return m_languagesFolder.isEmpty()
            || install(m_program, QStringLiteral("zumo_en"), m_languagesFolder);
    return install(m_qtbase, QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::removeInstalled()
{
    for (QTranslator* translator : std::as_const(m_installed))
        QCoreApplication::removeTranslator(translator);
    m_installed.clear();
}

bool Translations::install(QTranslator& translator, const QString& name, const QString& folder)
{
    // A translator enters the list only after both the load and the install succeed, so
    // removeInstalled touches only installed translators.
    if (!translator.load(name, folder) || !QCoreApplication::installTranslator(&translator))
        return false;
    m_installed.append(&translator);
    return true;
}
