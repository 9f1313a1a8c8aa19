#pragma once

#include <QTranslator>

// Qt's own texts (standard buttons, file dialogs, line-edit menus) in the
// interface language. Installing or removing a translator sends every window
// a language change, so the windows set their texts again.
class Translations
{
public:
    // The per-user store's "language" value.
    enum Language { Russian, English };

    ~Translations();
    // False when Qt's translation for the language is missing: Qt's texts stay English.
    bool apply(Language language);

private:
    QTranslator m_qtbase;
    bool m_installed = false;
};
