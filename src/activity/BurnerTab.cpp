#include "activity/BurnerTab.h"

#include "activity/ActivityDialog.h"
#include "activity/ActivityLookup.h"
#include "activity/BurnerSummary.h"
#include "core/DayGrids.h"
#include "core/Fields.h"
#include "core/GridOps.h"
#include "core/Numbers.h"
#include "core/Prompts.h"
#include "core/Session.h"
#include "widgets/CommentPopup.h"
#include "widgets/DayPicker.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/GridView.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/NumberField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

const QString kDefaultHours = QStringLiteral("0");
const QString kDefaultMinutes = QStringLiteral("10");
const QString kNoKcal = QStringLiteral("0");
// Rows the drop-down list shows before it scrolls.
constexpr int kListRows = 12;

QComboBox* numberBox(const QString& objectName, int last, int step, const QString& text, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 0; i <= last; i += step)
        box->addItem(QString::number(i));
    box->setEditText(text);
    box->setMaximumWidth(70);
    KeyFilterBinder::attach(box, KeyFilterKind::Decimal);
    return box;
}

} // namespace

BurnerTab::BurnerTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("burnerTab"));
    buildLayout();
    connect(&m_session, &Session::basesLoadRequested, this, &BurnerTab::loadburn);
    connect(&m_session, &Session::burnerRecomputeRequested, this, &BurnerTab::recomputeBurner);
    connect(&m_session, &Session::dayLoaded, this, &BurnerTab::resetEntry);
    connect(&m_session, &Session::weightChanged, this, &BurnerTab::showWeight);
    loadburn();
}

void BurnerTab::buildLayout()
{
    m_activity = new QLineEdit(this);
    m_activity->setObjectName(QStringLiteral("activityField"));
    m_activity->setToolTip(QStringLiteral("Ввести часть слова и выбрать из списка"));
    m_activity->setMinimumWidth(300);
    KeyFilterBinder::attach(m_activity, KeyFilterKind::StoredText);
    m_activity->installEventFilter(this);
    connect(m_activity, &QLineEdit::textChanged, this, &BurnerTab::lookup);

    // The drop-down list floats under the activity field, over the table.
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("activityList"));
    m_list->hide();
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { takeSelectedName(item->text()); });
    connect(m_list, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { takeSelectedName(item->text()); });

    auto* clear = new QToolButton(this);
    clear->setObjectName(QStringLiteral("clearActivityButton"));
    clear->setToolTip(QStringLiteral("Очистить"));
    clear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    connect(clear, &QToolButton::clicked, this, [this] {
        m_activity->clear();
        m_activity->setFocus();
    });

    m_hours = numberBox(QStringLiteral("hoursBox"), 24, 1, kDefaultHours, this);
    m_minutes = numberBox(QStringLiteral("minutesBox"), 60, 5, kDefaultMinutes, this);
    m_kcal = NewNumberField(QStringLiteral("kcalField"), this, KeyFilterKind::Decimal, kNoKcal);
    m_burn = new QPushButton(QStringLiteral("Сжечь!"), this);
    m_burn->setObjectName(QStringLiteral("burnButton"));
    m_burn->setEnabled(false);
    connect(m_kcal, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_burn->setEnabled(text != kNoKcal); });
    connect(m_burn, &QPushButton::clicked, this, &BurnerTab::burn);
    connect(m_hours, &QComboBox::currentTextChanged, this, &BurnerTab::recomputeKcal);
    connect(m_minutes, &QComboBox::currentTextChanged, this, &BurnerTab::recomputeKcal);

    auto* newActivity = new QPushButton(QStringLiteral("Добавить новый вид деятельности"), this);
    newActivity->setObjectName(QStringLiteral("newActivityButton"));
    connect(newActivity, &QPushButton::clicked, this, &BurnerTab::openActivityDialog);

    auto* entry = new QGridLayout;
    entry->addWidget(new QLabel(QStringLiteral("Вид деятельности"), this), 0, 0);
    entry->addWidget(m_activity, 1, 0);
    entry->addWidget(clear, 1, 1);
    entry->addWidget(new QLabel(QStringLiteral("Часов"), this), 0, 2);
    entry->addWidget(m_hours, 1, 2);
    entry->addWidget(new QLabel(QStringLiteral("Минут"), this), 0, 3);
    entry->addWidget(m_minutes, 1, 3);
    entry->addWidget(new QLabel(QStringLiteral("ккал"), this), 0, 4);
    entry->addWidget(m_kcal, 1, 4);
    entry->addWidget(m_burn, 1, 5);
    entry->setColumnStretch(0, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(new DayPicker(m_session, this));
    top->addStretch(1);
    top->addWidget(newActivity);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("burnerTable"));
    m_table->setModel(&m_session.BurnerGrid);
    PrepareGridView(m_table);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(BurnerColumn::Activity, QHeaderView::Stretch);
    m_table->setColumnWidth(BurnerColumn::Comment, 220);
    auto* icons = new DeleteIconColumn(m_table, m_session.BurnerGrid, BurnerColumn::Delete);
    connect(icons, &DeleteIconColumn::deleteClicked, this, &BurnerTab::askToDelete);
    m_table->viewport()->installEventFilter(this);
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

void BurnerTab::loadburn()
{
    const QString error = m_session.Activities.loadburn(m_session.programFolder(), m_session.userDataRoot());
    if (!error.isEmpty())
        m_session.prompts().message(error);
    m_list->clear();
}

void BurnerTab::lookup()
{
    const ActivityLookupResult found = ActivityLookup(
        m_activity->text(), m_session.Activities, m_session.settings.burnerHistory, m_list->count());
    if (found.list == ActivityLookupResult::List::Show) {
        m_list->clear();
        m_list->addItems(found.items);
    }
    if (found.list != ActivityLookupResult::List::Keep) {
        if (m_list->count() > 0) {
            const QRect field = m_activity->geometry();
            const int rows = qMin(m_list->count(), kListRows);
            m_list->setGeometry(field.left(), field.bottom() + 1, field.width(),
                rows * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth());
            m_list->show();
            m_list->raise();
            m_list->setCurrentRow(0);
        } else {
            m_list->hide();
        }
    }
    if (!found.exactMatch)
        return;
    const DecimalResult rate = ParseDecimal(found.rate);
    if (!rate.ok) {
        m_session.prompts().message(rate.error);
        return;
    }
    m_rate = rate.value;
    if (m_rate != 0)
        recomputeKcal();
}

void BurnerTab::takeSelectedName(const QString& name)
{
    m_activity->setText(name);
    m_activity->selectAll();
    hideList();
}

void BurnerTab::moveSelection(int step)
{
    if (m_list->count() == 0)
        return;
    m_list->setCurrentRow(qBound(0, m_list->currentRow() + step, m_list->count() - 1));
}

void BurnerTab::hideList()
{
    m_list->hide();
}

void BurnerTab::recomputeKcal()
{
    const BurnerSummary::Minutes minutes
        = BurnerSummary::EntryMinutes(m_hours->currentText(), m_minutes->currentText());
    if (!minutes.ok) {
        m_session.prompts().message(minutes.error);
        return;
    }
    m_kcal->setText(BurnerSummary::Kcal(minutes.value, m_rate, m_session.currentWeight()));
}

void BurnerTab::burn()
{
    Prompts& prompts = m_session.prompts();
    if (m_minutes->currentText().isEmpty()) {
        prompts.message(QStringLiteral("Заполните минуты."));
        m_minutes->setFocus();
        return;
    }
    const QString kcal = m_kcal->text();
    if (kcal.trimmed().isEmpty()) {
        prompts.message(QStringLiteral("Заполните калории."));
        m_kcal->setFocus();
        return;
    }
    // A row without a name is not kept by the day file, and its kcal would vanish on the next load.
    const QString name = m_activity->text();
    if (name.trimmed().isEmpty()) {
        prompts.message(QStringLiteral("Заполните вид деятельности."));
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
    m_session.BurnerGrid.appendLoadedRow({ name, QString::number(minutes.value), kcal, QString() });
    m_activity->clear();
    m_kcal->setText(kNoKcal);
    m_burn->setEnabled(false);
    recomputeBurner();
    hideList();
    m_session.save();
}

void BurnerTab::recomputeBurner()
{
    const BurnerSummary::Totals totals = BurnerSummary::Sum(m_session.BurnerGrid);
    if (!totals.ok) {
        m_session.prompts().message(totals.error);
        return;
    }
    m_session.BurnedKcal = totals.kcal;
    m_summary->setText(BurnerSummary::BurnedText(totals.kcal, totals.minutes));
    showWeight();
    emit m_session.burnedChanged();
}

void BurnerTab::showWeight()
{
    m_weight->setText(BurnerSummary::WeightText(m_session.currentWeight()));
}

void BurnerTab::resetEntry()
{
    {
        const QSignalBlocker quietHours(m_hours);
        const QSignalBlocker quietMinutes(m_minutes);
        m_hours->setEditText(kDefaultHours);
        m_minutes->setEditText(kDefaultMinutes);
    }
    m_kcal->setText(kNoKcal);
}

void BurnerTab::tableClicked(const QPoint& position, const QPoint& globalPosition)
{
    const QModelIndex index = m_table->indexAt(position);
    const int row = index.row() + 1;
    TextGrid& burner = m_session.BurnerGrid;
    if (index.isValid() && index.column() == BurnerColumn::Comment
        && !burner.cell(row, BurnerColumn::Activity).isEmpty()) {
        CommentPopup::open(this, globalPosition, burner.cell(row, BurnerColumn::Comment),
            [this, row, name = burner.cell(row, BurnerColumn::Activity)](const QString& text) {
                TextGrid& grid = m_session.BurnerGrid;
                // The day may have changed under the open popup.
                if (grid.cell(row, BurnerColumn::Activity) != name)
                    return;
                grid.setCell(row, BurnerColumn::Comment, text);
                m_session.save();
            });
        return;
    }
    recomputeBurner();
}

void BurnerTab::takeBack(int row)
{
    TextGrid& burner = m_session.BurnerGrid;
    const QString name = burner.cell(row, BurnerColumn::Activity);
    if (name.isEmpty())
        return;
    const QString minutes = burner.cell(row, BurnerColumn::Minutes);
    m_activity->setText(name);
    {
        const QSignalBlocker quietHours(m_hours);
        const QSignalBlocker quietMinutes(m_minutes);
        m_hours->setEditText(QStringLiteral("0"));
        m_minutes->setEditText(minutes);
    }
    recomputeKcal();
    GridDeleteRow(row, burner);
    recomputeBurner();
}

void BurnerTab::askToDelete(int row)
{
    const QString name = m_session.BurnerGrid.cell(row, BurnerColumn::Activity);
    if (!m_session.prompts().askOkCancel(QStringLiteral("Удалить - ") + name + u'?'))
        return;
    GridDeleteRow(row, m_session.BurnerGrid);
    recomputeBurner();
    m_session.save();
}

void BurnerTab::openActivityDialog()
{
    ActivityDialog dialog(m_session, this);
    connect(&dialog, &ActivityDialog::baseSaved, this, &BurnerTab::loadburn);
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
        return false;
    }
    if (watched == m_activity && event->type() == QEvent::FocusIn && m_activity->text().isEmpty()) {
        lookup();
        return false;
    }
    // Like any drop-down list, it closes when the field loses the keyboard to anything but the list.
    if (watched == m_activity && event->type() == QEvent::FocusOut && !m_list->hasFocus()) {
        hideList();
        return false;
    }
    if (watched == m_activity && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            hideList();
            return true;
        case Qt::Key_Down:
            moveSelection(1);
            return true;
        case Qt::Key_Up:
            moveSelection(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_list->isVisible() && m_list->currentItem())
                takeSelectedName(m_list->currentItem()->text());
            return true;
        default:
            return false;
        }
    }
    if ((watched == m_activity || watched == m_list->viewport()) && event->type() == QEvent::Wheel
        && m_list->isVisible() && m_list->currentItem()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y();
        if (delta < 0)
            moveSelection(1);
        else if (delta == 120 && wheel->modifiers() == Qt::NoModifier && wheel->buttons() == Qt::NoButton)
            moveSelection(-1);
        return watched == m_list->viewport();
    }
    return QWidget::eventFilter(watched, event);
}
