#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class QTextBrowser;

// "Справка": what the program is and the knowledge behind its numbers, on five
// tabs; "ОК" and Esc close it.
class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

private:
    void retranslate();

    QTabWidget* m_tabs = nullptr;
    QTextBrowser* m_pages[5] = {};
    QPushButton* m_ok = nullptr;
};
