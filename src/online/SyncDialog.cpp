/*
 * Builds the sync dialog and runs its four actions. upload posts the open profile, packed by
 * SyncFile, to the vendor service. download fetches it by profile code and account, exportToFile
 * writes the packed profile to a chosen file, and importFromFile reads one. Downloads and imports
 * both end in apply, which parses, asks, hands the content to SyncApply and reports each stop. The
 * account is stored in the profile settings on each edit and reloaded on each show; running
 * requests sit in guarded pointers and are dropped when the profile closes.
 */
#include "online/SyncDialog.h"

#include "core/Folders.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "document/Session.h"
#include "online/SyncAccount.h"
#include "online/SyncFile.h"
#include "online/VendorCall.h"
#include "online/VendorService.h"
#include "widgets/LanguageFollower.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A profile of many years of days is a few megabytes; the service takes up to 30.
constexpr qint64 kSyncFileLimit = 32 * 1024 * 1024;
// Two minutes, applied to both upload and download through m_limits.
constexpr int kRequestTimeoutMs = 120000;
// How much of an unexpected reply is shown.
constexpr int kShownReplyChars = 200;

} // namespace

SyncDialog::SyncDialog(Session& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_limits { kRequestTimeoutMs, kSyncFileLimit }
{
    setObjectName(QStringLiteral("syncDialog"));
    const auto label = [this](const char* name) {
        auto* text = new QLabel(this);
        text->setObjectName(QLatin1String(name));
        text->setWordWrap(true);
        return text;
    };
    m_warning = label("syncWarning");
    QFont bold = m_warning->font();
    bold.setBold(true);
    m_warning->setFont(bold);
    m_replaced = label("syncReplaced");
    m_notProducts = label("syncNotProducts");
    m_fileInstead = label("syncFileInstead");
    m_instruction = label("syncInstruction");

    m_accountLabel = new QLabel(this);
    m_account = new QLineEdit(this);
    m_account->setObjectName(QStringLiteral("syncAccount"));
    // The account is echoed as a password, so it is not shown on screen.
    m_account->setEchoMode(QLineEdit::Password);
    m_accountLabel->setBuddy(m_account);
    // textEdited fires on user edits only, not on the setText in showEvent, so loading the field
    // does not write the setting back.
    connect(m_account, &QLineEdit::textEdited, this,
        [this](const QString& text) { m_session.profile().settings.syncAccount = text; });

    const auto button = [this](const char* name, void (SyncDialog::*action)()) {
        auto* pushButton = new QPushButton(this);
        pushButton->setObjectName(QLatin1String(name));
        // With autoDefault off, a focused button does not become the dialog's default, so Enter in
        // the account field does not start an action.
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, this, action);
        return pushButton;
    };
    m_uploadButton = button("uploadButton", &SyncDialog::upload);
    m_downloadButton = button("downloadButton", &SyncDialog::download);
    m_exportButton = button("exportButton", &SyncDialog::exportToFile);
    m_importButton = button("importButton", &SyncDialog::importFromFile);

    auto* layout = new QVBoxLayout(this);
    for (QLabel* text : { m_warning, m_replaced, m_notProducts, m_fileInstead, m_instruction })
        layout->addWidget(text);
    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(m_accountLabel);
    accountRow->addWidget(m_account, 1);
    layout->addSpacing(6);
    layout->addLayout(accountRow);
    auto* buttons = new QGridLayout;
    buttons->addWidget(m_uploadButton, 0, 0);
    buttons->addWidget(m_downloadButton, 0, 1);
    buttons->addWidget(m_exportButton, 1, 0);
    buttons->addWidget(m_importButton, 1, 1);
    buttons->setColumnStretch(0, 1);
    buttons->setColumnStretch(1, 1);
    layout->addLayout(buttons);
    setMinimumWidth(520);

    // Closing the profile drops pending requests, so their replies never reach a dialog that now
    // serves another profile.
    connect(&m_session.profile(), &Profile::closed, this, &SyncDialog::dropRequests);
    FollowLanguage(this, [this] { retranslate(); });
}

void SyncDialog::retranslate()
{
    setWindowTitle(tr("Синхронизация"));
    m_warning->setText(tr("Внимание! Синхронизируется только текущий профиль!"));
    m_replaced->setText(tr("Все совпадающие данные будут заменены."));
    m_notProducts->setText(tr("(база продуктов не синхронизируется, используйте экспорт/импорт\n"
                              "на вкладке продукты или в меню программы)"));
    m_fileInstead->setText(tr("Либо воспользуйтесь возможностью экспорта / импорта данных в файл, чтобы не "
                              "хранить данные на сервере."));
    m_instruction->setText(tr("Профили на обоих компьютерах должны называться одинаково. Закачайте данные "
                              "на сервер на том компьютере, где они заполнены, и скачайте их в программу на "
                              "том, где их нет."));
    m_accountLabel->setText(tr("Аккаунт:"));
    m_account->setToolTip(tr("От 14 до 16 символов. Придумайте аккаунт и введите его на обоих компьютерах."));
    m_uploadButton->setText(tr("Закачать данные на сервер"));
    m_downloadButton->setText(tr("Скачать данные в программу"));
    m_exportButton->setText(tr("Выгрузить в файл"));
    m_importButton->setText(tr("Загрузить из файла"));
}

void SyncDialog::showEvent(QShowEvent* event)
{
    // Reloaded on each show, so the field holds the account of the profile open at that moment.
    m_account->setText(m_session.profile().settings.syncAccount);
    QDialog::showEvent(event);
}

bool SyncDialog::refuseAccount(bool refused, const QString& text)
{
    if (!refused)
        return false;
    m_session.prompts().message(text);
    m_account->setFocus();
    return true;
}

bool SyncDialog::packOpenProfile(QStringList* lines)
{
    const Profile& profile = m_session.profile();
    // The profile is packed with today's date from the session clock, which goes into the header
    // line.
    const SyncFile::Packed packed = SyncFile::Pack(profile.dir(), profile.name(), m_session.clock().today());
    if (!packed.ok) {
        m_session.prompts().message(
            tr("Не удалось подготовить файл \"%1\" к синхронизации: %2")
                .arg(QDir::toNativeSeparators(profile.dir() + u'/' + packed.file), packed.error));
        return false;
    }
    *lines = packed.lines;
    return true;
}

void SyncDialog::upload()
{
    const QString account = m_account->text();
    const SyncAccount::Problem problem = SyncAccount::CheckForUpload(account);
    // The checks run in order and stop at the first refusal; an empty account and one of wrong
    // length both get the same fill-in message.
    if (refuseAccount(problem == SyncAccount::Problem::Empty || problem == SyncAccount::Problem::Length,
            tr("Заполните аккаунт."))
        || refuseAccount(problem == SyncAccount::Problem::Unfit,
            tr("Аккаунт не может содержать \"/\", \"\\\" и управляющие символы.")))
        return;
    // Stored again after the check passes, which also covers an account that came from showEvent
    // without an edit.
    m_session.profile().settings.syncAccount = account;
    QStringList lines;
    if (!packOpenProfile(&lines))
        return;
    // Enabled again only when this request has ended, so no second upload runs beside it.
    m_uploadButton->setEnabled(false);
    // The form fields carry the size limit, the account and the profile code; the packed profile
    // goes as the file part named sync.txt.
    const VendorKeys fields { { QStringLiteral("MAX_FILE_SIZE"), QStringLiteral("30000000") },
        { QStringLiteral("KEY"), account },
        { QStringLiteral("PROF"), SyncAccount::ProfileCode(m_session.profile().name()) } };
    m_upload = m_session.vendor().post(QStringLiteral("/users/upload2.php"), fields,
        { QStringLiteral("DF2SOW"), QStringLiteral("sync.txt"), "text/html", SyncFile::Encode(lines) },
        m_limits);
    // m_upload is a QPointer, so it turns null when the call object is destroyed, and dropRequests
    // then skips it.
    connect(m_upload, &VendorCall::finished, this, &SyncDialog::uploadFinished);
}

void SyncDialog::uploadFinished(const VendorReply& reply)
{
    m_uploadButton->setEnabled(true);
    Prompts& prompts = m_session.prompts();
    if (!reply.ok) {
        prompts.message(tr("Не удалось сохранить данные на сервере.\n%1").arg(reply.error));
    } else if (reply.body == "OK") {
        prompts.message(tr("Данные успешно сохранены на сервере."));
    } else {
        const QString answer = QString::fromUtf8(reply.body).trimmed();
        prompts.message(tr("Сервер не подтвердил, что сохранил данные. Его ответ:\n%1")
                            .arg(answer.isEmpty() ? tr("(пусто)") : answer.left(kShownReplyChars)));
    }
}

void SyncDialog::download()
{
    const QString account = m_account->text();
    const SyncAccount::Problem problem = SyncAccount::CheckForDownload(account);
    if (refuseAccount(problem == SyncAccount::Problem::Empty, tr("Не заполнен аккаунт!"))
        || refuseAccount(problem == SyncAccount::Problem::Unfit,
            tr("Аккаунт не может содержать \"/\", \"\\\" и управляющие символы.")))
        return;
    m_session.profile().settings.syncAccount = account;
    // Stays disabled until downloadFinished or dropRequests runs, so only one download runs at a
    // time.
    m_downloadButton->setEnabled(false);
    const QString path
        = SyncAccount::DownloadPath(SyncAccount::ProfileCode(m_session.profile().name()), account);
    // The path alone names the file, so no fields are sent.
    m_download = m_session.vendor().get(path, {}, m_limits);
    connect(m_download, &VendorCall::finished, this, &SyncDialog::downloadFinished);
}

void SyncDialog::downloadFinished(const VendorReply& reply)
{
    m_downloadButton->setEnabled(true);
    if (!reply.ok) {
        QString text = tr("На сервере не хранится таких данных! Проверьте имя профиля или аккаунт.");
        // Anything but "not found" is a failure of its own, and is told as such.
        if (reply.status != 404)
            text += u'\n' + reply.error;
        m_session.prompts().message(text);
        return;
    }
    // The body is decoded and goes through the same apply as an import, with backups named by the
    // profile code.
    apply(TextFile::decode(reply.body), SyncApply::Source::Service);
}

void SyncDialog::exportToFile()
{
    const Profile& profile = m_session.profile();
    const QString today = Folders::DateText(m_session.clock().today());
    // The suggested name is the profile name, an underscore and today's date text.
    QString path = m_session.prompts().saveFileName(profile.name() + u'_' + today, tr("Текст (*.txt)|*.txt"));
    if (path.isEmpty())
        return;
    // .txt is appended unless the name already ends with it in any case: "Data.TXT" stays as it
    // is, and "data" becomes "data.txt".
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        path += QLatin1String(".txt");
    QStringList lines;
    // Packing runs after a name is chosen, so a cancelled save reads nothing.
    if (!packOpenProfile(&lines))
        return;
    QString error;
    // The file must exist as a regular file after the write for the export to count as done.
    if (TextFile::writeBytes(path, SyncFile::Encode(lines), &error) && QFileInfo(path).isFile())
        m_session.prompts().message(tr("Экспорт успешно завершен."));
    else
        m_session.prompts().message(tr("Ошибка. Что-то пошло не так!") + u'\n' + error);
}

void SyncDialog::importFromFile()
{
    const QString path = m_session.prompts().openFileName(tr("Текст (*.txt *.bak)|*.txt;*.bak"));
    if (path.isEmpty())
        return;
    // readImport applies the same 32 MiB limit as downloads, and every problem it reports gets one
    // general message.
    const TextFile::ImportRead read = TextFile::readImport(path, kSyncFileLimit);
    if (read.problem != TextFile::ImportProblem::None) {
        m_session.prompts().message(tr("Что-то пошло не так!"));
        return;
    }
    apply(read.text, SyncApply::Source::File);
}

void SyncDialog::apply(const QString& text, SyncApply::Source source)
{
    Prompts& prompts = m_session.prompts();
    // The whole text is parsed before anything is asked or written; ok is false for a bad header,
    // profile name or file name.
    const SyncFile::Content content = SyncFile::Parse(text);
    if (!content.ok) {
        prompts.message(tr("Что-то пошло не так!"));
        return;
    }
    // dateText is the whole header text, date and profile both, so the user sees which profile
    // would be written; Cancel returns with nothing changed.
    if (!prompts.askOkCancel(tr("[ Дата: %1 ]  Синхронизировать?").arg(content.dateText)))
        return;
    const QString openProfile = m_session.profile().name();
    // A new SyncApply is built for each apply, so today's date is read at the moment of applying.
    const SyncApply::Result result
        = SyncApply(m_session.userDataRoot(), m_session.clock().today()).apply(content, openProfile, source);
    switch (result.stop) {
    case SyncApply::Stop::Backup:
        prompts.message(tr("Не удалось сделать резервную копию профиля \"%1\": %2\n"
                           "Синхронизация отменена, данные не изменены.")
                            .arg(result.subject, result.error));
        return;
    case SyncApply::Stop::Folder:
        prompts.message(tr("Не могу создать папку для профиля \"%1\", возможно не обладаю достаточными "
                           "правами.\nСинхронизация отменена, данные не изменены.")
                            .arg(result.subject));
        return;
    case SyncApply::Stop::Write: {
        QString told = tr("Синхронизация остановлена: не удалось записать файл \"%1\": %2")
                           .arg(result.subject, result.error);
        // The backup is named only when the target existed before; a new folder has none to
        // restore.
        if (!result.targetBackup.isEmpty())
            told += u'\n'
                + tr("Данные профиля до синхронизации сохранены в файле \"%1\", их можно вернуть кнопкой "
                     "«Загрузить из файла».")
                      .arg(QDir::toNativeSeparators(result.targetBackup));
        prompts.message(told);
        return;
    }
    case SyncApply::Stop::None:
        break;
    }
    prompts.message(tr("Синхронизация завершена."));
    // The dialog is closed before the signal, so the main window reopens the profile or leaves it
    // with the dialog already gone.
    accept();
    // The target folder can differ from the open name in letter case only and still be the open
    // profile, so the compare ignores case.
    if (result.folder.compare(openProfile, Qt::CaseInsensitive) == 0)
        emit openProfileSynchronised();
    else
        emit otherProfileSynchronised();
}

void SyncDialog::dropRequests()
{
    // QPointer::data gives null for a call that has already been destroyed, and such a call is
    // skipped.
    for (VendorCall* call : { m_upload.data(), m_download.data() }) {
        if (call)
            call->drop();
    }
    // A dropped call never finishes, so uploadFinished and downloadFinished would not re-enable
    // the buttons.
    m_uploadButton->setEnabled(true);
    m_downloadButton->setEnabled(true);
}
