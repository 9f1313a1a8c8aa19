#pragma once

#include <QString>

// The account a profile's data are kept under on the service, and the profile
// code that names them there.
namespace SyncAccount {

// The profile name in lower case with every Cyrillic letter spelled in Latin
// letters; every other character stays as it is ("Мария" is "mariya").
QString ProfileCode(const QString& profileName);

enum class Problem {
    None,
    Empty,
    Length, // an upload needs 14 to 16 characters
    Unfit, // a path separator or a control character
};
constexpr int UploadMinimum = 14;
constexpr int UploadMaximum = 16;

// An upload takes an account of 14 to 16 characters.
Problem CheckForUpload(const QString& account);
// A download takes any account that is not empty.
Problem CheckForDownload(const QString& account);

// Where the service keeps the sync file of a profile code and an account:
// "/users/" + code + account + ".txt", with nothing between them.
QString DownloadPath(const QString& profileCode, const QString& account);

} // namespace SyncAccount
