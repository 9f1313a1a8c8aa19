#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

// The per-user store of values that belong to no profile (last profile,
// window geometry, language, update dates). Key names are compared without
// regard to case.
class UserStore
{
public:
    // The store of the user account, beside the other settings of the desktop.
    static QString defaultPath();
    explicit UserStore(const QString& path);

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const;
    // The value as an integer; fallback when absent or not a whole number.
    int intValue(const QString& key, int fallback) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    QString path() const;

private:
    QString storedKey(const QString& key) const;

    std::unique_ptr<QSettings> m_settings;
};
