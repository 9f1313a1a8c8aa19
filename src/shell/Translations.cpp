#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::~Translations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_qtbase);
}

bool Translations::apply(Language language)
{
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_qtbase);
        m_installed = false;
    }
    // Qt's texts are written in English.
    if (language == English)
        return true;
    if (!m_qtbase.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    m_installed = QCoreApplication::installTranslator(&m_qtbase);
    return m_installed;
}
