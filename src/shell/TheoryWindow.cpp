/*
 * Shows one help page at a time in a HelpView, found through HelpPages by file name and language.
 * load remembers both, so reload after a change of the program's language shows the same page in
 * the same language. followLanguage shows the same page in another language. A page whose file is
 * missing is replaced by a note.
 */
#include "shell/TheoryWindow.h"

#include "shell/HelpPages.h"
#include "shell/HelpView.h"
#include "widgets/LanguageFollower.h"

#include <QFileInfo>
#include <QVBoxLayout>

TheoryWindow::TheoryWindow(const QString& programFolder, QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("theoryWindow"));
    m_view = new HelpView(this);
    m_view->setObjectName(QStringLiteral("theoryView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(580, 480);
    // The window starts on page 1.html, not in English, until showPage chooses another.
    load(QStringLiteral("1.html"), false);
    FollowLanguage(this, [this] {
        setWindowTitle(tr("Теория"));
        reload();
    });
}

void TheoryWindow::showPage(const QString& file, bool modal, bool english)
{
    load(file, english);
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    show();
    // Placed once shown, when the frame's size is known.
    if (QWidget* main = parentWidget()) {
        QRect place = frameGeometry();
        place.moveCenter(main->frameGeometry().center());
        move(place.topLeft());
    }
    raise();
    activateWindow();
}

void TheoryWindow::followLanguage(bool english)
{
    load(m_file, english);
}

void TheoryWindow::reload()
{
    load(m_file, m_english);
}

void TheoryWindow::load(const QString& file, bool english)
{
    // The file and language are kept even when the page is missing, so a later reload tries again.
    m_file = file;
    m_english = english;
    const QString path = HelpPages::path(m_programFolder, file, english);
    if (!QFileInfo::exists(path)) {
        m_view->setPlainText(tr("Страница %1 не найдена в папке программы.").arg(file));
        return;
    }
    m_view->setSource(QUrl::fromLocalFile(path));
}
