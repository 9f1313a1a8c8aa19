#include "diary/DiaryTab.h"

#include "core/DayGrids.h"
#include "core/GridOps.h"
#include "core/Numbers.h"
#include "core/Prompts.h"
#include "core/Session.h"
#include "diary/DiaryGridDelegate.h"
#include "widgets/GaugeBar.h"
#include "widgets/LookupPanel.h"
#include "diary/ProductLookup.h"
#include "diary/WaterDialog.h"
#include "widgets/PortionPicker.h"
#include "widgets/CommentPopup.h"
#include "widgets/DayPicker.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/GridView.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/NumberField.h"
#include "widgets/QuantityPopup.h"
#include "widgets/TimePopup.h"
#include "printing/GridPrinting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString TimeFormat = QStringLiteral("HH:mm");

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

QLabel* excessLabel(const QString& name, const QString& hint, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setToolTip(hint);
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    return label;
}

} // namespace

DiaryTab::DiaryTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("diaryTab"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTopLine());
    layout->addWidget(buildEntryLine());
    layout->addWidget(buildGridArea(), 1);
    layout->addWidget(buildGauges());
    buildContextMenu();

    connect(&m_session, &Session::diaryRecomputeRequested, this, &DiaryTab::recompute);
    connect(&m_session, &Session::dayLoaded, this, &DiaryTab::dayLoaded);
    connect(&m_session, &Session::normsChanged, this, &DiaryTab::showNorms);
    connect(&m_session, &Session::burnedChanged, this, &DiaryTab::recompute);
    connect(&m_session, &Session::profileOpened, this, &DiaryTab::applySettings);
    connect(&m_session, &Session::settingsApplied, this, &DiaryTab::applySettings);
    connect(&m_session, &Session::weightChanged, this, [this] {
        if (m_weight->text() != m_session.settings.weight)
            m_weight->setText(m_session.settings.weight);
    });
    applySettings();
    showNorms();
}

QWidget* DiaryTab::buildTopLine()
{
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    m_dayPicker = new DayPicker(m_session, line);
    connect(m_dayPicker, &DayPicker::stepped, this, &DiaryTab::hideLookup);
    row->addWidget(m_dayPicker);

    auto* weightCaption = caption(QStringLiteral("Сегодня мой вес:"), line);
    weightCaption->setStyleSheet(QStringLiteral("color: red; text-decoration: underline;"));
    m_weight = NewNumberField(QStringLiteral("todayWeight"), line);
    m_weight->setToolTip(
        QStringLiteral("Делайте измерение каждый день в одно и тоже время (к примеру с утра)"));
    connect(m_weight, &QLineEdit::textEdited, this, &DiaryTab::weightEdited);
    connect(m_weight, &QLineEdit::editingFinished, &m_session, &Session::save);
    row->addSpacing(16);
    row->addWidget(weightCaption);
    row->addWidget(m_weight);
    row->addStretch(1);

    auto* links = caption(QStringLiteral("<a href=\"3.html\">Меры веса продуктов</a> &nbsp; "
                                         "<a href=\"9.html\">Гликемический индекс</a>"),
        line);
    links->setObjectName(QStringLiteral("helpLinks"));
    connect(links, &QLabel::linkActivated, this, &DiaryTab::helpPageRequested);
    row->addWidget(links);
    return line;
}

QWidget* DiaryTab::buildEntryLine()
{
    auto* line = new QWidget(this);
    auto* grid = new QGridLayout(line);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    int column = 0;
    const auto add = [&](QWidget* field, const QString& text = QString(), int stretch = 0) {
        if (!text.isEmpty())
            grid->addWidget(caption(text, line), 0, column);
        grid->addWidget(field, 1, column);
        grid->setColumnStretch(column, stretch);
        ++column;
    };

    m_time = new QTimeEdit(QTime(0, 0), line);
    m_time->setObjectName(QStringLiteral("entryTime"));
    m_time->setDisplayFormat(TimeFormat);
    m_time->setToolTip(
        QStringLiteral("Двойной клик чтобы установить/сбросить время добавления (если не установлено "
                       "добавляет текущим временем)"));
    for (QObject* part : m_time->children())
        part->installEventFilter(this);
    add(m_time, QStringLiteral("Время"));

    m_productField = new QLineEdit(line);
    m_productField->setObjectName(QStringLiteral("productField"));
    m_productField->setToolTip(
        QStringLiteral("Ввести часть названия и выбрать из списка (обратить внимание на способ "
                       "приготовления, некоторые продукты указаны в сыром виде)"));
    m_productField->installEventFilter(this);
    connect(m_productField, &QLineEdit::textChanged, this, &DiaryTab::search);
    add(m_productField, QStringLiteral("Продукт"), 1);

    auto* clear = new QToolButton(line);
    clear->setObjectName(QStringLiteral("clearProduct"));
    clear->setText(QStringLiteral("×"));
    clear->setToolTip(QStringLiteral("Очистить (Ctrl+Q)"));
    connect(clear, &QToolButton::clicked, this, &DiaryTab::clearProduct);
    add(clear);

    m_grams = new QComboBox(line);
    m_grams->setObjectName(QStringLiteral("gramsField"));
    m_grams->setEditable(true);
    m_grams->setInsertPolicy(QComboBox::NoInsert);
    m_grams->addItems(QuantityPopup::gramItems());
    m_grams->setEditText(QStringLiteral("100"));
    m_grams->setEnabled(false);
    m_grams->setToolTip(QStringLiteral("Количество в граммах (введите любое значение, запятая разделитель)"));
    m_grams->setMinimumWidth(80);
    KeyFilterBinder::attach(m_grams, KeyFilterKind::Decimal);
    m_grams->installEventFilter(this);
    connect(m_grams, &QComboBox::editTextChanged, this, &DiaryTab::gramsChanged);
    add(m_grams, QStringLiteral("Кол-во"));

    m_eat = new QPushButton(QStringLiteral("Съесть"), line);
    m_eat->setObjectName(QStringLiteral("eatButton"));
    m_eat->setEnabled(false);
    connect(m_eat, &QPushButton::clicked, this, &DiaryTab::eat);
    add(m_eat);

    m_portions = new PortionPicker(m_session, PortionPicker::Owner::Diary, line);
    m_portions->portionList()->setEnabled(false);
    m_portions->countBox()->setEnabled(false);
    m_portions->portionList()->installEventFilter(this);
    m_portions->countBox()->installEventFilter(this);
    connect(m_portions, &PortionPicker::gramsChosen, this,
        [this](const QString& grams) { m_grams->setEditText(grams); });
    add(m_portions, QStringLiteral("Порция"));

    m_proteins
        = NewNumberField(QStringLiteral("proteinsField"), line, KeyFilterKind::Decimal, QStringLiteral("0"));
    m_fats = NewNumberField(QStringLiteral("fatsField"), line, KeyFilterKind::Decimal, QStringLiteral("0"));
    m_carbs = NewNumberField(QStringLiteral("carbsField"), line, KeyFilterKind::Decimal, QStringLiteral("0"));
    m_kcal = NewNumberField(QStringLiteral("kcalField"), line, KeyFilterKind::Decimal, QStringLiteral("0"));
    m_kcal->setReadOnly(true);
    m_breadUnits = NewNumberField(
        QStringLiteral("breadUnitsField"), line, KeyFilterKind::Decimal, QStringLiteral("0"));
    add(m_proteins, QStringLiteral("Б"));
    add(m_fats, QStringLiteral("Ж"));
    add(m_carbs, QStringLiteral("У"));
    add(m_kcal, QStringLiteral("ККал"));
    m_breadUnitsCaption = caption(QStringLiteral("ХЕ"), line);
    grid->addWidget(m_breadUnitsCaption, 0, column);
    grid->addWidget(m_breadUnits, 1, column);
    return line;
}

QWidget* DiaryTab::buildGridArea()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    auto* water = new QVBoxLayout;
    auto* waterButton = new QPushButton(QStringLiteral("H20"), area);
    waterButton->setObjectName(QStringLiteral("waterButton"));
    waterButton->setMaximumWidth(44);
    waterButton->setToolTip(
        QStringLiteral("Потребность организма в чистой воде (60% от общего количества жидкости)"));
    connect(waterButton, &QPushButton::clicked, this, &DiaryTab::drinkWater);
    m_waterGauge = new GaugeBar(area, Qt::Vertical);
    m_waterGauge->setObjectName(QStringLiteral("waterGauge"));
    m_waterGauge->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: rgb(23, 176, 208); }"));
    connect(m_waterGauge, &GaugeBar::clicked, this, &DiaryTab::drinkWater);
    water->addWidget(waterButton);
    water->addWidget(m_waterGauge, 1, Qt::AlignHCenter);
    row->addLayout(water);

    m_grid = new QTableView(area);
    m_grid->setObjectName(QStringLiteral("diaryGrid"));
    m_grid->setModel(&m_session.DiaryGrid);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PrepareGridView(m_grid);
    m_grid->setItemDelegate(new DiaryGridDelegate(m_session.DiaryGrid, m_session.settings, m_grid));
    m_grid->horizontalHeader()->setSectionResizeMode(DiaryColumn::Name, QHeaderView::Stretch);
    const QVector<int> widths = { 50, 0, 54, 54, 54, 66, 54, 40, 40, 40, 0, 160 };
    for (int column = 0; column < widths.size(); ++column) {
        if (widths.at(column) > 0)
            m_grid->setColumnWidth(column, widths.at(column));
    }
    auto* icons = new DeleteIconColumn(m_grid, m_session.DiaryGrid, DiaryColumn::Meal, DiaryColumn::Time);
    connect(icons, &DeleteIconColumn::deleteClicked, this, &DiaryTab::deleteWithIcon);
    icons->setRowBackground([this](int row) {
        return DiaryGridDelegate::rowBackground(m_session.DiaryGrid, row, m_grid->palette());
    });
    m_grid->viewport()->installEventFilter(this);
    row->addWidget(m_grid, 1);

    m_lookup = new LookupPanel(m_grid);
    connect(m_lookup, &LookupPanel::nameChosen, this, [this](const QString& name) {
        m_productField->setText(name);
        m_grams->setFocus();
    });
    connect(m_lookup, &LookupPanel::leaveRequested, this, [this] {
        m_productField->setFocus();
        hideLookup();
    });
    return area;
}

QWidget* DiaryTab::buildGauges()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);

    m_subtotals = new QCheckBox(QStringLiteral("Показывать промежуточные итоги"), panel);
    m_subtotals->setObjectName(QStringLiteral("subtotalsCheck"));
    connect(m_subtotals, &QCheckBox::toggled, this, [this](bool on) {
        m_session.settings.showSubtotals = on;
        recompute();
    });
    m_mealGap = new QComboBox(panel);
    m_mealGap->setObjectName(QStringLiteral("mealGapField"));
    m_mealGap->setEditable(true);
    m_mealGap->setInsertPolicy(QComboBox::NoInsert);
    m_mealGap->addItems({ "60", "45", "30", "15", "5", "1" });
    m_mealGap->setToolTip(QStringLiteral("в минутах"));
    KeyFilterBinder::attach(m_mealGap, KeyFilterKind::Whole);
    connect(m_mealGap, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_session.settings.mealGap = text;
        recompute();
    });
    auto* balance = new QPushButton(QStringLiteral("БЖУ"), panel);
    balance->setObjectName(QStringLiteral("balanceButton"));
    balance->setToolTip(QStringLiteral("Сбалансированность питания (установить свою норму БЖУ)"));
    connect(balance, &QPushButton::clicked, &m_session, &Session::ownNormDialogRequested);
    auto* print = new QPushButton(QStringLiteral("Печать"), panel);
    print->setObjectName(QStringLiteral("printDiaryButton"));
    connect(print, &QPushButton::clicked, this,
        [this] { PrintGridOnDefaultPrinter(m_session.DiaryGrid, *m_grid, m_session.prompts()); });
    m_breadUnitLabel = new QLabel(panel);
    m_breadUnitLabel->setObjectName(QStringLiteral("breadUnitLabel"));

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(m_subtotals);
    settingsRow->addSpacing(12);
    settingsRow->addWidget(caption(QStringLiteral("Новый прием при разнице (мин)"), panel));
    settingsRow->addWidget(m_mealGap);
    settingsRow->addStretch(1);
    settingsRow->addWidget(m_breadUnitLabel);
    settingsRow->addWidget(balance);
    settingsRow->addWidget(print);
    grid->addLayout(settingsRow, 0, 0, 1, 4);

    const auto nutrient = [&](int column, const QString& text, const QString& name, GaugeBar*& gauge,
                              QLabel*& value, QLabel*& excess) {
        grid->addWidget(caption(text, panel), 1, column);
        value = new QLabel(panel);
        value->setObjectName(name + QStringLiteral("Value"));
        grid->addWidget(value, 2, column);
        gauge = new GaugeBar(panel);
        gauge->setObjectName(name + QStringLiteral("Gauge"));
        grid->addWidget(gauge, 3, column);
        excess = excessLabel(
            name + QStringLiteral("Excess"), QStringLiteral("Превышение установленной нормы"), panel);
        excess->hide();
        grid->addWidget(excess, 4, column);
    };
    nutrient(0, QStringLiteral("Белки"), QStringLiteral("proteins"), m_proteinsGauge, m_proteinsValue,
        m_proteinsExcess);
    nutrient(1, QStringLiteral("Жиры"), QStringLiteral("fats"), m_fatsGauge, m_fatsValue, m_fatsExcess);
    nutrient(
        2, QStringLiteral("Углеводы"), QStringLiteral("carbs"), m_carbsGauge, m_carbsValue, m_carbsExcess);

    m_kcalLabel = new QLabel(QStringLiteral("0 ккал"), panel);
    m_kcalLabel->setObjectName(QStringLiteral("kcalLabel"));
    m_kcalLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grid->addWidget(m_kcalLabel, 2, 3);
    m_kcalGauge = new GaugeBar(panel);
    m_kcalGauge->setObjectName(QStringLiteral("kcalGauge"));
    grid->addWidget(m_kcalGauge, 3, 3);
    m_kcalExcess = excessLabel(QStringLiteral("kcalExcess"), QStringLiteral("Превышение лимита"), panel);
    grid->addWidget(m_kcalExcess, 4, 3);
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    return panel;
}

void DiaryTab::buildContextMenu()
{
    m_menu = new QMenu(this);
    const auto action
        = [&](const QString& text, const QString& name, const QKeySequence& keys, void (DiaryTab::*slot)()) {
              QAction* item = m_menu->addAction(text, this, slot);
              item->setObjectName(name);
              item->setShortcut(keys);
              item->setShortcutContext(Qt::WidgetShortcut);
              m_grid->addAction(item);
              return item;
          };
    m_copy = action(
        QStringLiteral("Копировать"), QStringLiteral("copyEntry"), QKeySequence::Copy, &DiaryTab::copyEntry);
    m_paste = action(
        QStringLiteral("Вставить"), QStringLiteral("pasteEntry"), QKeySequence::Paste, &DiaryTab::pasteEntry);
    m_cut = action(
        QStringLiteral("Вырезать"), QStringLiteral("cutEntry"), QKeySequence::Cut, &DiaryTab::cutEntry);
    m_delete = action(QStringLiteral("Удалить"), QStringLiteral("deleteEntry"), QKeySequence::Delete,
        &DiaryTab::deleteEntry);
    setEntryActionsEnabled(false);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
}

// ---- lookup and entry line

void DiaryTab::search(const QString& text)
{
    const LookupResult result = ProductLookup(text, m_session.Products, m_session.EatenProducts,
        m_session.settings.noSharedBase, m_session.RecentProducts);
    if (result.outcome == LookupResult::Unchanged)
        return;
    m_eat->setEnabled(false);
    m_grams->setEnabled(false);
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_kcal })
        field->clear();
    if (result.outcome == LookupResult::Chosen) {
        chooseProduct(result.table->rowCells(result.row));
        return;
    }
    m_lookup->showRows(result.rows);
    showLookup();
}

void DiaryTab::chooseProduct(const QStringList& cells)
{
    double values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const DecimalResult value = ParseDecimal(cells.value(i + 1));
        if (!value.ok) {
            m_session.prompts().message(value.error);
            return;
        }
        values[i] = value.value;
    }
    m_product = { cells.value(0), { values[0], values[1], values[2], values[3] }, cells.value(5) };
    {
        QSignalBlocker quiet(m_productField);
        m_productField->setText(m_product.name);
    }
    m_grams->setEnabled(true);
    m_portions->portionList()->setEnabled(true);
    m_portions->countBox()->setEnabled(true);
    gramsChanged();
    hideLookup();
    m_grams->setFocus();
    m_grams->lineEdit()->selectAll();
}

void DiaryTab::gramsChanged()
{
    const QuantityValues values
        = ValuesForQuantity(m_grams->currentText(), m_product, m_session.settings.breadUnitGrams);
    m_eat->setEnabled(values.ok && m_grams->isEnabled());
    m_proteins->setText(values.proteins);
    m_fats->setText(values.fats);
    m_carbs->setText(values.carbs);
    m_kcal->setText(values.kcal);
    m_breadUnits->setText(values.breadUnits);
}

void DiaryTab::eat()
{
    if (!m_eat->isEnabled())
        return;
    // The values may have been edited by hand; an entry never stores a text that is not a number.
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_breadUnits }) {
        const DecimalResult value = ParseDecimal(field->text());
        if (!field->text().isEmpty() && !value.ok) {
            m_session.prompts().message(value.error);
            field->setFocus();
            return;
        }
    }
    const QString now = m_session.clock().now().time().toString(TimeFormat);
    const QString picked = m_time->time().toString(TimeFormat);
    const EntryFields fields { m_product.name, m_grams->currentText(), m_proteins->text(), m_fats->text(),
        m_carbs->text(), m_kcal->text(), m_breadUnits->text(),
        picked == QLatin1String("00:00") ? now : picked };
    TextGrid& diary = m_session.DiaryGrid;
    if (!diary.cell(1, DiaryColumn::Time).isEmpty())
        diary.insertRowBefore(1);
    diary.setRowCells(1, NewEntryRow(fields, m_product));
    resetEntryLine();
    recompute();
    m_session.save();
    m_productField->setFocus();
}

void DiaryTab::resetEntryLine()
{
    m_productField->clear();
    hideLookup();
    m_eat->setEnabled(false);
    m_grams->setEnabled(false);
    m_portions->portionList()->setEnabled(false);
    m_portions->countBox()->setEnabled(false);
    for (QLineEdit* field : { m_proteins, m_fats, m_carbs, m_kcal, m_breadUnits })
        field->setText(QStringLiteral("0"));
    QSignalBlocker quietPortions(m_portions->portionList());
    QSignalBlocker quietCount(m_portions->countBox());
    m_portions->portionList()->setCurrentIndex(-1);
    m_portions->countBox()->setEditText(QStringLiteral("0"));
}

void DiaryTab::clearProduct()
{
    m_productField->setFocus();
    m_productField->clear();
}

void DiaryTab::toggleEntryTime()
{
    const QTime now = m_session.clock().now().time();
    if (m_time->time().toString(TimeFormat) == now.toString(TimeFormat))
        m_time->setTime(QTime(0, 0));
    else
        m_time->setTime(QTime(now.hour(), now.minute()));
}

void DiaryTab::showLookup()
{
    const QRect area = m_grid->rect();
    m_lookup->setGeometry(0, 0, area.width(), qMax(160, area.height() * 2 / 3));
    m_lookup->show();
    m_lookup->raise();
    qApp->installEventFilter(this);
}

void DiaryTab::hideLookup()
{
    m_lookup->hide();
    qApp->removeEventFilter(this);
}

void DiaryTab::lookupKey(int key)
{
    if (key == Qt::Key_Escape) {
        hideLookup();
    } else if (key == Qt::Key_Down || key == Qt::Key_Up) {
        m_lookup->moveSelection(key == Qt::Key_Down ? 1 : -1);
    } else {
        const QString name = m_lookup->selectedName();
        if (m_lookup->isVisible() && !name.isEmpty())
            m_productField->setText(name);
        m_productField->selectAll();
        hideLookup();
        m_grams->setFocus();
    }
}

// ---- the grid

int DiaryTab::currentGridRow() const
{
    return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() + 1 : 0;
}

void DiaryTab::setEntryActionsEnabled(bool enabled)
{
    for (QAction* item : { m_copy, m_paste, m_cut, m_delete })
        item->setEnabled(enabled);
}

void DiaryTab::gridPressed(const QModelIndex& index, Qt::MouseButton button, const QPoint& globalPos)
{
    EditPopup::closeOpen();
    hideLookup();
    TextGrid& diary = m_session.DiaryGrid;
    const int row = index.row() + 1;
    if (!index.isValid() || diary.cell(row, DiaryColumn::Time).isEmpty()) {
        setEntryActionsEnabled(false);
        return;
    }
    setEntryActionsEnabled(true);
    if (button == Qt::RightButton)
        m_grid->setCurrentIndex(index);
    const QString name = diary.cell(row, DiaryColumn::Name);
    const QDate day = m_session.currentDay();
    // The popups do not block: by the time one is confirmed the row must still be the one it was opened for.
    const auto stillThere = [this, row, name, day] {
        return m_session.currentDay() == day && row < m_session.DiaryGrid.rows()
            && m_session.DiaryGrid.cell(row, DiaryColumn::Name) == name;
    };
    switch (index.column()) {
    case DiaryColumn::Grams:
        QuantityPopup::open(this, globalPos, diary.cell(row, DiaryColumn::Grams),
            [this, row, stillThere](const QString& grams) {
                if (stillThere()
                    && ChangeQuantity(m_session.DiaryGrid, row, grams, m_session.Products,
                        m_session.settings.breadUnitGrams))
                    recompute();
                m_session.save();
            });
        break;
    case DiaryColumn::Time:
        TimePopup::open(this, globalPos, diary.cell(row, DiaryColumn::Time),
            [this, row, stillThere](const QString& time) {
                if (stillThere()) {
                    m_session.DiaryGrid.setCell(row, DiaryColumn::Time, time);
                    recompute();
                }
                m_session.save();
            });
        break;
    case DiaryColumn::Comment:
        CommentPopup::open(this, globalPos, diary.cell(row, DiaryColumn::Comment),
            [this, row, stillThere](const QString& text) {
                if (stillThere())
                    m_session.DiaryGrid.setCell(row, DiaryColumn::Comment, text);
                m_session.save();
            });
        break;
    default:
        break;
    }
}

void DiaryTab::deleteWithIcon(int row)
{
    const QString name = m_session.DiaryGrid.cell(row, DiaryColumn::Name);
    if (!m_session.prompts().askOkCancel(QStringLiteral("Удалить \"") + name + QStringLiteral("\"?")))
        return;
    GridDeleteRow(row, m_session.DiaryGrid);
    recompute();
    m_session.save();
}

void DiaryTab::copyEntry()
{
    const int row = currentGridRow();
    if (row > 0 && !m_session.DiaryGrid.cell(row, DiaryColumn::Time).isEmpty())
        QGuiApplication::clipboard()->setText(ClipboardLine(m_session.DiaryGrid, row));
}

void DiaryTab::pasteEntry()
{
    const QString text = QGuiApplication::clipboard()->text();
    const int row = currentGridRow();
    if (text.isEmpty() || row < 1)
        return;
    TextGrid& diary = m_session.DiaryGrid;
    const QString time = diary.cell(row, DiaryColumn::Time);
    diary.insertRowBefore(row);
    diary.setRowCells(row, PastedRow(text, time));
    recompute();
}

void DiaryTab::cutEntry()
{
    const int row = currentGridRow();
    if (row < 1 || m_session.DiaryGrid.cell(row, DiaryColumn::Time).isEmpty())
        return;
    copyEntry();
    GridDeleteRow(row, m_session.DiaryGrid);
    recompute();
}

void DiaryTab::deleteEntry()
{
    const int row = currentGridRow();
    if (row < 1 || m_session.DiaryGrid.cell(row, DiaryColumn::Time).isEmpty())
        return;
    const QString name = m_session.DiaryGrid.cell(row, DiaryColumn::Name);
    if (!m_session.prompts().askOkCancel(QStringLiteral("Удалить - ") + name + u'?'))
        return;
    GridDeleteRow(row, m_session.DiaryGrid);
    recompute();
}

// ---- totals, norms, water and settings

void DiaryTab::recompute()
{
    const ProfileSettings& settings = m_session.settings;
    DiaryTotalsInput input;
    input.showSubtotals = settings.showSubtotals;
    input.earliestFirst = settings.mealsEarliestFirst;
    input.breadUnitsOff = settings.breadUnitsOff;
    input.subtractBurned = settings.subtractBurned;
    input.mealGap = settings.mealGap;
    input.norms = m_session.norms.targets();
    input.burnedKcal = m_session.BurnedKcal;
    input.factors = EnergyFactors::forRounding(settings.roundEnergy);
    m_totals = peresch1(m_session.DiaryGrid, input);

    const auto show = [](const GaugeReading& reading, GaugeBar* gauge, QLabel* value, QLabel* excess) {
        gauge->showValue(reading.value, reading.suffix);
        value->setText(reading.label);
        excess->setText(reading.excess);
        excess->setVisible(!reading.excess.isEmpty());
    };
    show(m_totals.proteinsGauge, m_proteinsGauge, m_proteinsValue, m_proteinsExcess);
    show(m_totals.fatsGauge, m_fatsGauge, m_fatsValue, m_fatsExcess);
    show(m_totals.carbsGauge, m_carbsGauge, m_carbsValue, m_carbsExcess);
    m_kcalGauge->showValue(m_totals.kcalGauge.value, m_totals.kcalGauge.suffix);
    m_kcalLabel->setText(m_totals.kcalGauge.label);
    m_kcalExcess->setText(m_totals.kcalGauge.excess);
    m_breadUnitLabel->setText(m_totals.breadUnitLabel);
    if (m_totals.mealGap != settings.mealGap) {
        m_session.settings.mealGap = m_totals.mealGap;
        QSignalBlocker quiet(m_mealGap);
        m_mealGap->setEditText(m_totals.mealGap);
    }
}

void DiaryTab::showNorms()
{
    const Norms& norms = m_session.norms;
    m_kcalGauge->setLimit(
        norms.calorieGaugeMaximum, QStringLiteral("Лимит: %1").arg(norms.calorieGaugeMaximum));
    const auto limit = [](GaugeBar* gauge, double norm) {
        const int rounded = RoundHalfEvenToInt(norm);
        gauge->setLimit(rounded, QStringLiteral("Норма: %1").arg(rounded));
    };
    limit(m_proteinsGauge, norms.proteins);
    limit(m_fatsGauge, norms.fats);
    limit(m_carbsGauge, norms.carbs);
    showWater();
    recompute();
}

void DiaryTab::showWater()
{
    const int maximum = m_session.norms.waterGaugeMaximum;
    m_waterGauge->setLimit(maximum, WaterHint(m_session.WaterToday, maximum));
    m_waterGauge->showValue(m_session.WaterToday);
}

void DiaryTab::drinkWater()
{
    WaterDialog dialog(
        m_session.WaterToday, m_session.norms.waterGaugeMaximum, m_session.prompts(), window());
    dialog.exec();
    m_session.save();
    showWater();
}

void DiaryTab::applySettings()
{
    const ProfileSettings& settings = m_session.settings;
    m_grid->setColumnHidden(DiaryColumn::Comment, settings.commentColumnOff);
    m_grid->setColumnHidden(DiaryColumn::BreadUnits, settings.breadUnitsOff);
    m_breadUnits->setVisible(!settings.breadUnitsOff);
    m_breadUnitsCaption->setVisible(!settings.breadUnitsOff);
    m_grid->setColumnHidden(DiaryColumn::GI, settings.giOff);
    m_grid->setColumnHidden(DiaryColumn::GL, settings.giOff);
    {
        QSignalBlocker quietSubtotals(m_subtotals);
        QSignalBlocker quietGap(m_mealGap);
        m_subtotals->setChecked(settings.showSubtotals);
        m_mealGap->setEditText(settings.mealGap);
    }
    recompute();
}

void DiaryTab::dayLoaded()
{
    m_grams->setEditText(QStringLiteral("100"));
    m_weight->setText(m_session.TodayWeight);
    hideLookup();
    showWater();
}

void DiaryTab::weightEdited(const QString& text)
{
    if (!text.isEmpty())
        m_session.setWeight(text);
}

// ---- events

void DiaryTab::hideEvent(QHideEvent* event)
{
    EditPopup::closeOpen();
    hideLookup();
    m_session.save();
    QWidget::hideEvent(event);
}

void DiaryTab::mousePressEvent(QMouseEvent* event)
{
    hideLookup();
    QWidget::mousePressEvent(event);
}

void DiaryTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_lookup->isVisible())
        showLookup();
}

bool DiaryTab::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Wheel && m_lookup->isVisible() && !m_lookup->list()->hasFocus()) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta != 0)
            m_lookup->moveSelection(delta < 0 ? 1 : -1);
        return true;
    }
    if (type == QEvent::MouseButtonPress && watched == m_grid->viewport()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        gridPressed(
            m_grid->indexAt(mouse->position().toPoint()), mouse->button(), mouse->globalPosition().toPoint());
        return false;
    }
    if (watched == m_productField) {
        if (type == QEvent::MouseButtonPress) {
            if (m_productField->text().isEmpty())
                search(QString());
            else
                showLookup();
        } else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Return
                || key == Qt::Key_Enter) {
                lookupKey(key);
                return true;
            }
        }
        return false;
    }
    if (type == QEvent::KeyPress
        && (watched == m_grams || watched == m_portions->portionList()
            || watched == m_portions->countBox())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            eat();
            return true;
        }
    }
    if (type == QEvent::MouseButtonDblClick && watched->parent() == m_time) {
        toggleEntryTime();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
