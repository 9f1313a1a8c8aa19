#pragma once

#include "shell/Translations.h"

#include <QString>

// What the program sets up before its first window: the number and date
// conventions, Qt's own texts in the interface language and the look of the
// default theme. Lives as long as the application.
class ProgramSetup
{
public:
    explicit ProgramSetup(const QString& programFolder);

    Translations& translations() { return m_translations; }

private:
    Translations m_translations;
};
