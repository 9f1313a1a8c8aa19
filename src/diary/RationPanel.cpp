/*
 * Buttons and menu items on the ration panel share their slots. The report buttons and their menu
 * twins both go through report(), which builds DayReport text from the DiaryGrid, the profile's
 * columns and the service's base URL. Fill, clear and import change the DiaryGrid and emit
 * rationChanged. Fill and import then save the day, while clear leaves that to the next save. The
 * fill item's text and enabled state follow LastFilledDay and each day load. Publishing writes the
 * page to disk, uploads it through a VendorCall and keeps the WWW button disabled until that call
 * is destroyed.
 */
#include "diary/RationPanel.h"

#include "core/GridOps.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "diary/MealsFile.h"
#include "diary/RationFill.h"
#include "document/Session.h"
#include "online/DayPageUpload.h"
#include "online/VendorCall.h"
#include "online/VendorService.h"
#include "widgets/DesktopOpener.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NamedButton.h"
#include "widgets/SpreadsheetExport.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

namespace {

// Items start without text; retranslate sets every label, so they follow the current language.
QAction* newItem(QMenu* menu, const QString& name)
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(name);
    return item;
}

} // namespace

RationPanel::RationPanel(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    m_menuButton = NewNamedButton(QStringLiteral("rationMenuButton"), this);
    m_forumButton = NewNamedButton(QStringLiteral("forumReportButton"), this);
    m_htmlButton = NewNamedButton(QStringLiteral("htmlReportButton"), this);
    m_publishButton = NewNamedButton(QStringLiteral("publishDayButton"), this);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("rationMenu"));
    m_forumItem = newItem(m_menu, QStringLiteral("forumReportItem"));
    m_htmlItem = newItem(m_menu, QStringLiteral("htmlReportItem"));
    m_menu->addSeparator();
    m_fillItem = newItem(m_menu, QStringLiteral("fillFromLastDayItem"));
    m_clearItem = newItem(m_menu, QStringLiteral("clearDayItem"));
    m_menu->addSeparator();
    m_exportItem = newItem(m_menu, QStringLiteral("exportMealsItem"));
    m_importItem = newItem(m_menu, QStringLiteral("importMealsItem"));

    // The menu pops up at the mouse cursor, not anchored to the button.
    connect(m_menuButton, &QPushButton::clicked, this, [this] { m_menu->popup(QCursor::pos()); });
    connect(m_forumButton, &QPushButton::clicked, this, &RationPanel::copyForumReport);
    connect(m_htmlButton, &QPushButton::clicked, this, &RationPanel::copyHtmlReport);
    connect(m_publishButton, &QPushButton::clicked, this, &RationPanel::publishDay);
    connect(m_forumItem, &QAction::triggered, this, &RationPanel::copyForumReport);
    connect(m_htmlItem, &QAction::triggered, this, &RationPanel::copyHtmlReport);
    connect(m_fillItem, &QAction::triggered, this, &RationPanel::fillFromLastFilledDay);
    connect(m_clearItem, &QAction::triggered, this, &RationPanel::clearDay);
    connect(m_exportItem, &QAction::triggered, this, &RationPanel::exportMeals);
    connect(m_importItem, &QAction::triggered, this, &RationPanel::importMeals);
    // The fill item depends both on the newest filled day and on the open day's date, so a change
    // to either refreshes it.
    connect(&m_session.lastFilledDay(), &LastFilledDay::changed, this, &RationPanel::showFillSource);
    connect(&m_session.day(), &OpenDay::dayLoaded, this, &RationPanel::showFillSource);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : { m_forumButton, m_htmlButton, m_publishButton, m_menuButton })
        row->addWidget(button);
    row->addStretch(1);
    FollowLanguage(this, [this] { retranslate(); });
}

void RationPanel::retranslate()
{
    m_menuButton->setText(tr("Меню"));
    m_forumButton->setText(tr("BB"));
    m_forumButton->setToolTip(tr("Копировать для форума [bbcode]"));
    m_htmlButton->setText(tr("HTML"));
    m_htmlButton->setToolTip(tr("Копировать HTML код"));
    m_publishButton->setText(tr("WWW"));
    m_publishButton->setToolTip(tr("Выложить рацион и получить ссылку"));
    m_forumItem->setText(tr("Копировать рацион для форума"));
    m_htmlItem->setText(tr("Копировать HTML"));
    m_clearItem->setText(tr("Очистить все"));
    m_exportItem->setText(tr("Экспортировать приемы пищи (*.csv)"));
    m_importItem->setText(tr("Импортировать приемы пищи (*.csv)"));
    // The fill item's text carries the source date, so it is rebuilt here together with the other
    // texts.
    showFillSource();
}

// The source is the newest filled day the statistics found; the day shown
// is never its own source.
void RationPanel::showFillSource()
{
    const QDate source = m_session.lastFilledDay().day();
    m_fillItem->setText(source.isValid()
            ? tr("Заполнить рационом из (%1)").arg(source.toString(QStringLiteral("dd.MM.yyyy")))
            : tr("Заполнить рационом из"));
    // Disabled without a valid source, or when the source is the open day itself. fill() checks
    // the same conditions again for callers that bypass the menu.
    m_fillItem->setEnabled(source.isValid() && source != m_session.day().date());
}

QString RationPanel::report(DayReport::Markup markup)
{
    const QString text = DayReport::text(m_session.day().DiaryGrid, markup,
        DayReport::Columns::of(m_session.profile().settings), m_session.vendor().baseUrl().toString());
    // The "empty list" message is shown once here, so each caller only has to return on empty
    // text.
    if (text.isEmpty())
        m_session.prompts().message(tr("Список продуктов пуст!"));
    return text;
}

void RationPanel::copyForumReport()
{
    const QString text = report(DayReport::Markup::Forum);
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text);
    m_session.prompts().message(
        tr("Рацион скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме."));
}

void RationPanel::copyHtmlReport()
{
    const QString text = report(DayReport::Markup::Html);
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text);
    m_session.prompts().message(tr("HTML код рациона скопирован в буфер обмена."));
}

// The page is written to data/share.htm and sent; the link that comes back
// goes to the clipboard and, if the user wants, to the browser.
void RationPanel::publishDay()
{
    const QString text = report(DayReport::Markup::Page);
    if (text.isEmpty())
        return;
    const QString dataFolder = m_session.userDataRoot() + QLatin1String("data");
    const QString path = dataFolder + QLatin1String("/share.htm");
    const QByteArray page = DayReport::sharePage(text);
    QString error;
    // The upload starts only after the folder exists and the page is written. Either failure shows
    // the path and stops.
    if (!QDir().mkpath(dataFolder) || !TextFile::writeBytes(path, page, &error)) {
        m_session.prompts().message(
            tr("Не удалось записать файл \"%1\": %2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    // The page bytes already in memory are sent; the written file is not read back.
    VendorCall* call = DayPageUpload::send(m_session.vendor(), page);
    // One upload at a time; a call dropped with its profile frees the button too.
    m_publishButton->setEnabled(false);
    // Re-enabling on destroyed rather than on finished covers both a finished call and a dropped
    // one. Because the button is the context object, the connection goes away with the button.
    connect(
        call, &QObject::destroyed, m_publishButton, [button = m_publishButton] { button->setEnabled(true); });
    connect(call, &VendorCall::finished, this, &RationPanel::showPublishedLink);
}

void RationPanel::showPublishedLink(const VendorReply& reply)
{
    const DayPageUpload::Link link = DayPageUpload::linkOf(reply);
    if (!link.error.isEmpty()) {
        m_session.prompts().message(tr("Не удалось выложить рацион: %1").arg(link.error));
        return;
    }
    // The FullyEncoded form puts a percent-encoded address on the clipboard.
    const QString address = link.address.toString(QUrl::FullyEncoded);
    QGuiApplication::clipboard()->setText(address);
    // The link is already on the clipboard even if the user cancels here.
    if (!m_session.prompts().askOkCancel(tr("Ссылка скопирована в буфер обмена. Открыть страницу?")))
        return;
    if (!DesktopOpener::open(link.address))
        m_session.prompts().message(tr("Не удалось открыть страницу в браузере: %1").arg(address));
}

bool RationPanel::fillFromChosenDay(const QDate& day)
{
    // The two fill entry points differ only in the wording of the question. fillFromLastFilledDay
    // ignores the returned bool.
    return fill(day, tr("Приемы пищи текущего дня будут полностью заменены. Вы уверены?"));
}

void RationPanel::fillFromLastFilledDay()
{
    fill(m_session.lastFilledDay().day(), tr("Приемы пищи этого дня будут полностью заменены. Вы уверены?"));
}

bool RationPanel::fill(const QDate& source, const QString& question)
{
    OpenDay& day = m_session.day();
    // These guards return false before any question is asked: an invalid date, no open day or
    // profile, or the open day as its own source.
    if (!source.isValid() || !day.isOpen() || !m_session.profile().isOpen() || source == day.date())
        return false;
    if (!m_session.prompts().askOkCancel(question))
        return false;
    const RationFill::Result result = RationFill::fill(day, m_session.profile().dayFilePath(source));
    // Only an unreadable file is reported. SameDay and NoSourceFile return false without a
    // message.
    if (result.outcome == RationFill::Outcome::Unreadable)
        m_session.prompts().message(result.error);
    if (result.outcome != RationFill::Outcome::Filled)
        return false;
    // The signal goes out before the save, so the totals are rebuilt before the day is written, as
    // RationFill::fill expects of its caller.
    emit rationChanged();
    day.save();
    return true;
}

// Not saved here: the next save writes the empty ration, so changing the day
// with the step buttons leaves the stored day as it was.
void RationPanel::clearDay()
{
    if (!m_session.prompts().askOkCancel(tr("Вы уверены что хотите удалить все?")))
        return;
    ClearGrid(m_session.day().DiaryGrid);
    emit rationChanged();
}

void RationPanel::exportMeals()
{
    const QStringList lines = MealsFile::exportLines(m_session.day().DiaryGrid);
    // An empty export list means nothing is saved and no dialog opens.
    if (lines.isEmpty())
        return;
    SpreadsheetExport::save(
        m_session.prompts(), m_session.day().date().toString(QStringLiteral("dd.MM.yyyy")), lines);
}

void RationPanel::importMeals()
{
    // Unlike export, import needs an open day, because it saves afterwards.
    if (!m_session.day().isOpen())
        return;
    const QString path
        = m_session.prompts().openFileName(QStringLiteral("Excel CSV, Text (*.csv, *.txt)|*.csv;*.txt"));
    if (path.isEmpty())
        return;
    const MealsFile::Read read = MealsFile::read(path);
    if (!read.ok) {
        m_session.prompts().message(read.error);
        return;
    }
    // Imported rows are added above the existing entries, whereas fill replaces all of them.
    MealsFile::insertAtTop(m_session.day().DiaryGrid, read.rows);
    emit rationChanged();
    m_session.day().save();
}
