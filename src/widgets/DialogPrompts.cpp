#include "widgets/DialogPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QString title()
{
    return QCoreApplication::translate("DialogPrompts", "Калькулятор калорий Zumo");
}

// "Name (*.csv)|*.csv|TXT (*.txt)|*.txt" becomes the file dialog's "Name (*.csv);;TXT (*.txt)".
QString dialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList names;
    for (int i = 0; i < parts.size(); i += 2)
        names.append(parts.at(i));
    return names.join(QLatin1String(";;"));
}

int ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title(), text, buttons, QApplication::activeWindow());
    return box.exec();
}

} // namespace

void DialogPrompts::message(const QString& text)
{
    ask(QMessageBox::Information, text, QMessageBox::Ok);
}

bool DialogPrompts::askOkCancel(const QString& text)
{
    return ask(QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool DialogPrompts::askYesNo(const QString& text)
{
    return ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString DialogPrompts::openFileName(const QString& filter)
{
    return QFileDialog::getOpenFileName(
        QApplication::activeWindow(), title(), QString(), dialogFilter(filter));
}

QString DialogPrompts::saveFileName(const QString& defaultName, const QString& filter)
{
    return QFileDialog::getSaveFileName(
        QApplication::activeWindow(), title(), defaultName, dialogFilter(filter));
}
