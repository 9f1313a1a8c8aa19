#pragma once

#include <QHash>
#include <QObject>

class QAction;
class QMenu;
class QMainWindow;

// Every command of the main menu, including those that are never shown.
enum class MenuItem {
    CheckUpdate,
    Save,
    Synchronise,
    SwitchProfile,
    DeleteProfile,
    OwnNorm,
    UpdateBase,
    RestoreBase,
    RestoreBackup,
    ExportMeals,
    ImportMeals,
    DietitianReport,
    ExportBase,
    ImportBase,
    ExportStatistics,
    Close,
    Settings,
    Guide,
    Description,
    Theory,
    Borders,
    Faq,
    About,
    Calculator,
    ClearProduct
};

// The main window's menu bar: its menus, items, shortcuts and separators.
// Items without a place in the menu but with a shortcut ("Сохранить", "Убрать
// края", "Очистка в приемах пищи") belong to the window, so their keys act
// while nothing shows them. The window connects each item to what it does.
class LanguageFile;

class MainMenu : public QObject
{
    Q_OBJECT
public:
    // texts: the language file whose "menu" section is laid over the translated captions.
    MainMenu(QMainWindow* window, const LanguageFile& texts);

    QAction* action(MenuItem item) const { return m_actions.value(item); }

private:
    QAction* add(QMenu* menu, MenuItem item, const char* objectName, const QString& shortcut = QString());
    // An action of the window itself, not shown in any menu.
    QAction* addToWindow(MenuItem item, const char* objectName, const QString& shortcut);
    void retranslate();

    QMainWindow* m_window;
    const LanguageFile& m_texts;
    QMenu* m_main = nullptr;
    QMenu* m_help = nullptr;
    QHash<MenuItem, QAction*> m_actions;
};
