#include "shell/MainWindow.h"

#include "core/Prompts.h"
#include "core/UserStore.h"
#include "diary/DiaryTab.h"
#include "document/Session.h"
#include "norms/GoalStatusLabel.h"
#include "norms/ProfileTab.h"
#include "online/AboutDialog.h"
#include "online/BaseRefresh.h"
#include "online/OnlineUpdates.h"
#include "online/SyncDialog.h"
#include "online/UpdateDialog.h"
#include "online/VendorService.h"
#include "online/VersionCheck.h"
#include "products/ProductBaseSaving.h"
#include "products/ProductsTab.h"
#include "report/DietitianReport.h"
#include "shell/Autostart.h"
#include "shell/BackupRestore.h"
#include "shell/Calculator.h"
#include "shell/HelpPages.h"
#include "shell/MainMenu.h"
#include "shell/MainTabs.h"
#include "shell/ProgramHelp.h"
#include "shell/SettingsDialog.h"
#include "shell/StartWindow.h"
#include "shell/StatusArea.h"
#include "shell/Theme.h"
#include "shell/TipTimer.h"
#include "shell/Translations.h"
#include "shell/WindowPlacement.h"
#include "shell/WindowTray.h"
#include "stats/StatsTab.h"
#include "tracking/ReminderAlert.h"
#include "tracking/ReminderSoundEffect.h"
#include "widgets/LanguageFollower.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

MainWindow::MainWindow(const ShellConfig& config, QWidget* parent)
    : QMainWindow(parent)
    , m_store(std::make_unique<UserStore>(config.storePath))
    , m_autostart(std::make_unique<Autostart>(config.autostartFolder, config.executable))
    , m_prompts(*config.prompts)
    , m_programFolder(config.programFolder)
    , m_forumBrowser(config.forumBrowser)
    , m_trayAvailable(config.trayAvailable ? config.trayAvailable : &QSystemTrayIcon::isSystemTrayAvailable)
{
    setObjectName(QStringLiteral("mainWindow"));
    if (config.translations) {
        m_translations = config.translations;
    } else {
        m_ownTranslations = std::make_unique<Translations>(config.programFolder);
        m_translations = m_ownTranslations.get();
    }
    m_session = std::make_unique<Session>(config.programFolder, config.userDataRoot, *m_store, m_prompts);
    m_session->setVendor(new VendorService(*m_store, this));
    m_updates = new OnlineUpdates(*m_session, this);
    m_theme = new Theme(config.programFolder, this);
    m_help = new ProgramHelp(
        config.programFolder, m_prompts, [this] { return english(); }, this);
    startSecondTimer(config.reminderSound);
    m_tips = new TipTimer(this);
    FollowLanguage(this, [this] { retranslate(); });
    resize(1040, 700);

    // Without a profile folder nothing can be kept: the program ends without trying again.
    connect(
        &m_session->day(), &OpenDay::saveFailed, this,
        [this] {
            m_saveFailed = true;
            close();
        },
        Qt::QueuedConnection);
    // A theme the program folder does not have (a profile from another installation) keeps the look.
    connect(&m_session->profile(), &Profile::themeRequested, m_theme, &Theme::choose);
    connect(&m_session->profile(), &Profile::opened, this, &MainWindow::followThemeOptions);
    connect(&m_session->profile(), &Profile::optionsChanged, this, &MainWindow::followThemeOptions);

    // What a finished self-update left behind.
    QFile::remove(config.programFolder + QLatin1String("vitu.old"));
    m_start = new StartWindow(
        config.userDataRoot, m_prompts, *m_store, *m_autostart, m_session->language(), this);
    connect(m_start, &StartWindow::loginRequested, this, &MainWindow::LoginSequence);
    connect(&m_updates->version(), &VersionCheck::greetingChanged, m_start, &StartWindow::setGreeting);
    connect(m_start, &StartWindow::quitRequested, this, [this] {
        m_quitWithoutProfile = true;
        emit quitRequested();
    });
    m_start->scheduleCommandLineLogin(config.commandLineProfile);
    // Before the main window or the start window is shown.
    chooseLanguage(m_store->intValue(QStringLiteral("language"), 0));
}

void MainWindow::chooseLanguage(int index)
{
    const int language = index == Translations::English ? Translations::English : Translations::Russian;
    m_session->languageIndex = language;
    const QString path = m_session->programFolder() + QLatin1String("languages/")
        + (language == Translations::English ? QLatin1String("english.lng") : QLatin1String("russian.lng"));
    const LanguageFile::LoadResult read = m_session->language().load(path);
    if (read.outcome == LanguageFile::Outcome::Missing)
        m_prompts.message(tr("Файл с переводом не найден, попробуйте полностью переустановить программу."));
    else if (read.outcome == LanguageFile::Outcome::Unreadable)
        m_prompts.message(read.error);
    m_translations->apply(Translations::Language(language));
    // Also when Qt's translations stay as they were: the language file's texts changed.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void MainWindow::openSettings()
{
    SettingsDialog dialog(*m_session, this);
    connect(&dialog, &SettingsDialog::languageChosen, this, &MainWindow::chooseLanguage);
    dialog.exec();
}

void MainWindow::buildFrame()
{
    if (m_tabs)
        return;
    m_tabs = new MainTabs(*m_session, m_forumBrowser, this);
    setCentralWidget(m_tabs);
    connect(m_tabs, &MainTabs::built, this, &MainWindow::wireTab);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        m_session->profile().settings.activeTab = index;
        ProductBaseSaving::askToSave(m_session->bases(), m_prompts);
        // The diary measures against the limit field's value from the moment it is shown.
        if (index == int(MainTab::Meals))
            m_session->norms().takeCalorieLimit();
    });
    buildMenu();
    buildStatusBar();
    const ProfileSettings& options = m_session->profile().settings;
    m_tray = new WindowTray(
        this, [&options] { return options.minimiseToTray; }, m_trayAvailable);
    connect(m_tray, &WindowTray::closeRequested, this, &QWidget::close);
    // A window already on the screen would show its new parts only once the events have gone round.
    if (isVisible()) {
        for (QWidget* part : std::initializer_list<QWidget*> { m_tabs, menuBar(), statusBar() })
            part->show();
    }
    retranslate();
}

WindowTray& MainWindow::tray()
{
    buildFrame();
    return *m_tray;
}

MainWindow::~MainWindow()
{
    // The tabs work on the session to their last moment, so they go first.
    delete m_tabs;
}

void MainWindow::buildStatusBar()
{
    // The goal line at the bottom left, with the icon that shows and hides it.
    auto* goalToggle = new QToolButton(statusBar());
    goalToggle->setObjectName(QStringLiteral("goalToggle"));
    goalToggle->setCheckable(true);
    goalToggle->setChecked(true);
    goalToggle->setAutoRaise(true);
    goalToggle->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    statusBar()->addWidget(goalToggle);
    m_goalStatus = new GoalStatusLabel(statusBar());
    statusBar()->addWidget(m_goalStatus);
    connect(goalToggle, &QToolButton::toggled, m_goalStatus, &QWidget::setVisible);
    connect(&m_session->norms(), &NormsModel::changed, this, &MainWindow::showGoalStatus);
    connect(&m_session->statistics(), &PeriodStatistics::computed, this, &MainWindow::showGoalStatus);
    connect(m_goalStatus, &GoalStatusLabel::clicked, this, [this] { m_tabs->showTab(MainTab::Statistics); });

    m_statusArea = new StatusArea(*m_updates, m_session->vendor(), statusBar());
    statusBar()->addPermanentWidget(m_statusArea);
    connect(m_statusArea, &StatusArea::refreshRequested, &m_updates->base(), &BaseRefresh::refresh);
}

void MainWindow::showGoalStatus()
{
    // The way to the goal, then the days and the weight change of the statistics.
    m_goalStatus->setText(m_session->norms().goalStatus() + m_session->statistics().summary());
}

QTabWidget& MainWindow::tabs()
{
    buildFrame();
    m_tabs->buildAll();
    return *m_tabs;
}

void MainWindow::wireTab(MainTab which)
{
    switch (which) {
    case MainTab::Profile: {
        ProfileTab& profileTab = m_tabs->profile();
        connect(m_tips, &TipTimer::tipChanged, &profileTab, &ProfileTab::showTip);
        profileTab.showTip(m_tips->tip());
        // The Profile tab's buttons lead to the same places as the menu.
        connect(
            &profileTab, &ProfileTab::theoryRequested, m_menu->action(MenuItem::Theory), &QAction::trigger);
        connect(&profileTab, &ProfileTab::synchroniseRequested, m_menu->action(MenuItem::Synchronise),
            &QAction::trigger);
        connect(&profileTab, &ProfileTab::descriptionRequested, m_menu->action(MenuItem::Description),
            &QAction::trigger);
        connect(&profileTab, &ProfileTab::settingsRequested, this, &MainWindow::openSettings);
        break;
    }
    case MainTab::Meals:
        connect(&m_tabs->diary(), &DiaryTab::helpPageRequested, this, [this](const QString& file) {
            m_tabs->showTab(MainTab::Meals);
            m_help->showPage(file, false);
        });
        break;
    case MainTab::Products:
        connect(&m_tabs->products(), &ProductsTab::updateBaseRequested, &m_updates->base(),
            &BaseRefresh::refresh);
        break;
    default:
        break;
    }
}

StatusBlink& MainWindow::statusBlink()
{
    buildFrame();
    return m_statusArea->blink();
}

void MainWindow::showStoredTab()
{
    if (!m_session->profile().settingsRead())
        return;
    const int stored = m_session->profile().settings.activeTab;
    const bool usable = stored >= 0 && stored < MainTabCount;
    m_tabs->setCurrentIndex(usable ? stored : int(MainTab::Profile));
}

void MainWindow::startSecondTimer(ReminderSound* sound)
{
    if (!sound)
        sound = new ReminderSoundEffect(this);
    m_reminders = new ReminderAlert(*m_session, *sound, this);
    connect(m_reminders, &ReminderAlert::windowWanted, this, &MainWindow::bringBack);
    auto* seconds = new QTimer(this);
    seconds->setObjectName(QStringLiteral("secondTimer"));
    connect(seconds, &QTimer::timeout, m_reminders, &ReminderAlert::tick);
    seconds->start(1000);
}

void MainWindow::bringBack()
{
    // Before a profile is open the start window is the one to come forward.
    if (!m_session->profile().isOpen() && m_start->isVisible()) {
        m_start->raise();
        m_start->activateWindow();
        return;
    }
    tray().bringBack();
}

void MainWindow::buildMenu()
{
    m_menu = new MainMenu(this, m_session->language());
    const auto on = [this](MenuItem item, auto&&... slot) {
        connect(m_menu->action(item), &QAction::triggered, std::forward<decltype(slot)>(slot)...);
    };
    OpenDay& day = m_session->day();
    on(MenuItem::Save, &day, &OpenDay::save);
    on(MenuItem::SwitchProfile, this, &MainWindow::switchProfile);
    on(MenuItem::DeleteProfile, this, &MainWindow::deleteProfile);
    on(MenuItem::OwnNorm, this, [this] { m_tabs->profile().openOwnNormDialog(); });
    on(MenuItem::RestoreBase, this, [this] { m_tabs->products().restoreBase(); });
    on(MenuItem::RestoreBackup, this, [this] {
        if (!RestoreFromBackup(*m_session, this))
            return;
        m_session->statistics().recompute();
        followThemeOptions();
    });
    on(MenuItem::ExportBase, this, [this] { m_tabs->products().exportBase(); });
    on(MenuItem::ImportBase, this, [this] { m_tabs->products().importBase(); });
    on(MenuItem::Close, this, &QWidget::close);
    on(MenuItem::Settings, this, &MainWindow::openSettings);
    on(MenuItem::Guide, m_help, &ProgramHelp::openGuide);
    on(MenuItem::Description, m_help, &ProgramHelp::openDescription);
    on(MenuItem::Theory, this, [this] { m_help->showPage(QStringLiteral("0.html"), true); });
    on(MenuItem::Borders, this, &MainWindow::toggleBorders);
    on(MenuItem::Calculator, this, &MainWindow::startCalculator);
    on(MenuItem::ClearProduct, this, [this] {
        m_tabs->showTab(MainTab::Meals);
        m_tabs->diary().clearProduct();
    });
    on(MenuItem::Synchronise, this, &MainWindow::openSyncDialog);
    on(MenuItem::ExportMeals, this, [this] { m_tabs->diary().exportMeals(); });
    on(MenuItem::ImportMeals, this, [this] { m_tabs->diary().importMeals(); });
    on(MenuItem::DietitianReport, this, [this] { DietitianReport::run(*m_session, this); });
    on(MenuItem::ExportStatistics, this, [this] { m_tabs->stats().exportStatistics(); });
    on(MenuItem::About, this, &MainWindow::openAbout);
    on(MenuItem::CheckUpdate, this, [this] { updateDialog().showOffer(); });
    connect(
        &m_updates->version(), &VersionCheck::updateOffered, this, [this] { updateDialog().showOffer(); });
    on(MenuItem::UpdateBase, &m_updates->base(), &BaseRefresh::refresh);
    on(MenuItem::Faq, this, [this] { sayComingLater(m_menu->action(MenuItem::Faq)); });
}

void MainWindow::sayComingLater(QAction* item)
{
    m_prompts.message(tr("«%1» появится в одной из следующих версий программы.").arg(item->text()));
}

bool MainWindow::english() const
{
    return m_session->languageIndex == Translations::English;
}

UpdateDialog& MainWindow::updateDialog()
{
    if (!m_updateDialog)
        m_updateDialog = new UpdateDialog(*m_session, m_updates->version(), this);
    return *m_updateDialog;
}

void MainWindow::buildRest()
{
    buildFrame();
    // The page under the start window; a profile opens on the tab it was left on.
    m_tabs->tab(MainTab(m_tabs->currentIndex()));
    // After the tabs have taken in the profile opened.
    connect(&m_session->profile(), &Profile::opened, this, &MainWindow::showStoredTab, Qt::UniqueConnection);
    m_help->prepare();
    updateDialog();
    // Painted from now on, with its tabs; at once, as the window was exposed while it was not painted.
    if (!updatesEnabled()) {
        setUpdatesEnabled(true);
        repaint();
    }
}

void MainWindow::startCalculator()
{
    if (!Calculator::start())
        m_prompts.message(tr("Калькулятор не найден. Установите любой из них: %1.")
                              .arg(Calculator::Programs.join(QLatin1String(", "))));
}

void MainWindow::toggleBorders()
{
    ProfileSettings& options = m_session->profile().settings;
    options.extendedBordersOff = !options.extendedBordersOff;
    emit m_session->profile().optionsChanged();
}

void MainWindow::followThemeOptions()
{
    const ProfileSettings& options = m_session->profile().settings;
    m_theme->setOff(options.themeOff);
    m_theme->setBordersOff(options.extendedBordersOff);
}

void MainWindow::retranslate()
{
    showTitle();
    // The rest follows the language once it is built.
    if (!m_tabs)
        return;
    showTabCaptions();
    statusBar()
        ->findChild<QToolButton*>(QStringLiteral("goalToggle"))
        ->setToolTip(tr("Показать или скрыть цель"));
    m_help->followLanguage();
    // The tips are in the interface language; the English ones lie in data/en/.
    m_tips->start(HelpPages::path(m_programFolder, QStringLiteral("frase.txt"), english()));
    // The averages row and the status line's summary are worded by the computation.
    if (m_session->profile().isOpen())
        m_session->statistics().recompute();
}

void MainWindow::showTabCaptions()
{
    const LanguageFile::Section tabs = m_session->language().section(QStringLiteral("tabs"));
    const QString captions[MainTabCount] = { tabs(4, tr("Профиль")), tabs(1, tr("Приемы пищи")),
        tabs(2, tr("Продукты")), tabs(3, tr("Сжигатель")), tr("Тренировки"), tabs(0, tr("Статистика")),
        tr("Замеры"), tr("Фотоотчеты"), tr("Показания"), tr("Форум") };
    for (int index = 0; index < m_tabs->count(); ++index)
        m_tabs->setTabText(index, captions[index]);
}

void MainWindow::openAbout()
{
    if (!m_about)
        m_about = new AboutDialog(*m_session, this);
    m_about->open();
}

void MainWindow::showTitle()
{
    const QString caption = tr("Калькулятор калорий Зумо");
    const Profile& profile = m_session->profile();
    setWindowTitle(profile.isOpen() ? caption + QLatin1String(" - ") + profile.name() : caption);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShow)
        return;
    m_firstShow = false;
    // The start window is painted first, the main window behind it once its tabs are there.
    setUpdatesEnabled(false);
    // Opened once the main window is up, also on a display without a window
    // manager, where no window is ever activated.
    QTimer::singleShot(0, this, &MainWindow::showStartWindowFirstTime);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The rest is built once the start window is on the screen, so that it shows first.
    if (watched == m_start && event->type() == QEvent::Paint) {
        m_start->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &MainWindow::buildRest, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showStartWindowFirstTime()
{
    if (m_session->profile().isOpen()) {
        buildRest();
        return;
    }
    m_start->setWindowModality(Qt::ApplicationModal);
    m_start->installEventFilter(this);
    m_start->show();
    if (const QScreen* desktop = m_start->screen()) {
        QRect place = m_start->frameGeometry();
        place.moveCenter(desktop->availableGeometry().center());
        m_start->move(place.topLeft());
    }
    m_start->activateWindow();
}

void MainWindow::LoginSequence()
{
    if (m_start->profileText().isEmpty())
        return;
    QString name = m_start->profileText().trimmed();
    m_start->setProfileText(name);
    const QString refusal = m_start->nameRefusal(name);
    if (!refusal.isEmpty()) {
        m_prompts.message(refusal);
        return;
    }
    const QString listed = m_start->listedProfile(name);
    if (listed.isEmpty()) {
        if (!m_prompts.askOkCancel(tr("Профиля \"%1\" не существует, создать?").arg(name)))
            return;
        if (m_session->profile().createFolder(name)) {
            m_start->insertProfileAtTop(name);
            m_session->profile().derived.storedWaterLimit = WaterLimitAuto;
        } else {
            m_prompts.message(
                tr("Не могу создать папку для профиля, возможно не обладаю достаточными правами."));
        }
    } else {
        // Profile folders differ by letter case here, so the listed spelling is the folder.
        name = listed;
        m_start->setProfileText(name);
    }
    m_start->setNoProfile(false);
    m_start->dismiss();
    m_store->setValue(QStringLiteral("profile"), name);

    // The tabs take in the profile as it opens.
    buildRest();
    m_session->openProfile(name, m_start->chosenDay());

    showTitle();
    if (!m_session->profile().settingsRead())
        m_session->profile().settings.extendedBordersOff = true;
    followThemeOptions();
    m_start->setWindowModality(Qt::NonModal);
    if (isHidden())
        show();
    restoreGeometry();
    // Without a window manager nothing else gives the window the keyboard.
    raise();
    activateWindow();
    m_updates->base().check();
}

void MainWindow::restoreGeometry()
{
    if (m_geometryRestored)
        return;
    m_geometryRestored = true;
    WindowPlacement::restore(*this, *m_store);
}

void MainWindow::switchProfile()
{
    if (!ProductBaseSaving::askToSave(m_session->bases(), m_prompts))
        return;
    // Replies for the profile being left are not waited for.
    m_session->vendor().dropCalls();
    m_session->leaveProfile();
    m_start->setNoProfile(true);
    hide();
    m_start->show();
    m_start->activateWindow();
}

void MainWindow::openSyncDialog()
{
    m_session->day().save();
    if (!m_sync) {
        m_sync = new SyncDialog(*m_session, this);
        connect(m_sync, &SyncDialog::openProfileSynchronised, this, &MainWindow::reopenProfile);
        connect(m_sync, &SyncDialog::otherProfileSynchronised, this, &MainWindow::switchProfile);
    }
    m_sync->open();
}

void MainWindow::reopenProfile()
{
    // The profile's files on disk are newer than what is on screen: the login
    // runs again without saving anything first.
    ProductBaseSaving::askToSave(m_session->bases(), m_prompts);
    m_start->setProfileText(m_session->profile().name());
    LoginSequence();
}

void MainWindow::deleteProfile()
{
    m_session->day().save();
    const QString name = m_session->profile().name();
    if (!m_prompts.askOkCancel(
            tr("Вы точно хотите удалить профиль \"%1\" и все данные без возможности восстановиления?")
                .arg(name)))
        return;
    // Without it the switch below would stop while the profile goes on being deleted.
    if (!ProductBaseSaving::askToSave(m_session->bases(), m_prompts))
        return;
    switchProfile();
    m_start->setProfileText(QString());
    m_start->removeProfile(name);
    m_session->profile().remove(name, m_start->profiles());
    m_start->setProfileText(QString());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The day was saved when the profile was left, and nothing else is kept.
    if (m_quitWithoutProfile) {
        event->accept();
        return;
    }
    if (!m_saveFailed) {
        // The user's products stay open when they could not be saved.
        if (!ProductBaseSaving::askToSave(m_session->bases(), m_prompts)) {
            event->ignore();
            return;
        }
        m_session->saveOnLeave();
    }
    m_session->vendor().dropCalls();
    WindowPlacement::save(*this, *m_store);
    m_store->setValue(QStringLiteral("language"), m_session->languageIndex);
    event->accept();
}
