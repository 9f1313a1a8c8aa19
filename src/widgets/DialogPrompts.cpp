/*
 * Implements Prompts with modal Qt dialogs parented to the active window and titled with the
 * translated program name. The question methods turn the pressed button into a bool.
 */
#include "widgets/DialogPrompts.h"

#include "core/DialogFileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QString title()
{
    return QCoreApplication::translate("DialogPrompts", "Калькулятор калорий Zumo");
}

int ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    // With no active window the parent is null and the box opens as a top-level window.
    QMessageBox box(icon, title(), text, buttons, QApplication::activeWindow());
    // exec blocks until the box closes and returns the button that closed it.
    return box.exec();
}

} // namespace

void DialogPrompts::message(const QString& text)
{
    ask(QMessageBox::Information, text, QMessageBox::Ok);
}

bool DialogPrompts::askOkCancel(const QString& text)
{
    // Any result other than Ok, such as Cancel or Escape, reads as false.
    return ask(QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool DialogPrompts::askYesNo(const QString& text)
{
    return ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString DialogPrompts::openFileName(const QString& filter)
{
    // The dialog starts in its default folder and returns an empty string when cancelled.
    return QFileDialog::getOpenFileName(
        QApplication::activeWindow(), title(), QString(), DialogFileFilter(filter));
}

QString DialogPrompts::saveFileName(const QString& defaultName, const QString& filter)
{
    // defaultName prefills the name field; cancelling returns an empty string.
    return QFileDialog::getSaveFileName(
        QApplication::activeWindow(), title(), defaultName, DialogFileFilter(filter));
}
