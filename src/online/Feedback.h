#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The message of the about dialog's feedback form: what is refused before it
// is sent, and the keys it travels with.
namespace Feedback {

// The message travels in the address of a GET, so it stays short: at most
// this many characters as typed.
constexpr int MaxMessageChars = 1000;

enum class Problem { None, NoAddress, BadAddress, NoMessage, TooLong };

// Any address with "@" and without "," passes, however short.
Problem check(const QString& email, const QString& message);
// The text the user is shown for a problem; empty for None.
QString refusal(Problem problem);

// The message's lines, each followed by one blank, then the program's version.
QString joinedText(const QString& message);

// The keys of /base/comment.php: who writes (profile and the name of the
// Profile tab), the address to answer to, and the joined text.
QList<QPair<QString, QString>> keys(
    const QString& profileName, const QString& userName, const QString& email, const QString& message);

} // namespace Feedback
