#pragma once

#include <QDialog>

class QTextBrowser;

// "Теория": the program's help pages of data/ in a small window over the main window.
class TheoryWindow : public QDialog
{
    Q_OBJECT
public:
    TheoryWindow(const QString& programFolder, QWidget* mainWindow);

    // Shows data/<file> (its English copy for English), centred on the main
    // window; a modal window keeps the main window waiting until it is closed.
    void showPage(const QString& file, bool modal, bool english);
    // Shows the page again in the interface language, after a switch.
    void followLanguage(bool english);
    QTextBrowser* view() const { return m_view; }

private:
    void load(const QString& file, bool english);
    void reload();

    QString m_programFolder;
    QString m_file;
    bool m_english = false;
    QTextBrowser* m_view = nullptr;
};
