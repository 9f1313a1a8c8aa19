/*
 * A modal dialog that edits the shared portion lines in a three-column TextGrid. Each time it is
 * shown, showEvent fills the grid from the session's portion lines. The name and weight edits,
 * together with the add button, put a new row at the end, and the icon column asks before deleting
 * a row. done writes the grid's lines through the session and reloads them, whatever the result
 * the dialog closes with, so every way out saves.
 */
#include "products/PortionsDialog.h"

#include "core/Fields.h"
#include "core/GridOps.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "products/Portions.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/GridView.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

PortionsDialog::PortionsDialog(Session& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_grid(3)
{
    setObjectName(QStringLiteral("portionsDialog"));
    setModal(true);
    m_grid.setEditable(true);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("portionsTable"));
    m_table->setModel(&m_grid);
    PrepareGridView(m_table);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* icons = new DeleteIconColumn(m_table, m_grid, 2);
    connect(icons, &DeleteIconColumn::deleteClicked, this, &PortionsDialog::askToDelete);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("portionName"));
    KeyFilterBinder::attach(m_name, KeyFilterKind::StoredText);
    m_weight = new QLineEdit(this);
    m_weight->setObjectName(QStringLiteral("portionWeight"));
    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("addPortionButton"));
    m_add->setEnabled(false);
    // The button never becomes the default button when it gets focus.
    m_add->setAutoDefault(false);
    // The button follows the untrimmed text, so a name of blanks still enables it; that row gets
    // an empty name, and linesFromGrid leaves it out of what is saved.
    connect(m_name, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_add->setEnabled(!text.isEmpty()); });
    connect(m_add, &QPushButton::clicked, this, &PortionsDialog::addPortion);

    auto* fields = new QFormLayout;
    m_nameCaption = new QLabel(this);
    m_weightCaption = new QLabel(this);
    fields->addRow(m_nameCaption, m_name);
    fields->addRow(m_weightCaption, m_weight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(fields);
    layout->addWidget(m_add, 0, Qt::AlignRight);
    resize(360, 420);
    // Captions and headers are set only in retranslate, which runs through this hook.
    FollowLanguage(this, [this] { retranslate(); });
}

void PortionsDialog::retranslate()
{
    setWindowTitle(tr("Порции"));
    m_grid.setHeaders({ tr("Мера"), tr("Вес") });
    m_nameCaption->setText(tr("Название порции"));
    m_weightCaption->setText(tr("Вес (грамм)"));
    m_add->setText(tr("Добавить"));
}

void PortionsDialog::showEvent(QShowEvent* event)
{
    // Filling on every show picks up the lines that loadmeri read after the last save.
    Portions::fillGrid(m_session.bases().PortionLines, m_grid);
    QDialog::showEvent(event);
}

void PortionsDialog::addPortion()
{
    const QString name = m_name->text().trimmed();
    if (BreaksStoredLine(name)) {
        m_session.prompts().message(StoredLineRefusal());
        return;
    }
    const QString weight = m_weight->text();
    // Only an empty weight or exactly "0" is refused; any other text is put into the grid as
    // typed.
    if (weight.isEmpty() || weight == QLatin1String("0")) {
        m_session.prompts().message(tr("Сперва нужно заполнить вес."));
        m_weight->setFocus();
        return;
    }
    // An empty name in the first data row means the grid holds only its empty row, which is
    // filled; otherwise a row is added at the end.
    if (!m_grid.cell(1, 0).isEmpty())
        m_grid.setRows(m_grid.rows() + 1);
    m_grid.setRowCells(m_grid.lastRow(), { name, weight, QString() });
    m_name->clear();
    m_weight->clear();
    m_add->setEnabled(false);
}

void PortionsDialog::askToDelete(int row)
{
    const QString text = tr("Удалить меру \"%1\"?").arg(m_grid.cell(row, 0));
    if (m_session.prompts().askOkCancel(text))
        GridDeleteRow(row, m_grid);
}

void PortionsDialog::done(int result)
{
    // A failed save is shown, but the dialog still reloads the portions and closes.
    const QString problem = m_session.bases().savePortions(Portions::linesFromGrid(m_grid));
    if (!problem.isEmpty())
        m_session.prompts().message(problem);
    m_session.bases().loadmeri();
    QDialog::done(result);
}
