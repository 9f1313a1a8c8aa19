/*
 * Turns a profile name into the code used on the service, checks an account for upload or
 * download, and builds the download path. Both checks share holdsUnfit, so they differ only in the
 * length rule.
 */
#include "online/SyncAccount.h"

namespace SyncAccount {

namespace {

// The Latin spelling of the 32 lower-case letters from "а" to "я"; "ё" lies outside them.
const char* const kLatin[] = { "a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o",
    "p", "r", "s", "t", "u", "f", "h", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya" };

bool holdsUnfit(const QString& account)
{
    for (const QChar c : account) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

QString ProfileCode(const QString& profileName)
{
    QString code;
    for (const QChar c : profileName.toLower()) {
        if (c >= u'а' && c <= u'я')
            code += QLatin1String(kLatin[c.unicode() - u'а']);
        else if (c == u'ё')
            code += QLatin1String("yo");
        else
            code += c;
    }
    return code;
}

Problem CheckForDownload(const QString& account)
{
    if (account.isEmpty())
        return Problem::Empty;
    return holdsUnfit(account) ? Problem::Unfit : Problem::None;
}

Problem CheckForUpload(const QString& account)
{
    // An empty account also fails the range and is told as Empty rather than Length: size 0 gives
    // Empty, while size 10 or 17 gives Length.
    if (account.size() < UploadMinimum || account.size() > UploadMaximum)
        return account.isEmpty() ? Problem::Empty : Problem::Length;
    return holdsUnfit(account) ? Problem::Unfit : Problem::None;
}

QString DownloadPath(const QString& profileCode, const QString& account)
{
    // Nothing is escaped here; holdsUnfit has already kept separators out of the account.
    return QLatin1String("/users/") + profileCode + account + QLatin1String(".txt");
}

} // namespace SyncAccount
