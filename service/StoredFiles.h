#pragma once

#include <QByteArray>
#include <QString>

// The files users upload: sync files under users/ and published pages under
// share/ of the data folder. Every name is checked before it becomes a path,
// so no request reaches outside those two folders.
class StoredFiles
{
public:
    explicit StoredFiles(const QString& dataFolder);

    // The sync file name for a profile code and an account, or empty when
    // they cannot form a file name of users/.
    static QString syncFileName(const QString& profile, const QString& key);
    bool writeSync(const QString& fileName, const QByteArray& body, QString* error);
    // false when no such file is stored or the name is not one of ours.
    bool readSync(const QString& fileName, QByteArray* body) const;

    // Publishes a page under a new random name and returns that name ("<hex>.htm").
    QString publishPage(const QByteArray& page, QString* error);
    bool readPage(const QString& fileName, QByteArray* body) const;

private:
    static bool fitsFolder(const QString& fileName, const QString& suffix);
    bool write(const QString& folder, const QString& fileName, const QByteArray& body, QString* error);
    bool read(const QString& folder, const QString& fileName, QByteArray* body) const;

    QString m_root;
};
