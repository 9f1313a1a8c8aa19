#pragma once

#include <QObject>
#include <QStringList>

// The look of every window comes from a style sheet of the program folder's
// skins/: colours, fonts and the colours the grids paint. One theme is in use;
// it can be switched off (Qt's plain look) and its extended borders, a second
// sheet, laid over it or taken away.
class Theme : public QObject
{
    Q_OBJECT
public:
    // The themes listed now are the ones that can be chosen later; the default theme is in use.
    explicit Theme(const QString& programFolder, QObject* parent = nullptr);

    // Applies skins/<name>.qss alone to the whole application; returns the error
    // text when the file cannot be read (the program then keeps Qt's plain look).
    static QString apply(const QString& programFolder, const QString& name);

    QString current() const { return m_current; }
    QStringList names() const { return m_names; }
    bool isOff() const { return m_off; }
    bool bordersOff() const { return m_bordersOff; }

    // A name that is not listed, or whose file is gone, changes nothing.
    void choose(const QString& name);
    void setOff(bool off);
    void setBordersOff(bool off);

private:
    void show();

    QString m_programFolder;
    QStringList m_names;
    QString m_current;
    bool m_off = false;
    bool m_bordersOff = true;
};
