#pragma once

#include "activity/ActivityBase.h"
#include "activity/ExerciseBase.h"
#include "core/UnreadableFile.h"
#include "products/ProductBase.h"
#include "products/ProductSources.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVector>

class Prompts;

// The bases every profile shares: products, activities, exercises and
// household portions, each read from the program folder and the data root.
class Bases : public QObject
{
    Q_OBJECT
public:
    Bases(const QString& programFolder, const QString& userDataRoot, Prompts& prompts,
        QObject* parent = nullptr);

    ProductBase Products;
    // Where each product's values come from.
    ProductSources Sources;
    // The burner's activities and the training plans' exercises.
    ActivityBase Activities;
    ExerciseBase Exercises;
    // The lines of meri.csv: household portions shared by all profiles.
    QStringList PortionLines;

    // Lower-case names of the products in the day files the statistics last
    // scanned; the diary's lookup lifts them to the top.
    QSet<QString> EatenProducts;
    // The lookup's list for an empty product field, built once from EatenProducts.
    QVector<QStringList> RecentProducts;

    // Reloads both product tables; a file that exists but cannot be read is reported.
    void loadProductBase();
    // Reloads only the shipped products, after a new base was put in place; the
    // user's products keep their unsaved edits.
    void loadShippedProducts();
    // Writes the user's products to userbase.csv. False with the reason when that
    // failed; the edits then stay marked as unsaved.
    bool saveProductBase(QString* error);
    // Forgets unsaved edits of the user's products by loading both tables again.
    void discardProductBase();

    void loadburn();
    void loadexe();
    void loadmeri();
    QString portionsFile() const { return m_userDataRoot + QLatin1String("meri.csv"); }
    // Writes the portion lines to meri.csv, or beside it when it could not be
    // read. Returns what to tell the person, empty when all went well.
    QString savePortions(const QStringList& lines);

signals:
    void activitiesLoaded();
    void exercisesLoaded();
    // The portion lists of the diary and the mixer refill from PortionLines.
    void portionsLoaded();

private:
    void report(const QString& error);

    QString m_programFolder;
    QString m_userDataRoot;
    Prompts& m_prompts;
    UnreadableFile m_portionsFile;
};
