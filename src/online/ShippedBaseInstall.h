#pragma once

#include <QByteArray>
#include <QString>

// Puts a downloaded product base in place of the shipped one. The body must
// unscramble into product lines (a name and four numbers each) before
// anything is touched; the shipped base is then copied to the backup, unless a
// backup exists already, and replaced in one step, so a failure at any point
// leaves the old base.
struct ShippedBaseInstall
{
    bool ok = false;
    // The body was no product base, so nothing was touched.
    bool rejected = false;
    // How many products the new base holds.
    int products = 0;
    // What went wrong, in words for the user; empty when ok.
    QString error;

    static ShippedBaseInstall install(
        const QByteArray& body, const QString& shippedPath, const QString& backupPath);
    // Empty when body is a product base, else why it is not one.
    static QString fault(const QByteArray& body, int* products = nullptr);
};
