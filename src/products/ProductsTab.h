#pragma once

#include <QWidget>

class ElidedLine;
class MixerWindow;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class Session;

// The "Продукты" tab: the shipped base to browse and search above, the
// user's own products to add, edit, delete, save, export and import below.
class ProductsTab : public QWidget
{
    Q_OBJECT
public:
    explicit ProductsTab(Session& session, QWidget* parent = nullptr);

    // Also in the main window's menu.
    void restoreBase();
    void exportBase();
    void importBase();

signals:
    // "Обновить базу": the product base is to be refreshed from the vendor's service.
    void updateBaseRequested();

private:
    void buildLayout();
    void retranslate();
    void searchShipped();
    void searchNext();
    void sortShipped(int column);
    void nameChanged(const QString& text);
    void recomputeKcal();
    void addProduct();
    void resetEditor();
    void deleteUserRow(int row, bool withRecipe);
    void showUserMenu(const QPoint& position);
    void copyUserCell();
    // Where the values of the product chosen last in either table come from.
    void showSource();
    // The mixer, made when it is first opened.
    MixerWindow* mixer();
    void editRecipe(int row, bool clearFirst);

    Session& m_session;
    // Presses of "Искать далее" since the counter last ran past the last match.
    int m_searchNext = 0;

    QLineEdit* m_search = nullptr;
    QCheckBox* m_substring = nullptr;
    QTableView* m_shippedView = nullptr;
    QTableView* m_userView = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_proteins = nullptr;
    QLineEdit* m_fats = nullptr;
    QLineEdit* m_carbohydrates = nullptr;
    QLineEdit* m_kcal = nullptr;
    QLineEdit* m_gi = nullptr;
    QPushButton* m_add = nullptr;
    QAction* m_copyCell = nullptr;
    QAction* m_deleteRow = nullptr;
    QAction* m_editRecipe = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_updateButton = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QToolButton* m_exportButton = nullptr;
    QToolButton* m_importButton = nullptr;
    QToolButton* m_mixerButton = nullptr;
    MixerWindow* m_mixer = nullptr;
    QGroupBox* m_editor = nullptr;
    QVector<QLabel*> m_captions;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    ElidedLine* m_source = nullptr;
    // The table whose current row the source line tells about.
    QTableView* m_sourceView = nullptr;
};
