/*
 * Shows the update offer of the last version reply and the ways to act on it. The widgets are
 * built once in buildLayout, and retranslate sets every fixed text whenever FollowLanguage calls
 * it. fill copies in the offer, both folders and the auto-update setting each time showOffer opens
 * the dialog. Download opens the version page and leaves the dialog open, while Open site also
 * accepts it once the page has opened. Remind later stores today's date under "upd" so that
 * VersionCheck offers nothing more that day, and Cancel only rejects.
 */
#include "online/UpdateDialog.h"

#include "core/Prompts.h"
#include "core/UserStore.h"
#include "document/Session.h"
#include "online/VendorService.h"
#include "online/VersionCheck.h"
#include "widgets/ClickableLabel.h"
#include "widgets/DesktopOpener.h"
#include "widgets/LanguageFollower.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A line edit the user can select and copy from but not change, used for the two folder paths.
QLineEdit* readOnlyField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    return field;
}

// Plain-text format keeps texts that come from the version reply from being taken as rich text.
QLabel* plainLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

UpdateDialog::UpdateDialog(Session& session, const VersionCheck& version, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_version(version)
{
    setObjectName(QStringLiteral("updateDialog"));
    buildLayout();
    FollowLanguage(this, [this] { retranslate(); });

    // The download button keeps the dialog open whatever openVersionPage returns. The site button
    // below closes it only on success, so after a failure the user can still pick another way.
    connect(m_download, &QPushButton::clicked, this, &UpdateDialog::openVersionPage);
    connect(m_openSite, &QPushButton::clicked, this, [this] {
        if (openVersionPage())
            accept();
    });
    connect(m_remindLater, &QPushButton::clicked, this, &UpdateDialog::remindLater);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Written into the settings at each toggle, including the toggle that fill causes when
    // setChecked changes the box's state; that one writes back the value fill just read.
    connect(m_autoInstall, &QCheckBox::toggled, this,
        [this](bool on) { m_session.profile().settings.autoUpdate = on; });
}

void UpdateDialog::buildLayout()
{
    m_headline = plainLabel(QStringLiteral("updateHeadline"), this);
    m_versionLine = plainLabel(QStringLiteral("updateVersion"), this);
    m_dateLine = plainLabel(QStringLiteral("updateDate"), this);
    m_advice = plainLabel(QStringLiteral("updateAdvice"), this);
    m_advice->setWordWrap(true);
    m_download = new QPushButton(this);
    m_download->setObjectName(QStringLiteral("downloadUpdateButton"));
    m_openSite = new QPushButton(this);
    m_openSite->setObjectName(QStringLiteral("openSiteButton"));
    m_remindLater = new QPushButton(this);
    m_remindLater->setObjectName(QStringLiteral("remindLaterButton"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancelUpdateButton"));
    m_programCaption = new QLabel(this);
    m_programFolder = readOnlyField(QStringLiteral("programFolderField"), this);
    m_profilesCaption = new QLabel(this);
    m_dataRoot = readOnlyField(QStringLiteral("dataRootField"), this);
    auto* history = new ClickableLabel(this);
    history->setObjectName(QStringLiteral("versionHistoryLink"));
    connect(history, &ClickableLabel::clicked, this, &UpdateDialog::openHistory);
    m_history = history;
    m_autoInstall = new QCheckBox(this);
    m_autoInstall->setObjectName(QStringLiteral("autoInstallBox"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_download);
    buttons->addWidget(m_openSite);
    buttons->addWidget(m_remindLater);
    buttons->addWidget(m_cancel);
    auto* folders = new QGridLayout;
    folders->addWidget(m_programCaption, 0, 0);
    folders->addWidget(m_programFolder, 0, 1);
    folders->addWidget(m_profilesCaption, 1, 0);
    folders->addWidget(m_dataRoot, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_headline);
    layout->addWidget(m_versionLine);
    layout->addWidget(m_dateLine);
    layout->addWidget(m_advice);
    layout->addLayout(buttons);
    layout->addLayout(folders);
    layout->addWidget(m_history, 0, Qt::AlignRight);
    layout->addWidget(m_autoInstall);
    setMinimumWidth(460);
}

void UpdateDialog::retranslate()
{
    setWindowTitle(tr("Обновление программы"));
    m_advice->setText(tr("Настоятельно рекомендуется устанавливать все обновления!") + u'\n'
        + tr("В них исправляются ошибки, и расширяется функционал программы."));
    m_download->setText(tr("Скачать"));
    m_download->setToolTip(tr("Открыть в браузере страницу новой версии"));
    m_openSite->setText(tr("Открыть сайт"));
    m_remindLater->setText(tr("Напомнить позже"));
    m_cancel->setText(tr("Отмена"));
    m_programCaption->setText(tr("Программа"));
    m_profilesCaption->setText(tr("Профили"));
    m_history->setText(tr("[ История версий ]"));
    m_autoInstall->setText(tr("Автоматически устанавливать важные обновления"));
    m_autoInstall->setToolTip(tr("Выключите эту опцию если наблюдаются проблемы с обновлением"));
    // The headline, version and date lines come from VersionCheck::offer, which translates them
    // itself, so an open dialog fills again to show them in the new language. A hidden one is
    // filled by showOffer.
    if (isVisible())
        fill();
}

void UpdateDialog::showOffer()
{
    // Filling before show means the dialog never appears with an older offer or folders.
    fill();
    show();
    raise();
    activateWindow();
}

void UpdateDialog::fill()
{
    const UpdateOffer offer = m_version.offer();
    m_headline->setText(offer.headline);
    m_versionLine->setText(offer.versionLine);
    m_dateLine->setText(offer.dateLine);
    m_programFolder->setText(QDir::toNativeSeparators(m_session.programFolder()));
    m_dataRoot->setText(QDir::toNativeSeparators(m_session.userDataRoot()));
    m_autoInstall->setChecked(m_session.profile().settings.autoUpdate);
}

bool UpdateDialog::openVersionPage()
{
    const QUrl page = m_version.offer().page;
    // The page field of the reply may be empty or not http(s). In that case nothing is stored and
    // the browser is not asked.
    if (!VendorService::isWebAddress(page)) {
        m_session.prompts().message(tr("Сайт программы не сообщил адрес страницы новой версии."));
        return false;
    }
    // Where the running program lies, for whoever installs the new version.
    m_session.store().setValue(QStringLiteral("install"), QCoreApplication::applicationDirPath() + u'/');
    // The install folder, with a trailing slash, is stored before the browser opens and stays
    // stored even when opening fails.
    if (!DesktopOpener::open(page)) {
        m_session.prompts().message(tr("Не удалось открыть страницу в браузере: %1").arg(page.toString()));
        return false;
    }
    return true;
}

void UpdateDialog::remindLater()
{
    // The date is written in the same day.month.year form that VersionCheck::handleReply compares
    // against today.
    m_session.store().setValue(
        QStringLiteral("upd"), m_session.clock().today().toString(QStringLiteral("dd.MM.yyyy")));
    accept();
}

void UpdateDialog::openHistory()
{
    const VendorService& vendor = m_session.vendor();
    // A placeholder or non-web base address is reported to the user and nothing is opened.
    if (!vendor.isConfigured()) {
        m_session.prompts().message(tr("Адрес сайта программы не задан."));
        return;
    }
    QUrl history = vendor.baseUrl();
    history.setPath(QStringLiteral("/"));
    history.setQuery(QStringLiteral("history.htm"));
    DesktopOpener::open(history);
}
