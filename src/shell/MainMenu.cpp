/*
 * Fills the main window's menu bar. It holds a main menu, Settings and the calculator as items on
 * the bar itself, and a help menu. Save, Borders and ClearProduct are added only to the window, so
 * their shortcuts work without any menu showing them. Each action is stored in m_actions under its
 * MenuItem, and retranslate and action() look actions up there. retranslate, handed to
 * FollowLanguage, sets every caption: a numbered entry of the language file's "menu" section is
 * used where one is given, with the tr() text as the other argument.
 */
#include "shell/MainMenu.h"

#include "core/LanguageFile.h"
#include "widgets/LanguageFollower.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

MainMenu::MainMenu(QMainWindow* window, const LanguageFile& texts)
    : QObject(window)
    , m_window(window)
    , m_texts(texts)
{
    QMenuBar* bar = window->menuBar();
    // The title stays empty until retranslate sets it.
    m_main = bar->addMenu(QString());
    m_main->setObjectName(QStringLiteral("mainMenu"));
    add(m_main, MenuItem::CheckUpdate, "checkUpdateAction");
    // Save is placed among the menu calls but goes to the window, so it has no place in the menu.
    addToWindow(MenuItem::Save, "saveAction", QStringLiteral("Ctrl+S"));
    add(m_main, MenuItem::Synchronise, "synchroniseAction");
    add(m_main, MenuItem::SwitchProfile, "switchProfileAction");
    add(m_main, MenuItem::DeleteProfile, "deleteProfileAction");
    m_main->addSeparator();
    add(m_main, MenuItem::OwnNorm, "ownNormAction");
    m_main->addSeparator();
    add(m_main, MenuItem::UpdateBase, "updateProductBaseAction");
    add(m_main, MenuItem::RestoreBase, "restoreProductBaseAction");
    add(m_main, MenuItem::RestoreBackup, "restoreBackupAction");
    m_main->addSeparator();
    add(m_main, MenuItem::ExportMeals, "exportMealsAction");
    add(m_main, MenuItem::ImportMeals, "importMealsAction");
    add(m_main, MenuItem::DietitianReport, "dietitianReportAction");
    m_main->addSeparator();
    // Kept out of sight: the Products and Statistics tabs have these as buttons.
    add(m_main, MenuItem::ExportBase, "exportProductBaseAction")->setVisible(false);
    // Hidden actions stay in the menu and in m_actions, so the window can still connect and
    // trigger them.
    add(m_main, MenuItem::ImportBase, "importProductBaseAction")->setVisible(false);
    add(m_main, MenuItem::ExportStatistics, "exportStatisticsAction")->setVisible(false);
    m_main->addSeparator();
    add(m_main, MenuItem::Close, "closeAction", QStringLiteral("Alt+F4"));

    // A null menu makes add() place the action directly on the menu bar.
    add(nullptr, MenuItem::Settings, "settingsAction");
    bar->addSeparator();

    m_help = bar->addMenu(QString());
    m_help->setObjectName(QStringLiteral("helpMenu"));
    add(m_help, MenuItem::Guide, "guideAction", QStringLiteral("F1"));
    add(m_help, MenuItem::Description, "descriptionAction", QStringLiteral("F2"));
    add(m_help, MenuItem::Theory, "theoryAction", QStringLiteral("F3"));
    addToWindow(MenuItem::Borders, "bordersAction", QStringLiteral("Ctrl+B"));
    m_help->addSeparator();
    add(m_help, MenuItem::Faq, "faqAction");
    add(m_help, MenuItem::About, "aboutAction");

    // The calculator is an icon on the menu bar, without a caption.
    QAction* calculator = add(nullptr, MenuItem::Calculator, "calculatorAction");
    calculator->setIcon(QIcon::fromTheme(QStringLiteral("accessories-calculator")));

    addToWindow(MenuItem::ClearProduct, "clearProductAction", QStringLiteral("Ctrl+Q"));
    FollowLanguage(m_main, [this] { retranslate(); });
}

// Every action is owned by the window, not by the menu. Inserting an item that is already present
// replaces the earlier action in m_actions. A shortcut is set only when one is given.
QAction* MainMenu::add(QMenu* menu, MenuItem item, const char* objectName, const QString& shortcut)
{
    auto* action = new QAction(m_window);
    action->setObjectName(QLatin1String(objectName));
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    // The menu bar is fetched again here, so items without a menu land on the same bar the
    // constructor used.
    if (menu)
        menu->addAction(action);
    else
        m_window->menuBar()->addAction(action);
    m_actions.insert(item, action);
    return action;
}

// Added to the window so that the shortcut works while the window is active, although no menu
// shows the action. Unlike add(), the shortcut is always set.
QAction* MainMenu::addToWindow(MenuItem item, const char* objectName, const QString& shortcut)
{
    auto* action = new QAction(m_window);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(QKeySequence(shortcut));
    m_window->addAction(action);
    m_actions.insert(item, action);
    return action;
}

void MainMenu::retranslate()
{
    const LanguageFile::Section menu = m_texts.section(QStringLiteral("menu"));
    // Indexes 0 and 14 are entries of the "menu" section; the tr() text is the other argument.
    m_main->setTitle(menu(0, tr("Меню")));
    m_help->setTitle(menu(14, tr("Помощь")));
    // Calculator is missing from the list on purpose: its tooltip and caption are set separately
    // below.
    const std::pair<MenuItem, QString> captions[]
        = { { MenuItem::CheckUpdate, menu(8, tr("Проверить обновление")) },
              { MenuItem::Save, tr("Сохранить") }, { MenuItem::Synchronise, tr("Синхронизация") },
              { MenuItem::SwitchProfile, menu(15, tr("Выбрать профиль")) },
              { MenuItem::DeleteProfile, menu(4, tr("Удалить профиль")) },
              { MenuItem::OwnNorm, tr("Соотношение БЖУ") },
              { MenuItem::UpdateBase, menu(1, tr("Обновить базу продуктов")) },
              { MenuItem::RestoreBase, tr("Восстановить базу продуктов") },
              { MenuItem::RestoreBackup, tr("Восстановить из резервной копии") },
              { MenuItem::ExportMeals, tr("Экспортировать приемы пищи в Excel") },
              { MenuItem::ImportMeals, tr("Импортировать приемы пищи в Excel") },
              { MenuItem::DietitianReport, tr("Отчет для диетолога (PDF)...") },
              { MenuItem::ExportBase, menu(2, tr("Экспортировать базу")) },
              { MenuItem::ImportBase, menu(3, tr("Импортировать базу")) },
              { MenuItem::ExportStatistics, tr("Экспортировать статистику") },
              { MenuItem::Close, menu(5, tr("Закрыть")) }, { MenuItem::Settings, menu(6, tr("Настройки")) },
              { MenuItem::Guide, menu(13, tr("Справка")) }, { MenuItem::Description, tr("Описание") },
              { MenuItem::Theory, tr("Теория") }, { MenuItem::Borders, tr("Убрать края") },
              { MenuItem::Faq, tr("F.A.Q.") }, { MenuItem::About, menu(18, tr("О программе")) },
              { MenuItem::ClearProduct, tr("Очистка в приемах пищи") } };
    // value() returns null for an item that was never added, so every item listed here must have
    // been added in the constructor.
    for (const auto& [item, caption] : captions)
        m_actions.value(item)->setText(caption);
    QAction* calculator = m_actions.value(MenuItem::Calculator);
    calculator->setToolTip(tr("Калькулятор"));
    // Without an icon in the desktop's theme the item still needs something to click.
    calculator->setText(calculator->icon().isNull() ? tr("Калькулятор") : QString());
}
