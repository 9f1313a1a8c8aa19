/*
 * The mixer's ingredient entry row. Each edit of the name runs search, which uses ProductLookup to
 * fill the drop-down list or to pick a product. choose turns a picked row into m_product and
 * enables the grams and portion boxes. gramsChanged fills the four read-only value fields from
 * MixerTable::IngredientCells and enables "Добавить" only for a number. add emits the row and
 * resets. Changing the name away from the chosen product's name forgets the product. Enter in the
 * grams or portion boxes acts as "Добавить".
 */
#include "products/MixerEntry.h"

#include "core/Numbers.h"
#include "core/Prompts.h"
#include "diary/DiaryEntries.h"
#include "diary/ProductLookup.h"
#include "diary/ProductLookupModel.h"
#include "document/Session.h"
#include "products/MixerTable.h"
#include "widgets/CaptionedRow.h"
#include "widgets/LanguageFollower.h"
#include "widgets/LookupField.h"
#include "widgets/LookupPanel.h"
#include "widgets/NumberField.h"
#include "widgets/PortionPicker.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// The preset amounts, in grams, offered in the grams drop-down.
QStringList gramItems()
{
    QStringList items;
    for (int grams : { 10, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 350, 400, 450, 500, 600,
             700, 800, 900, 1000, 1500, 2000, 2500 })
        items << QString::number(grams);
    return items;
}

} // namespace

MixerEntry::MixerEntry(Session& session, QWidget* panelHost, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    CaptionedRow row(this);
    // Only captioned fields give a caption. retranslate assigns seven texts by position, so the
    // captioned fields must be added in the same order as those texts.
    const auto add = [&](QWidget* field, bool captioned, int stretch = 0) {
        if (QLabel* caption = row.add(field, captioned, stretch))
            m_captions.append(caption);
    };

    m_results = new ProductLookupModel(this);
    m_nameField = new LookupField(LookupField::Style::DropDown, m_results, panelHost, this);
    m_nameField->setObjectName(QStringLiteral("ingredientField"));
    m_nameField->panel()->setObjectName(QStringLiteral("ingredientPanel"));
    m_nameField->panel()->list()->setObjectName(QStringLiteral("ingredientList"));
    m_results->showIn(m_nameField, 48);
    // The drop-down list is as wide as the field: wide enough for a product's name.
    m_nameField->setMinimumWidth(320);
    // Every edit of the name runs a lookup.
    connect(m_nameField, &QLineEdit::textChanged, this, &MixerEntry::search);
    // When the field asks for results, the lookup runs again on its current text.
    connect(m_nameField, &LookupField::resultsWanted, this, [this] { search(m_nameField->text()); });
    add(m_nameField, true, 1);

    m_clear = new QToolButton(this);
    m_clear->setObjectName(QStringLiteral("clearIngredient"));
    m_clear->setText(QStringLiteral("×"));
    connect(m_clear, &QToolButton::clicked, this, [this] {
        m_nameField->clear();
        m_nameField->setFocus();
    });
    add(m_clear, false);

    m_grams = NewNumberBox(QStringLiteral("ingredientGrams"), this, Ranges::Grams, gramItems(),
        QStringLiteral("100"), KeyFilterKind::DecimalNoChange);
    // The filter lets Enter in this box add the ingredient.
    m_grams->installEventFilter(this);
    connect(m_grams, &QComboBox::editTextChanged, this, &MixerEntry::gramsChanged);
    // After a result is taken, focus moves to the grams only when a product was chosen, since the
    // grams box is enabled only then.
    connect(m_nameField, &LookupField::taken, this, [this] {
        if (m_grams->isEnabled())
            m_grams->setFocus();
    });
    add(m_grams, true);

    m_portions = new PortionPicker(m_session, PortionPicker::Owner::Mixer, this);
    m_portions->portionList()->installEventFilter(this);
    m_portions->countBox()->installEventFilter(this);
    // A chosen portion writes its grams into the grams box. That edit fires editTextChanged and
    // recomputes the values.
    connect(m_portions, &PortionPicker::gramsChosen, this,
        [this](const QString& grams) { m_grams->setEditText(grams); });
    add(m_portions, true);

    m_proteins = NewNumberField(QStringLiteral("ingredientProteins"), this, Ranges::Grams);
    m_fats = NewNumberField(QStringLiteral("ingredientFats"), this, Ranges::Grams);
    m_carbs = NewNumberField(QStringLiteral("ingredientCarbs"), this, Ranges::Grams);
    m_kcal = NewNumberField(QStringLiteral("ingredientKcal"), this, Ranges::Kcal);
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_kcal }) {
        // These fields show results only; gramsChanged fills them.
        field->setReadOnly(true);
        field->setMaximumWidth(64);
        add(field, true);
    }

    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("addIngredientButton"));
    connect(m_add, &QPushButton::clicked, this, &MixerEntry::add);
    add(m_add, false);

    // Starts with nothing chosen and the dependent controls disabled. This needs every widget
    // created above.
    reset();
    FollowLanguage(this, [this] { retranslate(); });
}

void MixerEntry::retranslate()
{
    SetTexts(m_captions,
        { tr("Ингредиент"), tr("Кол-во"), tr("или Порция (штук)"), tr("Б"), tr("Ж"), tr("У"), tr("ККал") });
    m_nameField->setToolTip(tr("Ввести часть названия и выбрать из списка (обратить внимание на способ "
                               "приготовления, некоторые продукты указаны в сыром виде)"));
    m_nameField->panel()->setTabText(0, tr("Поиск по базе"));
    m_clear->setToolTip(tr("Очистить"));
    m_grams->setToolTip(tr("Количество в граммах (введите любое значение, запятая разделитель)"));
    m_add->setText(tr("Добавить"));
}

void MixerEntry::search(const QString& text)
{
    // Whatever the field holds now, it is no longer the chosen product's name.
    if (m_chosen && text != m_product.name)
        forgetProduct();
    const LookupResult result
        = ProductLookup(text, m_session.bases().Products, m_session.bases().EatenProducts,
            m_session.profile().settings.noSharedBase, m_session.bases().RecentProducts);
    // Unchanged means the lookup has nothing new, so the list stays as it is.
    if (result.outcome == LookupResult::Unchanged)
        return;
    if (result.outcome == LookupResult::Chosen) {
        // The lookup settled on one product: its table row becomes the chosen product.
        choose(result.table->rowCells(result.row));
        return;
    }
    m_results->setRows(result.rows);
    // An empty field with no results hides the list. Otherwise the list opens only while the field
    // has focus, so text set from code does not open it.
    if (result.rows.isEmpty() && text.isEmpty())
        m_nameField->hidePanel();
    else if (m_nameField->hasFocus())
        m_nameField->showPanel();
}

void MixerEntry::choose(const QStringList& cells)
{
    QString error;
    // A row that cannot be read as a product is reported and leaves the current state as it is.
    if (!ProductOfRow(cells, &m_product, &error)) {
        m_session.prompts().message(error);
        return;
    }
    m_chosen = true;
    m_nameField->hidePanel();
    m_grams->setEnabled(true);
    m_portions->portionList()->setEnabled(true);
    m_portions->countBox()->setEnabled(true);
    // The grams already in the box are applied to the new product at once.
    gramsChanged();
}

void MixerEntry::forgetProduct()
{
    m_chosen = false;
    m_product = CurrentProduct();
    m_grams->setEnabled(false);
    m_portions->portionList()->setEnabled(false);
    m_portions->countBox()->setEnabled(false);
    // Only gramsChanged enables "Добавить" again, and only after a choice.
    m_add->setEnabled(false);
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_kcal })
        field->clear();
}

void MixerEntry::gramsChanged()
{
    if (!m_chosen)
        return;
    const QString grams = m_grams->currentText();
    // Empty or unparsable grams disable "Добавить" and blank the four values.
    const bool number = !grams.isEmpty() && ParseDecimal(grams).ok;
    m_add->setEnabled(number);
    const QStringList cells
        = MixerTable::IngredientCells(m_product.name, grams, m_product.per100g, m_product.gi);
    const QList<QLineEdit*> fields = { m_proteins, m_fats, m_carbs, m_kcal };
    for (int i = 0; i < fields.size(); ++i)
        fields.at(i)->setText(number ? cells.at(MixerColumn::Proteins + i) : QString());
}

void MixerEntry::add()
{
    // Enter reaches add through the event filter even while the button is disabled, so the same
    // conditions are checked here.
    if (!m_chosen || !m_add->isEnabled())
        return;
    emit ingredientAdded(
        MixerTable::IngredientCells(m_product.name, m_grams->currentText(), m_product.per100g, m_product.gi));
    // The row is emitted before the fields are cleared, so the receiver gets the cells the user
    // saw.
    reset();
    m_nameField->setFocus();
}

void MixerEntry::reset()
{
    {
        // The blocker keeps the clear from firing textChanged and running a lookup on empty text.
        // It is released at the end of this block.
        QSignalBlocker quiet(m_nameField);
        m_nameField->clear();
    }
    m_nameField->hidePanel();
    forgetProduct();
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_kcal })
        field->setText(QStringLiteral("0"));
    // The portion choice and count are reset without their boxes sending change signals.
    QSignalBlocker quietPortions(m_portions->portionList());
    QSignalBlocker quietCount(m_portions->countBox());
    m_portions->portionList()->setCurrentIndex(-1);
    m_portions->countBox()->setEditText(QStringLiteral("0"));
}

void MixerEntry::takeBack(const QString& name, const QString& grams)
{
    // Setting the name fires textChanged and the lookup. When that lookup chooses the product, the
    // grams set next are applied to it. Otherwise gramsChanged returns early.
    m_nameField->setText(name);
    m_grams->setEditText(grams);
}

bool MixerEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == m_grams || watched == m_portions->portionList()
            || watched == m_portions->countBox())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            add();
            // Enter is consumed so the box does not also act on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
