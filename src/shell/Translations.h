#pragma once

#include <QString>
#include <QTranslator>

// The interface language: the program's own texts, written in Russian, come in
// English from languages/zumo_en.qm of the program folder, and Qt's own texts
// (standard buttons, file dialogs, line-edit menus) from Qt's translations.
// Installing or removing a translator sends every window a language change,
// so the windows set their texts again.
class Translations
{
public:
    // The per-user store's "language" value.
    enum Language { Russian, English };

    // programFolder holds languages/ with the program's translations; without one
    // the program's texts stay as written and only Qt's own follow the language.
    explicit Translations(const QString& programFolder = QString());
    ~Translations();
    // False when a translation for the language is missing: its texts stay as written.
    bool apply(Language language);

private:
    void removeInstalled();
    bool install(QTranslator& translator, const QString& name, const QString& folder);

    QString m_languagesFolder;
    QTranslator m_qtbase;
    QTranslator m_program;
    QList<QTranslator*> m_installed;
};
