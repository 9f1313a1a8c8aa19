#pragma once

#include <QObject>
#include <QString>
#include <functional>

class HelpWindow;
class Prompts;
class QWidget;
class TheoryWindow;

// The program's help over the main window: the "Справка" window, the pages of
// "Теория" and the guide opened in the browser, each in the interface language.
class ProgramHelp : public QObject
{
    Q_OBJECT
public:
    ProgramHelp(
        const QString& programFolder, Prompts& prompts, std::function<bool()> english, QWidget* mainWindow);

    // Builds both windows ahead, so that the first of them opens at once.
    void prepare();
    void openDescription();
    // data/<file> in the theory window; a modal one keeps the main window waiting.
    void showPage(const QString& file, bool modal);
    void openGuide();
    // The page shown is shown again in the interface language, after a switch.
    void followLanguage();

private:
    HelpWindow& description();
    TheoryWindow& theory();

    QString m_programFolder;
    Prompts& m_prompts;
    std::function<bool()> m_english;
    QWidget* m_mainWindow;
    HelpWindow* m_description = nullptr;
    TheoryWindow* m_theory = nullptr;
};
