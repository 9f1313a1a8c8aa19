#pragma once

#include "core/Prompts.h"

// The prompts as the user sees them: message boxes and file dialogs over the active window.
class DialogPrompts : public Prompts
{
public:
    void message(const QString& text) override;
    bool askOkCancel(const QString& text) override;
    bool askYesNo(const QString& text) override;
    QString openFileName(const QString& filter) override;
    QString saveFileName(const QString& defaultName, const QString& filter) override;
};
