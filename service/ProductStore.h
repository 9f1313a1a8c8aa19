#pragma once

#include "StoreOptions.h"

#include <QList>
#include <QString>
#include <QStringList>

// The service's tables: the shared product base that the search answers from,
// the contributions and comments users send, and the product ratings.
class ProductStore
{
public:
    struct Product
    {
        qint64 id = 0;
        QString name;
        // Nutrients per 100 g as text with "." decimals; glycaemic index may be empty.
        QString proteins, fats, carbohydrates, kcal, gi;
    };

    ProductStore();
    ~ProductStore();
    ProductStore(const ProductStore&) = delete;
    ProductStore& operator=(const ProductStore&) = delete;

    bool open(const StoreOptions& options);
    QString error() const { return m_error; }

    // Fills an empty product table from shipped records "name;p;f;c;kcal;gi"
    // ("," or "." decimals); a table that holds products is left alone.
    // Records without a name or with a value that is not a number are skipped.
    bool seedIfEmpty(const QStringList& records);

    // Products whose folded name holds every folded word, by name, at most limit of them.
    QList<Product> search(const QStringList& foldedWords, int limit);
    // All products, by name: the base the service offers for download.
    QList<Product> allProducts();
    int productCount();
    // Changes whenever a product is added, so a cached base can tell it is stale.
    QString revision();

    // false when no product has that id.
    bool rate(qint64 id);
    bool addContribution(const QString& kind, const QStringList& fields);
    bool addComment(const QString& name, const QString& mail, const QString& text);
    // Contributions of a kind as their fields, oldest first; comments are kind "comment".
    QList<QStringList> contributions(const QString& kind);
    int rating(qint64 id);
    // Moves every pending product contribution whose values are numbers into the
    // product table; returns how many were added, -1 on a store failure.
    int acceptProductContributions();

private:
    bool exec(const QString& statement);
    bool createTables();
    bool insertProduct(const QStringList& fields, const QString& origin);

    QString m_connection;
    QString m_error;
};
