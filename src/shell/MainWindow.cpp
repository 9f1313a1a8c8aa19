#include "shell/MainWindow.h"

#include "activity/BurnerTab.h"
#include "activity/TrainingsTab.h"
#include "core/Prompts.h"
#include "core/Session.h"
#include "core/UserStore.h"
#include "diary/DiaryTab.h"
#include "norms/GoalStatusLabel.h"
#include "norms/ProfileTab.h"
#include "online/VendorService.h"
#include "products/ProductsTab.h"
#include "shell/Autostart.h"
#include "shell/StartWindow.h"
#include "shell/WindowGeometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString kCaption = QStringLiteral("Калькулятор калорий Зумо");

} // namespace

MainWindow::MainWindow(const ShellConfig& config, QWidget* parent)
    : QMainWindow(parent)
    , m_store(std::make_unique<UserStore>(config.storePath))
    , m_autostart(std::make_unique<Autostart>(config.autostartFolder, config.executable))
    , m_prompts(*config.prompts)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(kCaption);
    m_session = new Session(config.programFolder, config.userDataRoot, *m_store, m_prompts, this);
    m_session->setVendor(new VendorService(*m_store, this));
    buildTabs();
    buildMenu();
    resize(1040, 700);

    // Without a profile folder nothing can be kept: the program ends without trying again.
    connect(
        m_session, &Session::saveFailed, this,
        [this] {
            m_saveFailed = true;
            close();
        },
        Qt::QueuedConnection);
    connect(m_session, &Session::settingsApplied, this,
        [this] { m_tabs->setCurrentIndex(qBound(0, m_session->settings.activeTab, m_tabs->count() - 1)); });
    connect(m_tabs, &QTabWidget::currentChanged, this,
        [this](int index) { m_session->settings.activeTab = index; });
    connect(m_tabs, &QTabWidget::currentChanged, m_session, &Session::askToSaveProductBase);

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

MainWindow::~MainWindow() = default;

void MainWindow::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("mainTabs"));
    const QStringList captions = { QStringLiteral("Профиль"), QStringLiteral("Приемы пищи"),
        QStringLiteral("Продукты"), QStringLiteral("Сжигатель"), QStringLiteral("Тренировки"),
        QStringLiteral("Статистика"), QStringLiteral("Замеры"), QStringLiteral("Фотоотчеты"),
        QStringLiteral("Показания"), QStringLiteral("Форум") };
    for (const QString& caption : captions)
        m_tabs->addTab(new QWidget(m_tabs), caption);
    // A built tab takes the place of its placeholder.
    const auto place = [&](int index, QWidget* tab) {
        delete m_tabs->widget(index);
        m_tabs->insertTab(index, tab, captions.at(index));
    };
    m_profileTab = new ProfileTab(*m_session, m_tabs);
    place(0, m_profileTab);
    m_diaryTab = new DiaryTab(*m_session, m_tabs);
    place(1, m_diaryTab);
    m_productsTab = new ProductsTab(*m_session, m_tabs);
    place(2, m_productsTab);
    place(3, new BurnerTab(*m_session, m_tabs));
    place(4, new TrainingsTab(*m_session, m_tabs));
    auto* clearProduct = new QAction(this);
    clearProduct->setObjectName(QStringLiteral("clearProductAction"));
    clearProduct->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(clearProduct, &QAction::triggered, this, [this] {
        m_tabs->setCurrentWidget(m_diaryTab);
        m_diaryTab->clearProduct();
    });
    addAction(clearProduct);
    // The diary measures against the limit field's value from the moment it is shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            m_profileTab->takeCalorieLimit();
    });
    auto* goal = new GoalStatusLabel(statusBar());
    statusBar()->addWidget(goal);
    connect(m_profileTab, &ProfileTab::goalStatusChanged, goal, &QLabel::setText);
    connect(goal, &GoalStatusLabel::clicked, this, [this] { m_tabs->setCurrentIndex(5); });
    m_tabs->setCurrentIndex(0);
    setCentralWidget(m_tabs);
}

void MainWindow::buildMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Меню"));
    menu->setObjectName(QStringLiteral("mainMenu"));

    // Never shown in the menu; its shortcut still saves the day.
    auto* save = new QAction(QStringLiteral("Сохранить"), this);
    save->setObjectName(QStringLiteral("saveAction"));
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(save, &QAction::triggered, m_session, &Session::save);
    addAction(save);

    QAction* choose = menu->addAction(QStringLiteral("Выбрать профиль"), this, &MainWindow::switchProfile);
    choose->setObjectName(QStringLiteral("switchProfileAction"));
    QAction* remove = menu->addAction(QStringLiteral("Удалить профиль"), this, &MainWindow::deleteProfile);
    remove->setObjectName(QStringLiteral("deleteProfileAction"));
    QAction* ownNorm
        = menu->addAction(QStringLiteral("Соотношение БЖУ"), m_profileTab, &ProfileTab::openOwnNormDialog);
    ownNorm->setObjectName(QStringLiteral("ownNormAction"));
    menu->addSeparator();
    QAction* restoreBase = menu->addAction(
        QStringLiteral("Восстановить базу продуктов"), m_productsTab, &ProductsTab::restoreBase);
    restoreBase->setObjectName(QStringLiteral("restoreProductBaseAction"));
    menu->addSeparator();
    QAction* exportBase
        = menu->addAction(QStringLiteral("Экспортировать базу"), m_productsTab, &ProductsTab::exportBase);
    exportBase->setObjectName(QStringLiteral("exportProductBaseAction"));
    exportBase->setVisible(false);
    QAction* importBase
        = menu->addAction(QStringLiteral("Импортировать базу"), m_productsTab, &ProductsTab::importBase);
    importBase->setObjectName(QStringLiteral("importProductBaseAction"));
    importBase->setVisible(false);
    menu->addSeparator();
    QAction* close = menu->addAction(QStringLiteral("Закрыть"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("closeAction"));
    close->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));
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
    if (m_session->hasProfile())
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
        if (!m_prompts.askOkCancel(QStringLiteral("Профиля \"%1\" не существует, создать?").arg(name)))
            return;
        if (m_session->createProfileFolder(name)) {
            m_start->insertProfileAtTop(name);
            m_session->derived.storedWaterLimit = WaterLimitAuto;
        } else {
            m_prompts.message(QStringLiteral(
                "Не могу создать папку для профиля, возможно не обладаю достаточными правами."));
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

    setWindowTitle(kCaption + QLatin1String(" - ") + m_start->profileText());
    if (!m_session->settingsRead)
        m_session->settings.extendedBordersOff = true;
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
    if (!m_session->askToSaveProductBase())
        return;
    m_session->leaveProfile();
    m_start->setNoProfile(true);
    hide();
    m_start->show();
    m_start->activateWindow();
}

void MainWindow::deleteProfile()
{
    m_session->save();
    const QString name = m_session->profileName();
    if (!m_prompts.askOkCancel(QStringLiteral(
            "Вы точно хотите удалить профиль \"%1\" и все данные без возможности восстановиления?")
                                   .arg(name)))
        return;
    // Without it the switch below would stop while the profile goes on being deleted.
    if (!m_session->askToSaveProductBase())
        return;
    switchProfile();
    m_start->setProfileText(QString());
    m_start->removeProfile(name);
    m_session->deleteProfile(name, m_start->profiles());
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
        if (!m_session->askToSaveProductBase()) {
            event->ignore();
            return;
        }
        m_session->saveOnLeave();
    }
    SaveGeometry(*m_store, isMaximized(), frameGeometry());
    m_store->setValue(QStringLiteral("language"), m_session->languageIndex);
    event->accept();
}
