#pragma once

#include "diary/DayReport.h"

#include <QDate>
#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class Session;
struct VendorReply;

// The row below the diary grid: the "Меню" button with the commands on the
// whole ration of the day (reports, fill from another day, clear, export and
// import), and the buttons that copy the day's report or publish it.
class RationPanel : public QWidget
{
    Q_OBJECT
public:
    RationPanel(Session& session, QWidget* parent);

    void copyForumReport();
    void copyHtmlReport();
    void publishDay();
    // Asks, replaces the day's entries with those of day's file and saves;
    // true when it filled.
    bool fillFromChosenDay(const QDate& day);
    void fillFromLastFilledDay();
    void clearDay();
    void exportMeals();
    void importMeals();

signals:
    // The diary's entries changed: the totals are to be rebuilt.
    void rationChanged();

private:
    void retranslate();
    void showFillSource();
    void showPublishedLink(const VendorReply& reply);
    bool fill(const QDate& source, const QString& question);
    // The report in one markup, or empty after telling that the day has no entries.
    QString report(DayReport::Markup markup);

    Session& m_session;
    QPushButton* m_menuButton;
    QPushButton* m_forumButton;
    QPushButton* m_htmlButton;
    QPushButton* m_publishButton;
    QMenu* m_menu;
    QAction* m_forumItem;
    QAction* m_htmlItem;
    QAction* m_fillItem;
    QAction* m_clearItem;
    QAction* m_exportItem;
    QAction* m_importItem;
};
