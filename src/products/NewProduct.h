#pragma once

#include "products/EnergyFactors.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What the user typed into the new-product editor.
struct NewProduct
{
    QString name;
    QString proteins;
    QString fats;
    QString carbohydrates;
    QString kcal;
    QString gi;

    struct Kcal
    {
        bool ok = false;
        QString text; // with 2 decimals at most
        QString error; // the number parser's message
    };
    // Energy of the typed proteins, fats and carbohydrates; an empty field counts as 0.
    Kcal computeKcal(const EnergyFactors& factors) const;

    struct Checked
    {
        QString error; // why the product cannot be added; empty when it can
        QStringList fields; // the six fields to store
        bool noNutrients = false; // proteins, fats and carbohydrates are all zero
    };
    // The product as it is stored: the name without blanks at its ends, empty
    // numbers as "0" and "," as decimal separator.
    Checked check() const;

    // The keys of the contribution request for a stored product.
    static QList<QPair<QString, QString>> contribution(const QStringList& fields, const QString& userName);
};
