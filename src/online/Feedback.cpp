/*
 * Validates the feedback form and builds the keys of its request. check() returns the first
 * problem found, refusal() turns a problem into the user's text, and keys() trims the address and
 * joins the message into one line followed by the program's version.
 */
#include "online/Feedback.h"

#include "core/ProgramVersion.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The lines as the message box holds them; a break at the very end starts no new line.
QStringList linesOf(const QString& message)
{
    // Example: "Hi\r\nthere\n" becomes "Hi\nthere", giving the lines "Hi" and "there"; only one
    // final break is dropped, so "a\n\n" keeps an empty last line.
    QString text = message;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

QString lineJoin(const QString& message)
{
    QString joined;
    for (const QString& line : linesOf(message))
        joined += line + u' ';
    return joined;
}

} // namespace

Feedback::Problem Feedback::check(const QString& email, const QString& message)
{
    const QString address = email.trimmed();
    if (address.isEmpty())
        return Problem::NoAddress;
    // Example: "a@b" passes, while "a@b, c@d" is refused.
    if (!address.contains(u'@') || address.contains(u','))
        return Problem::BadAddress;
    if (message.trimmed().isEmpty())
        return Problem::NoMessage;
    // The length is that of the message as typed, before trimming, with each CR LF counting as two
    // characters.
    if (message.size() > MaxMessageChars)
        return Problem::TooLong;
    return Problem::None;
}

QString Feedback::refusal(Problem problem)
{
    switch (problem) {
    case Problem::NoAddress:
        return QCoreApplication::translate("Feedback",
            "Заполните e-mail адрес, нам бы хотелось иметь возможность ответить на ваше сообщение.");
    case Problem::BadAddress:
        return QCoreApplication::translate("Feedback", "Неправильный адрес!");
    case Problem::NoMessage:
        return QCoreApplication::translate(
            "Feedback", "Введите текст сообщения! Зачем отправлять пустое сообщение?");
    case Problem::TooLong:
        return QCoreApplication::translate("Feedback", "Сообщение слишком длинное: не больше %1 знаков.")
            .arg(MaxMessageChars);
    case Problem::None:
        break;
    }
    return QString();
}

QString Feedback::joinedText(const QString& message)
{
    // Each line ends in a blank, so "Hi" gives "Hi " and then " | Версия: " and the version, with
    // two blanks before the bar.
    return lineJoin(message) + QStringLiteral(" | Версия: ") + QLatin1String(ProgramVersion);
}

QList<QPair<QString, QString>> Feedback::keys(
    const QString& profileName, const QString& userName, const QString& email, const QString& message)
{
    return { { QStringLiteral("name"), profileName + QLatin1String(" | ") + userName },
        { QStringLiteral("mail"), email.trimmed() }, { QStringLiteral("text"), joinedText(message) } };
}
