/*
 * Keeps the products and contributions tables behind a Qt SQL connection that has its own name for
 * each instance. open adds that connection, tunes SQLite and creates the tables. Every other
 * method looks the connection up by name and stores the text of its last failure in m_error.
 * Products enter only through insertProduct, either from the shipped seed records or from product
 * contributions. Contributions are kept as JSON arrays of fields until acceptProductContributions
 * moves them across.
 */
#include "ProductStore.h"

#include "core/LookupText.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace {

// Gives each store a distinct connection name, such as productstore-0 and then productstore-1.
// Several stores can therefore be open at once without replacing each other's connection.
QAtomicInt connectionCounter;

// A nutrient value as the service stores and sends it: "." decimals; empty when not a number.
QString normalisedNumber(QString text)
{
    // The trimmed text itself is returned, not a reformatted double, so "3,50" becomes "3.50".
    // Values below 0 or above 10000, NaN and infinity give an empty string.
    text = text.trimmed().replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > 10000)
        return {};
    return text;
}

// LIKE patterns take the folded word literally.
QString likePattern(QString word)
{
    // Backslashes are escaped first; otherwise the escapes added for % and _ would be doubled. For
    // example, "5%" becomes "5\%" and then "%5\%%".
    word.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'%', QLatin1String("\\%"))
        .replace(u'_', QLatin1String("\\_"));
    return u'%' + word + u'%';
}

ProductStore::Product productFrom(const QSqlQuery& query)
{
    ProductStore::Product product;
    product.id = query.value(0).toLongLong();
    product.name = query.value(1).toString();
    product.proteins = query.value(2).toString();
    product.fats = query.value(3).toString();
    product.carbohydrates = query.value(4).toString();
    product.kcal = query.value(5).toString();
    product.gi = query.value(6).toString();
    return product;
}

const char productColumns[] = "id, name, proteins, fats, carbohydrates, kcal, gi";

} // namespace

ProductStore::ProductStore()
    : m_connection(QStringLiteral("productstore-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

ProductStore::~ProductStore()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool ProductStore::open(const StoreOptions& options)
{
    if (!QSqlDatabase::isDriverAvailable(options.driver)) {
        m_error = QStringLiteral("The database driver %1 is not installed").arg(options.driver);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(options.driver, m_connection);
    db.setDatabaseName(options.name);
    // Only the options that are given are set; the rest keep the driver's defaults.
    if (!options.host.isEmpty())
        db.setHostName(options.host);
    if (options.port > 0)
        db.setPort(options.port);
    if (!options.user.isEmpty())
        db.setUserName(options.user);
    if (!options.password.isEmpty())
        db.setPassword(options.password);
    if (!db.open()) {
        m_error = QStringLiteral("Cannot open the database: %1").arg(db.lastError().text());
        return false;
    }
    if (options.driver == QLatin1String("QSQLITE")) {
        // Readers go on while a sync file or a contribution is written.
        exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    return createTables();
}

bool ProductStore::exec(const QString& statement)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (query.exec(statement))
        return true;
    m_error = query.lastError().text();
    return false;
}

bool ProductStore::createTables()
{
    // SQLite gets INTEGER PRIMARY KEY AUTOINCREMENT, and other drivers get SERIAL. The && chain
    // stops at the first statement that fails.
    const bool sqlite = QSqlDatabase::database(m_connection).driverName() == QLatin1String("QSQLITE");
    const QString key
        = sqlite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT") : QStringLiteral("SERIAL PRIMARY KEY");
    return exec(QStringLiteral("CREATE TABLE IF NOT EXISTS products (id %1, name TEXT NOT NULL, "
                               "folded TEXT NOT NULL, proteins TEXT NOT NULL, fats TEXT NOT NULL, "
                               "carbohydrates TEXT NOT NULL, kcal TEXT NOT NULL, gi TEXT NOT NULL, "
                               "origin TEXT NOT NULL, rating INTEGER NOT NULL DEFAULT 0)")
                    .arg(key))
        && exec(QStringLiteral("CREATE INDEX IF NOT EXISTS products_name ON products (name)"))
        && exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS contributions (id %1, kind TEXT NOT NULL, "
            "fields TEXT NOT NULL, received TEXT NOT NULL, accepted INTEGER NOT NULL DEFAULT 0)")
                    .arg(key));
}

bool ProductStore::insertProduct(const QStringList& fields, const QString& origin)
{
    // Fields are the name, then proteins, fats, carbohydrates and kcal at indices 1 to 4, then gi
    // at index 5. A missing or invalid number returns false without setting m_error.
    const QString name = fields.value(0).trimmed();
    QStringList numbers;
    for (int i = 1; i <= 4; ++i) {
        numbers.append(normalisedNumber(fields.value(i)));
        if (numbers.last().isEmpty())
            return false;
    }
    // A name containing ';' is refused because seed records are separated by ';'.
    if (name.isEmpty() || name.contains(u';'))
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(
        QStringLiteral("INSERT INTO products (name, folded, proteins, fats, carbohydrates, kcal, gi, origin) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(name);
    // The folded column holds the same folding that search words get, so LIKE matches regardless
    // of case and of "ё".
    query.addBindValue(LookupQuery(name));
    for (const QString& number : numbers)
        query.addBindValue(number);
    // The glycaemic index is not checked as a number. It is trimmed and cut to 10 characters, and
    // it is empty when absent.
    query.addBindValue(fields.value(5).trimmed().left(10));
    query.addBindValue(origin);
    if (query.exec())
        return true;
    m_error = query.lastError().text();
    return false;
}

bool ProductStore::seedIfEmpty(const QStringList& records)
{
    // A failed count returns -1 and sets m_error, so that case reports false. A table that already
    // has products reports whether m_error is empty.
    if (productCount() != 0)
        return m_error.isEmpty();
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    // Every insert runs in one transaction. A record that insertProduct rejects is simply skipped
    // and does not abort the seed.
    db.transaction();
    for (const QString& record : records)
        insertProduct(record.split(u';'), QStringLiteral("shipped"));
    if (db.commit())
        return true;
    m_error = db.lastError().text();
    return false;
}

QList<ProductStore::Product> ProductStore::search(const QStringList& foldedWords, int limit)
{
    QStringList conditions;
    // Each word adds one LIKE condition, and the conditions are joined with AND. The ESCAPE
    // character matches the backslashes that likePattern adds.
    for (int i = 0; i < foldedWords.size(); ++i)
        conditions.append(QStringLiteral("folded LIKE ? ESCAPE '\\'"));
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.setForwardOnly(true);
    // The limit is written into the SQL as a number rather than bound. With no words the WHERE
    // clause is empty, so the check below returns before exec is called.
    query.prepare(QStringLiteral("SELECT %1 FROM products WHERE %2 ORDER BY name, id LIMIT %3")
                      .arg(QLatin1String(productColumns), conditions.join(QLatin1String(" AND ")))
                      .arg(limit));
    for (const QString& word : foldedWords)
        query.addBindValue(likePattern(word));
    QList<Product> found;
    // An empty word list or a limit of 0 or less returns an empty list; m_error then takes
    // whatever last error text the query has.
    if (foldedWords.isEmpty() || limit <= 0 || !query.exec()) {
        m_error = query.lastError().text();
        return found;
    }
    while (query.next())
        found.append(productFrom(query));
    return found;
}

QList<ProductStore::Product> ProductStore::allProducts()
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.setForwardOnly(true);
    QList<Product> products;
    // On failure the error is recorded and next() finds no row, so the list comes back empty.
    if (!query.exec(
            QStringLiteral("SELECT %1 FROM products ORDER BY name, id").arg(QLatin1String(productColumns))))
        m_error = query.lastError().text();
    while (query.next())
        products.append(productFrom(query));
    return products;
}

int ProductStore::productCount()
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM products")) && query.next())
        return query.value(0).toInt();
    m_error = query.lastError().text();
    return -1;
}

QString ProductStore::revision()
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    // The result is the count and the highest id joined by "-", such as "120-130". Adding a
    // product raises both parts.
    if (query.exec(QStringLiteral("SELECT COUNT(*), MAX(id) FROM products")) && query.next())
        return query.value(0).toString() + u'-' + query.value(1).toString();
    return {};
}

bool ProductStore::rate(qint64 id)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("UPDATE products SET rating = rating + 1 WHERE id = ?"));
    query.addBindValue(id);
    // Only a change of exactly one row counts, so an unknown id gives false.
    return query.exec() && query.numRowsAffected() == 1;
}

int ProductStore::rating(qint64 id)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT rating FROM products WHERE id = ?"));
    query.addBindValue(id);
    // An unknown id or a failed query gives -1.
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

bool ProductStore::addContribution(const QString& kind, const QStringList& fields)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("INSERT INTO contributions (kind, fields, received) VALUES (?, ?, ?)"));
    query.addBindValue(kind);
    // The fields are stored as a compact JSON array, for example ["Ann","a@b","Hi"], which
    // contributions() reads back.
    query.addBindValue(
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(fields)).toJson(QJsonDocument::Compact)));
    // The received time is stored as an ISO UTC timestamp.
    query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    if (query.exec())
        return true;
    m_error = query.lastError().text();
    return false;
}

bool ProductStore::addComment(const QString& name, const QString& mail, const QString& text)
{
    return addContribution(QStringLiteral("comment"), { name, mail, text });
}

QList<QStringList> ProductStore::contributions(const QString& kind)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT fields FROM contributions WHERE kind = ? ORDER BY id"));
    query.addBindValue(kind);
    QList<QStringList> result;
    if (!query.exec())
        return result;
    while (query.next()) {
        QStringList fields;
        // A stored value that is not a JSON array gives an empty list of fields.
        const QJsonArray array = QJsonDocument::fromJson(query.value(0).toString().toUtf8()).array();
        for (const QJsonValue& value : array)
            fields.append(value.toString());
        result.append(fields);
    }
    return result;
}

int ProductStore::acceptProductContributions()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    QSqlQuery pending(db);
    // Pending rows are read in full first. The inserts and marks then run inside one transaction
    // on the same connection.
    if (!pending.exec(QStringLiteral(
            "SELECT id, fields FROM contributions WHERE kind = 'product' AND accepted = 0 ORDER BY id")))
        return -1;
    QList<QPair<qint64, QStringList>> rows;
    while (pending.next()) {
        QStringList fields;
        for (const QJsonValue& value : QJsonDocument::fromJson(pending.value(1).toString().toUtf8()).array())
            fields.append(value.toString());
        rows.append({ pending.value(0).toLongLong(), fields });
    }
    db.transaction();
    int added = 0;
    for (const auto& row : rows) {
        // A contribution is name, proteins, fats, carbohydrates, kcal, glycaemic index.
        if (insertProduct(row.second, QStringLiteral("contributed")))
            ++added;
        // Each pending contribution is marked accepted whether or not insertProduct took it, so a
        // rejected one is not tried again.
        QSqlQuery mark(db);
        mark.prepare(QStringLiteral("UPDATE contributions SET accepted = 1 WHERE id = ?"));
        mark.addBindValue(row.first);
        mark.exec();
    }
    // A failed commit returns -1, even when rows were added before it.
    return db.commit() ? added : -1;
}
