/*
 * Runs the start dialog: an editable list of profile names with a login button, the autostart
 * switch, a calendar for the day and community links. Pressing login only emits loginRequested.
 * Whoever handles it reads profileText, nameRefusal, listedProfile and chosenDay, and changes the
 * list with insertProfileAtTop or removeProfile. Each time the window is shown, profile folders
 * not yet listed are added, and the typed text is kept through every change of the list. While
 * m_noProfile is set, closing asks whether to end the program.
 */
#include "shell/StartWindow.h"

#include "core/Folders.h"
#include "core/LanguageFile.h"
#include "core/Prompts.h"
#include "core/UserStore.h"
#include "online/VendorService.h"
#include "shell/Autostart.h"
#include "widgets/CalendarLanguage.h"
#include "widgets/ClickableLabel.h"
#include "widgets/DesktopOpener.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kSite = QStringLiteral("https://zumo-soft.example/");

QToolButton* communityButton(const QString& name, const QString& address, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    QObject::connect(
        button, &QToolButton::clicked, parent, [address] { DesktopOpener::open(QUrl(address)); });
    return button;
}

} // namespace

StartWindow::StartWindow(const QString& userDataRoot, Prompts& prompts, UserStore& store,
    Autostart& autostart, const LanguageFile& texts, QWidget* parent)
    : QDialog(parent)
    , m_userDataRoot(userDataRoot)
    , m_prompts(prompts)
    , m_store(store)
    , m_autostart(autostart)
    , m_texts(texts)
{
    setObjectName(QStringLiteral("startWindow"));
    setWindowFlags(
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // retranslate writes into the widgets that buildLayout creates, so the layout must exist
    // first.
    buildLayout();
    FollowLanguage(this, [this] { retranslate(); });

    // The box is set before its toggled signal is connected, so showing the current state does not
    // call setOn back.
    m_autostartCheck->setChecked(m_autostart.isOn());
    connect(m_autostartCheck, &QCheckBox::toggled, this, [this](bool on) { m_autostart.setOn(on); });
    // A profile name kept in the store under "profile" is put into the field.
    if (m_store.contains(QStringLiteral("profile")))
        setProfileText(m_store.value(QStringLiteral("profile")).toString());
}

void StartWindow::buildLayout()
{
    auto* logo = new QLabel(QStringLiteral("Zumo"), this);
    logo->setObjectName(QStringLiteral("logoLabel"));
    m_greeting = new ClickableLabel(this);
    m_greeting->setObjectName(QStringLiteral("greetingLabel"));
    m_greeting->setWordWrap(true);
    m_greeting->setTextFormat(Qt::PlainText);
    // The arrow stays until setGreeting is given a web address to follow.
    m_greeting->setCursor(Qt::ArrowCursor);
    connect(m_greeting, &ClickableLabel::clicked, this, &StartWindow::openGreetingLink);
    auto* top = new QHBoxLayout;
    top->addWidget(logo);
    top->addWidget(m_greeting, 1);

    m_profileList = new QComboBox(this);
    m_profileList->setObjectName(QStringLiteral("profileList"));
    m_profileList->setEditable(true);
    // Typed names are never added to the list on Enter; entries come only from the profile folders
    // and insertProfileAtTop.
    m_profileList->setInsertPolicy(QComboBox::NoInsert);
    m_profileList->setEditText(tr("новый"));
    KeyFilterBinder::attach(m_profileList, KeyFilterKind::ProfileName);

    m_loginButton = new QPushButton(this);
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    // Not auto-default, so Enter reaches the button only through the name field's returnPressed
    // connected below.
    m_loginButton->setAutoDefault(false);
    // An empty name disables login.
    connect(m_profileList, &QComboBox::editTextChanged, this,
        [this](const QString& text) { m_loginButton->setEnabled(!text.isEmpty()); });
    connect(m_loginButton, &QPushButton::clicked, this, &StartWindow::loginRequested);
    connect(m_profileList->lineEdit(), &QLineEdit::returnPressed, m_loginButton, &QPushButton::click);

    m_autostartCheck = new QCheckBox(this);
    m_autostartCheck->setObjectName(QStringLiteral("autostartCheck"));
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    FollowLanguageInCalendar(m_calendar);
    m_calendar->setSelectedDate(QDate::currentDate());

    m_year = new QLabel(this);
    auto* site = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(kSite), this);
    site->setObjectName(QStringLiteral("siteLink"));
    site->setOpenExternalLinks(true);
    auto* links = new QHBoxLayout;
    m_vkButton = communityButton(QStringLiteral("communityVkButton"), kSite + QLatin1String("vk"), this);
    m_okButton = communityButton(QStringLiteral("communityOkButton"), kSite + QLatin1String("ok"), this);
    m_forumButton
        = communityButton(QStringLiteral("communityForumButton"), kSite + QLatin1String("forum"), this);
    links->addWidget(m_year);
    links->addWidget(site, 1);
    links->addWidget(m_vkButton);
    links->addWidget(m_okButton);
    links->addWidget(m_forumButton);

    auto* choose = new QHBoxLayout;
    choose->addWidget(m_profileList, 1);
    choose->addWidget(m_loginButton);
    m_profileGroup = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(m_profileGroup);
    groupLayout->addLayout(choose);
    groupLayout->addWidget(m_autostartCheck);
    groupLayout->addWidget(m_calendar);
    groupLayout->addLayout(links);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_profileGroup);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StartWindow::retranslate()
{
    setWindowTitle(m_texts.text(QStringLiteral("names"), 0, tr("Калькулятор калорий Zumo")));
    // A greeting set by the vendor survives a change of language; only the built-in greeting is
    // translated.
    m_greeting->setText(
        m_vendorGreeting.isEmpty() ? tr("Добро пожаловать в программу Зумо!") : m_vendorGreeting);
    m_loginButton->setText(m_texts.text(QStringLiteral("form3"), 2, tr("Вход")));
    m_autostartCheck->setText(m_texts.text(QStringLiteral("form3"), 3, tr("Стартовать вместе с Windows")));
    m_profileGroup->setTitle(tr(" Выбор профиля "));
    m_year->setText(tr("Зумо 2014"));
    m_vkButton->setText(tr("Вк"));
    m_vkButton->setToolTip(tr("Группа в Вконтакте"));
    m_okButton->setText(tr("Ок"));
    m_okButton->setToolTip(tr("Группа в Одноклассниках"));
    m_forumButton->setText(tr("Ф"));
    m_forumButton->setToolTip(tr("Форум программы"));
}

QString StartWindow::profileText() const
{
    return m_profileList->currentText();
}

void StartWindow::setProfileText(const QString& text)
{
    m_profileList->setEditText(text);
}

namespace {

// A pasted name can be as long as the field holds; the message shows its start.
QString shortened(const QString& name)
{
    constexpr int shown = 60;
    // A name of up to 60 characters is shown whole. A 100-character name becomes its first 60 and
    // an ellipsis, 61 characters in all.
    return name.size() <= shown ? name : name.left(shown) + QChar(0x2026);
}

} // namespace

QString StartWindow::nameRefusal(const QString& name) const
{
    // Each fault of the name maps to one message; a name without fault gives an empty text.
    switch (Folders::CheckProfileName(name)) {
    case Folders::NameFault::None:
        break;
    case Folders::NameFault::Blank:
        return tr("Введите имя профиля.");
    case Folders::NameFault::TooLong:
        return tr("Имя профиля слишком длинное, сократите его: в имени папки помещается не больше 255 "
                  "латинских или 127 русских букв.");
    case Folders::NameFault::Unfit:
        // The name in the message is trimmed and shortened, so a long pasted name does not swamp
        // the text.
        return tr(
            "Имя профиля \"%1\" не подходит: оно не может содержать символы \" * / : < > ? \\ ` | ; "
            "и переносы строк и не может быть \".\", \"..\" или именем папки или общего файла программы "
            "(data, recipes, userbase.csv, meri.csv, userburn.csv, userex.csv, usermed.csv, "
            "usersources.csv).")
            .arg(shortened(name.trimmed()));
    }
    return QString();
}

QString StartWindow::listedProfile(const QString& name) const
{
    // The first entry equal to name regardless of case wins, and its own spelling is returned:
    // "anna" finds "Anna" and gives "Anna".
    for (int i = 0; i < m_profileList->count(); ++i) {
        if (m_profileList->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            return m_profileList->itemText(i);
    }
    return QString();
}

void StartWindow::insertProfileAtTop(const QString& name)
{
    // Inserting into an empty editable list can put the new item into the field, so the typed text
    // is saved and set back.
    const QString text = profileText();
    m_profileList->insertItem(0, name);
    setProfileText(text);
}

void StartWindow::removeProfile(const QString& name)
{
    // Only an entry with exactly this spelling, case included, is removed; a name not listed
    // changes nothing.
    const int index = m_profileList->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_profileList->removeItem(index);
}

QStringList StartWindow::profiles() const
{
    QStringList names;
    for (int i = 0; i < m_profileList->count(); ++i)
        names.append(m_profileList->itemText(i));
    return names;
}

QDate StartWindow::chosenDay() const
{
    return m_calendar->selectedDate();
}

void StartWindow::scheduleCommandLineLogin(const QString& profile)
{
    // The timer is tied to the window, so it does not fire after the window is gone. An empty name
    // means no login.
    QTimer::singleShot(1000, this, [this, profile] {
        if (profile.isEmpty())
            return;
        setProfileText(profile);
        // The click takes the same path as the user's, through loginRequested.
        m_loginButton->click();
    });
}

void StartWindow::dismiss()
{
    // hide sends no close event, so closeEvent and its question are skipped.
    QDialog::hide();
}

void StartWindow::setGreeting(const QString& text, const QUrl& link)
{
    m_vendorGreeting = text;
    m_greetingLink = link;
    m_greeting->setText(text);
    m_greeting->setCursor(VendorService::isWebAddress(link) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void StartWindow::openGreetingLink()
{
    // A link of any other kind (a file, a program) is never followed.
    if (VendorService::isWebAddress(m_greetingLink))
        DesktopOpener::open(m_greetingLink);
}

void StartWindow::showEvent(QShowEvent* event)
{
    // The typed text is saved and restored as in insertProfileAtTop, because adding items can
    // change it.
    const QString text = profileText();
    for (const QString& name : Folders::ListProfileFolders(m_userDataRoot)) {
        // A folder whose name is already listed in another case is not added again.
        if (listedProfile(name).isEmpty())
            m_profileList->addItem(name);
    }
    setProfileText(text);
    QDialog::showEvent(event);
}

void StartWindow::closeEvent(QCloseEvent* event)
{
    // m_noProfile starts true, so closing before any profile is opened asks the question.
    if (!m_noProfile) {
        event->accept();
        return;
    }
    // Answering no keeps the window open.
    if (!m_prompts.askOkCancel(tr("Не выбран не один профиль, закрыть программу?"))) {
        event->ignore();
        return;
    }
    event->accept();
    // The signal follows the accepted event.
    emit quitRequested();
}

void StartWindow::reject()
{
    // Escape calls reject. Sending it through close makes it ask the same question as the close
    // button.
    close();
}
