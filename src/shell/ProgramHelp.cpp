/*
 * Builds the "Справка" and "Теория" windows only when first needed, each as a child of the main
 * window, and opens them on request; the guide instead goes to the desktop's browser as a local
 * file URL. The english function is called again on every use, so each window and page follows the
 * language in force at that moment. Failures never throw or return an error: they end as a message
 * through Prompts.
 */
#include "shell/ProgramHelp.h"

#include "core/Prompts.h"
#include "shell/HelpPages.h"
#include "shell/HelpWindow.h"
#include "shell/TheoryWindow.h"
#include "widgets/DesktopOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

ProgramHelp::ProgramHelp(
    const QString& programFolder, Prompts& prompts, std::function<bool()> english, QWidget* mainWindow)
    : QObject(mainWindow)
    , m_programFolder(programFolder)
    , m_prompts(prompts)
    , m_english(std::move(english))
    , m_mainWindow(mainWindow)
{
}

void ProgramHelp::prepare()
{
    // Both getters build their window on first call, so calling them here just creates the windows
    // early.
    description();
    theory();
}

HelpWindow& ProgramHelp::description()
{
    if (!m_description)
        m_description = new HelpWindow(m_mainWindow);
    return *m_description;
}

TheoryWindow& ProgramHelp::theory()
{
    if (!m_theory) {
        m_theory = new TheoryWindow(m_programFolder, m_mainWindow);
        // A freshly built theory window takes the current language at once, because followLanguage
        // only reaches a window that already exists.
        m_theory->followLanguage(m_english());
    }
    return *m_theory;
}

void ProgramHelp::openDescription()
{
    description().open();
}

void ProgramHelp::showPage(const QString& file, bool modal)
{
    theory().showPage(file, modal, m_english());
}

void ProgramHelp::followLanguage()
{
    if (m_theory)
        m_theory->followLanguage(m_english());
}

void ProgramHelp::openGuide()
{
    const QString guide = HelpPages::path(m_programFolder, QStringLiteral("guide/index.html"), m_english());
    // A missing file and a browser that will not start each end in a message that shows the path
    // with native separators.
    if (!QFileInfo::exists(guide)) {
        m_prompts.message(tr("Руководство не найдено: %1").arg(QDir::toNativeSeparators(guide)));
        return;
    }
    if (!DesktopOpener::open(QUrl::fromLocalFile(guide)))
        m_prompts.message(
            tr("Не удалось открыть руководство в браузере: %1").arg(QDir::toNativeSeparators(guide)));
}
