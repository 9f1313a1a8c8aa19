/*
 * Lets the user edit their own names in a two-column grid, the name and a delete icon, filled from
 * readUserNames when the dialog opens. Adds, deletes and cell edits only set m_changed. The file
 * is rewritten whole in save, which done runs before the dialog closes. When the file exists but
 * cannot be read, m_unreadable turns off editing, adding and deleting, and save writes nothing.
 */
#include "tracking/NewMedNameDialog.h"

#include "core/Fields.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "tracking/MedNames.h"
#include "tracking/ReadingWidgets.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/GridView.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kNameColumn = 0;
constexpr int kDeleteColumn = 1;

} // namespace

NewMedNameDialog::NewMedNameDialog(Session& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_grid(2)
{
    setObjectName(QStringLiteral("newMedNameDialog"));
    setModal(true);
    resize(420, 480);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("medNamesTable"));
    m_table->setModel(&m_grid);
    PrepareGridView(m_table);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    auto* icons = new DeleteIconColumn(m_table, m_grid, kDeleteColumn, kNameColumn);
    connect(icons, &DeleteIconColumn::deleteClicked, this, &NewMedNameDialog::askToDelete);
    // Any cell edit marks the list to be written when the dialog closes.
    connect(&m_grid, &TextGrid::cellEdited, this, [this] { m_changed = true; });

    m_caption = new QLabel(this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("medNameField"));
    KeyFilterBinder::attach(m_name, KeyFilterKind::StoredText);
    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("addMedNameButton"));
    m_add->setEnabled(false);
    connect(m_name, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_add->setEnabled(!m_unreadable && !text.trimmed().isEmpty()); });
    connect(m_add, &QPushButton::clicked, this, &NewMedNameDialog::add);

    auto* entry = new QHBoxLayout;
    entry->addWidget(m_name, 1);
    entry->addWidget(m_add);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_caption);
    layout->addLayout(entry);

    FollowLanguage(this, [this] { retranslate(); });
    load();
    // A name typed at once goes into the field, not into a cell of the list.
    m_name->setFocus();
}

void NewMedNameDialog::retranslate()
{
    setWindowTitle(tr("Новое лекарство или параметр"));
    // The delete-icon column has no heading.
    m_grid.setHeaders({ tr("Название"), QString() });
    m_caption->setText(tr("Название параметра или лекарства"));
    m_add->setText(tr("Добавить"));
}

void NewMedNameDialog::load()
{
    const MedNames::UserNames own = MedNames::readUserNames(m_session.userDataRoot());
    m_unreadable = own.unreadable;
    QVector<QStringList> rows;
    for (const QString& name : own.names)
        rows.append({ name, QString() });
    m_grid.setDataRows(rows);
    // What cannot be read cannot be edited either: a save would write the empty list over it.
    m_grid.setEditable(!m_unreadable);
    m_name->setEnabled(!m_unreadable);
    if (m_unreadable)
        m_session.prompts().message(
            own.error + u'\n' + tr("Список не будет изменен, чтобы не потерять сохраненные в нем названия."));
}

void NewMedNameDialog::add()
{
    // Trimmed and passed through StoredField just as writeUserNames does, so the name added is the
    // name that will be written.
    const QString name = StoredField(m_name->text().trimmed());
    if (name.isEmpty() || m_unreadable)
        return;
    // The last row is reused while its name cell is empty; otherwise a row is appended.
    if (!m_grid.cell(m_grid.lastRow(), kNameColumn).isEmpty())
        m_grid.setRows(m_grid.rows() + 1);
    m_grid.setCell(m_grid.lastRow(), kNameColumn, name);
    m_changed = true;
    m_name->clear();
    m_add->setEnabled(false);
    m_table->scrollToBottom();
}

void NewMedNameDialog::askToDelete(int row)
{
    // Deleting is refused while the file is unreadable. m_changed is set only when a row was
    // actually removed.
    if (!m_unreadable && ReadingWidgets::DeleteRowAfterAsking(m_session.prompts(), m_grid, row, kNameColumn))
        m_changed = true;
}

bool NewMedNameDialog::save()
{
    // Nothing to write, so closing goes ahead.
    if (!m_changed || m_unreadable)
        return true;
    QStringList names;
    // Names start at row 1, and writeUserNames drops the empty ones.
    for (int row = 1; row < m_grid.rows(); ++row)
        names.append(m_grid.cell(row, kNameColumn));
    QString error;
    if (MedNames::writeUserNames(m_session.userDataRoot(), names, &error)) {
        m_changed = false;
        return true;
    }
    const QString file = QDir::toNativeSeparators(MedNames::userFile(m_session.userDataRoot()));
    // After a failed write the user decides: OK closes without saving, while Cancel returns false
    // and keeps the dialog open with its edits.
    return m_session.prompts().askOkCancel(
        tr("Не удалось сохранить \"%1\": %2\nЗакрыть без сохранения?").arg(file, error));
}

void NewMedNameDialog::done(int result)
{
    // A failed save that the user did not accept keeps the dialog open, whichever button was used
    // to close it.
    if (!save())
        return;
    QDialog::done(result);
}
