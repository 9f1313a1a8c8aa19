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
    Session& session, const QStringList& headers, const QString& path, const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_grid(QStringList(headers) << QString())
    , m_path(path)
    , m_texts(texts)
{
    setObjectName(texts.objectName);
    setWindowTitle(texts.title);
    setModal(true);
    m_grid.setEditable(true);
    connect(&m_grid, &TextGrid::cellEdited, this, &UserBaseDialog::markChanged);

    m_table = new QTableView(this);
    m_table->setObjectName(texts.objectName + QLatin1String("Table"));
    m_table->setModel(&m_grid);
    PrepareGridView(m_table);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* icons = new DeleteIconColumn(m_table, m_grid, int(headers.size()));
    connect(icons, &DeleteIconColumn::deleteClicked, this, &UserBaseDialog::askToDelete);
}

void UserBaseDialog::showEvent(QShowEvent* event)
{
    QStringList lines;
    m_unreadable = false;
    if (QFileInfo::exists(m_path)) {
        const TextFile::LinesResult read = TextFile::readLines(m_path);
        m_unreadable = !read.ok;
        lines = read.lines;
        if (!read.ok)
            m_session.prompts().message(
                QStringLiteral("Не удалось прочитать %1 \"%2\": %3")
                    .arg(m_texts.fileCaption, QDir::toNativeSeparators(m_path), read.error));
    }
    m_grid.setDataRows(rowsFromLines(lines));
    m_changed = false;
    QDialog::showEvent(event);
}

void UserBaseDialog::askToDelete(int row)
{
    if (!m_session.prompts().askOkCancel(QStringLiteral("Удалить - ") + m_grid.cell(row, 0) + u'?'))
        return;
    GridDeleteRow(row, m_grid);
    // Closing without saving would otherwise bring the row back without a word.
    markChanged();
}

bool UserBaseDialog::save()
{
    const QString shown = QDir::toNativeSeparators(m_path);
    if (m_unreadable) {
        m_session.prompts().message(QStringLiteral(
            "Файл \"%1\" не удалось прочитать, поэтому он не будет перезаписан: иначе пропадут "
            "сохраненные в нем %2.")
                                        .arg(shown, m_texts.fileCaption));
        return false;
    }
    QString error;
    QDir().mkpath(m_session.userDataRoot());
    if (!TextFile::writeLines(m_path, linesFromRows(), &error)) {
        m_session.prompts().message(QStringLiteral("Не удалось сохранить \"%1\": %2").arg(shown, error));
        return false;
    }
    m_changed = false;
    emit baseSaved();
    m_session.prompts().message(QStringLiteral("База сохранена. Все последние изменения внесены."));
    return true;
}

void UserBaseDialog::done(int result)
{
    if (m_changed && m_session.prompts().askOkCancel(m_texts.closeQuestion) && !save())
        return;
    m_changed = false;
    QDialog::done(result);
}
