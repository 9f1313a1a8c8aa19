#pragma once

#include "core/TextGrid.h"

#include <QWidget>

class OnlineProductSearch;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class Session;

// The lookup's page for the service's shared product base: a query, "Поиск"
// and the products found. A press on a found product chooses it for the
// diary; a press on its add icon takes it into the user's products.
class OnlineSearchPage : public QWidget
{
    Q_OBJECT
public:
    OnlineSearchPage(Session& session, QWidget* parent);

    QTableView* list() const { return m_list; }
    // The page was turned to, with the text of the product field.
    void enter(const QString& productText);
    OnlineProductSearch& search();

signals:
    // A found product was chosen: its name and its values per 100 g.
    void chosen(const QStringList& product);
    void hideRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runSearch();
    void showFound(const QVector<QStringList>& rows);
    void pressed(const QModelIndex& index);
    void addToUserBase(int row);
    void updateButton();
    void retranslate();

    Session& m_session;
    OnlineProductSearch* m_search = nullptr;
    TextGrid m_found;
    QLabel* m_caption;
    QPushButton* m_button;
    QLineEdit* m_query;
    QTableView* m_list;
};
