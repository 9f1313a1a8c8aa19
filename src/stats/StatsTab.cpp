/*
 * Runs the statistics tab: a period box, the day table, the charts and the weekly trend text, all
 * drawn from the result of the session's PeriodStatistics. Editing the period or showing the tab
 * asks the session to recompute, and its computed signal runs showResult, which refills the table
 * and the charts. Rows passed between these methods are model rows plus 1, so row 1 is the newest
 * day and the rows after the result's dayRows are the averages. Deleting a day and writing a
 * comment change the day files directly, then reopen the open day or recompute so the table
 * follows. The period and the column widths live in the open profile's settings.
 */
#include "stats/StatsTab.h"

#include "core/Prompts.h"
#include "core/TextFile.h"
#include "document/Session.h"
#include "stats/Statistics.h"
#include "stats/StatsCharts.h"
#include "stats/StatsGridDelegate.h"
#include "stats/WeightTrend.h"
#include "widgets/CommentPopup.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/GridView.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"
#include "widgets/SpreadsheetExport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Days a period can hold: far more than any diary, little enough for any count.
constexpr NumberRange PeriodDays { 0, 100000 };
// Wider than any screen; a width read from a damaged file stops there.
constexpr int MaximumColumnWidth = 4000;

} // namespace

StatsTab::StatsTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_table(StatsColumn::Count)
{
    setObjectName(QStringLiteral("statsTab"));
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("statsHint"));
    m_periodCaption = new QLabel(this);
    m_period = NewNumberBox(QStringLiteral("statsPeriod"), this, PeriodDays,
        { "7", "14", "30", "45", "60", "120", "1000" }, QStringLiteral("30"), KeyFilterKind::Period);
    m_periodCaption->setBuddy(m_period);
    m_daysCaption = new QLabel(this);
    m_export = new QToolButton(this);
    m_export->setObjectName(QStringLiteral("exportStatsButton"));
    m_export->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(m_export, &QToolButton::clicked, this, &StatsTab::exportStatistics);

    auto* top = new QHBoxLayout;
    top->addWidget(m_hint);
    top->addStretch(1);
    top->addWidget(m_periodCaption);
    top->addWidget(m_period);
    top->addWidget(m_daysCaption);
    top->addSpacing(12);
    top->addWidget(m_export);

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("statsTable"));
    m_view->setModel(&m_table);
    PrepareGridView(m_view);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // Widening a column to its texts looks at the rows around the top, not at a thousand days.
    m_view->horizontalHeader()->setResizeContentsPrecision(60);
    m_delegate = new StatsGridDelegate(m_table, m_view);
    m_view->setItemDelegate(m_delegate);
    auto* icons = new DeleteIconColumn(m_view, m_table, StatsColumn::Delete);
    // Delete icons go only on day rows, never on the averages or the single empty row. Their cells
    // take the delegate's stripes so the icon column matches the rest of the row.
    icons->setIconRows([this](int row) { return isDayRow(row); });
    icons->setRowBackground([this](int row) { return m_delegate->rowBackground(row, m_view->palette()); });
    connect(icons, &DeleteIconColumn::deleteClicked, this, &StatsTab::askToDelete);
    m_view->viewport()->installEventFilter(this);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionPressed, this,
        [this] { m_fillAction->setEnabled(false); });
    connect(
        m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
            // Widths are the open profile's; without one they would pass to the next profile opened.
            if (!m_session.profile().isOpen())
                return;
            QVector<int>& widths = m_session.profile().settings.statsColumnWidths;
            if (column < widths.size())
                widths[column] = m_view->isColumnHidden(column) ? -1 : width;
        });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { showPie(current.row() + 1); });

    m_fillAction = new QAction(this);
    m_fillAction->setObjectName(QStringLiteral("fillFromStatsDayAction"));
    m_fillAction->setEnabled(false);
    connect(m_fillAction, &QAction::triggered, this, [this] {
        if (m_pressedDay.isValid())
            emit fillDayRequested(m_pressedDay);
    });
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QTableView::customContextMenuRequested, this, [this](const QPoint& position) {
        // The menu holds only the fill action, whose enabled state comes from the last press on
        // the table.
        QMenu menu(this);
        menu.addAction(m_fillAction);
        menu.exec(m_view->viewport()->mapToGlobal(position));
    });

    m_charts = new StatsCharts(this);
    connect(m_charts, &StatsCharts::pieClicked, this, &StatsTab::ownNormDialogRequested);
    m_chartsCaption = new QLabel(this);
    m_chartsCaption->setObjectName(QStringLiteral("statsChartsCaption"));
    m_chartsCaption->setAlignment(Qt::AlignCenter);
    m_trendText = new QLabel(this);
    m_trendText->setObjectName(QStringLiteral("weightTrendText"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_trendText);
    bottom->addWidget(m_chartsCaption, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_view, 3);
    layout->addWidget(m_charts, 2);
    layout->addLayout(bottom);

    connect(m_period, &QComboBox::currentTextChanged, this, &StatsTab::periodEdited);
    connect(&m_session.profile(), &Profile::opened, this, &StatsTab::profileOpened);
    connect(&m_session.statistics(), &PeriodStatistics::computed, this, &StatsTab::showResult);
    FollowLanguage(this, [this] { retranslate(); });
    // Built after a login: it takes in the profile and the period already there.
    if (m_session.profile().isOpen())
        profileOpened();
    // Draws whatever result the session already holds, before any recompute has run.
    showResult();
}

void StatsTab::retranslate()
{
    // Each header is looked up by its number in the language file's section, with the tr text
    // given alongside. The Delete column's header is left empty.
    const LanguageFile::Section text = m_session.language().section(QStringLiteral("tab0"));
    m_table.setHeaders({ text(4, tr("Дата")), text(5, tr("Вес")), text(6, tr("Белки")), text(14, tr("Б/кг")),
        text(7, tr("Жиры")), text(15, tr("Ж/кг")), text(8, tr("Углеводы")), text(16, tr("У/кг")),
        text(9, tr("ккал")), text(13, tr("Дефицит")), text(10, tr("Сжигатель")), text(11, tr("Вода")),
        text(12, tr("ХЕ")), QString(), tr("Комментарий") });
    m_hint->setText(text(0, tr("Выберите день чтобы просмотреть подробнее")));
    m_hint->setToolTip(tr("% показывает сколько калорий приходится на белки жиры или углеводы из набранных "
                          "калорий (важно для сбалансированности питания)"));
    m_periodCaption->setText(tr("Загружать последние:"));
    m_daysCaption->setText(tr("дней"));
    m_export->setToolTip(tr("Экспортировать статистику"));
    m_fillAction->setText(tr("Заполнить приемы пищи из выбранного дня"));
    m_chartsCaption->setText(tr("Чтобы посмотреть другой график кликните по нему"));
    // Taken from the last result, so a language change rewrites the text without recomputing.
    m_trendText->setText(WeightTrend::weeklyChangeText(m_session.statistics().result().weeklyTrendChange));
    m_charts->retranslate();
}

void StatsTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each showing recomputes, so days written while the tab was hidden appear in the table.
    recompute();
}

void StatsTab::profileOpened()
{
    const ProfileSettings& settings = m_session.profile().settings;
    // Setting the saved period must not run periodEdited, which would store it again and
    // recompute.
    const QSignalBlocker quiet(m_period);
    m_period->setEditText(settings.statsPeriod);
    // The widths the person left the columns at; -1 hides a column.
    const QSignalBlocker quietHeader(m_view->horizontalHeader());
    // The loop stops before the Delete column, so the Delete and Comment columns keep their own
    // widths.
    for (int column = 0; column < settings.statsColumnWidths.size() && column < StatsColumn::Delete;
         ++column) {
        const int width = settings.statsColumnWidths.at(column);
        m_view->setColumnHidden(column, width < 0);
        if (width >= 0)
            m_view->setColumnWidth(column, std::min(width, MaximumColumnWidth));
    }
}

void StatsTab::periodEdited(const QString& text)
{
    // Without an open profile the period is neither stored nor recomputed.
    if (!m_session.profile().isOpen())
        return;
    m_session.profile().settings.statsPeriod = text;
    recompute();
}

void StatsTab::recompute()
{
    m_session.statistics().recompute();
}

void StatsTab::showResult()
{
    const Statistics::Result& result = m_session.statistics().result();
    m_table.setDataRows(result.rows);
    m_charts->setPoints(result.points);
    // The pie is cleared first. showPie(1) then fills it only when row 1 is a day, so with no days
    // the pie stays empty.
    m_charts->setShares({});
    m_trendText->setText(WeightTrend::weeklyChangeText(result.weeklyTrendChange));
    widenToContents();
    // Model row 0 is table row 1, the newest day.
    m_view->selectRow(0);
    showPie(1);
}

void StatsTab::widenToContents()
{
    // A column narrower than its texts is widened, never narrowed: the widths stay the person's.
    for (int column = 0; column < StatsColumn::Delete; ++column) {
        if (m_view->isColumnHidden(column))
            continue;
        const int width = m_view->columnWidth(column);
        // Each resize also passes through sectionResized, so the final width is the one the
        // profile keeps. A column 80 wide whose texts need 120 becomes 120. If they need 50 it
        // stays 80, and if they need 5000 it stops at 4000.
        m_view->resizeColumnToContents(column);
        m_view->setColumnWidth(
            column, std::min(std::max(m_view->columnWidth(column), width), MaximumColumnWidth));
    }
}

bool StatsTab::isDayRow(int row) const
{
    // The table shows the last result: its day rows come before the averages.
    return row >= 1 && row <= m_session.statistics().result().dayRows;
}

QDate StatsTab::dateOfRow(int row) const
{
    // The Date column holds the day file's base name, so adding ".txt" lets the cache parse it. A
    // row that is not a day gives an invalid date, and callers then do nothing.
    return isDayRow(row) ? DayRecordCache::dateOfFileName(m_table.cell(row, StatsColumn::Date) + ".txt")
                         : QDate();
}

void StatsTab::showPie(int row)
{
    // The averages row keeps the pie of the day chosen before.
    if (!isDayRow(row))
        return;
    m_charts->setShares(Statistics::sharesOf(
        m_table.rowCells(row), EnergyFactors::forRounding(m_session.profile().settings.roundEnergy)));
}

bool StatsTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view->viewport() || event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = m_view->indexAt(mouse->position().toPoint());
    const int row = index.isValid() ? index.row() + 1 : 0;
    if (!index.isValid()) {
        // A press outside any cell leaves no day to fill from.
        m_fillAction->setEnabled(false);
        return false;
    }
    // The averages row takes no clicks.
    if (!isDayRow(row))
        return true;
    // Remembered for the context menu that may follow this press.
    m_pressedDay = dateOfRow(row);
    m_fillAction->setEnabled(m_pressedDay.isValid());
    // The press is consumed, so the row is selected by hand before the comment popup opens.
    if (mouse->button() == Qt::LeftButton && index.column() == StatsColumn::Comment) {
        m_view->selectRow(index.row());
        editComment(row, mouse->globalPosition().toPoint());
        return true;
    }
    return false;
}

void StatsTab::askToDelete(int row)
{
    const QDate date = dateOfRow(row);
    if (!date.isValid())
        return;
    const QString dateText = m_table.cell(row, StatsColumn::Date);
    if (!m_session.prompts().askOkCancel(tr("Удалить без возврата данные за ") + dateText + u'?'))
        return;
    const QString path = m_session.profile().dayFilePath(date);
    QFile file(path);
    // A file that is already gone is not an error. Only a failed removal is reported, and it stops
    // the steps after it.
    if (file.exists() && !file.remove()) {
        m_session.prompts().message(
            tr("Не удалось удалить файл \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    OpenDay& day = m_session.day();
    // The day shown is emptied too, so that no later save writes it back.
    if (day.isOpen() && day.date() == date)
        day.open(date);
    else
        recompute();
}

void StatsTab::editComment(int row, const QPoint& globalPosition)
{
    const QDate date = dateOfRow(row);
    if (!date.isValid())
        return;
    // Saved first, so the day file on disk holds what the diary shows before the popup opens.
    m_session.day().save();
    // The popup stays open while the table may be read again: it keeps the file it was opened for.
    EditPopup::open<CommentPopup>(globalPosition, this, m_table.cell(row, StatsColumn::Comment),
        [this, path = m_session.profile().dayFilePath(date)](
            const QString& text) { writeComment(path, text); });
}

void StatsTab::writeComment(const QString& path, const QString& text)
{
    OpenDay& day = m_session.day();
    // What the diary changed while the popup was open is kept.
    day.save();
    // A file deleted while the popup was open is not created again.
    if (!QFileInfo::exists(path))
        return;
    TextFile::LinesResult file = TextFile::readLines(path);
    QString error = file.error;
    if (file.ok) {
        // The comment is the first line of the day file. An empty file gets the comment as its
        // only line.
        if (file.lines.isEmpty())
            file.lines.append(text);
        else
            file.lines[0] = text;
        // A read error is already in error. A write error lands there too, and either one is
        // reported below.
        TextFile::writeLines(path, file.lines, &error);
    }
    if (!error.isEmpty()) {
        m_session.prompts().message(
            tr("Не удалось записать комментарий в \"%1\": %2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    if (day.isOpen()) {
        // The open day is read again so that its copy holds the new comment before it is saved
        // back.
        day.open(day.date());
        day.save();
    } else {
        recompute();
    }
}

void StatsTab::exportStatistics()
{
    // Exports the table as it stands now, with statistics.csv offered as the file name.
    SpreadsheetExport::save(
        m_session.prompts(), QStringLiteral("statistics.csv"), Statistics::exportLines(m_table));
}
