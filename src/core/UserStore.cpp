/*
 * Wraps an INI-format QSettings file and finds each key by comparing names without regard to case.
 * A key stored in any case is therefore read, overwritten and removed under its stored spelling.
 * Every write is synced to disk at once.
 */
#include "core/UserStore.h"

QString UserStore::defaultPath()
{
    return QSettings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zumo-soft"), QStringLiteral("zumo kk"))
        .fileName();
}

UserStore::UserStore(const QString& path)
    : m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

QString UserStore::storedKey(const QString& key) const
{
    // Each lookup scans all keys; when stored keys differ only by case, the first in allKeys order
    // wins.
    const QStringList keys = m_settings->allKeys();
    for (const QString& k : keys) {
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return k;
    }
    return QString();
}

bool UserStore::contains(const QString& key) const
{
    return !storedKey(key).isEmpty();
}

QVariant UserStore::value(const QString& key, const QVariant& fallback) const
{
    const QString k = storedKey(key);
    return k.isEmpty() ? fallback : m_settings->value(k);
}

int UserStore::intValue(const QString& key, int fallback) const
{
    bool ok = false;
    // Going through text lets stored strings and numbers parse alike; " 42 " gives 42, while "4.5"
    // or an absent key gives the fallback.
    const int v = value(key).toString().trimmed().toInt(&ok);
    return ok ? v : fallback;
}

void UserStore::setValue(const QString& key, const QVariant& value)
{
    const QString k = storedKey(key);
    // A new key keeps the caller's spelling, and an existing one its stored spelling, so no second
    // key differing only by case is created.
    m_settings->setValue(k.isEmpty() ? key : k, value);
    m_settings->sync();
}

void UserStore::remove(const QString& key)
{
    const QString k = storedKey(key);
    if (k.isEmpty())
        return;
    m_settings->remove(k);
    m_settings->sync();
}

QString UserStore::path() const
{
    return m_settings->fileName();
}
