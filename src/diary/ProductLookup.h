#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class ProductBase;
class TextGrid;

// One row of the lookup's result list: the product's row as the base holds it,
// shared with the table rather than copied. Its first five cells, name,
// proteins, fats, carbohydrates and kcal per 100 g, are what the list shows.
struct LookupRow
{
    QStringList cells;
    enum Marker { Plain, User, Eaten } marker = Plain;
};

struct LookupResult
{
    enum Outcome { Unchanged, Listed, Chosen } outcome = Unchanged;
    QVector<LookupRow> rows; // Listed
    // Chosen: the table and row whose name the query spells exactly.
    const TextGrid* table = nullptr;
    int row = 0;
};

// Finds products for the diary by part of their name. Products eaten lately
// (lower-case names in eaten) rise to the top; each product is listed once.
LookupResult ProductLookup(const QString& query, const ProductBase& base, const QSet<QString>& eaten,
    bool userTableOnly, const QVector<QStringList>& recentProducts);

// RecentProducts: the shipped, then the user's products whose names were eaten, in table order.
QVector<QStringList> BuildRecentProducts(const ProductBase& base, const QSet<QString>& eaten);
