/*
 * Builds and drives the diary's entry row. Typing in the product field runs a lookup over the
 * session's bases. A unique match, a pick from the panel or a product from the online page goes
 * through chooseProduct, which enables the quantity and portion controls; every quantity change
 * then recomputes the value fields from the chosen product. "Съесть" (the button, or Enter in the
 * quantity or portion controls) checks the hand-editable values, writes a new row at the top of
 * the day's diary grid, resets the line and emits eaten. Whether the grams box is enabled is what
 * marks a product as chosen.
 */
#include "diary/EntryLine.h"

#include "core/DayGrids.h"
#include "core/EntryTime.h"
#include "core/Numbers.h"
#include "core/Prompts.h"
#include "diary/OnlineSearchPage.h"
#include "diary/ProductLookup.h"
#include "diary/ProductLookupModel.h"
#include "document/Session.h"
#include "widgets/CaptionedRow.h"
#include "widgets/ElidedLine.h"
#include "widgets/LanguageFollower.h"
#include "widgets/LookupField.h"
#include "widgets/LookupPanel.h"
#include "widgets/NumberField.h"
#include "widgets/PortionPicker.h"
#include "widgets/QuantityPopup.h"
#include "widgets/TimeField.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

EntryLine::EntryLine(Session& session, QWidget* panelHost, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    CaptionedRow row(this);
    // Only labels that row.add returns are collected, so the captioned add calls must keep the
    // order of the texts in retranslate: time, product, quantity, portion, proteins, fats, carbs,
    // kcal.
    const auto add = [&](QWidget* field, bool captioned = false, int stretch = 0) {
        if (QLabel* caption = row.add(field, captioned, stretch))
            m_captions.append(caption);
    };

    m_time = new TimeField(this);
    m_time->setObjectName(QStringLiteral("entryTime"));
    // The filter goes on the time field's children because eventFilter recognises the double-click
    // by watched->parent() == m_time.
    for (QObject* part : m_time->children())
        part->installEventFilter(this);
    add(m_time, true);

    m_results = new ProductLookupModel(this);
    m_productField = new LookupField(LookupField::Style::ResultPanel, m_results, panelHost, this);
    m_productField->setObjectName(QStringLiteral("productField"));
    m_productField->panel()->setObjectName(QStringLiteral("lookupPanel"));
    m_productField->panel()->list()->setObjectName(QStringLiteral("lookupList"));
    m_results->showIn(m_productField, 56);
    connect(m_productField, &QLineEdit::textChanged, this, &EntryLine::search);
    // Reruns the lookup on the current text without an edit to the field.
    connect(m_productField, &LookupField::resultsWanted, this, [this] { search(m_productField->text()); });
    addOnlinePage();
    add(m_productField, true, 1);

    m_clear = new QToolButton(this);
    m_clear->setObjectName(QStringLiteral("clearProduct"));
    m_clear->setText(QStringLiteral("×"));
    connect(m_clear, &QToolButton::clicked, this, &EntryLine::clearProduct);
    add(m_clear);

    m_grams = NewNumberBox(
        QStringLiteral("gramsField"), this, Ranges::Grams, QuantityPopup::gramItems(), QStringLiteral("100"));
    // Stays disabled until a product is chosen; gramsChanged uses that as its guard.
    m_grams->setEnabled(false);
    m_grams->installEventFilter(this);
    connect(m_grams, &QComboBox::editTextChanged, this, &EntryLine::gramsChanged);
    // Taking a result moves the focus to the quantity.
    connect(m_productField, &LookupField::taken, m_grams, qOverload<>(&QWidget::setFocus));
    add(m_grams, true);

    m_eat = new QPushButton(this);
    m_eat->setObjectName(QStringLiteral("eatButton"));
    m_eat->setEnabled(false);
    connect(m_eat, &QPushButton::clicked, this, &EntryLine::eat);
    add(m_eat);

    m_portions = new PortionPicker(m_session, PortionPicker::Owner::Diary, this);
    m_portions->portionList()->setEnabled(false);
    m_portions->countBox()->setEnabled(false);
    m_portions->portionList()->installEventFilter(this);
    m_portions->countBox()->installEventFilter(this);
    connect(m_portions, &PortionPicker::gramsChosen, this,
        [this](const QString& grams) { m_grams->setEditText(grams); });
    add(m_portions, true);

    m_proteins = NewNumberField(QStringLiteral("proteinsField"), this, Ranges::Grams);
    m_fats = NewNumberField(QStringLiteral("fatsField"), this, Ranges::Grams);
    m_carbs = NewNumberField(QStringLiteral("carbsField"), this, Ranges::Grams);
    m_kcal = NewNumberField(QStringLiteral("kcalField"), this, Ranges::Kcal);
    // Kcal can only be computed. The other value fields can be edited by hand, which is why eat
    // checks them.
    m_kcal->setReadOnly(true);
    m_breadUnits = NewNumberField(QStringLiteral("breadUnitsField"), this, Ranges::Grams);
    add(m_proteins, true);
    add(m_fats, true);
    add(m_carbs, true);
    add(m_kcal, true);
    // Kept out of m_captions so that applySettings can hide it with its field, and retranslate
    // sets its text on its own.
    m_breadUnitsCaption = row.add(m_breadUnits, true);
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_kcal, m_breadUnits })
        field->setText(QStringLiteral("0"));
    m_source = new ElidedLine(this);
    m_source->setObjectName(QStringLiteral("productSource"));
    // Registered last, once every widget retranslate touches, the online page among them, exists.
    FollowLanguage(this, [this] { retranslate(); });
}

void EntryLine::showSource(const QStringList& cells)
{
    // The cells are kept so that retranslate can rebuild the source text; empty cells clear it.
    m_sourceCells = cells;
    m_source->setFullText(cells.isEmpty() ? QString() : m_session.bases().Sources.ofChosen(cells));
}

void EntryLine::retranslate()
{
    const LanguageFile::Section text = m_session.language().section(QStringLiteral("tab1"));
    // Some captions are read from the language file's "tab1" section by index, with the tr text
    // passed alongside. The list has eight texts for the eight collected captions.
    SetTexts(m_captions,
        { tr("Время"), text(0, tr("Продукт")), text(1, tr("Кол-во")), tr("Порция"), text(2, tr("Б")),
            text(3, tr("Ж")), text(4, tr("У")), text(5, tr("ККал")) });
    m_breadUnitsCaption->setText(tr("ХЕ"));
    m_time->setToolTip(tr("Двойной клик чтобы установить/сбросить время добавления (если не установлено "
                          "добавляет текущим временем)"));
    m_productField->setToolTip(tr("Ввести часть названия и выбрать из списка (обратить внимание на способ "
                                  "приготовления, некоторые продукты указаны в сыром виде)"));
    m_productField->panel()->setTabText(0, tr("Поиск по базе"));
    m_productField->panel()->setTabText(
        m_productField->panel()->indexOf(m_onlinePage), tr("Найти продукты Онлайн"));
    m_clear->setToolTip(text(8, tr("Очистить (Ctrl+Q)")));
    m_grams->setToolTip(tr("Количество в граммах (введите любое значение, запятая разделитель)"));
    m_eat->setText(text(7, tr("Съесть")));
    showSource(m_sourceCells);
}

void EntryLine::addOnlinePage()
{
    LookupPanel* panel = m_productField->panel();
    m_onlinePage = new OnlineSearchPage(m_session, panel);
    panel->addPage(m_onlinePage, m_onlinePage->list());
    // Switching to the online page hands it the product text, and enter searches at once when that
    // text is not empty.
    connect(panel, &QTabWidget::currentChanged, this, [this, panel] {
        if (panel->currentWidget() == m_onlinePage)
            m_onlinePage->enter(m_productField->text());
    });
    connect(m_onlinePage, &OnlineSearchPage::hideRequested, this, [this] {
        hideLookup();
        m_productField->setFocus();
    });
    connect(m_onlinePage, &OnlineSearchPage::chosen, this, [this](const QStringList& product) {
        // The local lookup runs on the name first and may choose a product of the same name for a moment.
        m_productField->setText(product.value(0));
        // A found product has no glycaemic index.
        chooseProduct(product.mid(0, 5) << QString());
    });
}

void EntryLine::search(const QString& text)
{
    // The lookup draws on the product, eaten and recent bases and honours the noSharedBase
    // setting.
    const LookupResult result
        = ProductLookup(text, m_session.bases().Products, m_session.bases().EatenProducts,
            m_session.profile().settings.noSharedBase, m_session.bases().RecentProducts);
    // One or two letters list nothing new, but they no longer name the chosen product.
    if (result.outcome == LookupResult::Unchanged && text == m_product.name)
        return;
    // Any other edit drops the chosen product: eat and quantity are disabled and four value fields
    // are emptied, all before the outcome is looked at.
    m_eat->setEnabled(false);
    m_grams->setEnabled(false);
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_kcal })
        field->clear();
    showSource({});
    if (result.outcome == LookupResult::Unchanged)
        return;
    if (result.outcome == LookupResult::Chosen) {
        // A Chosen outcome takes the matched row as if it had been picked from the list.
        chooseProduct(result.table->rowCells(result.row));
        return;
    }
    m_results->setRows(result.rows);
    // What was typed is looked up in the local bases: their page is the one to see.
    m_productField->panel()->setCurrentIndex(0);
    // With nothing eaten lately an empty field has nothing to list, and an empty panel would only hide the
    // day.
    if (text.isEmpty() && result.rows.isEmpty())
        hideLookup();
    else
        m_productField->showPanel();
}

void EntryLine::chooseProduct(const QStringList& cells)
{
    QString error;
    // A row that ProductOfRow rejects leaves everything as it was and shows its error.
    if (!ProductOfRow(cells, &m_product, &error)) {
        m_session.prompts().message(error);
        return;
    }
    {
        // Blocked so that setting the name does not rerun search, which would disable everything
        // enabled below.
        QSignalBlocker quiet(m_productField);
        m_productField->setText(m_product.name);
    }
    showSource(cells);
    m_grams->setEnabled(true);
    m_portions->portionList()->setEnabled(true);
    m_portions->countBox()->setEnabled(true);
    // Values for whatever quantity the box already holds, such as 100 after resetGrams.
    gramsChanged();
    hideLookup();
    m_grams->setFocus();
    // Selecting all lets the next keystrokes replace the quantity.
    m_grams->lineEdit()->selectAll();
}

void EntryLine::gramsChanged()
{
    // Without a chosen product the values stay as the last reset left them.
    if (!m_grams->isEnabled())
        return;
    const QuantityValues values
        = ValuesForQuantity(m_grams->currentText(), m_product, m_session.profile().settings.breadUnitGrams);
    m_eat->setEnabled(values.ok);
    m_proteins->setText(values.proteins);
    m_fats->setText(values.fats);
    m_carbs->setText(values.carbs);
    m_kcal->setText(values.kcal);
    m_breadUnits->setText(values.breadUnits);
}

void EntryLine::eat()
{
    // Needed for the Enter path through eventFilter, which calls eat whatever the button's state.
    if (!m_eat->isEnabled())
        return;
    // The values may have been edited by hand; an entry never stores a text that is not a number.
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_breadUnits }) {
        const DecimalResult value = ParseDecimal(field->text());
        // An empty field is accepted. A non-empty text that is not a number stops the entry and
        // puts the focus on that field.
        if (!field->text().isEmpty() && !value.ok) {
            m_session.prompts().message(value.error);
            field->setFocus();
            return;
        }
    }
    const EntryFields fields { m_product.name, m_grams->currentText(), m_proteins->text(), m_fats->text(),
        m_carbs->text(), m_kcal->text(), m_breadUnits->text(),
        EntryTime(m_time->timeText(), m_session.clock().now()) };
    TextGrid& diary = m_session.day().DiaryGrid;
    // A first data row without a time is reused; otherwise a new row is inserted, so the entry
    // always ends up on top.
    if (!diary.cell(1, DiaryColumn::Time).isEmpty())
        diary.insertRowBefore(1);
    diary.setRowCells(1, NewEntryRow(fields, m_product));
    // Only after the row is written, since the fields above are read from the widgets that reset
    // clears.
    reset();
    emit eaten();
    m_productField->setFocus();
}

void EntryLine::reset()
{
    // Clearing fires search on empty text, which may open the panel with recent products, so
    // hideLookup has to come after it.
    m_productField->clear();
    hideLookup();
    m_eat->setEnabled(false);
    m_grams->setEnabled(false);
    m_portions->portionList()->setEnabled(false);
    m_portions->countBox()->setEnabled(false);
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_kcal, m_breadUnits })
        field->setText(QStringLiteral("0"));
    // Blocked so that resetting the picker cannot emit gramsChosen into the quantity; both
    // blockers last to the end of the method.
    QSignalBlocker quietPortions(m_portions->portionList());
    QSignalBlocker quietCount(m_portions->countBox());
    m_portions->portionList()->setCurrentIndex(-1);
    m_portions->countBox()->setEditText(QStringLiteral("0"));
}

void EntryLine::empty()
{
    reset();
    // Replaces the "0"s that reset wrote with empty fields.
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_kcal, m_breadUnits })
        field->clear();
}

void EntryLine::clearProduct()
{
    m_productField->setFocus();
    // Clearing runs search on the empty text, which lists recent products when there are any.
    m_productField->clear();
}

void EntryLine::hideLookup()
{
    m_productField->hidePanel();
}

void EntryLine::resetGrams()
{
    // Goes through gramsChanged, which does nothing while no product is chosen.
    m_grams->setEditText(QStringLiteral("100"));
    hideLookup();
}

void EntryLine::applySettings()
{
    const bool shown = !m_session.profile().settings.breadUnitsOff;
    m_breadUnits->setVisible(shown);
    m_breadUnitsCaption->setVisible(shown);
}

void EntryLine::toggleEntryTime()
{
    const QTime now = m_session.clock().now().time();
    // Toggles between the current minute and 00:00: at 14:37:20 a field showing 14:37 becomes
    // 00:00, and any other time becomes 14:37.
    if (m_time->time() == QTime(now.hour(), now.minute()))
        m_time->setTime(QTime(0, 0));
    else
        m_time->setTime(QTime(now.hour(), now.minute()));
}

bool EntryLine::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the quantity or portion controls eats the entry, and the key is consumed.
    if (event->type() == QEvent::KeyPress
        && (watched == m_grams || watched == m_portions->portionList()
            || watched == m_portions->countBox())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            eat();
            return true;
        }
    }
    // A double-click on any part of the time field toggles its time.
    if (event->type() == QEvent::MouseButtonDblClick && watched->parent() == m_time) {
        toggleEntryTime();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* EntryLine::sourceLine() const
{
    return m_source;
}
