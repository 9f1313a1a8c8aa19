#pragma once

#include "core/TextGrid.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Session;

// "Новое лекарство или параметр": the user's own names for readings and
// reminders, kept in usermed.csv for every profile. They are added, edited in
// place and deleted here; closing writes the list when something changed.
class NewMedNameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewMedNameDialog(Session& session, QWidget* parent = nullptr);

    void done(int result) override;

private:
    void retranslate();
    void load();
    void add();
    void askToDelete(int row);
    // Writes the names; false when that failed and the user chose to stay.
    bool save();

    Session& m_session;
    TextGrid m_grid;
    QTableView* m_table = nullptr;
    QLabel* m_caption = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_add = nullptr;
    bool m_changed = false;
    // usermed.csv exists but could not be read: it is shown as empty and never written.
    bool m_unreadable = false;
};
