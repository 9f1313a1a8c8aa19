#pragma once

#include "core/TextGrid.h"
#include "products/FoldedNames.h"
#include "products/UserBaseWriteCache.h"

#include <QString>
#include <QStringList>
#include <QVector>

class SharedTexts;
class UserStore;

// One name of ProductNameList; user marks the names of the user table.
struct ProductName
{
    QString name;
    bool user = false;
};

// The two product tables: the shipped base from the program folder and the
// user's own products from userbase.csv, which every profile shares. A row of
// either table is one product: name, proteins, fats, carbohydrates, kcal per
// 100 g and glycaemic index, each kept as the text that was read.
class ProductBase
{
public:
    ProductBase(const QString& programFolder, const QString& userDataRoot);

    static constexpr int FieldCount = 6;
    // Column of the user table that shows the delete icon.
    static constexpr int DeleteColumn = 6;
    static QStringList headers();
    // A product has a name and four numbers: proteins, fats, carbohydrates and kcal;
    // as the fields of a row, or as a stored record.
    static bool IsProductRow(const QStringList& fields);
    static bool IsProductRecord(const QString& record);
    // The six fields of a stored line; missing ones are empty, extra ones are dropped.
    // With numbers, equal numbers of many lines share one text.
    static QStringList ProductFields(QString line, SharedTexts* numbers = nullptr);
    static QString ProductLine(const QStringList& fields);
    // lines sorted alphabetically without regard to case, each line only once
    // however its letters are cased (the first spelling stays).
    static QStringList SortedDistinct(QStringList lines);

    QString shippedPath() const;
    QString userBasePath() const;
    QString backupPath() const;
    QString recipesFolder() const;
    // The recipe file of a product name, or an empty text when the name could
    // not be a file inside the recipes folder.
    QString recipeFile(const QString& name) const;

    // Reads both files into the tables. Missing files leave their table at one
    // empty row; the result is empty, or says which existing file could not be read.
    QString loadbase();
    // Reads the shipped base again and leaves the user table, saved or not, as it is.
    QString loadShippedTable();
    // The number of products the shipped base gave at its last load.
    int shippedCount() const { return m_shippedCount; }

    // Puts a product into the last row of the user table (a new row when the
    // last one holds a name) and marks the table as changed.
    void addUserProduct(const QStringList& fields);
    // Removes a row of the user table, with withRecipe also the product's recipe
    // file, and marks the table as changed so that the next save drops the product.
    void deleteUserRow(int row, bool withRecipe);
    // Writes the named rows of the user table to userbase.csv, sorted and each
    // line once; the table keeps its order. UserBaseDirty is left alone. Only
    // the rows changed since the last save are built again.
    bool writeUserBase(QString* error);
    // Puts a product found elsewhere into the user table and writes it to
    // userbase.csv at once, together with the lines saved before. Edits of the
    // table that are not saved yet stay unsaved and are not written, so that
    // discarding them still works; UserBaseDirty is left alone. When the file
    // cannot be written, the product stays in the table as an unsaved edit.
    bool addFoundProduct(const QStringList& fields, QString* error);

    struct ImportResult
    {
        bool ok = false; // the lines were taken into the user table
        int added = 0;
        QString error; // why nothing was taken, or why userbase.csv could not be written
        bool replacedBytes = false; // some bytes of the file formed no character and were replaced
    };
    // Merges the products of a file into the user table and writes userbase.csv at once.
    ImportResult importFile(const QString& path);

    enum class RestoreOutcome { Restored, NoBackup, Failed };
    // Forgets the date of the installed shipped base and copies the backup copy
    // over the shipped base; the caller reloads.
    RestoreOutcome restoreShippedBase(UserStore& store, QString* error);

    TextGrid UserTable;
    TextGrid ShippedTable;
    // The tables' names as the lookups compare them, kept up to date with the tables.
    FoldedNames UserNames { UserTable };
    FoldedNames ShippedNames { ShippedTable };
    QVector<ProductName> ProductNameList;
    QStringList UserBaseLines;
    // The user table has edits that userbase.csv does not have yet.
    bool UserBaseDirty = false;

private:
    // The sorted records of the shipped base; a file that cannot be used adds to errors and gives none.
    QVector<QStringList> readShipped(QStringList* errors) const;
    void fillShippedTable(QVector<QStringList> rows);
    void fillUserTable();
    void appendUserRow(const QStringList& fields);
    // Empty, or why userbase.csv must not be written.
    QString unreadableUserBase() const;
    bool writeUserBaseFile(const QStringList& lines, QString* error);
    bool writeUserBaseBytes(const QByteArray& bytes, QString* error);

    QString m_programFolder;
    QString m_userDataRoot;
    // userbase.csv exists but could not be read: writing it would lose the user's products.
    bool m_userBaseUnreadable = false;
    int m_shippedCount = 0;
    // What the last save of the user table was built from, so that the next redoes only what changed.
    UserBaseWriteCache m_writeCache;
};
