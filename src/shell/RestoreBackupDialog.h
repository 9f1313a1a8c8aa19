#pragma once

#include "document/BackupArchive.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// Lists the open profile's backups, newest first, and returns the one chosen.
class RestoreBackupDialog : public QDialog
{
    Q_OBJECT
public:
    RestoreBackupDialog(const QVector<BackupArchive::Backup>& backups, QWidget* parent);

    // The backup chosen when the dialog was accepted.
    BackupArchive::Backup chosen() const;
    // "dd.mm.yyyy hh:mm" and what kind of backup it is, as the list shows it.
    static QString describe(const BackupArchive::Backup& backup);

private:
    void retranslate();

    QVector<BackupArchive::Backup> m_backups;
    QLabel* m_note;
    QListWidget* m_list;
    QPushButton* m_restore;
    QPushButton* m_cancel;
};
