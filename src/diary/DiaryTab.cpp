/*
 * Builds the diary tab around the open day's DiaryGrid and keeps its totals, gauges, water and
 * weight in step with the session. Edits from the entry line, cell popups, context menu and delete
 * icons change the grid and then call recompute, which rebuilds m_totals from the grid, settings,
 * norms and burned kcal and passes them to the gauges. Several of these paths also save the day.
 * Session signals for a loaded day, changed norms, the burner, an opened profile and changed
 * options route to dayLoaded, showNorms, recompute, applySettings and followOptions.
 */
#include "diary/DiaryTab.h"

#include "core/DayGrids.h"
#include "core/GridOps.h"
#include "core/Prompts.h"
#include "diary/DiaryGauges.h"
#include "diary/DiaryGridDelegate.h"
#include "diary/EntryLine.h"
#include "diary/RationPanel.h"
#include "diary/WaterDialog.h"
#include "document/Session.h"
#include "printing/GridPrinting.h"
#include "widgets/CommentPopup.h"
#include "widgets/DayPicker.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/GaugeBar.h"
#include "widgets/GridColours.h"
#include "widgets/GridView.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"
#include "widgets/QuantityPopup.h"
#include "widgets/TimePopup.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

DiaryTab::DiaryTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("diaryTab"));
    // The grid area must be built first: EntryLine takes m_grid, and buildContextMenu adds its
    // actions to it.
    QWidget* gridArea = buildGridArea();
    m_entryLine = new EntryLine(m_session, m_grid, this);
    // An eaten product changes the grid, so the totals are rebuilt before the day is saved.
    connect(m_entryLine, &EntryLine::eaten, this, [this] {
        recompute();
        m_session.day().save();
    });
    m_gauges = new DiaryGauges(m_session, this);
    // Toggling subtotals or changing the meal gap only needs new totals; the gauges have already
    // stored the setting.
    connect(m_gauges, &DiaryGauges::layoutChanged, this, &DiaryTab::recompute);
    connect(m_gauges, &DiaryGauges::printRequested, this,
        [this] { PrintGridOnDefaultPrinter(m_session.day().DiaryGrid, *m_grid, m_session.prompts()); });
    m_ration = new RationPanel(m_session, this);
    connect(m_ration, &RationPanel::rationChanged, this, &DiaryTab::recompute);
    auto* layout = new QVBoxLayout(this);
    // buildTopLine runs after m_entryLine exists, since it connects the day picker's stepped
    // signal to it.
    layout->addWidget(buildTopLine());
    layout->addWidget(m_entryLine);
    layout->addWidget(m_entryLine->sourceLine());
    layout->addWidget(gridArea, 1);
    layout->addWidget(m_ration);
    layout->addWidget(m_gauges);
    // The menu's ration items bind to m_ration, so the menu is built after m_ration.
    buildContextMenu();

    connect(m_gauges, &DiaryGauges::ownNormDialogRequested, this, &DiaryTab::ownNormDialogRequested);
    const OpenDay& day = m_session.day();
    connect(&day, &OpenDay::dayLoaded, this, &DiaryTab::dayLoaded);
    connect(&day, &OpenDay::waterChanged, this, &DiaryTab::showWater);
    connect(&m_session.norms(), &NormsModel::changed, this, &DiaryTab::showNorms);
    connect(&m_session.burnerDay(), &BurnerDay::changed, this, &DiaryTab::recompute);
    connect(&m_session.profile(), &Profile::opened, this, &DiaryTab::applySettings);
    // A finished profile read triggers one recompute, covering the computations skipped while the
    // session was opening.
    connect(&m_session, &Session::profileRead, this, &DiaryTab::recompute);
    connect(&m_session.profile(), &Profile::optionsChanged, this, &DiaryTab::followOptions);
    // The next profile starts from an empty entry line.
    connect(&m_session.profile(), &Profile::closed, m_entryLine, &EntryLine::empty);
    // The field is rewritten only when its text differs from the profile's weight, so text that
    // already matches is left untouched.
    connect(&day, &OpenDay::weightChanged, this, [this] {
        if (m_weight->text() != m_session.profile().settings.weight)
            m_weight->setText(m_session.profile().settings.weight);
    });
    // applySettings ends in recompute, which returns at once while the session is still opening.
    applySettings();
    // Built after a login: it shows the day already open.
    showDay();
    FollowLanguage(this, [this] { retranslate(); });
}

void DiaryTab::retranslate()
{
    // Each header takes its text from the tab1 section of the language file by index, with a tr
    // text given beside it; one header stays empty.
    const LanguageFile::Section text = m_session.language().section(QStringLiteral("tab1"));
    m_session.day().DiaryGrid.setHeaders(
        { text(18, tr("Время")), text(9, tr("Название")), text(14, tr("Грамм")), text(10, tr("Белки")),
            text(11, tr("Жиры")), text(12, tr("Углеводы")), text(13, tr("Ккал")), text(17, tr("ГИ")),
            text(16, tr("ХЕ")), text(20, tr("ГН")), QString(), text(19, tr("Комментарий")) });
    m_weightCaption->setText(text(6, tr("Сегодня мой вес:")));
    m_weight->setToolTip(tr("Делайте измерение каждый день в одно и тоже время (к примеру с утра)"));
    // The two links name local pages, and activating one passes its file name to
    // helpPageRequested.
    m_helpLinks->setText(QStringLiteral("<a href=\"3.html\">%1</a> &nbsp; <a href=\"9.html\">%2</a>")
                             .arg(tr("Меры веса продуктов"), tr("Гликемический индекс")));
    m_waterButton->setText(tr("H20"));
    m_waterButton->setToolTip(tr("Потребность организма в чистой воде (60% от общего количества жидкости)"));
    m_copy->setText(tr("Копировать"));
    m_paste->setText(tr("Вставить"));
    m_cut->setText(tr("Вырезать"));
    m_delete->setText(tr("Удалить"));
    m_htmlReport->setText(tr("Копировать HTML"));
    m_forumReport->setText(tr("Копировать для форума"));
    m_clearDay->setText(tr("Очистить все"));
    // The gauge hints, the water hint and the total rows.
    showNorms();
}

void DiaryTab::clearProduct()
{
    m_entryLine->clearProduct();
}

bool DiaryTab::fillFromChosenDay(const QDate& day)
{
    return m_ration->fillFromChosenDay(day);
}

void DiaryTab::exportMeals()
{
    m_ration->exportMeals();
}

void DiaryTab::importMeals()
{
    m_ration->importMeals();
}

QWidget* DiaryTab::buildTopLine()
{
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    m_dayPicker = new DayPicker(m_session, line);
    connect(m_dayPicker, &DayPicker::stepped, m_entryLine, &EntryLine::hideLookup);
    row->addWidget(m_dayPicker);

    m_weightCaption = new QLabel(line);
    m_weightCaption->setObjectName(QStringLiteral("todayWeightCaption"));
    m_weight = NewNumberField(QStringLiteral("todayWeight"), line, Ranges::BodyWeight);
    connect(m_weight, &QLineEdit::textEdited, this, &DiaryTab::weightEdited);
    // Finishing an edit of the weight saves the day; weightEdited has already stored the text.
    connect(m_weight, &QLineEdit::editingFinished, &m_session.day(), &OpenDay::save);
    row->addSpacing(16);
    row->addWidget(m_weightCaption);
    row->addWidget(m_weight);
    row->addStretch(1);

    m_helpLinks = new QLabel(line);
    m_helpLinks->setObjectName(QStringLiteral("helpLinks"));
    connect(m_helpLinks, &QLabel::linkActivated, this, &DiaryTab::helpPageRequested);
    row->addWidget(m_helpLinks);
    return line;
}

QWidget* DiaryTab::buildGridArea()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    auto* water = new QVBoxLayout;
    m_waterButton = new QPushButton(area);
    m_waterButton->setObjectName(QStringLiteral("waterButton"));
    m_waterButton->setMaximumWidth(44);
    connect(m_waterButton, &QPushButton::clicked, this, &DiaryTab::drinkWater);
    m_waterGauge = new GaugeBar(area, Qt::Vertical);
    m_waterGauge->setObjectName(QStringLiteral("waterGauge"));
    m_waterGauge->setProperty("water", true);
    connect(m_waterGauge, &GaugeBar::clicked, this, &DiaryTab::drinkWater);
    water->addWidget(m_waterButton);
    water->addWidget(m_waterGauge, 1, Qt::AlignHCenter);
    row->addLayout(water);

    m_grid = new QTableView(area);
    m_grid->setObjectName(QStringLiteral("diaryGrid"));
    // The view shows the day's DiaryGrid directly. Cells are never edited in place; changes go
    // through the popups opened from gridPressed.
    m_grid->setModel(&m_session.day().DiaryGrid);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PrepareGridView(m_grid);
    // The delegate keeps references to the grid and the settings, so both must outlive the view.
    m_grid->setItemDelegate(
        new DiaryGridDelegate(m_session.day().DiaryGrid, m_session.profile().settings, m_grid));
    m_grid->horizontalHeader()->setSectionResizeMode(DiaryColumn::Name, QHeaderView::Stretch);
    // Widths are listed in column order; a zero leaves that column's width alone, as for the
    // stretched name column.
    const QVector<int> widths = { 50, 0, 54, 54, 54, 66, 54, 30, 40, 30, 0, 85 };
    for (int column = 0; column < widths.size(); ++column) {
        if (widths.at(column) > 0)
            m_grid->setColumnWidth(column, widths.at(column));
    }
    auto* icons
        = new DeleteIconColumn(m_grid, m_session.day().DiaryGrid, DiaryColumn::Meal, DiaryColumn::Time);
    connect(icons, &DeleteIconColumn::deleteClicked, this, &DiaryTab::deleteWithIcon);
    // The icon column asks for the delegate's own row background, so its cells share the grid's
    // meal shading and total colour.
    icons->setRowBackground([this](int row) {
        return DiaryGridDelegate::rowBackground(
            m_session.day().DiaryGrid, row, m_grid->palette(), *GridColours::of(m_grid));
    });
    // The viewport filter sees mouse presses before the view handles them.
    m_grid->viewport()->installEventFilter(this);
    row->addWidget(m_grid, 1);

    return area;
}

void DiaryTab::buildContextMenu()
{
    m_menu = new QMenu(this);
    // Each action sits both in the menu and on the grid with a widget shortcut, so the standard
    // copy, paste, cut and delete keys act only while the grid has focus.
    const auto action = [&](const QString& name, const QKeySequence& keys, void (DiaryTab::*slot)()) {
        QAction* item = m_menu->addAction(QString(), this, slot);
        item->setObjectName(name);
        item->setShortcut(keys);
        item->setShortcutContext(Qt::WidgetShortcut);
        m_grid->addAction(item);
        return item;
    };
    m_copy = action(QStringLiteral("copyEntry"), QKeySequence::Copy, &DiaryTab::copyEntry);
    m_paste = action(QStringLiteral("pasteEntry"), QKeySequence::Paste, &DiaryTab::pasteEntry);
    m_cut = action(QStringLiteral("cutEntry"), QKeySequence::Cut, &DiaryTab::cutEntry);
    m_delete = action(QStringLiteral("deleteEntry"), QKeySequence::Delete, &DiaryTab::deleteEntry);
    // The entry actions stay disabled until a press on an entry row enables them.
    setEntryActionsEnabled(false);
    m_menu->addSeparator();
    const auto rationItem = [this](const QString& name, void (RationPanel::*command)()) {
        QAction* item = m_menu->addAction(QString(), m_ration, command);
        item->setObjectName(name);
        return item;
    };
    m_htmlReport = rationItem(QStringLiteral("gridHtmlReport"), &RationPanel::copyHtmlReport);
    m_forumReport = rationItem(QStringLiteral("gridForumReport"), &RationPanel::copyForumReport);
    m_clearDay = rationItem(QStringLiteral("gridClearDay"), &RationPanel::clearDay);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
}

// ---- the grid

int DiaryTab::currentGridRow() const
{
    // Returns the grid row of the current index, or 0 when nothing is current; grid rows start at
    // 1, so 0 means no entry.
    return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() + 1 : 0;
}

void DiaryTab::setEntryActionsEnabled(bool enabled)
{
    for (QAction* item : { m_copy, m_paste, m_cut, m_delete })
        item->setEnabled(enabled);
}

// Closes any open popup and the lookup first. A press outside the rows or on a total row, whose
// time is empty, disables the entry actions and opens nothing. A right press makes the pressed
// cell current, so the menu's actions use it; a press on the grams, time or comment cell opens the
// matching popup at the press position.
void DiaryTab::gridPressed(const QModelIndex& index, Qt::MouseButton button, const QPoint& globalPos)
{
    EditPopup::closeOpen();
    m_entryLine->hideLookup();
    TextGrid& diary = m_session.day().DiaryGrid;
    const int row = index.row() + 1;
    if (!index.isValid() || diary.cell(row, DiaryColumn::Time).isEmpty()) {
        setEntryActionsEnabled(false);
        return;
    }
    setEntryActionsEnabled(true);
    if (button == Qt::RightButton)
        m_grid->setCurrentIndex(index);
    const QString name = diary.cell(row, DiaryColumn::Name);
    const QDate day = m_session.day().date();
    // The popups do not block: by the time one is confirmed the row must still be the one it was opened for.
    const auto stillThere = [this, row, name, day] {
        return m_session.day().date() == day && row < m_session.day().DiaryGrid.rows()
            && m_session.day().DiaryGrid.cell(row, DiaryColumn::Name) == name;
    };
    switch (index.column()) {
    case DiaryColumn::Grams:
        EditPopup::open<QuantityPopup>(globalPos, this, diary.cell(row, DiaryColumn::Grams),
            m_session.prompts(), [this, row, stillThere](const QString& grams) {
                // The totals are rebuilt only when ChangeQuantity reports a change; the save runs
                // either way.
                if (stillThere()
                    && ChangeQuantity(m_session.day().DiaryGrid, row, grams, m_session.bases().Products,
                        m_session.profile().settings.breadUnitGrams))
                    recompute();
                m_session.day().save();
            });
        break;
    case DiaryColumn::Time:
        EditPopup::open<TimePopup>(globalPos, this, diary.cell(row, DiaryColumn::Time),
            [this, row, stillThere](const QString& time) {
                if (stillThere()) {
                    // A new time can move the entry to another meal, so the totals are rebuilt.
                    m_session.day().DiaryGrid.setCell(row, DiaryColumn::Time, time);
                    recompute();
                }
                m_session.day().save();
            });
        break;
    case DiaryColumn::Comment:
        EditPopup::open<CommentPopup>(globalPos, this, diary.cell(row, DiaryColumn::Comment),
            [this, row, stillThere](const QString& text) {
                // A comment does not touch the totals, so it is only stored.
                if (stillThere())
                    m_session.day().DiaryGrid.setCell(row, DiaryColumn::Comment, text);
                m_session.day().save();
            });
        break;
    default:
        break;
    }
}

// row is the grid row given by DeleteIconColumn. Nothing changes unless the user confirms; then
// the row is deleted, the totals rebuilt and the day saved.
void DiaryTab::deleteWithIcon(int row)
{
    const QString name = m_session.day().DiaryGrid.cell(row, DiaryColumn::Name);
    if (!m_session.prompts().askOkCancel(tr("Удалить \"%1\"?").arg(name)))
        return;
    GridDeleteRow(row, m_session.day().DiaryGrid);
    recompute();
    m_session.day().save();
}

void DiaryTab::copyEntry()
{
    const int row = currentGridRow();
    // Only entry rows are copied; total rows have an empty time.
    if (row > 0 && !m_session.day().DiaryGrid.cell(row, DiaryColumn::Time).isEmpty())
        QGuiApplication::clipboard()->setText(ClipboardLine(m_session.day().DiaryGrid, row));
}

void DiaryTab::pasteEntry()
{
    const QString text = QGuiApplication::clipboard()->text();
    const int row = currentGridRow();
    // Needs a non-empty clipboard and a current row.
    if (text.isEmpty() || row < 1)
        return;
    TextGrid& diary = m_session.day().DiaryGrid;
    const QString time = diary.cell(row, DiaryColumn::Time);
    // The pasted line goes in above the current row and takes that row's time. On a total row the
    // time it takes is empty.
    diary.insertRowBefore(row);
    diary.setRowCells(row, PastedRow(text, time));
    recompute();
}

void DiaryTab::cutEntry()
{
    const int row = currentGridRow();
    if (row < 1 || m_session.day().DiaryGrid.cell(row, DiaryColumn::Time).isEmpty())
        return;
    // copyEntry runs before the delete, while currentGridRow still points at the row.
    copyEntry();
    GridDeleteRow(row, m_session.day().DiaryGrid);
    recompute();
}

void DiaryTab::deleteEntry()
{
    const int row = currentGridRow();
    if (row < 1 || m_session.day().DiaryGrid.cell(row, DiaryColumn::Time).isEmpty())
        return;
    const QString name = m_session.day().DiaryGrid.cell(row, DiaryColumn::Name);
    // Like the delete icon, the key asks first; unlike it, it does not save the day afterwards.
    if (!m_session.prompts().askOkCancel(tr("Удалить - %1?").arg(name)))
        return;
    GridDeleteRow(row, m_session.day().DiaryGrid);
    recompute();
}

// ---- totals, norms, water and settings

void DiaryTab::recompute()
{
    // A login reads the settings, the norms, the burner and the day, and each
    // asks for the totals: they are computed once, when all of it is read.
    if (m_session.isOpening())
        return;
    const ProfileSettings& settings = m_session.profile().settings;
    DiaryTotalsInput input;
    input.showSubtotals = settings.showSubtotals;
    input.earliestFirst = settings.mealsEarliestFirst;
    input.breadUnitsOff = settings.breadUnitsOff;
    input.subtractBurned = settings.subtractBurned;
    input.mealGap = settings.mealGap;
    input.norms = m_session.norms().values().targets();
    input.burnedKcal = m_session.burnerDay().kcal();
    input.factors = EnergyFactors::forRounding(settings.roundEnergy);
    // peresch1 builds the totals from the grid and the input. m_computedWith records this run's
    // layout options so followOptions can tell whether a rebuild is needed.
    m_totals = peresch1(m_session.day().DiaryGrid, input);
    m_computedWith = layoutOptions();
    m_gauges->showTotals(m_totals);
}

void DiaryTab::showNorms()
{
    m_gauges->showNorms();
    showWater();
    // Norms feed the gauge limits, the water limit and the totals' targets, so all three are
    // refreshed.
    recompute();
}

void DiaryTab::showWater()
{
    const int maximum = m_session.norms().values().waterGaugeMaximum;
    const int water = m_session.day().waterToday();
    // The limit and its hint are set before the value.
    m_waterGauge->setLimit(maximum, WaterHint(water, maximum));
    m_waterGauge->showValue(water);
}

void DiaryTab::drinkWater()
{
    int water = m_session.day().waterToday();
    WaterDialog dialog(water, m_session.norms().values().waterGaugeMaximum, m_session.prompts(), window());
    dialog.exec();
    // The value after exec is stored and saved whether or not the dialog was accepted.
    m_session.day().setWaterToday(water);
    m_session.day().save();
}

void DiaryTab::applySettings()
{
    // Columns first, then the entry line and the gauges, so recompute runs with every control
    // already showing the profile's options.
    showColumns();
    m_entryLine->applySettings();
    m_gauges->applySettings();
    recompute();
}

void DiaryTab::followOptions()
{
    showColumns();
    m_entryLine->applySettings();
    // Rounded energy factors wait for the next computation; the options that
    // change how the day is laid out or balanced rebuild it at once.
    if (layoutOptions() != m_computedWith)
        recompute();
    // The times of the entries are drawn from the options.
    m_grid->viewport()->update();
}

DiaryTab::LayoutOptions DiaryTab::layoutOptions() const
{
    const ProfileSettings& s = m_session.profile().settings;
    // The order here fixes the four slots of LayoutOptions. m_computedWith is compared with it
    // element by element, so the order must not change between calls.
    return { s.breadUnitsOff, s.mealsEarliestFirst, s.showEachEntryTime, s.subtractBurned };
}

void DiaryTab::showColumns()
{
    const ProfileSettings& settings = m_session.profile().settings;
    // A column that comes back comes back at its own width, or as wide as its header needs.
    const auto show = [this](int column, bool hidden, int width) {
        if (hidden == m_grid->isColumnHidden(column))
            return;
        m_grid->setColumnHidden(column, hidden);
        if (!hidden)
            m_grid->setColumnWidth(column, qMax(width, m_grid->horizontalHeader()->sectionSizeHint(column)));
    };
    show(DiaryColumn::Comment, settings.commentColumnOff, 85);
    show(DiaryColumn::BreadUnits, settings.breadUnitsOff, 40);
    show(DiaryColumn::GI, settings.giOff, 30);
    // GI and GL are both governed by giOff.
    show(DiaryColumn::GL, settings.giOff, 30);
}

void DiaryTab::dayLoaded()
{
    // A new day starts the entry line's grams afresh, shows its weight and water, then rebuilds
    // the totals.
    m_entryLine->resetGrams();
    showDay();
    recompute();
}

void DiaryTab::showDay()
{
    m_weight->setText(m_session.day().todayWeight());
    showWater();
}

void DiaryTab::weightEdited(const QString& text)
{
    // Empty text is not stored, so clearing the field leaves the stored weight as it was.
    if (!text.isEmpty())
        m_session.day().setWeight(text);
}

// ---- events

void DiaryTab::hideEvent(QHideEvent* event)
{
    // Leaving the tab closes any popup and the lookup and saves the day.
    EditPopup::closeOpen();
    m_entryLine->hideLookup();
    m_session.day().save();
    QWidget::hideEvent(event);
}

void DiaryTab::mousePressEvent(QMouseEvent* event)
{
    // A press anywhere on the tab outside its children hides the product lookup.
    m_entryLine->hideLookup();
    QWidget::mousePressEvent(event);
}

bool DiaryTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == m_grid->viewport()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        gridPressed(
            m_grid->indexAt(mouse->position().toPoint()), mouse->button(), mouse->globalPosition().toPoint());
        // Returning false lets the view handle the press as well, so selection and the current
        // index still change.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
