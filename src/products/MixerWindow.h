#pragma once

#include "core/TextGrid.h"

#include <QDialog>

class MixerEntry;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTableView;
class QToolButton;
class Session;

// "Микшер продуктов": a home-made dish composed of products, with its weight
// change in cooking, its values per 100 g and per portion, saved as a recipe
// file and as a product of the user's own base.
class MixerWindow : public QDialog
{
    Q_OBJECT
public:
    explicit MixerWindow(Session& session, QWidget* parent = nullptr);

    // The mixer button: the notes hidden, the mixer cleared and the recipe of
    // the dish name read again; shown beside the main window, or raised when it shows already.
    void openForDish();
    // A user product to edit: its name becomes the dish name and its recipe is
    // read; the mixer is modal until it is closed.
    void editRecipe(const QString& name, bool clearFirst);

    // "Очистить все": no ingredients, the values and the weight change "0",
    // no notes; the dish name and the slider stay.
    void clearAll();
    // "Сохранить блюдо": the recipe file and the user product; the mixer is
    // cleared and closed. Whatever fails is told, and the mixer keeps its contents.
    void save();
    void exportTable();
    void print();
    void printTo(QPagedPaintDevice& device);
    void copyPlain();
    void copyForum();

    const TextGrid& table() const { return m_table; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    QLayout* buildDishRow();
    QWidget* buildResults();
    void retranslate();
    // The portion's bread units follow the option that switches them off.
    void showBreadUnits();
    void refillNames();
    void loadRecipe(const QString& name);
    void addIngredient(const QStringList& cells);
    void recompute();
    void splitIntoPortions();
    void boilDown(int percent);
    void tablePressed(const QModelIndex& index, const QPoint& globalPos);
    void takeBack(int row);
    void askToDelete(int row);
    QStringList per100g() const;

    Session& m_session;
    TextGrid m_table;
    double m_rawWeight = 0;
    double m_dishWeight = 0;

    QLabel* m_banner = nullptr;
    QLabel* m_nameCaption = nullptr;
    QComboBox* m_dishName = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_clearAll = nullptr;
    QPushButton* m_menuButton = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_copyPlain = nullptr;
    QAction* m_copyForum = nullptr;
    QToolButton* m_export = nullptr;
    QToolButton* m_print = nullptr;
    QPushButton* m_notesButton = nullptr;
    MixerEntry* m_entry = nullptr;
    QTableView* m_view = nullptr;
    QLabel* m_weightCaption = nullptr;
    QComboBox* m_weightChange = nullptr;
    QSlider* m_boilDown = nullptr;
    QLabel* m_boilDownLabel = nullptr;
    QVector<QLabel*> m_per100Captions;
    QVector<QLineEdit*> m_per100;
    QLabel* m_giCaption = nullptr;
    QLineEdit* m_gi = nullptr;
    QLabel* m_portionsCaption = nullptr;
    QComboBox* m_portionCount = nullptr;
    QVector<QLabel*> m_portionCaptions;
    QVector<QLineEdit*> m_portion; // grams, proteins, fats, carbohydrates, kcal, bread units
    QPlainTextEdit* m_notes = nullptr;
};
