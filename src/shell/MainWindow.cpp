#include "shell/MainWindow.h"

#include "activity/BurnerTab.h"
#include "activity/TrainingsTab.h"
#include "core/Prompts.h"
#include "core/UserStore.h"
#include "diary/DiaryTab.h"
#include "document/Session.h"
#include "norms/GoalStatusLabel.h"
#include "norms/ProfileTab.h"
#include "online/VendorService.h"
#include "products/ProductBaseSaving.h"
#include "products/ProductsTab.h"
#include "shell/Autostart.h"
#include "shell/MainTab.h"
#include "shell/StartWindow.h"
#include "shell/Theme.h"
#include "shell/WindowGeometry.h"
#include "stats/StatsTab.h"
#include "tracking/MeasurementsTab.h"
#include "tracking/PhotosTab.h"
#include "tracking/ReadingsTab.h"
#include "tracking/ReminderAlert.h"
#include "tracking/ReminderSoundEffect.h"
#include "widgets/LanguageFollower.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

MainWindow::MainWindow(const ShellConfig& config, QWidget* parent)
    : QMainWindow(parent)
    , m_store(std::make_unique<UserStore>(config.storePath))
    , m_autostart(std::make_unique<Autostart>(config.autostartFolder, config.executable))
    , m_prompts(*config.prompts)
{
    setObjectName(QStringLiteral("mainWindow"));
    m_session = std::make_unique<Session>(config.programFolder, config.userDataRoot, *m_store, m_prompts);
    m_session->setVendor(new VendorService(*m_store, this));
    buildTabs();
    buildMenu();
    startSecondTimer(config.reminderSound);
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
    connect(&m_session->profile(), &Profile::opened, this, &MainWindow::showStoredTab);
    // A theme the program folder does not have (a profile from another installation) keeps the look.
    connect(&m_session->profile(), &Profile::themeRequested, this,
        [folder = config.programFolder](const QString& name) {
            if (!name.isEmpty())
                Theme::apply(folder, name);
        });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        m_session->profile().settings.activeTab = index;
        ProductBaseSaving::askToSave(m_session->bases(), m_prompts);
        // The diary measures against the limit field's value from the moment it is shown.
        if (index == int(MainTab::Meals))
            m_session->norms().takeCalorieLimit();
    });

    m_session->languageIndex = m_store->intValue(QStringLiteral("language"), 0);
    // What a finished self-update left behind.
    QFile::remove(config.programFolder + QLatin1String("vitu.old"));
    m_start = new StartWindow(config.userDataRoot, m_prompts, *m_store, *m_autostart, this);
    connect(m_start, &StartWindow::loginRequested, this, &MainWindow::LoginSequence);
    connect(m_start, &StartWindow::quitRequested, this, [this] {
        m_quitWithoutProfile = true;
        emit quitRequested();
    });
    m_start->scheduleCommandLineLogin(config.commandLineProfile);
}

MainWindow::~MainWindow()
{
    // The tabs work on the session to their last moment, so they go first.
    delete m_tabs;
}

void MainWindow::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("mainTabs"));
    m_profileTab = new ProfileTab(*m_session, m_tabs);
    m_diaryTab = new DiaryTab(*m_session, m_tabs);
    m_productsTab = new ProductsTab(*m_session, m_tabs);
    QWidget* built[MainTabCount] = {};
    built[int(MainTab::Profile)] = m_profileTab;
    built[int(MainTab::Meals)] = m_diaryTab;
    built[int(MainTab::Products)] = m_productsTab;
    built[int(MainTab::Burner)] = new BurnerTab(*m_session, m_tabs);
    built[int(MainTab::Trainings)] = new TrainingsTab(*m_session, m_tabs);
    m_statsTab = new StatsTab(*m_session, m_tabs);
    built[int(MainTab::Statistics)] = m_statsTab;
    built[int(MainTab::Measurements)] = new MeasurementsTab(*m_session, m_tabs);
    built[int(MainTab::Photos)] = new PhotosTab(*m_session, m_tabs);
    built[int(MainTab::Readings)] = new ReadingsTab(*m_session, m_tabs);
    for (int index = 0; index < MainTabCount; ++index) {
        QWidget* tab = built[index];
        if (!tab) {
            // A tab that is not built yet says what will be there.
            auto* placeholder = new QLabel(m_tabs);
            placeholder->setObjectName(QStringLiteral("comingTab"));
            placeholder->setAlignment(Qt::AlignCenter);
            placeholder->setWordWrap(true);
            m_comingTabs.insert(MainTab(index), placeholder);
            tab = placeholder;
        }
        m_tabs->addTab(tab, QString());
    }
    connect(m_diaryTab, &DiaryTab::ownNormDialogRequested, m_profileTab, &ProfileTab::openOwnNormDialog);
    connect(m_statsTab, &StatsTab::ownNormDialogRequested, m_profileTab, &ProfileTab::openOwnNormDialog);
    connect(m_statsTab, &StatsTab::fillDayRequested, this, [this](const QDate& day) {
        if (m_diaryTab->fillFromChosenDay(day))
            m_tabs->setCurrentWidget(m_diaryTab);
    });
    auto* clearProduct = new QAction(this);
    clearProduct->setObjectName(QStringLiteral("clearProductAction"));
    clearProduct->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(clearProduct, &QAction::triggered, this, [this] {
        m_tabs->setCurrentWidget(m_diaryTab);
        m_diaryTab->clearProduct();
    });
    addAction(clearProduct);
    auto* goal = new GoalStatusLabel(statusBar());
    statusBar()->addWidget(goal);
    const NormsModel& norms = m_session->norms();
    // The way to the goal, then the days and the weight change of the statistics.
    const auto showStatus
        = [goal, &norms, stats = m_statsTab] { goal->setText(norms.goalStatus() + stats->summary()); };
    connect(&norms, &NormsModel::changed, goal, showStatus);
    connect(m_statsTab, &StatsTab::summaryChanged, goal, showStatus);
    connect(
        goal, &GoalStatusLabel::clicked, this, [this] { m_tabs->setCurrentIndex(int(MainTab::Statistics)); });
    m_tabs->setCurrentIndex(int(MainTab::Profile));
    setCentralWidget(m_tabs);
}

void MainWindow::showStoredTab()
{
    if (!m_session->profile().settingsRead())
        return;
    // A tab that is not built yet is never where the program opens.
    const int stored = m_session->profile().settings.activeTab;
    const bool usable = stored >= 0 && stored < MainTabCount && !m_comingTabs.contains(MainTab(stored));
    m_tabs->setCurrentIndex(usable ? stored : int(MainTab::Profile));
}

void MainWindow::startSecondTimer(ReminderSound* sound)
{
    if (!sound)
        sound = new ReminderSoundEffect(this);
    m_reminders = new ReminderAlert(*m_session, *sound, this);
    connect(m_reminders, &ReminderAlert::windowWanted, this, &MainWindow::comeForward);
    auto* seconds = new QTimer(this);
    seconds->setObjectName(QStringLiteral("secondTimer"));
    connect(seconds, &QTimer::timeout, m_reminders, &ReminderAlert::tick);
    seconds->start(1000);
}

void MainWindow::comeForward()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::buildMenu()
{
    m_menu = menuBar()->addMenu(QString());
    m_menu->setObjectName(QStringLiteral("mainMenu"));

    // Never shown in the menu; its shortcut still saves the day.
    m_saveAction = new QAction(this);
    m_saveAction->setObjectName(QStringLiteral("saveAction"));
    m_saveAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(m_saveAction, &QAction::triggered, &m_session->day(), &OpenDay::save);
    addAction(m_saveAction);

    m_switchProfileAction = m_menu->addAction(QString(), this, &MainWindow::switchProfile);
    m_switchProfileAction->setObjectName(QStringLiteral("switchProfileAction"));
    m_deleteProfileAction = m_menu->addAction(QString(), this, &MainWindow::deleteProfile);
    m_deleteProfileAction->setObjectName(QStringLiteral("deleteProfileAction"));
    m_ownNormAction = m_menu->addAction(QString(), m_profileTab, &ProfileTab::openOwnNormDialog);
    m_ownNormAction->setObjectName(QStringLiteral("ownNormAction"));
    m_menu->addSeparator();
    m_restoreBaseAction = m_menu->addAction(QString(), m_productsTab, &ProductsTab::restoreBase);
    m_restoreBaseAction->setObjectName(QStringLiteral("restoreProductBaseAction"));
    m_menu->addSeparator();
    m_exportBaseAction = m_menu->addAction(QString(), m_productsTab, &ProductsTab::exportBase);
    m_exportBaseAction->setObjectName(QStringLiteral("exportProductBaseAction"));
    m_exportBaseAction->setVisible(false);
    m_importBaseAction = m_menu->addAction(QString(), m_productsTab, &ProductsTab::importBase);
    m_importBaseAction->setObjectName(QStringLiteral("importProductBaseAction"));
    m_importBaseAction->setVisible(false);
    m_menu->addSeparator();
    m_closeAction = m_menu->addAction(QString(), this, &QWidget::close);
    m_closeAction->setObjectName(QStringLiteral("closeAction"));
    m_closeAction->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));
}

void MainWindow::retranslate()
{
    showTitle();
    const QString captions[MainTabCount]
        = { tr("Профиль"), tr("Приемы пищи"), tr("Продукты"), tr("Сжигатель"), tr("Тренировки"),
              tr("Статистика"), tr("Замеры"), tr("Фотоотчеты"), tr("Показания"), tr("Форум") };
    for (int index = 0; index < MainTabCount; ++index)
        m_tabs->setTabText(index, captions[index]);
    for (auto coming = m_comingTabs.cbegin(); coming != m_comingTabs.cend(); ++coming)
        coming.value()->setText(comingText(coming.key()));
    m_menu->setTitle(tr("Меню"));
    m_saveAction->setText(tr("Сохранить"));
    m_switchProfileAction->setText(tr("Выбрать профиль"));
    m_deleteProfileAction->setText(tr("Удалить профиль"));
    m_ownNormAction->setText(tr("Соотношение БЖУ"));
    m_restoreBaseAction->setText(tr("Восстановить базу продуктов"));
    m_exportBaseAction->setText(tr("Экспортировать базу"));
    m_importBaseAction->setText(tr("Импортировать базу"));
    m_closeAction->setText(tr("Закрыть"));
}

QString MainWindow::comingText(MainTab tab)
{
    switch (tab) {
    case MainTab::Forum:
        return tr("Здесь будет форум.");
    default:
        return QString();
    }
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
    // Opened once the main window is up, also on a display without a window
    // manager, where no window is ever activated.
    QTimer::singleShot(0, this, &MainWindow::showStartWindowFirstTime);
}

void MainWindow::showStartWindowFirstTime()
{
    if (m_session->profile().isOpen())
        return;
    m_start->setWindowModality(Qt::ApplicationModal);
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

    m_session->openProfile(name, m_start->chosenDay());
    // Once the product base is in place, for the lookup's list of recent products.
    m_statsTab->recompute();

    showTitle();
    if (!m_session->profile().settingsRead())
        m_session->profile().settings.extendedBordersOff = true;
    m_start->setWindowModality(Qt::NonModal);
    if (isHidden())
        show();
    restoreGeometry();
    // Without a window manager nothing else gives the window the keyboard.
    raise();
    activateWindow();
}

void MainWindow::restoreGeometry()
{
    if (m_geometryRestored)
        return;
    m_geometryRestored = true;
    const QSize screenSize = screen() ? screen()->availableGeometry().size() : QSize(1024, 768);
    const GeometryRestore plan = PlanGeometryRestore(*m_store, screenSize, frameGeometry(), size());
    if (!plan.change)
        return;
    if (plan.maximise) {
        showMaximized();
        return;
    }
    const QSize frameExtra = frameGeometry().size() - size();
    resize(plan.frame.size() - frameExtra);
    move(plan.frame.topLeft());
}

void MainWindow::switchProfile()
{
    if (!ProductBaseSaving::askToSave(m_session->bases(), m_prompts))
        return;
    m_session->leaveProfile();
    m_start->setNoProfile(true);
    hide();
    m_start->show();
    m_start->activateWindow();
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
    SaveGeometry(*m_store, isMaximized(), frameGeometry());
    m_store->setValue(QStringLiteral("language"), m_session->languageIndex);
    event->accept();
}
