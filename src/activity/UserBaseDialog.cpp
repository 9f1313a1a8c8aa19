/*
 * Shared behaviour of the user base dialogs. The derived dialog converts between file lines and
 * table rows; this code reads, writes and guards the file. Each showing rereads the file into
 * m_grid and clears the change flag, and cell edits and row deletions set it. save() refuses to
 * overwrite a file that existed but could not be read. done() offers to save before any close
 * while changes are pending, and stays open when that save fails.
 */
#include "activity/UserBaseDialog.h"

#include "core/GridOps.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "document/Session.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/GridView.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>

UserBaseDialog::UserBaseDialog(
    Session& session, int columns, const QString& path, const QString& objectName, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_grid(columns + 1)
    , m_path(path)
{
    setObjectName(objectName);
    setModal(true);
    m_grid.setEditable(true);
    connect(&m_grid, &TextGrid::cellEdited, this, &UserBaseDialog::markChanged);

    m_table = new QTableView(this);
    m_table->setObjectName(objectName + QLatin1String("Table"));
    m_table->setModel(&m_grid);
    PrepareGridView(m_table);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* icons = new DeleteIconColumn(m_table, m_grid, columns);
    connect(icons, &DeleteIconColumn::deleteClicked, this, &UserBaseDialog::askToDelete);
}

void UserBaseDialog::showEvent(QShowEvent* event)
{
    QStringList lines;
    m_unreadable = false;
    // A missing file is not an error: the table starts empty and a later save creates the file.
    if (QFileInfo::exists(m_path)) {
        const TextFile::LinesResult read = TextFile::readLines(m_path);
        m_unreadable = !read.ok;
        lines = read.lines;
        if (!read.ok)
            m_session.prompts().message(
                tr("Не удалось прочитать %1 \"%2\": %3")
                    .arg(fileCaption(), QDir::toNativeSeparators(m_path), read.error));
    }
    // Anything edited during an earlier showing and not saved is dropped here.
    m_grid.setDataRows(rowsFromLines(lines));
    m_changed = false;
    QDialog::showEvent(event);
}

void UserBaseDialog::askToDelete(int row)
{
    if (!m_session.prompts().askOkCancel(tr("Удалить - %1?").arg(m_grid.cell(row, 0))))
        return;
    GridDeleteRow(row, m_grid);
    // Closing without saving would otherwise bring the row back without a word.
    markChanged();
}

bool UserBaseDialog::save()
{
    const QString shown = QDir::toNativeSeparators(m_path);
    if (m_unreadable) {
        m_session.prompts().message(tr("Файл \"%1\" не удалось прочитать, поэтому он не будет перезаписан: "
                                       "иначе пропадут сохраненные в нем %2.")
                                        .arg(shown, fileCaption()));
        return false;
    }
    QString error;
    QDir().mkpath(m_session.userDataRoot());
    if (!TextFile::writeLines(m_path, linesFromRows(), &error)) {
        m_session.prompts().message(tr("Не удалось сохранить \"%1\": %2").arg(shown, error));
        return false;
    }
    m_changed = false;
    emit baseSaved();
    m_session.prompts().message(tr("База сохранена. Все последние изменения внесены."));
    return true;
}

void UserBaseDialog::done(int result)
{
    // Cancel drops the changes and closes; OK saves, and a failed save keeps the dialog open with
    // its changes.
    if (m_changed && m_session.prompts().askOkCancel(closeQuestion()) && !save())
        return;
    m_changed = false;
    QDialog::done(result);
}
