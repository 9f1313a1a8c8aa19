/*
 * Checks a downloaded product base and installs it over the shipped one. fault unscrambles the
 * body and tests each record. install runs that check before any file is touched, then keeps a
 * one-time backup and writes the new body.
 */
#include "online/ShippedBaseInstall.h"

#include "core/TextFile.h"
#include "products/ProductBase.h"
#include "products/Unscramble.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ShippedBaseInstall", text);
}

} // namespace

QString ShippedBaseInstall::fault(const QByteArray& body, int* products)
{
    // A scrambled base starts with its record marker; anything shorter holds no product.
    if (body.size() <= 3)
        return tr("Полученная база продуктов пуста.");
    // Every record must pass; an empty list passes the loop and gives a count of zero.
    const QStringList records = Unscramble(body);
    for (const QString& record : records) {
        if (!ProductBase::IsProductRecord(record))
            return tr("Полученный файл не похож на базу продуктов.");
    }
    // products is optional, and a null pointer skips the count.
    if (products)
        *products = int(records.size());
    return QString();
}

ShippedBaseInstall ShippedBaseInstall::install(
    const QByteArray& body, const QString& shippedPath, const QString& backupPath)
{
    ShippedBaseInstall result;
    result.error = fault(body, &result.products);
    if (!result.error.isEmpty()) {
        // rejected is set only here; copy or write failures leave it false with an error, so a
        // caller can tell a bad body from a disk failure.
        result.rejected = true;
        return result;
    }

    // The first base the program came with is kept once and never overwritten.
    if (QFileInfo::exists(shippedPath) && !QFileInfo::exists(backupPath)) {
        // The backup's parent folders are created before copying, so a first backup can go into a
        // folder that does not exist yet.
        QDir().mkpath(QFileInfo(backupPath).absolutePath());
        QString copyError;
        if (!TextFile::copyFile(shippedPath, backupPath, &copyError)) {
            result.error = tr("Не удалось сохранить копию базы продуктов \"%1\": %2")
                               .arg(QDir::toNativeSeparators(backupPath), copyError);
            return result;
        }
    }
    QDir().mkpath(QFileInfo(shippedPath).absolutePath());
    QString writeError;
    if (!TextFile::writeBytes(shippedPath, body, &writeError)) {
        result.error = tr("Не удалось записать базу продуктов \"%1\": %2")
                           .arg(QDir::toNativeSeparators(shippedPath), writeError);
        return result;
    }
    // ok is set only after both the optional backup and the write succeeded.
    result.ok = true;
    return result;
}
