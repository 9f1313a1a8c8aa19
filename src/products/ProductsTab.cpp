/*
 * Builds the products tab and wires its widgets to the session's product base: a search box
 * steering the shipped table, an editor for new products, an editable user table with delete, copy
 * and recipe actions, and save and discard buttons. Both views show models held by the base, so
 * sorts, reloads and edits made there appear here directly. A source line follows whichever table
 * last moved its current row and is rebuilt on model resets and language changes. Restore, export
 * and import deal with unsaved user edits first.
 */
#include "products/ProductsTab.h"

#include "core/Fields.h"
#include "core/GridOps.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "document/Session.h"
#include "online/VendorService.h"
#include "products/BaseLines.h"
#include "products/MixerWindow.h"
#include "products/NewProduct.h"
#include "products/ProductBaseSaving.h"
#include "products/ProductSearch.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/ElidedLine.h"
#include "widgets/GridView.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"
#include "widgets/SpreadsheetExport.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Cell editing of the user table: a text that would split the stored line is
// refused with a word to the user, and the cell keeps what it had.
class StoredTextDelegate : public QStyledItemDelegate
{
public:
    StoredTextDelegate(Prompts& prompts, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_prompts(prompts)
    {
    }

    // The typed text is checked before it reaches the model, and refused text is never written.
    // Editors other than a QLineEdit pass straight through.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (edit && BreaksStoredLine(edit->text())) {
            // Told once the editor has closed, so that the message cannot commit it a second time.
            Prompts& prompts = m_prompts;
            // The model is the context object of the queued call, so the message is dropped if the
            // model is destroyed before it runs.
            QMetaObject::invokeMethod(
                model, [&prompts] { prompts.message(StoredLineRefusal()); }, Qt::QueuedConnection);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    Prompts& m_prompts;
};

void prepareTable(QTableView* view)
{
    PrepareGridView(view);
    // Column 0 takes the spare width and the rest get a fixed 72 pixels. The count comes from the
    // model, so setModel must come first.
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < view->model()->columnCount(); ++column)
        view->setColumnWidth(column, 72);
}

// Makes a grid row current (the shipped table selects all of it) and brings it to the top of the view.
void showRow(QTableView* view, int row)
{
    // Grid rows count from 1 and model rows from 0, hence row - 1; the same shift by one appears
    // at each conversion in this tab.
    const QModelIndex index = view->model()->index(row - 1, 0);
    view->setCurrentIndex(index);
    view->scrollTo(index, QAbstractItemView::PositionAtTop);
}

} // namespace

// buildLayout must run before FollowLanguage, since retranslate sets texts on every widget it
// makes.
ProductsTab::ProductsTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("productsTab"));
    buildLayout();
    FollowLanguage(this, [this] { retranslate(); });
}

void ProductsTab::buildLayout()
{
    // The views take the base's tables as models without owning them, so the base must outlive
    // this tab.
    ProductBase& products = m_session.bases().Products;

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("productSearch"));
    m_substring = new QCheckBox(this);
    m_substring->setObjectName(QStringLiteral("substringCheck"));
    m_nextButton = new QPushButton(this);
    m_nextButton->setObjectName(QStringLiteral("searchNextButton"));
    // Typing keeps the current counter, so each keystroke looks for the match the counter points
    // at. Only Enter and the button advance it.
    connect(m_search, &QLineEdit::textChanged, this, &ProductsTab::searchShipped);
    connect(m_search, &QLineEdit::returnPressed, this, &ProductsTab::searchNext);
    connect(m_nextButton, &QPushButton::clicked, this, &ProductsTab::searchNext);

    m_updateButton = new QPushButton(this);
    m_updateButton->setObjectName(QStringLiteral("updateBaseButton"));
    connect(m_updateButton, &QPushButton::clicked, this, &ProductsTab::updateBaseRequested);
    m_restoreButton = new QPushButton(this);
    m_restoreButton->setObjectName(QStringLiteral("restoreBaseButton"));
    connect(m_restoreButton, &QPushButton::clicked, this, &ProductsTab::restoreBase);
    m_exportButton = new QToolButton(this);
    m_exportButton->setObjectName(QStringLiteral("exportBaseButton"));
    m_exportButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(m_exportButton, &QToolButton::clicked, this, &ProductsTab::exportBase);
    m_importButton = new QToolButton(this);
    m_importButton->setObjectName(QStringLiteral("importBaseButton"));
    m_importButton->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(m_importButton, &QToolButton::clicked, this, &ProductsTab::importBase);
    m_mixerButton = new QToolButton(this);
    m_mixerButton->setObjectName(QStringLiteral("mixerButton"));
    connect(m_mixerButton, &QToolButton::clicked, this, [this] { mixer()->openForDish(); });

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_substring);
    searchRow->addWidget(m_nextButton);
    searchRow->addSpacing(16);
    searchRow->addWidget(m_updateButton);
    searchRow->addWidget(m_restoreButton);
    searchRow->addWidget(m_exportButton);
    searchRow->addWidget(m_importButton);
    searchRow->addWidget(m_mixerButton);

    m_shippedView = new QTableView(this);
    m_shippedView->setObjectName(QStringLiteral("shippedTable"));
    m_shippedView->setModel(&products.ShippedTable);
    m_shippedView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_shippedView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_shippedView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_shippedView->horizontalHeader()->setSectionsClickable(true);
    prepareTable(m_shippedView);
    // Column 5 is hidden in the shipped view only; the user view shows all its columns.
    m_shippedView->hideColumn(5);
    // A header click reorders the rows of the shipped model itself, not of a proxy.
    connect(m_shippedView->horizontalHeader(), &QHeaderView::sectionClicked, this, &ProductsTab::sortShipped);
    // A double click copies the product's name into the new-product editor, with + 1 turning the
    // model row into a grid row. nameChanged then scrolls the user table to a matching name.
    connect(m_shippedView, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        m_name->setText(m_session.bases().Products.ShippedTable.cell(index.row() + 1, 0));
    });

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("newName"));
    KeyFilterBinder::attach(m_name, KeyFilterKind::ProductName);
    connect(m_name, &QLineEdit::textChanged, this, &ProductsTab::nameChanged);
    // The nutrient and kcal fields start at 0 while GI starts empty, the same state resetEditor
    // restores.
    const QString zero = QStringLiteral("0");
    m_proteins = NewNumberField(
        QStringLiteral("newProteins"), this, Ranges::Per100Grams, KeyFilterKind::Decimal, zero);
    m_fats
        = NewNumberField(QStringLiteral("newFats"), this, Ranges::Per100Grams, KeyFilterKind::Decimal, zero);
    m_carbohydrates = NewNumberField(
        QStringLiteral("newCarbohydrates"), this, Ranges::Per100Grams, KeyFilterKind::Decimal, zero);
    m_kcal = NewNumberField(QStringLiteral("newKcal"), this, Ranges::Kcal, KeyFilterKind::Decimal, zero);
    m_gi = NewNumberField(QStringLiteral("newGi"), this, Ranges::GlycaemicIndex);
    // Kcal is recomputed on each change of proteins, fats, carbohydrates or GI, and a successful
    // computation overwrites any kcal typed by hand.
    for (QLineEdit* field : { m_proteins, m_fats, m_carbohydrates, m_gi })
        connect(field, &QLineEdit::textChanged, this, &ProductsTab::recomputeKcal);
    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("addProductButton"));
    // nameChanged enables the button once a name is typed.
    m_add->setEnabled(false);
    connect(m_add, &QPushButton::clicked, this, &ProductsTab::addProduct);

    m_editor = new QGroupBox(this);
    m_editor->setObjectName(QStringLiteral("newProductBox"));
    auto* editorGrid = new QGridLayout(m_editor);
    // Grid row 0 holds the captions above the number fields, and the name sits in column 0 with no
    // caption, taking the spare width.
    editorGrid->addWidget(m_name, 1, 0);
    const QList<QLineEdit*> numbers = { m_proteins, m_fats, m_carbohydrates, m_kcal, m_gi };
    for (int i = 0; i < numbers.size(); ++i) {
        m_captions.append(new QLabel(m_editor));
        editorGrid->addWidget(m_captions.last(), 0, i + 1);
        editorGrid->addWidget(numbers.at(i), 1, i + 1);
    }
    editorGrid->addWidget(m_add, 1, int(numbers.size()) + 1);
    editorGrid->setColumnStretch(0, 1);

    // Only the user table accepts edits; the shipped view turns editing off.
    products.UserTable.setEditable(true);
    m_userView = new QTableView(this);
    m_userView->setObjectName(QStringLiteral("userTable"));
    m_userView->setModel(&products.UserTable);
    m_userView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_userView->horizontalHeader()->setSectionsClickable(false);
    // A double click is kept for opening the product's recipe.
    m_userView->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::SelectedClicked);
    m_userView->setItemDelegate(new StoredTextDelegate(m_session.prompts(), m_userView));
    prepareTable(m_userView);
    // A click on the delete icon asks first and then deletes with withRecipe set, while Ctrl+Del
    // passes false.
    auto* icons = new DeleteIconColumn(m_userView, products.UserTable, ProductBase::DeleteColumn);
    connect(icons, &DeleteIconColumn::deleteClicked, this, [this](int row) { deleteUserRow(row, true); });

    m_copyCell = new QAction(m_userView);
    m_copyCell->setObjectName(QStringLiteral("copyCellAction"));
    m_copyCell->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    connect(m_copyCell, &QAction::triggered, this, &ProductsTab::copyUserCell);
    m_deleteRow = new QAction(m_userView);
    m_deleteRow->setObjectName(QStringLiteral("deleteRowAction"));
    m_deleteRow->setShortcut(QKeySequence(QStringLiteral("Ctrl+Del")));
    // The actions work on the current cell, with its model row shifted by one into a grid row, and
    // do nothing without a current index.
    connect(m_deleteRow, &QAction::triggered, this, [this] {
        if (m_userView->currentIndex().isValid())
            deleteUserRow(m_userView->currentIndex().row() + 1, false);
    });
    m_editRecipe = new QAction(m_userView);
    m_editRecipe->setObjectName(QStringLiteral("editRecipeAction"));
    connect(m_editRecipe, &QAction::triggered, this, [this] {
        if (m_userView->currentIndex().isValid())
            editRecipe(m_userView->currentIndex().row() + 1, false);
    });
    // A double click opens the recipe with clearFirst set, while the Edit action leaves it unset.
    connect(m_userView, &QTableView::doubleClicked, this,
        [this](const QModelIndex& index) { editRecipe(index.row() + 1, true); });
    // WidgetShortcut limits Ctrl+C and Ctrl+Del to the user table while it has focus, so they do
    // not fire elsewhere in the window.
    for (QAction* action : { m_copyCell, m_deleteRow, m_editRecipe }) {
        action->setShortcutContext(Qt::WidgetShortcut);
        m_userView->addAction(action);
    }
    // The same three actions fill the context menu that showUserMenu builds.
    m_userView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_userView, &QTableView::customContextMenuRequested, this, &ProductsTab::showUserMenu);

    m_saveButton = new QPushButton(this);
    m_saveButton->setObjectName(QStringLiteral("saveBaseButton"));
    connect(m_saveButton, &QPushButton::clicked, this,
        [this] { ProductBaseSaving::save(m_session.bases(), m_session.prompts()); });
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("discardBaseButton"));
    // Discarding asks nothing; the edits are dropped at once.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { m_session.bases().discardProductBase(); });
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(m_saveButton);
    saveRow->addWidget(m_cancelButton);
    saveRow->addStretch(1);

    m_source = new ElidedLine(this);
    m_source->setObjectName(QStringLiteral("productSource"));
    // A change of current row in either view makes that view m_sourceView, so the line follows the
    // table touched last.
    for (QTableView* view : { m_shippedView, m_userView }) {
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, view] {
            m_sourceView = view;
            showSource();
        });
    }
    // A reload or a sort puts other products under the rows.
    for (TextGrid* table : { &products.ShippedTable, &products.UserTable })
        connect(table, &QAbstractItemModel::modelReset, this, &ProductsTab::showSource);

    // Stretch 3 against 2 gives the shipped table the larger share of the height.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_shippedView, 3);
    layout->addWidget(m_source);
    layout->addWidget(m_editor);
    layout->addWidget(m_userView, 2);
    layout->addLayout(saveRow);
}

void ProductsTab::retranslate()
{
    // Header i is looked up under number 7 + i, so column 0 uses 7, and the caption lookups 8 to
    // 11 share their numbers with columns 1 to 4. Each lookup also passes the built-in text.
    const LanguageFile::Section text = m_session.language().section(QStringLiteral("tab3"));
    QStringList headers = ProductBase::headers();
    for (int column = 0; column < headers.size(); ++column)
        headers[column] = text(7 + column, headers.at(column));
    ProductBase& products = m_session.bases().Products;
    products.ShippedTable.setHeaders(headers);
    products.UserTable.setHeaders(headers);
    m_search->setPlaceholderText(tr("Поиск по базе продуктов"));
    m_substring->setText(tr("Искать по подстроке"));
    m_nextButton->setText(tr("Искать далее (Enter)"));
    m_nextButton->setToolTip(text(1, tr("Поиск по базе (искать далее)")));
    m_updateButton->setText(text(4, tr("Обновить базу")));
    m_restoreButton->setText(tr("Восстановить базу"));
    m_exportButton->setToolTip(tr("Экспортировать базу продуктов"));
    m_importButton->setToolTip(tr("Импортировать базу продуктов"));
    m_mixerButton->setText(tr("Микшер\nпродуктов"));
    m_mixerButton->setToolTip(tr("Микшер продуктов (создай свое блюдо)"));
    m_editor->setTitle(text(2, tr("Добавить новый продукт (заполните все поля)")));
    m_name->setPlaceholderText(tr("Название"));
    SetTexts(m_captions,
        { text(8, tr("Белки")), text(9, tr("Жиры")), text(10, tr("Углеводы")), text(11, tr("ккал")),
            tr("ГИ") });
    m_add->setText(text(3, tr("Добавить")));
    m_copyCell->setText(tr("Копировать"));
    m_deleteRow->setText(tr("Удалить"));
    m_editRecipe->setText(tr("Редактировать"));
    m_saveButton->setText(text(6, tr("Сохранить")));
    m_cancelButton->setText(text(5, tr("Отменить")));
    // The source line is rebuilt too, since its texts are translated.
    showSource();
}

void ProductsTab::showSource()
{
    // With no table chosen yet, or no current row, the name is empty and the line asks the user to
    // choose a product.
    const QModelIndex current = m_sourceView ? m_sourceView->currentIndex() : QModelIndex();
    const Bases& bases = m_session.bases();
    const TextGrid& table
        = m_sourceView == m_userView ? bases.Products.UserTable : bases.Products.ShippedTable;
    const QString name = current.isValid() ? table.cell(current.row() + 1, 0) : QString();
    if (name.isEmpty())
        m_source->setFullText(tr("Выберите продукт, чтобы увидеть, откуда его значения"));
    else if (m_sourceView == m_userView)
        m_source->setFullText(bases.Sources.ofUser(name));
    else
        m_source->setFullText(bases.Sources.ofShipped(name));
}

void ProductsTab::searchShipped()
{
    // Example: with matches at rows 4 and 9 and the counter at 0, typing selects 4. Enter makes
    // the counter 1 and selects 9. The next Enter asks for a third match, selects 9 again and sets
    // the counter back to 0.
    const ProductSearch::Found found = ProductSearch::Search(
        m_session.bases().Products.ShippedNames, m_search->text(), m_substring->isChecked(), m_searchNext);
    m_searchNext = found.counter;
    // With no match, row stays -1 and the selection is left where it was.
    if (found.row > 0)
        showRow(m_shippedView, found.row);
}

void ProductsTab::searchNext()
{
    ++m_searchNext;
    searchShipped();
}

void ProductsTab::sortShipped(int column)
{
    // Column 0 sorts as text, every other column as decimal numbers.
    SortGridRows(m_session.bases().Products.ShippedTable, column,
        column == 0 ? SortMode::Text : SortMode::Decimal, true);
}

void ProductsTab::nameChanged(const QString& text)
{
    // The Add button follows whether a name is typed, and an emptied name leaves the user table
    // where it is.
    m_add->setEnabled(!text.isEmpty());
    if (text.isEmpty())
        return;
    // The scan runs from the bottom, so the last matching user row is shown. It uses the same
    // substring box as the shipped search.
    const int row
        = ProductSearch::LastMatch(m_session.bases().Products.UserNames, text, m_substring->isChecked());
    if (row > 0)
        showRow(m_userView, row);
}

void ProductsTab::recomputeKcal()
{
    NewProduct typed;
    typed.proteins = m_proteins->text();
    typed.fats = m_fats->text();
    typed.carbohydrates = m_carbohydrates->text();
    // The energy factors follow the profile's roundEnergy setting. A failed computation shows its
    // error and leaves the kcal field as it was.
    const NewProduct::Kcal kcal
        = typed.computeKcal(EnergyFactors::forRounding(m_session.profile().settings.roundEnergy));
    if (!kcal.ok) {
        m_session.prompts().message(kcal.error);
        return;
    }
    m_kcal->setText(kcal.text);
}

void ProductsTab::addProduct()
{
    const NewProduct typed { m_name->text(), m_proteins->text(), m_fats->text(), m_carbohydrates->text(),
        m_kcal->text(), m_gi->text() };
    const NewProduct::Checked product = typed.check();
    if (!product.error.isEmpty()) {
        m_session.prompts().message(product.error);
        return;
    }
    // A product with no nutrients is kept only after a Yes. Even then it is added only locally,
    // because the contribution to the vendor service is sent just for products with nutrients.
    if (product.noNutrients
        && !m_session.prompts().askYesNo(
            tr("Вы уверены что хотите добавить продукт с незаполнеными параметрами?")))
        return;
    ProductBase& products = m_session.bases().Products;
    products.addUserProduct(product.fields);
    if (!product.noNutrients)
        m_session.vendor().pageLoad(QStringLiteral("/base/add.php"),
            NewProduct::contribution(product.fields, m_session.profile().settings.name));
    m_userView->scrollTo(products.UserTable.index(products.UserTable.lastRow() - 1, 0));
    resetEditor();
}

void ProductsTab::resetEditor()
{
    // Setting the nutrient fields and clearing GI fires recomputeKcal each time, so kcal is set
    // last to read 0 whatever those runs left.
    m_name->clear();
    for (QLineEdit* field : { m_proteins, m_fats, m_carbohydrates })
        field->setText(QStringLiteral("0"));
    m_gi->clear();
    m_kcal->setText(QStringLiteral("0"));
    m_name->setFocus();
}

void ProductsTab::deleteUserRow(int row, bool withRecipe)
{
    // Asks with the product's name, and removes the row only on OK, with or without its recipe as
    // the caller chose.
    const QString name = m_session.bases().Products.UserTable.cell(row, 0);
    if (m_session.prompts().askOkCancel(tr("Удалить - %1?").arg(name)))
        m_session.bases().Products.deleteUserRow(row, withRecipe);
}

void ProductsTab::showUserMenu(const QPoint& position)
{
    // The menu lives on the stack: exec blocks until it closes, and the actions stay with the
    // view.
    QMenu menu(this);
    menu.addActions({ m_copyCell, m_deleteRow, m_editRecipe });
    menu.exec(m_userView->viewport()->mapToGlobal(position));
}

MixerWindow* ProductsTab::mixer()
{
    if (!m_mixer)
        m_mixer = new MixerWindow(m_session, this);
    return m_mixer;
}

void ProductsTab::editRecipe(int row, bool clearFirst)
{
    const QString name = m_session.bases().Products.UserTable.cell(row, 0);
    // A row with an empty name opens nothing.
    if (!name.isEmpty())
        mixer()->editRecipe(name, clearFirst);
}

void ProductsTab::copyUserCell()
{
    const QModelIndex current = m_userView->currentIndex();
    // Copies the stored text of the current cell, with the model row shifted by one into a grid
    // row.
    if (current.isValid())
        QGuiApplication::clipboard()->setText(
            m_session.bases().Products.UserTable.cell(current.row() + 1, current.column()));
}

void ProductsTab::restoreBase()
{
    // Reloading the bases below would drop unsaved edits of the user table.
    if (!ProductBaseSaving::askToSave(m_session.bases(), m_session.prompts()))
        return;
    QString error;
    // A failed or declined save has already stopped the restore. Only Restored reloads the product
    // base; the other outcomes just tell the user.
    switch (m_session.bases().Products.restoreShippedBase(m_session.store(), &error)) {
    case ProductBase::RestoreOutcome::Restored:
        m_session.bases().loadProductBase();
        m_session.prompts().message(tr("База восстановлена из старой копии."));
        break;
    case ProductBase::RestoreOutcome::NoBackup:
        m_session.prompts().message(tr("Копия базы не найдена! Вы можете обновить программу, в "
                                       "ней наверняка будет рабочая база продуктов."));
        break;
    case ProductBase::RestoreOutcome::Failed:
        m_session.prompts().message(error);
        break;
    }
}

void ProductsTab::exportBase()
{
    ProductBase& products = m_session.bases().Products;
    // Unsaved edits are saved first so the exported file holds them, and a failed save stops the
    // export after its message. Without a user base file nothing is exported and no word is said.
    if (products.UserBaseDirty && !ProductBaseSaving::save(m_session.bases(), m_session.prompts()))
        return;
    if (!QFileInfo::exists(products.userBasePath()))
        return;
    // The file is read within BaseReadLimit, and its lines go to the spreadsheet export as read,
    // under the suggested name userbase.csv.
    const TextFile::LinesResult read = TextFile::readLines(products.userBasePath(), BaseReadLimit);
    if (!read.ok) {
        m_session.prompts().message(tr("Не удалось прочитать файл \"%1\": %2")
                                        .arg(QDir::toNativeSeparators(products.userBasePath()), read.error));
        return;
    }
    SpreadsheetExport::save(m_session.prompts(), QStringLiteral("userbase.csv"), read.lines);
}

void ProductsTab::importBase()
{
    const QString path = m_session.prompts().openFileName(tr("Файлы базы программы (*.csv)|*.csv"));
    // A cancelled dialog gives an empty path and ends here.
    if (path.isEmpty())
        return;
    ProductBase& products = m_session.bases().Products;
    // Unsaved edits go into the merge instead of being lost.
    if (products.UserBaseDirty && !ProductBaseSaving::save(m_session.bases(), m_session.prompts()))
        return;
    // An error text, when set, is shown as it is, and nothing else is said.
    const ProductBase::ImportResult result = products.importFile(path);
    if (!result.error.isEmpty()) {
        m_session.prompts().message(result.error);
        return;
    }
    QString message = tr("База пополнена на %1 записей.").arg(result.added);
    // replacedBytes adds a second sentence saying that bad characters in the file were replaced
    // with U+FFFD.
    if (result.replacedBytes)
        message += u' ' + tr("В файле были поврежденные символы, они заменены знаком \"\uFFFD\".");
    m_session.prompts().message(message);
}
