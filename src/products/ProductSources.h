#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class ProductBase;

// Where the values of a product come from, told in one line: the USDA record
// of a shipped product or the USDA records its recipe sums, the user's dish
// from the mixer, a product taken from the service's search, or the user's
// own entry.
//
// The shipped products' sources are in data/sources.csv of the program
// folder, read on the first question only. Products the online search put
// into the user's base are noted in usersources.csv of the data root, one line
// each: name;service;note (the note may be empty); userbase.csv keeps its form.
class ProductSources
{
public:
    ProductSources(const ProductBase& base, const QString& programFolder, const QString& userDataRoot);

    QString shippedFile() const;
    QString userFile() const;

    QString ofShipped(const QString& name) const;
    QString ofUser(const QString& name) const;
    // A product chosen by its cells (name, then the values): the user's when a
    // row of the user table has that name and those values, else the shipped one.
    QString ofChosen(const QStringList& cells) const;

    // Notes that the online search put the named product into the user's base.
    bool recordServiceProduct(const QString& name, const QString& note, QString* error) const;

private:
    void loadShipped() const;
    // Whether the service gave the named product, with the note kept for it.
    bool serviceNote(const QString& name, QString* note) const;
    QString recipeText(const QString& name) const;

    const ProductBase& m_base;
    QString m_programFolder;
    QString m_userDataRoot;
    mutable bool m_shippedLoaded = false;
    // name -> the rest of its line in data/sources.csv
    mutable QHash<QString, QString> m_shipped;
};
