#pragma once

#include <QString>

// Every message box, question and file dialog goes through this interface, so
// that a test can answer them and read what the user would have been shown.
class Prompts
{
public:
    virtual ~Prompts() = default;
    virtual void message(const QString& text) = 0;
    // True for OK.
    virtual bool askOkCancel(const QString& text) = 0;
    // True for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // An empty name means the user cancelled. filter uses the "Name (*.ext)|*.ext" pairs of the program.
    virtual QString openFileName(const QString& filter) = 0;
    virtual QString saveFileName(const QString& defaultName, const QString& filter) = 0;
};
