/*
 * Builds and runs the burner tab. Typing in the activity field runs ActivityLookup and, when a
 * name matches exactly, takes that activity's rate. The hours and minutes boxes and that rate fill
 * the kcal field through BurnerSummary. Burn appends a row to the open day's BurnerGrid, asks
 * BurnerDay to sum again and saves the day. BurnerDay's changed signal redraws the summary, a day
 * load resets the entry boxes, and clicks on the table open the comment popup, move a row back
 * into the entry or delete it.
 */
#include "activity/BurnerTab.h"

#include "activity/ActivityDialog.h"
#include "activity/ActivityLookup.h"
#include "activity/BurnerSummary.h"
#include "core/DayGrids.h"
#include "core/Fields.h"
#include "core/GridOps.h"
#include "core/Numbers.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "widgets/CommentPopup.h"
#include "widgets/DayPicker.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/GridView.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"
#include "widgets/LookupField.h"
#include "widgets/LookupPanel.h"
#include "widgets/NumberField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringListModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These are the values the entry returns to after each day load; kNoKcal in the kcal field also
// keeps Burn disabled.
const QString kDefaultHours = QStringLiteral("0");
const QString kDefaultMinutes = QStringLiteral("10");
const QString kNoKcal = QStringLiteral("0");

} // namespace

BurnerTab::BurnerTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("burnerTab"));
    buildLayout();
    // A reloaded base empties the list model, so the next lookup sees 0 items shown and rebuilds
    // the list from the new names instead of reusing the old full list.
    connect(&m_session.bases(), &Bases::activitiesLoaded, this, [this] { m_names->setStringList({}); });
    connect(&m_session.burnerDay(), &BurnerDay::changed, this, &BurnerTab::showBurned);
    // A day load resets only the hours, minutes and kcal boxes; the activity field keeps its text.
    connect(&m_session.day(), &OpenDay::dayLoaded, this, &BurnerTab::resetEntry);
    connect(&m_session.day(), &OpenDay::weightChanged, this, &BurnerTab::showWeight);
    // The next profile starts from an empty activity field.
    connect(&m_session.profile(), &Profile::closed, this, [this] {
        m_activity->clear();
        m_activity->hidePanel();
    });
    FollowLanguage(this, [this] { retranslate(); });
}

void BurnerTab::retranslate()
{
    // Each text(i, …) call pairs an index in the tab5 section with a tr() default; the comment
    // column header uses tr() alone.
    const LanguageFile::Section text = m_session.language().section(QStringLiteral("tab5"));
    m_session.day().BurnerGrid.setHeaders(
        { text(7, tr("Вид деятельности")), text(8, tr("Минут")), text(9, tr("ккал")), tr("Комментарий") });
    // The caption order follows the layout columns 0, 2, 3 and 4 that buildLayout gave m_captions.
    SetTexts(m_captions,
        { text(0, tr("Вид деятельности")), text(1, tr("Часов")), text(2, tr("Минут")), text(3, tr("ккал")) });
    m_activity->setToolTip(tr("Ввести часть слова и выбрать из списка"));
    m_clear->setToolTip(text(5, tr("Очистить")));
    m_burn->setText(text(4, tr("Сжечь!")));
    m_newActivity->setText(text(6, tr("Добавить новый вид деятельности")));
    // The summary in the new language; the day's figures stay as they are.
    showBurned();
}

void BurnerTab::buildLayout()
{
    m_names = new QStringListModel(this);
    m_activity = new LookupField(LookupField::Style::DropDown, m_names, this, this);
    m_activity->setObjectName(QStringLiteral("activityField"));
    m_activity->setMinimumWidth(300);
    m_activity->panel()->setObjectName(QStringLiteral("activityList"));
    KeyFilterBinder::attach(m_activity, KeyFilterKind::StoredText);
    connect(m_activity, &QLineEdit::textChanged, this, &BurnerTab::lookup);
    connect(m_activity, &LookupField::resultsWanted, this, &BurnerTab::lookup);

    m_clear = new QToolButton(this);
    m_clear->setObjectName(QStringLiteral("clearActivityButton"));
    m_clear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    connect(m_clear, &QToolButton::clicked, this, [this] {
        m_activity->clear();
        m_activity->setFocus();
    });

    // The current text of these boxes, not their index, is what recomputeKcal and burn read, and
    // resetEntry and takeBack write it back with setEditText.
    m_hours
        = NewNumberBox(QStringLiteral("hoursBox"), this, Ranges::Hours, NumberItems(0, 24), kDefaultHours);
    m_minutes = NewNumberBox(
        QStringLiteral("minutesBox"), this, Ranges::DayMinutes, NumberItems(0, 60, 5), kDefaultMinutes);
    m_kcal = NewNumberField(QStringLiteral("kcalField"), this, Ranges::Kcal, KeyFilterKind::Decimal, kNoKcal);
    m_burn = new QPushButton(this);
    m_burn->setObjectName(QStringLiteral("burnButton"));
    m_burn->setEnabled(false);
    // Burn is enabled whenever the kcal text differs from "0", so an empty field enables it too;
    // burn then refuses the empty text with its own message.
    connect(m_kcal, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_burn->setEnabled(text != kNoKcal); });
    connect(m_burn, &QPushButton::clicked, this, &BurnerTab::burn);
    // Any change of hours or minutes recalculates kcal with the last matched rate, which is still
    // 0 until some name has matched exactly.
    connect(m_hours, &QComboBox::currentTextChanged, this, &BurnerTab::recomputeKcal);
    connect(m_minutes, &QComboBox::currentTextChanged, this, &BurnerTab::recomputeKcal);

    m_newActivity = new QPushButton(this);
    m_newActivity->setObjectName(QStringLiteral("newActivityButton"));
    connect(m_newActivity, &QPushButton::clicked, this, &BurnerTab::openActivityDialog);

    auto* entry = new QGridLayout;
    for (int column : { 0, 2, 3, 4 }) {
        m_captions.append(new QLabel(this));
        entry->addWidget(m_captions.last(), 0, column);
    }
    entry->addWidget(m_activity, 1, 0);
    entry->addWidget(m_clear, 1, 1);
    entry->addWidget(m_hours, 1, 2);
    entry->addWidget(m_minutes, 1, 3);
    entry->addWidget(m_kcal, 1, 4);
    entry->addWidget(m_burn, 1, 5);
    entry->setColumnStretch(0, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(new DayPicker(m_session, this));
    top->addStretch(1);
    top->addWidget(m_newActivity);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("burnerTable"));
    m_table->setModel(&m_session.day().BurnerGrid);
    PrepareGridView(m_table);
    // Cells are never edited in place; the table changes only through burn, takeBack, delete and
    // the comment popup.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(BurnerColumn::Activity, QHeaderView::Stretch);
    m_table->setColumnWidth(BurnerColumn::Comment, 220);
    auto* icons = new DeleteIconColumn(m_table, m_session.day().BurnerGrid, BurnerColumn::Delete);
    connect(icons, &DeleteIconColumn::deleteClicked, this, &BurnerTab::askToDelete);
    // The viewport filter sees each mouse press before the view handles it; see eventFilter.
    m_table->viewport()->installEventFilter(this);
    // Grid rows are one above view rows, matching the loops over the grid that start at row 1.
    connect(m_table, &QTableView::doubleClicked, this,
        [this](const QModelIndex& index) { takeBack(index.row() + 1); });

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("burnerSummary"));
    m_weight = new QLabel(this);
    m_weight->setObjectName(QStringLiteral("burnerWeight"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(entry);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_summary);
    layout->addWidget(m_weight);
}

void BurnerTab::lookup()
{
    // The model's current row count is passed so that ActivityLookup can skip rebuilding a long
    // full list for an empty field.
    const ActivityLookupResult found = ActivityLookup(m_activity->text(), m_session.bases().Activities,
        m_session.profile().settings.burnerHistory, m_names->rowCount());
    if (found.list == ActivityLookupResult::List::Show)
        m_names->setStringList(found.items);
    // For Show and ShowUnchanged, the panel opens only if the model has rows; Keep leaves the
    // panel as it is.
    if (found.list != ActivityLookupResult::List::Keep) {
        if (m_names->rowCount() > 0)
            m_activity->showPanel();
        else
            m_activity->hidePanel();
    }
    if (!found.exactMatch)
        return;
    // Only an exact match changes m_rate. A rate of 0 is stored, but then the kcal field is not
    // recalculated.
    const DecimalResult rate = ParseDecimal(found.rate);
    if (!rate.ok) {
        m_session.prompts().message(rate.error);
        return;
    }
    m_rate = rate.value;
    if (m_rate != 0)
        recomputeKcal();
}

void BurnerTab::recomputeKcal()
{
    const BurnerSummary::Minutes minutes
        = BurnerSummary::EntryMinutes(m_hours->currentText(), m_minutes->currentText());
    if (!minutes.ok) {
        m_session.prompts().message(minutes.error);
        return;
    }
    // This uses the open day's weight at the time of the call; in this tab, a weight change alone
    // only updates the weight label, not the kcal field.
    m_kcal->setText(BurnerSummary::Kcal(minutes.value, m_rate, m_session.day().currentWeight()));
}

void BurnerTab::burn()
{
    Prompts& prompts = m_session.prompts();
    // The checks run in this order: minutes, kcal, activity name, the name's storage rule, then
    // parsing of kcal and the total minutes.
    if (m_minutes->currentText().isEmpty()) {
        prompts.message(tr("Заполните минуты."));
        m_minutes->setFocus();
        return;
    }
    const QString kcal = m_kcal->text();
    if (kcal.trimmed().isEmpty()) {
        prompts.message(tr("Заполните калории."));
        m_kcal->setFocus();
        return;
    }
    // A row without a name is not kept by the day file, and its kcal would vanish on the next load.
    const QString name = m_activity->text();
    if (name.trimmed().isEmpty()) {
        prompts.message(tr("Заполните вид деятельности."));
        m_activity->setFocus();
        return;
    }
    if (BreaksStoredLine(name)) {
        prompts.message(StoredLineRefusal());
        m_activity->setFocus();
        return;
    }
    // A kcal cell that does not parse would stop every later sum of the day.
    const DecimalResult number = ParseDecimal(kcal);
    const BurnerSummary::Minutes minutes
        = BurnerSummary::EntryMinutes(m_hours->currentText(), m_minutes->currentText());
    if (!number.ok || !minutes.ok) {
        prompts.message(number.ok ? minutes.error : number.error);
        return;
    }
    // The minutes cell stores the total from EntryMinutes, so 1 hour and 15 minutes becomes "75";
    // the kcal text is stored as typed, and the comment starts empty.
    m_session.day().BurnerGrid.appendLoadedRow({ name, QString::number(minutes.value), kcal, QString() });
    m_activity->clear();
    m_kcal->setText(kNoKcal);
    m_burn->setEnabled(false);
    // Hours and minutes keep their values for the next entry; recompute updates the totals and,
    // through changed, the summary, before the day is saved.
    m_session.burnerDay().recompute();
    m_activity->hidePanel();
    m_session.day().save();
}

void BurnerTab::showBurned()
{
    const BurnerDay& burned = m_session.burnerDay();
    m_summary->setText(BurnerSummary::BurnedText(burned.kcal(), burned.minutes()));
    showWeight();
}

void BurnerTab::showWeight()
{
    m_weight->setText(BurnerSummary::WeightText(m_session.day().currentWeight()));
}

void BurnerTab::resetEntry()
{
    {
        const QSignalBlocker quietHours(m_hours);
        const QSignalBlocker quietMinutes(m_minutes);
        // Signals are blocked so that setting the defaults does not run recomputeKcal with the old
        // rate; the kcal field is then reset to "0" directly.
        m_hours->setEditText(kDefaultHours);
        m_minutes->setEditText(kDefaultMinutes);
    }
    m_kcal->setText(kNoKcal);
}

void BurnerTab::tableClicked(const QPoint& position, const QPoint& globalPosition)
{
    const QModelIndex index = m_table->indexAt(position);
    const int row = index.row() + 1;
    TextGrid& burner = m_session.day().BurnerGrid;
    // A left click on the comment cell of a row that has an activity opens the comment editor; any
    // other click sums the day again.
    if (index.isValid() && index.column() == BurnerColumn::Comment
        && !burner.cell(row, BurnerColumn::Activity).isEmpty()) {
        EditPopup::open<CommentPopup>(globalPosition, this, burner.cell(row, BurnerColumn::Comment),
            [this, row, name = burner.cell(row, BurnerColumn::Activity)](const QString& text) {
                TextGrid& grid = m_session.day().BurnerGrid;
                // The day may have changed under the open popup.
                if (grid.cell(row, BurnerColumn::Activity) != name)
                    return;
                // The comment is saved to the day file at once; it does not change the sums, so
                // nothing is recomputed.
                grid.setCell(row, BurnerColumn::Comment, text);
                m_session.day().save();
            });
        return;
    }
    m_session.burnerDay().recompute();
}

// Moves a row back into the entry: the name and minutes fill the fields with hours set to 0, kcal
// is recalculated, and the row is removed without asking.
void BurnerTab::takeBack(int row)
{
    TextGrid& burner = m_session.day().BurnerGrid;
    const QString name = burner.cell(row, BurnerColumn::Activity);
    if (name.isEmpty())
        return;
    const QString minutes = burner.cell(row, BurnerColumn::Minutes);
    // setText runs lookup, which sets m_rate when the name matches an activity exactly; the
    // recomputeKcal call below depends on this order.
    m_activity->setText(name);
    {
        const QSignalBlocker quietHours(m_hours);
        const QSignalBlocker quietMinutes(m_minutes);
        // The minutes go back as the stored total, for example "75" with hours at "0", because the
        // cell holds minutes only.
        m_hours->setEditText(QStringLiteral("0"));
        m_minutes->setEditText(minutes);
    }
    recomputeKcal();
    GridDeleteRow(row, burner);
    m_session.burnerDay().recompute();
}

void BurnerTab::askToDelete(int row)
{
    const QString name = m_session.day().BurnerGrid.cell(row, BurnerColumn::Activity);
    // If the user cancels, the row and the day file stay as they are.
    if (!m_session.prompts().askOkCancel(tr("Удалить - %1?").arg(name)))
        return;
    GridDeleteRow(row, m_session.day().BurnerGrid);
    m_session.burnerDay().recompute();
    m_session.day().save();
}

void BurnerTab::openActivityDialog()
{
    // The dialog lives on the stack for the modal exec; each baseSaved it sends calls
    // Bases::loadburn.
    ActivityDialog dialog(m_session, this);
    connect(&dialog, &ActivityDialog::baseSaved, &m_session.bases(), &Bases::loadburn);
    dialog.exec();
}

bool BurnerTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == m_table->viewport()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_table->indexAt(mouse->position().toPoint());
        // The delete icon and the right click have their own column handler.
        if (mouse->button() == Qt::LeftButton && !(index.isValid() && index.column() == BurnerColumn::Delete))
            tableClicked(mouse->position().toPoint(), mouse->globalPosition().toPoint());
        // Returning false lets the view handle every press as usual, including selection.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
