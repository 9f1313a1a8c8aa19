/*
 * Shows the program's name and version and a feedback form whose message goes to the vendor's
 * service through Session::vendor(). The constructor builds and lays out the widgets and wires the
 * buttons. retranslate sets every visible text and runs again on each language change. "Отправить"
 * stays disabled while the service is unreachable or a message is in flight: send() sets m_sending
 * when it starts a call, and it is cleared only when that call object is destroyed. The address
 * field is read from the profile on each show and written back on each edit.
 */
#include "online/AboutDialog.h"

#include "core/ProgramVersion.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "online/Feedback.h"
#include "online/VendorCall.h"
#include "online/VendorService.h"
#include "widgets/DesktopOpener.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NamedButton.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// What older versions kept in the e-mail field until the user wrote an address.
const QString kAddressHint = QStringLiteral("Напишите ваш e-mail адрес");

// Addresses longer than this are no addresses; the service takes no more either.
constexpr int kMaxAddressChars = 200;

} // namespace

AboutDialog::AboutDialog(Session& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("aboutDialog"));
    m_program = new QLabel(this);
    m_program->setObjectName(QStringLiteral("aboutProgram"));
    m_form = new QGroupBox(this);
    m_form->setObjectName(QStringLiteral("feedbackForm"));
    m_emailCaption = new QLabel(m_form);
    m_email = new QLineEdit(m_form);
    m_email->setObjectName(QStringLiteral("feedbackEmail"));
    // The field holds at most kMaxAddressChars characters, so Feedback::check never sees a longer
    // address.
    m_email->setMaxLength(kMaxAddressChars);
    m_emailCaption->setBuddy(m_email);
    m_message = new QPlainTextEdit(m_form);
    m_message->setObjectName(QStringLiteral("feedbackMessage"));
    m_send = NewNamedButton(QStringLiteral("sendFeedbackButton"), m_form);
    m_mail = NewNamedButton(QStringLiteral("mailButton"), this);
    m_close = NewNamedButton(QStringLiteral("closeAboutButton"), this);
    // Enter in the address field sends nothing and closes nothing.
    for (QPushButton* button : { m_send, m_mail, m_close })
        button->setAutoDefault(false);

    auto* form = new QVBoxLayout(m_form);
    form->addWidget(m_emailCaption);
    form->addWidget(m_email);
    form->addWidget(m_message, 1);
    form->addWidget(m_send, 0, Qt::AlignRight);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_mail);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_program);
    layout->addWidget(m_form, 1);
    layout->addLayout(buttons);
    resize(440, 400);

    connect(m_send, &QPushButton::clicked, this, &AboutDialog::send);
    connect(m_mail, &QPushButton::clicked, this, &AboutDialog::writeMail);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited fires only for the user's own edits, not for the setText in showEvent, so showing
    // the dialog never rewrites the stored address; each keystroke stores the field's text as it
    // is, untrimmed.
    connect(m_email, &QLineEdit::textEdited, this,
        [this](const QString& text) { m_session.profile().settings.email = text; });
    connect(&m_session.vendor(), &VendorService::reachableChanged, this, &AboutDialog::showSendable);
    // Sets the button for the state at construction; after this, only reachableChanged and the end
    // of a send change it.
    showSendable();
    FollowLanguage(this, [this] { retranslate(); });
}

void AboutDialog::retranslate()
{
    // One string, with ProgramVersion in place of %1, serves both as the window title and as the
    // heading label.
    const QString title = tr("Калькулятор калорий Zumo %1").arg(QLatin1String(ProgramVersion));
    setWindowTitle(title);
    m_program->setText(title);
    m_form->setTitle(tr("Форма обратной связи"));
    m_emailCaption->setText(tr("Ваш e-mail адрес"));
    m_email->setPlaceholderText(tr("Напишите ваш e-mail адрес"));
    m_send->setText(tr("Отправить"));
    m_mail->setText(tr("Написать письмо"));
    m_mail->setToolTip(tr("Написать письмо на %1").arg(QLatin1String(MailAddress)));
    m_close->setText(tr("Закрыть"));
}

void AboutDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The hint of older versions is no address: the field shows it as its placeholder.
    const QString stored = m_session.profile().settings.email;
    // Runs on every show, so an address changed elsewhere in the profile appears the next time the
    // dialog opens; setText emits no textEdited, so nothing is written back here.
    m_email->setText(stored == kAddressHint ? QString() : stored);
}

void AboutDialog::showSendable()
{
    m_send->setEnabled(m_session.vendor().isReachable() && !m_sending);
}

void AboutDialog::send()
{
    const QString email = m_email->text();
    const QString message = m_message->toPlainText();
    const Feedback::Problem problem = Feedback::check(email, message);
    // check() tests the address before the message, so an empty address and an empty message
    // report only the address; focus moves to the field the problem is in, so the user can correct
    // it at once.
    if (problem != Feedback::Problem::None) {
        m_session.prompts().message(Feedback::refusal(problem));
        if (problem == Feedback::Problem::NoAddress || problem == Feedback::Problem::BadAddress)
            m_email->setFocus();
        else
            m_message->setFocus();
        return;
    }
    const Profile& profile = m_session.profile();
    VendorCall* call = m_session.vendor().get(QStringLiteral("/base/comment.php"),
        Feedback::keys(profile.name(), profile.settings.name, email, message));
    // Set before the handlers are connected, so the button stays disabled for the whole exchange;
    // only the destroyed handler below clears it, and finished does not.
    m_sending = true;
    showSendable();
    connect(call, &VendorCall::finished, this, [this](const VendorReply& reply) {
        // On failure the message box keeps its text, so the user can send it again once the button
        // is enabled.
        if (!reply.ok) {
            m_session.prompts().message(tr("Сообщение не отправлено: %1").arg(reply.error));
            return;
        }
        // The text is cleared only on success, the same case that shows the thanks.
        m_message->clear();
        m_session.prompts().message(tr("Спасибо, Ваше сообщение отправлено!"));
    });
    // Also a call dropped with its profile ends the wait.
    connect(call, &QObject::destroyed, this, [this] {
        m_sending = false;
        showSendable();
    });
}

void AboutDialog::writeMail()
{
    const QString address = QLatin1String(MailAddress);
    // When the desktop cannot open a mailto link, the message shows the address, so the user can
    // write to it by other means.
    if (!DesktopOpener::open(QUrl(QLatin1String("mailto:") + address)))
        m_session.prompts().message(
            tr("Не удалось открыть почтовую программу. Напишите нам на %1.").arg(address));
}
