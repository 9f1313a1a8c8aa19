/*
 * Searches PATH for each name in Calculator::Programs, in list order, and returns the first hit.
 * start() launches that path detached and with no arguments.
 */
#include "shell/Calculator.h"

#include <QProcess>
#include <QStandardPaths>

namespace Calculator {

QString find()
{
    for (const QString& program : Programs) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

bool start()
{
    const QString program = find();
    // When nothing was found, the short-circuit means no start is tried.
    return !program.isEmpty() && QProcess::startDetached(program, {});
}

} // namespace Calculator
