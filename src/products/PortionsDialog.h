#pragma once

#include "core/TextGrid.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Session;

// "Порции": the user's household portions. Closing the dialog, by any means,
// writes meri.csv and loads the portions again.
class PortionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PortionsDialog(Session& session, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void addPortion();
    void askToDelete(int row);

    Session& m_session;
    TextGrid m_grid;
    QTableView* m_table = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_weight = nullptr;
    QPushButton* m_add = nullptr;
    QLabel* m_nameCaption = nullptr;
    QLabel* m_weightCaption = nullptr;
};
