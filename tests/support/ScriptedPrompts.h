#pragma once

#include "core/Prompts.h"

#include <QQueue>
#include <QStringList>

// Answers every prompt from a queue and records what the user would have seen.
// A question without a queued answer is answered with Cancel / No and noted
// in unexpected, so a test can fail on it.
class ScriptedPrompts : public Prompts
{
public:
    void queueAnswer(bool answer) { m_answers.enqueue(answer); }
    void queueFileName(const QString& name) { m_fileNames.enqueue(name); }

    QStringList shown; // every message and question text, in order
    QStringList unexpected;

    void message(const QString& text) override { shown.append(text); }
    bool askOkCancel(const QString& text) override { return answer(text); }
    bool askYesNo(const QString& text) override { return answer(text); }
    QString openFileName(const QString& filter) override { return fileName(filter); }
    QString saveFileName(const QString& defaultName, const QString& filter) override
    {
        return fileName(defaultName + u' ' + filter);
    }

    bool allAnswersUsed() const { return m_answers.isEmpty() && m_fileNames.isEmpty(); }

private:
    bool answer(const QString& text)
    {
        shown.append(text);
        if (m_answers.isEmpty()) {
            unexpected.append(text);
            return false;
        }
        return m_answers.dequeue();
    }
    QString fileName(const QString& what)
    {
        shown.append(what);
        if (m_fileNames.isEmpty()) {
            unexpected.append(what);
            return QString();
        }
        return m_fileNames.dequeue();
    }

    QQueue<bool> m_answers;
    QQueue<QString> m_fileNames;
};
