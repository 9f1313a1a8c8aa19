/*
 * Holds the listed theme names, the current theme and the off and borders switches. Each setter
 * acts only on a real change and then calls show. show rebuilds the application's style sheet from
 * the theme's sheet, adding the borders sheet unless borders are off, and then sets the palette's
 * link colour from the result. apply is static and sets one sheet alone, for use without a Theme.
 */
#include "shell/Theme.h"

#include "core/TextFile.h"
#include "core/ThemeFiles.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStyle>

Theme::Theme(const QString& programFolder, QObject* parent)
    : QObject(parent)
    , m_programFolder(programFolder)
    , m_names(ThemeFiles::list(programFolder))
    , m_current(ThemeFiles::DefaultName)
{
}

QString Theme::apply(const QString& programFolder, const QString& name)
{
    const TextFile::ReadResult sheet = TextFile::readText(ThemeFiles::sheetPath(programFolder, name));
    if (!sheet.ok)
        return sheet.error;
    qApp->setStyleSheet(sheet.text);
    return QString();
}

void Theme::choose(const QString& name)
{
    if (name == m_current || !m_names.contains(name)
        || !QFileInfo::exists(ThemeFiles::sheetPath(m_programFolder, name)))
        return;
    m_current = name;
    show();
}

void Theme::setOff(bool off)
{
    if (off == m_off)
        return;
    m_off = off;
    show();
}

void Theme::setBordersOff(bool off)
{
    if (off == m_bordersOff)
        return;
    m_bordersOff = off;
    show();
}

namespace {

// Style sheets have no colour for links in labels and help pages; a theme
// gives one to the label named "linkColour", and the palette takes it from there.
void TakeLinkColour()
{
    // A label named "linkColour" gets the theme's colour and a plain label does not. If their text
    // colours differ, the named one is taken; otherwise the style's standard link colour is used.
    QLabel named;
    named.setObjectName(QStringLiteral("linkColour"));
    named.ensurePolished();
    QLabel plain;
    plain.ensurePolished();
    const QColor themed = named.palette().color(QPalette::WindowText);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Link,
        themed != plain.palette().color(QPalette::WindowText)
            ? themed
            : QApplication::style()->standardPalette().link().color());
    QApplication::setPalette(palette);
}

} // namespace

void Theme::show()
{
    if (m_off) {
        // With no sheet both labels match, so links return to the style's standard colour.
        qApp->setStyleSheet(QString());
        TakeLinkColour();
        return;
    }
    const TextFile::ReadResult sheet = TextFile::readText(ThemeFiles::sheetPath(m_programFolder, m_current));
    // A sheet that has become unreadable keeps the look there is.
    if (!sheet.ok)
        return;
    QString text = sheet.text;
    if (!m_bordersOff) {
        const TextFile::ReadResult borders
            = TextFile::readText(ThemeFiles::bordersPath(m_programFolder, m_current));
        // A missing or unreadable borders sheet is left out, and the theme applies without it.
        if (borders.ok)
            text += QLatin1Char('\n') + borders.text;
    }
    qApp->setStyleSheet(text);
    TakeLinkColour();
}
