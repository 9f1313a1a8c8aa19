/*
 * Shows the given backups in a modal list, one row per backup in the order given, and reports the
 * picked one through chosen() once the dialog is accepted. Restore, Enter on the default button
 * and a double click all accept; Cancel rejects. The rows are created empty and receive their text
 * only in retranslate, which is handed to FollowLanguage along with the other captions.
 */
#include "shell/RestoreBackupDialog.h"

#include "widgets/LanguageFollower.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

RestoreBackupDialog::RestoreBackupDialog(const QVector<BackupArchive::Backup>& backups, QWidget* parent)
    : QDialog(parent)
    , m_backups(backups)
{
    setObjectName(QStringLiteral("restoreBackupDialog"));
    setModal(true);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("backupList"));
    // One empty item per backup, so that item i in retranslate and row i in chosen() both match
    // m_backups[i].
    for (int i = 0; i < m_backups.size(); ++i)
        m_list->addItem(QString());
    m_restore = new QPushButton(this);
    m_restore->setObjectName(QStringLiteral("restoreChosenButton"));
    m_restore->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancelRestoreButton"));
    connect(m_restore, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // A row of -1 means nothing is selected, and Restore is then disabled.
    connect(
        m_list, &QListWidget::currentRowChanged, this, [this](int row) { m_restore->setEnabled(row >= 0); });
    // On an empty list this leaves the row at -1 and emits no currentRowChanged, so the next line
    // is what disables Restore in that case.
    m_list->setCurrentRow(0);
    m_restore->setEnabled(!m_backups.isEmpty());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_restore);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(460, 360);
    FollowLanguage(this, [this] { retranslate(); });
}

void RestoreBackupDialog::retranslate()
{
    setWindowTitle(tr("Восстановить из резервной копии"));
    // A single text for every list; it is not worked out from the backups actually shown.
    m_note->setText(tr("Копия делается при первом сохранении каждого дня; хранятся копии последних 14 дней и "
                       "первая копия каждого из 12 последних месяцев. В копии — папка профиля и общие файлы: "
                       "свои продукты, порции, рецепты, занятия, упражнения и лекарства."));
    for (int i = 0; i < m_backups.size(); ++i)
        m_list->item(i)->setText(describe(m_backups.at(i)));
    m_restore->setText(tr("Восстановить"));
    m_cancel->setText(tr("Отмена"));
}

QString RestoreBackupDialog::describe(const BackupArchive::Backup& backup)
{
    // The C locale with a fixed pattern keeps the digits the same whatever the default locale is;
    // day, month, hour and minute are zero-padded.
    const QString when = QLocale::c().toString(backup.made, QStringLiteral("dd.MM.yyyy hh:mm"));
    // Any kind other than Daily is labelled as the copy made before a restore.
    return backup.kind == BackupArchive::Kind::Daily ? tr("%1 — ежедневная копия").arg(when)
                                                     : tr("%1 — перед восстановлением").arg(when);
}

BackupArchive::Backup RestoreBackupDialog::chosen() const
{
    // With no current row (-1), value() returns a default-built Backup instead of reading past the
    // vector.
    return m_backups.value(m_list->currentRow());
}
