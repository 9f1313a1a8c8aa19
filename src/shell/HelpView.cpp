/*
 * Local HTML pages are read through TextFile::readText instead of QTextBrowser's loader. A failed
 * read yields an empty QVariant. Any other resource goes to QTextBrowser.
 */
#include "shell/HelpView.h"

#include "core/TextFile.h"

#include <QTextDocument>

HelpView::HelpView(QWidget* parent)
    : QTextBrowser(parent)
{
    // Addresses outside the program's pages go to the system's browser.
    setOpenExternalLinks(true);
}

QVariant HelpView::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
        const TextFile::ReadResult page = TextFile::readText(name.toLocalFile());
        return page.ok ? QVariant(page.text) : QVariant();
    }
    return QTextBrowser::loadResource(type, name);
}
