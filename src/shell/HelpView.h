#pragma once

#include <QTextBrowser>

// A view of the program's help pages that reads them as every other text file
// of the program: a byte-order mark, else UTF-8, else Windows-1251. Links
// between the pages stay in the view.
class HelpView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpView(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};
