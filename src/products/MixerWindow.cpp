/*
 * Runs the dish mixer dialog. Ingredients come from MixerEntry or a loaded recipe into m_table.
 * Every change to the rows or to the weight change ends in recompute, which rewrites the totals
 * row, keeps the raw and dish weights and refills the per-100 g fields, then splits the dish into
 * portions. The per-100 g fields can be corrected by hand, and their shown texts, not the sums,
 * feed the portion split, the copies and the stored product. Grams edits, deletes and take-backs
 * close any open EditPopup before rows change, and saving writes the recipe file before the
 * product.
 */
#include "products/MixerWindow.h"

#include "core/Fields.h"
#include "core/GridOps.h"
#include "core/Numbers.h"
#include "core/Prompts.h"
#include "diary/DiaryEntries.h"
#include "document/Session.h"
#include "online/VendorService.h"
#include "printing/GridPrinting.h"
#include "products/MixerEntry.h"
#include "products/MixerGridDelegate.h"
#include "products/MixerTable.h"
#include "products/MixerTexts.h"
#include "products/Recipe.h"
#include "products/RecipeFiles.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/EditPopup.h"
#include "widgets/GridView.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"
#include "widgets/QuantityPopup.h"
#include "widgets/SpreadsheetExport.h"

#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Takes its icon from the parent's style, so parent must not be null.
QToolButton* toolButton(const QString& name, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    return button;
}

} // namespace

MixerWindow::MixerWindow(Session& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_table(MixerColumn::Count)
{
    setObjectName(QStringLiteral("mixerWindow"));
    // This must run first: retranslate and showBreadUnits touch widgets created here, and
    // showBreadUnits reads the last entries of the portion vectors, which stay empty until
    // buildResults fills them.
    buildLayout();
    FollowLanguage(this, [this] { retranslate(); });
    showBreadUnits();
    // The visibility is checked again when the options change or another profile is opened, so the
    // bread units field follows the current profile.
    connect(&m_session.profile(), &Profile::optionsChanged, this, &MixerWindow::showBreadUnits);
    connect(&m_session.profile(), &Profile::opened, this, &MixerWindow::showBreadUnits);
    resize(1080, 660);
}

void MixerWindow::showBreadUnits()
{
    const bool shown = !m_session.profile().settings.breadUnitsOff;
    // The last caption and field are the sixth ones created in buildResults, the bread units.
    m_portionCaptions.last()->setVisible(shown);
    m_portion.last()->setVisible(shown);
}

void MixerWindow::buildLayout()
{
    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("mixerBanner"));
    m_banner->setWordWrap(true);

    m_entry = new MixerEntry(m_session, this, this);
    // Each added ingredient goes before the totals row and triggers one recompute.
    connect(m_entry, &MixerEntry::ingredientAdded, this, &MixerWindow::addIngredient);

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("mixerTable"));
    m_view->setModel(&m_table);
    PrepareGridView(m_view);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->horizontalHeader()->setSectionsClickable(false);
    m_view->horizontalHeader()->setSectionResizeMode(MixerColumn::Name, QHeaderView::Stretch);
    // Columns Grams through GI (1 to 6) get a fixed width of 72, while the name column takes the
    // rest.
    for (int column = MixerColumn::Grams; column < MixerColumn::Delete; ++column)
        m_view->setColumnWidth(column, 72);
    m_view->setItemDelegate(new MixerGridDelegate(m_table, m_view));
    auto* icons = new DeleteIconColumn(m_view, m_table, MixerColumn::Delete);
    // Delete icons appear only on ingredient rows, never on the header or the totals row.
    icons->setIconRows([this](int row) { return MixerTable::isIngredientRow(m_table, row); });
    connect(icons, &DeleteIconColumn::deleteClicked, this, &MixerWindow::askToDelete);
    // The view's edit triggers are off, so mouse presses and double clicks on cells are handled in
    // eventFilter instead.
    m_view->viewport()->installEventFilter(this);

    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("recipeNotes"));
    // The notes stay hidden until the notes button toggles them, and openForDish hides them again.
    m_notes->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_banner);
    layout->addLayout(buildDishRow());
    layout->addWidget(m_entry);
    layout->addWidget(m_view, 1);
    layout->addWidget(buildResults());
    layout->addWidget(m_notes);

    // Enter in a field of the dish is no press of a button: it would save or clear the dish.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

QLayout* MixerWindow::buildDishRow()
{
    m_nameCaption = new QLabel(this);
    m_dishName = new QComboBox(this);
    m_dishName->setObjectName(QStringLiteral("dishName"));
    m_dishName->setEditable(true);
    m_dishName->setInsertPolicy(QComboBox::NoInsert);
    m_dishName->setMinimumContentsLength(24);
    KeyFilterBinder::attach(m_dishName, KeyFilterKind::ProfileName);
    // Only a name chosen from the list loads its recipe: a typed name may be new,
    // and Enter after typing it must not replace the ingredients with a saved recipe.
    m_dishName->lineEdit()->installEventFilter(this);
    // Loads the recipe of the item chosen from the list. Typed names reach loadRecipe only through
    // openForDish and editRecipe.
    connect(m_dishName, &QComboBox::activated, this,
        [this](int index) { loadRecipe(m_dishName->itemText(index)); });

    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("saveDishButton"));
    connect(m_save, &QPushButton::clicked, this, &MixerWindow::save);
    m_clearAll = new QPushButton(this);
    m_clearAll->setObjectName(QStringLiteral("clearAllButton"));
    connect(m_clearAll, &QPushButton::clicked, this, &MixerWindow::clearAll);

    m_menu = new QMenu(this);
    m_copyPlain = m_menu->addAction(QString(), this, &MixerWindow::copyPlain);
    m_copyPlain->setObjectName(QStringLiteral("copyPlainAction"));
    m_copyForum = m_menu->addAction(QString(), this, &MixerWindow::copyForum);
    m_copyForum->setObjectName(QStringLiteral("copyForumAction"));
    m_menuButton = new QPushButton(this);
    m_menuButton->setObjectName(QStringLiteral("mixerMenuButton"));
    // The menu opens at the mouse position rather than under the button.
    connect(m_menuButton, &QPushButton::clicked, this, [this] { m_menu->popup(QCursor::pos()); });

    m_export = toolButton(QStringLiteral("exportDishButton"), QStyle::SP_DialogSaveButton, this);
    connect(m_export, &QToolButton::clicked, this, &MixerWindow::exportTable);
    m_print = toolButton(QStringLiteral("printDishButton"), QStyle::SP_FileIcon, this);
    connect(m_print, &QToolButton::clicked, this, &MixerWindow::print);
    m_notesButton = new QPushButton(this);
    m_notesButton->setObjectName(QStringLiteral("notesButton"));
    connect(
        m_notesButton, &QPushButton::clicked, this, [this] { m_notes->setVisible(!m_notes->isVisible()); });

    auto* row = new QGridLayout;
    row->addWidget(m_nameCaption, 0, 0);
    row->addWidget(m_dishName, 1, 0);
    row->setColumnStretch(0, 1);
    int column = 1;
    // The six buttons fill row 1 from column 1 on, beside the name field. Column 0 stretches, so
    // the buttons keep their size.
    for (QWidget* button : std::initializer_list<QWidget*> {
             m_save, m_clearAll, m_notesButton, m_menuButton, m_export, m_print })
        row->addWidget(button, 1, column++);
    return row;
}

QWidget* MixerWindow::buildResults()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);

    m_weightCaption = new QLabel(box);
    m_weightChange = NewNumberBox(QStringLiteral("weightChange"), box, Ranges::WeightChange,
        { "-50", "-100", "-200", "-300", "-400", "-500" }, QStringLiteral("0"), KeyFilterKind::SignedDecimal);
    // Every edit of the weight change recomputes the totals, whether typed or set by boilDown.
    // loadRecipe and clearAll avoid this by setting the field under a QSignalBlocker.
    connect(m_weightChange, &QComboBox::editTextChanged, this, &MixerWindow::recompute);
    m_boilDown = new QSlider(Qt::Horizontal, box);
    m_boilDown->setObjectName(QStringLiteral("boilDownSlider"));
    m_boilDown->setRange(0, 100);
    m_boilDownLabel = new QLabel(QStringLiteral("0%"), box);
    m_boilDownLabel->setObjectName(QStringLiteral("boilDownLabel"));
    // Moving the slider writes a weight change into the field, and that field change recomputes
    // through editTextChanged.
    connect(m_boilDown, &QSlider::valueChanged, this, &MixerWindow::boilDown);
    grid->addWidget(m_weightCaption, 0, 0, 1, 2);
    grid->addWidget(m_weightChange, 1, 0);
    grid->addWidget(m_boilDownLabel, 1, 1);
    grid->addWidget(m_boilDown, 2, 0, 1, 2);

    int column = 2;
    for (const char* name : { "per100Proteins", "per100Fats", "per100Carbs", "per100Kcal" }) {
        m_per100Captions.append(new QLabel(box));
        m_per100.append(NewNumberField(
            QString::fromLatin1(name), box, Ranges::Kcal, KeyFilterKind::Decimal, QStringLiteral("0")));
        // textEdited fires only when the user types, not on setText. A hand-corrected value is
        // therefore split into portions without recomputing the sums, and recompute calls
        // splitIntoPortions itself.
        connect(m_per100.last(), &QLineEdit::textEdited, this, &MixerWindow::splitIntoPortions);
        grid->addWidget(m_per100Captions.last(), 0, column);
        grid->addWidget(m_per100.last(), 1, column++);
    }
    m_giCaption = new QLabel(box);
    m_gi = NewNumberField(QStringLiteral("dishGi"), box, Ranges::GlycaemicIndex);
    grid->addWidget(m_giCaption, 0, column);
    grid->addWidget(m_gi, 1, column++);
    // Columns 0 and 1 hold the weight change, 2 to 5 the per-100 g values and 6 the GI. The empty
    // stretching column 7 pushes the portion group, from column 8 on, to the right.
    grid->setColumnStretch(column++, 1);

    m_portionsCaption = new QLabel(box);
    m_portionCount = NewNumberBox(QStringLiteral("dishPortions"), box, Ranges::Count, NumberItems(1, 10),
        QStringLiteral("1"), KeyFilterKind::DecimalNoChange);
    connect(m_portionCount, &QComboBox::editTextChanged, this, &MixerWindow::splitIntoPortions);
    grid->addWidget(m_portionsCaption, 0, column);
    grid->addWidget(m_portionCount, 1, column++);
    for (const char* name : { "portionGrams", "portionProteins", "portionFats", "portionCarbs", "portionKcal",
             "portionBreadUnits" }) {
        m_portionCaptions.append(new QLabel(box));
        m_portion.append(NewNumberField(QString::fromLatin1(name), box, Ranges::Kcal));
        // The portion fields are only ever filled by splitIntoPortions.
        m_portion.last()->setReadOnly(true);
        grid->addWidget(m_portionCaptions.last(), 0, column);
        grid->addWidget(m_portion.last(), 1, column++);
    }
    return box;
}

void MixerWindow::retranslate()
{
    setWindowTitle(tr("Микшер продуктов"));
    // The headers are the grid's row 0, so they are rewritten when the language changes.
    m_table.setHeaders(MixerTable::headers());
    m_banner->setText(
        tr("Жаришь? Не забудь учесть масло!  Варишь? Не забудь записать воду и степень уварки!"));
    m_nameCaption->setText(tr("Заполните название создаваемого блюда"));
    m_save->setText(tr("Сохранить блюдо "));
    m_clearAll->setText(tr("Очистить все"));
    m_menuButton->setText(tr("Меню"));
    m_copyPlain->setText(tr("Копировать в буфер обмена"));
    m_copyForum->setText(tr("Копировать рецепт для форума"));
    m_export->setToolTip(tr("Экспортировать"));
    m_print->setToolTip(tr("Печать"));
    m_notesButton->setText(tr("Рецепт"));
    m_weightCaption->setText(tr("Измение веса (при готовке)"));
    m_weightChange->setToolTip(tr("На сколько изменился вес в процессе готовки (уварка/ужарка)"));
    // The texts go to the captions in the order they were created: proteins, fats, carbohydrates,
    // kcal.
    SetTexts(m_per100Captions, { tr("Белки"), tr("Жиры"), tr("Углеводы"), tr("ккал") });
    m_giCaption->setText(tr("ГИ"));
    m_gi->setToolTip(
        tr("На самом деле ГИ составного продукта очень сильно зависит от способа приготовления, и "
           "рассчитать его не представляется возможным"));
    m_portionsCaption->setText(tr("Разбить на порции"));
    SetTexts(m_portionCaptions,
        { tr("В 1й порции (грамм)"), tr("Белки"), tr("Жиры"), tr("Углеводы"), tr("ккал"), tr("ХЕ") });
}

void MixerWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The name list is read again each time the mixer becomes the active window, so recipes saved
    // in the meantime appear.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refillNames();
}

void MixerWindow::refillNames()
{
    const QString typed = m_dishName->currentText();
    // Blocked so that clearing and refilling emit no signals. Index -1 selects no item, and the
    // typed text is then put back unchanged.
    QSignalBlocker quiet(m_dishName);
    m_dishName->clear();
    m_dishName->addItems(RecipeFiles::names(m_session.bases().Products));
    m_dishName->setCurrentIndex(-1);
    m_dishName->setEditText(typed);
}

void MixerWindow::openForDish()
{
    // When the mixer is already shown, it is only brought to the front and its contents are kept.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    m_notes->hide();
    clearAll();
    refillNames();
    // clearAll keeps the dish name, so this reads the recipe of the name left in the field.
    loadRecipe(m_dishName->currentText());
    // show() is non-modal, unlike exec() in editRecipe.
    show();
}

void MixerWindow::editRecipe(const QString& name, bool clearFirst)
{
    // A window shown without modality must be hidden before it can become modal.
    hide();
    if (clearFirst)
        clearAll();
    refillNames();
    m_dishName->setEditText(name);
    loadRecipe(name);
    // exec() returns when the dialog closes, for example through accept() in save.
    exec();
}

void MixerWindow::loadRecipe(const QString& name)
{
    Recipe recipe;
    QString error;
    // None returns with no message and leaves the current contents as they are. Unreadable shows
    // the loader's error, and only Read replaces anything.
    switch (RecipeFiles::load(m_session.bases().Products, name, &recipe, &error)) {
    case RecipeFiles::Loaded::None:
        return;
    case RecipeFiles::Loaded::Unreadable:
        m_session.prompts().message(error);
        return;
    case RecipeFiles::Loaded::Read:
        break;
    }
    // An open popup would refer to rows that are about to be replaced.
    EditPopup::closeOpen();
    m_notes->setPlainText(recipe.notes.join(u'\n'));
    MixerTable::setIngredients(m_table, recipe.ingredients);
    {
        // One recomputation below, not one for the field and another for the table.
        QSignalBlocker quiet(m_weightChange);
        // A recipe without a weight change keeps whatever the field shows.
        if (!recipe.weightChange.isEmpty())
            m_weightChange->setEditText(recipe.weightChange);
    }
    recompute();
}

void MixerWindow::clearAll()
{
    EditPopup::closeOpen();
    MixerTable::setIngredients(m_table, {});
    for (QLineEdit* field : m_per100)
        field->setText(QStringLiteral("0"));
    {
        QSignalBlocker quiet(m_weightChange);
        m_weightChange->setEditText(QStringLiteral("0"));
    }
    m_notes->clear();
    // With no ingredients, every per-100 g value comes back as "0".
    recompute();
}

void MixerWindow::addIngredient(const QStringList& cells)
{
    MixerTable::addIngredient(m_table, cells);
    recompute();
}

void MixerWindow::recompute()
{
    const MixerTable::Totals totals = MixerTable::Recompute(m_table, m_weightChange->currentText());
    // On an error the table is unchanged, and the weights and fields keep the values of the last
    // successful recompute. The message shows for each failing change, such as each keystroke of
    // text that is not a number.
    if (!totals.error.isEmpty()) {
        m_session.prompts().message(totals.error);
        return;
    }
    m_rawWeight = totals.rawWeight;
    m_dishWeight = totals.dishWeight;
    for (int i = 0; i < m_per100.size(); ++i)
        m_per100.at(i)->setText(totals.per100g.at(i));
    // This call is needed because setText does not emit textEdited.
    splitIntoPortions();
}

void MixerWindow::splitIntoPortions()
{
    // Uses the dish weight of the last successful recompute and the per-100 g fields as shown,
    // which may have been corrected by hand.
    const MixerTable::PortionSplit split = MixerTable::SplitIntoPortions(
        m_dishWeight, m_portionCount->currentText(), per100g(), m_session.profile().settings.breadUnitGrams);
    const QStringList texts
        = { split.grams, split.proteins, split.fats, split.carbs, split.kcal, split.breadUnits };
    // texts and m_portion share one order: grams, proteins, fats, carbohydrates, kcal, bread
    // units.
    for (int i = 0; i < m_portion.size(); ++i)
        m_portion.at(i)->setText(texts.at(i));
}

void MixerWindow::boilDown(int percent)
{
    m_boilDownLabel->setText(QString::number(percent) + u'%');
    // Uses the raw weight of the last successful recompute. For example, 20% of a 500 g raw weight
    // is a loss of 100 g. Setting the text then recomputes through editTextChanged.
    m_weightChange->setEditText(MixerTable::BoilingDownChange(m_rawWeight, percent));
}

QStringList MixerWindow::per100g() const
{
    QStringList values;
    for (const QLineEdit* field : m_per100)
        values.append(field->text());
    return values;
}

void MixerWindow::save()
{
    ProductBase& products = m_session.bases().Products;
    Prompts& prompts = m_session.prompts();
    // The typed name is normalised by dishName before it is checked and used as the file and
    // product name.
    const QString name = RecipeFiles::dishName(m_dishName->currentText());
    const QString problem = RecipeFiles::nameProblem(products, name);
    if (!problem.isEmpty()) {
        prompts.message(problem);
        m_dishName->setFocus();
        return;
    }
    for (QLineEdit* field : m_per100) {
        // A dot becomes a comma before parsing, so "12.5" is checked and stored as "12,5".
        field->setText(field->text().replace(u'.', u','));
        const DecimalResult value = ParseDecimal(field->text());
        if (!value.ok) {
            prompts.message(value.error);
            field->setFocus();
            return;
        }
    }
    // The sums behind the values must be sound too: a cell read from a file may not be a number.
    const MixerTable::Totals totals = MixerTable::Recompute(m_table, m_weightChange->currentText());
    if (!totals.error.isEmpty()) {
        prompts.message(totals.error);
        return;
    }

    Recipe recipe;
    recipe.ingredients = MixerTable::ingredients(m_table);
    recipe.weightChange = m_weightChange->currentText();
    // Only non-empty notes are split, since splitting an empty text would give one empty line.
    if (!m_notes->toPlainText().isEmpty())
        recipe.notes = m_notes->toPlainText().split(u'\n');
    QString error;
    // When the file write fails, no product is stored and the mixer keeps its contents.
    if (!RecipeFiles::save(products, name, recipe, &error)) {
        prompts.message(error);
        return;
    }
    // The stored values are the per-100 g texts shown and checked above, together with the GI
    // field.
    RecipeFiles::storeAsProduct(products, name, per100g(), StoredField(m_gi->text()));
    if (m_dishName->findText(name) < 0)
        m_dishName->addItem(name);
    m_dishName->setEditText(name);
    // clearAll leaves the name just set. accept() closes the dialog, which ends exec() when the
    // mixer was opened by editRecipe.
    clearAll();
    accept();
}

void MixerWindow::exportTable()
{
    // Row 1 is the first row after the header. Without an ingredient there is nothing to export.
    if (m_table.cell(1, MixerColumn::Name).isEmpty() || MixerTable::ingredientCount(m_table) == 0)
        return;
    const QString name = RecipeFiles::dishName(m_dishName->currentText());
    // The dish name is passed on as a file name only when a recipe file exists for it; otherwise
    // an empty name is passed.
    const bool fileName = !m_session.bases().Products.recipeFile(name).isEmpty();
    SpreadsheetExport::save(
        m_session.prompts(), fileName ? name : QString(), MixerTexts::ExportLines(m_table));
}

void MixerWindow::print()
{
    PrintGridOnDefaultPrinter(m_table, *m_view, m_session.prompts());
}

void MixerWindow::printTo(QPagedPaintDevice& device)
{
    PrintGrid(device, m_table, *m_view, m_session.prompts());
}

void MixerWindow::copyPlain()
{
    // Uses the name as typed, not as normalised by dishName.
    QGuiApplication::clipboard()->setText(
        MixerTexts::PlainCopy(m_dishName->currentText(), m_table, per100g(), m_notes->toPlainText()));
}

void MixerWindow::copyForum()
{
    // The credit link points at the vendor service's download path.
    const QString downloadPage = m_session.vendor().requestUrl(QStringLiteral("/download/"), {}).toString();
    QGuiApplication::clipboard()->setText(
        MixerTexts::ForumCopy(m_dishName->currentText(), m_table, per100g(), downloadPage));
    m_session.prompts().message(
        tr("Микс скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме."));
}

void MixerWindow::askToDelete(int row)
{
    if (!m_session.prompts().askOkCancel(tr("Удалить - %1?").arg(m_table.cell(row, MixerColumn::Name))))
        return;
    // The popup may hold a row index that the deletion shifts, so it is closed first.
    EditPopup::closeOpen();
    GridDeleteRow(row, m_table);
    recompute();
}

void MixerWindow::tablePressed(const QModelIndex& index, const QPoint& globalPos)
{
    // Any left press closes an open popup, even outside the grams column.
    EditPopup::closeOpen();
    // View rows sit one below grid rows, since grid row 0 holds the header. An invalid index has
    // row -1, which maps to grid row 0.
    const int row = index.row() + 1;
    if (!index.isValid() || index.column() != MixerColumn::Grams
        || !MixerTable::isIngredientRow(m_table, row))
        return;
    const QString name = m_table.cell(row, MixerColumn::Name);
    // The popup does not block: by the time it is confirmed the row must still be the one it was opened for.
    EditPopup::open<QuantityPopup>(globalPos, this, m_table.cell(row, MixerColumn::Grams),
        m_session.prompts(), [this, row, name](const QString& grams) {
            if (!MixerTable::isIngredientRow(m_table, row) || m_table.cell(row, MixerColumn::Name) != name)
                return;
            CurrentProduct product;
            bool user = false;
            // If the product is no longer found, the row is left as it is.
            if (!FindProduct(m_session.bases().Products, name, &product, &user))
                return;
            // The row is rebuilt from the product's per-100 g values for the new grams, keeping
            // the row's GI.
            m_table.setRowCells(row,
                MixerTable::IngredientCells(
                    name, grams, product.per100g, m_table.cell(row, MixerColumn::GI)));
            recompute();
        });
}

void MixerWindow::takeBack(int row)
{
    EditPopup::closeOpen();
    // Name and grams are read before the row is deleted, then handed to the entry so the
    // ingredient can be changed and added again.
    const QString name = m_table.cell(row, MixerColumn::Name);
    const QString grams = m_table.cell(row, MixerColumn::Grams);
    GridDeleteRow(row, m_table);
    recompute();
    m_entry->takeBack(name, grams);
}

bool MixerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dishName->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Return in the dish name are swallowed, and every other key passes on.
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == m_view->viewport() && (press || event->type() == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The press is not consumed, so the view still selects the cell.
        if (press && mouse->button() == Qt::LeftButton)
            tablePressed(m_view->indexAt(mouse->position().toPoint()), mouse->globalPosition().toPoint());
        // A double click follows a press that may already have opened the grams popup, and
        // takeBack closes it. A left double click is always consumed, even on the header or the
        // totals row.
        if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
            const int row = m_view->indexAt(mouse->position().toPoint()).row() + 1;
            if (MixerTable::isIngredientRow(m_table, row)
                && m_view->indexAt(mouse->position().toPoint()).isValid())
                takeBack(row);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
