/*
 * Loads, merges and saves the two product tables. loadbase reads the shipped base (decoded by
 * Unscramble, sorted, and checked by shippedBaseFault) and userbase.csv. It fills UserTable and
 * ShippedTable through ProductFields and rebuilds ProductNameList with the user names first;
 * loadShippedTable redoes only the shipped part. Edits of the user table set UserBaseDirty.
 * writeUserBase, addFoundProduct and importFile each write userbase.csv, but none of them writes
 * while m_userBaseUnreadable is set. Lines are split with ProductFields and joined with
 * ProductLine, and SortedDistinct gives the order and uniqueness of the written lines.
 */
#include "products/ProductBase.h"

#include "core/Fields.h"
#include "core/Folders.h"
#include "core/GridOps.h"
#include "core/Numbers.h"
#include "core/SharedTexts.h"
#include "core/TextCompare.h"
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "products/BaseLines.h"
#include "products/RepeatedLines.h"
#include "products/Unscramble.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

// Why the rows of the shipped base are no product base; empty when they are one.
QString shippedBaseFault(const QVector<QStringList>& rows, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (rows.isEmpty())
        return QCoreApplication::translate("ProductBase",
            "База продуктов \"%1\" пуста: в ней нет ни одного продукта. "
            "Восстановите базу (Меню, \"Восстановить базу продуктов\") "
            "или переустановите программу.")
            .arg(shown);
    // At least half of the rows must be products; counting stops once that is known.
    qsizetype products = 0;
    for (const QStringList& row : rows) {
        // Counting stops at the first product row that reaches half: with 10 rows, the 5th product
        // row gives 5 * 2 = 10 >= 10 and the base passes; with only 4 product rows the loop ends
        // and the fault is returned.
        if (ProductBase::IsProductRow(row) && ++products * 2 >= rows.size())
            return QString();
    }
    return QCoreApplication::translate("ProductBase",
        "Файл \"%1\" не похож на базу продуктов, продукты из него не "
        "загружены. Восстановите базу (Меню, \"Восстановить базу "
        "продуктов\") или переустановите программу.")
        .arg(shown);
}

} // namespace

// UserTable has DeleteColumn + 1 = 7 columns, one more than ShippedTable, so that the delete icon
// has its own column.
ProductBase::ProductBase(const QString& programFolder, const QString& userDataRoot)
    : UserTable(DeleteColumn + 1)
    , ShippedTable(DeleteColumn)
    , m_programFolder(programFolder)
    , m_userDataRoot(userDataRoot)
{
    // Any edit of a user cell marks the table as unsaved.
    QObject::connect(&UserTable, &TextGrid::cellEdited, [this] { UserBaseDirty = true; });
}

QStringList ProductBase::headers()
{
    return { QCoreApplication::translate("ProductBase", "Название"),
        QCoreApplication::translate("ProductBase", "Белки"),
        QCoreApplication::translate("ProductBase", "Жиры"),
        QCoreApplication::translate("ProductBase", "Углеводы"),
        QCoreApplication::translate("ProductBase", "ккал"),
        QCoreApplication::translate("ProductBase", "ГИ") };
}

bool ProductBase::IsProductRow(const QStringList& fields)
{
    // A name of blanks makes no product. Fields 1 to 4 must parse, while field 5 (gi) is not
    // looked at; missing fields are parsed as empty texts.
    if (fields.value(0).trimmed().isEmpty())
        return false;
    for (int field = 1; field <= 4; ++field) {
        if (!ParseDecimal(fields.value(field)).ok)
            return false;
    }
    return true;
}

bool ProductBase::IsProductRecord(const QString& record)
{
    return IsProductRow(ProductFields(record));
}

QStringList ProductBase::ProductFields(QString line, SharedTexts* numbers)
{
    // One pass over the line; a field of one blank reads as empty, as FieldSplit has it.
    QStringList fields(FieldCount);
    qsizetype nameEnd = line.size();
    qsizetype start = 0;
    // Stops once start passes the end. For "Milk;3,2;3,6" (12 characters), the third field ends at
    // 12, start becomes 13, and fields 3 to 5 stay empty.
    for (int i = 0; i < FieldCount && start <= line.size(); ++i) {
        qsizetype end = line.indexOf(u';', start);
        if (end < 0)
            end = line.size();
        const QStringView field = QStringView(line).mid(start, end - start);
        if (i == 0)
            nameEnd = end;
        else if (field != u" ")
            fields[i] = numbers ? numbers->take(field) : field.toString();
        // Skipping past the ";" makes a line ending in ";" give one more empty field, not an
        // error.
        start = end + 1;
    }
    // The name keeps the line's own text: a line read for the table costs no second copy.
    line.truncate(nameEnd);
    if (line != u" ")
        fields[0] = std::move(line);
    return fields;
}

QString ProductBase::ProductLine(const QStringList& fields)
{
    // Extra fields are dropped and missing ones written empty, so the line always has five ";":
    // {"Tea"} gives "Tea;;;;;".
    const qsizetype used = qMin(fields.size(), qsizetype(FieldCount));
    // The FieldCount - 1 separators, plus the field lengths added below.
    qsizetype size = FieldCount - 1;
    for (qsizetype i = 0; i < used; ++i)
        size += fields.at(i).size();
    QString line;
    line.reserve(size);
    for (int i = 0; i < FieldCount; ++i) {
        if (i > 0)
            line += u';';
        if (i < used)
            line += fields.at(i);
    }
    return line;
}

QStringList ProductBase::SortedDistinct(QStringList lines)
{
    TextCompare().sort(lines);
    std::vector<const QString*> texts;
    std::vector<size_t> hashes;
    texts.reserve(size_t(lines.size()));
    hashes.reserve(size_t(lines.size()));
    for (const QString& line : std::as_const(lines)) {
        texts.push_back(&line);
        // Hashing the case-folded text lets lines that differ only in case meet as repeats;
        // repeated marks the ones to drop.
        hashes.push_back(RepeatedLines::caseFoldedHash(line));
    }
    const std::vector<bool> repeated = RepeatedLines::find(texts, hashes);
    QStringList distinct;
    distinct.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!repeated[size_t(i)])
            distinct.append(lines.at(i));
    }
    return distinct;
}

QString ProductBase::shippedPath() const
{
    return m_programFolder + QLatin1String("data/base.csv");
}

QString ProductBase::userBasePath() const
{
    return m_userDataRoot + QLatin1String("userbase.csv");
}

QString ProductBase::backupPath() const
{
    return m_userDataRoot + QLatin1String("data/base.bak");
}

QString ProductBase::recipesFolder() const
{
    return m_userDataRoot + QLatin1String("recipes/");
}

QString ProductBase::recipeFile(const QString& name) const
{
    const QString file = name + QLatin1String(".txt");
    // A name that fails either check gives an empty text, which deleteUserRow takes as there being
    // no recipe to delete.
    if (Folders::CheckFileName(name) != Folders::NameFault::None
        || Folders::CheckFileName(file) != Folders::NameFault::None)
        return QString();
    return recipesFolder() + file;
}

void ProductBase::deleteUserRow(int row, bool withRecipe)
{
    if (withRecipe) {
        // A recipe that cannot be deleted does not stop the row's deletion.
        const QString recipe = recipeFile(UserTable.cell(row, 0));
        if (!recipe.isEmpty() && QFileInfo(recipe).isFile())
            QFile::remove(recipe);
    }
    GridDeleteRow(row, UserTable);
    UserBaseDirty = true;
}

QVector<QStringList> ProductBase::readShipped(QStringList* errors) const
{
    QVector<QStringList> rows;
    // A missing shipped base gives no rows and no error; the table keeps only its empty row.
    if (!QFileInfo::exists(shippedPath()))
        return rows;
    QByteArray bytes;
    const TextFile::ReadResult read = TextFile::readBytes(shippedPath(), &bytes, BaseReadLimit);
    if (!read.ok) {
        errors->append(
            QCoreApplication::translate("ProductBase", "Не удалось прочитать базу продуктов \"%1\": %2")
                .arg(QDir::toNativeSeparators(shippedPath()), read.error));
        return rows;
    }
    // Unscramble turns the bytes of the file into its text lines.
    QStringList shipped = Unscramble(bytes);
    // A base written in order, as the shipped one is, is only checked, not sorted again.
    TextCompare().sort(shipped);
    rows.reserve(shipped.size());
    // One SharedTexts for the whole base, so equal numbers across all rows share a text.
    SharedTexts numbers;
    for (QString& line : shipped)
        rows.append(ProductFields(std::move(line), &numbers));
    const QString fault = shippedBaseFault(rows, shippedPath());
    if (!fault.isEmpty()) {
        errors->append(fault);
        // A base that fails the check is not loaded at all, so ShippedTable ends up empty.
        rows.clear();
    }
    return rows;
}

QString ProductBase::loadbase()
{
    QStringList errors;
    QVector<QStringList> shipped = readShipped(&errors);
    ProductNameList.clear();

    // Without a readable file nothing of an earlier load may come back.
    UserBaseLines.clear();
    m_userBaseUnreadable = false;
    if (QFileInfo::exists(userBasePath())) {
        const TextFile::LinesResult read = TextFile::readLines(userBasePath(), BaseReadLimit);
        if (read.ok) {
            // A failed read leaves UserBaseLines empty and sets m_userBaseUnreadable, which blocks
            // every write of userbase.csv until a later loadbase reads the file.
            UserBaseLines = read.lines;
        } else {
            m_userBaseUnreadable = true;
            errors.append(
                QCoreApplication::translate("ProductBase", "Не удалось прочитать ваши продукты \"%1\": %2")
                    .arg(QDir::toNativeSeparators(userBasePath()), read.error));
        }
    }

    fillUserTable();
    ProductNameList.reserve(UserBaseLines.size() + shipped.size());
    // Rows 1 to n of UserTable were built from UserBaseLines in order, so this takes exactly the
    // user names; shipped names follow them.
    for (int row = 1; row <= int(UserBaseLines.size()); ++row)
        ProductNameList.append({ UserTable.cell(row, 0), true });
    fillShippedTable(std::move(shipped));
    return errors.join(u'\n');
}

QString ProductBase::loadShippedTable()
{
    QStringList errors;
    QVector<QStringList> shipped = readShipped(&errors);
    // Only the user names stay; fillShippedTable appends the shipped names again.
    ProductNameList.erase(std::remove_if(ProductNameList.begin(), ProductNameList.end(),
                              [](const ProductName& name) { return !name.user; }),
        ProductNameList.end());
    fillShippedTable(std::move(shipped));
    return errors.join(u'\n');
}

void ProductBase::fillShippedTable(QVector<QStringList> rows)
{
    ProductNameList.reserve(ProductNameList.size() + rows.size());
    for (const QStringList& row : std::as_const(rows))
        ProductNameList.append({ row.first(), false });
    m_shippedCount = int(rows.size());
    ShippedTable.setDataRows(std::move(rows));
}

void ProductBase::fillUserTable()
{
    QVector<QStringList> rows;
    rows.reserve(UserBaseLines.size());
    SharedTexts numbers;
    for (const QString& line : UserBaseLines)
        rows.append(ProductFields(line, &numbers));
    UserTable.setDataRows(std::move(rows));
    // The rows of the last save are gone; so is what they held in memory.
    m_writeCache.clear();
}

void ProductBase::addUserProduct(const QStringList& fields)
{
    appendUserRow(fields);
    UserBaseDirty = true;
}

void ProductBase::appendUserRow(const QStringList& fields)
{
    // An empty last row is reused; mid drops any fields past the sixth.
    if (!UserTable.cell(UserTable.lastRow(), 0).isEmpty())
        UserTable.setRows(UserTable.rows() + 1);
    UserTable.setRowCells(UserTable.lastRow(), fields.mid(0, FieldCount));
}

bool ProductBase::addFoundProduct(const QStringList& fields, QString* error)
{
    *error = unreadableUserBase();
    if (!error->isEmpty())
        return false;
    appendUserRow(fields);
    // Only the saved lines and the new one are written, not the table's unsaved edits. The file
    // gets the sorted, distinct form, while UserBaseLines keeps lines as they are, with the new
    // line at the end.
    const QStringList lines = UserBaseLines + QStringList { ProductLine(fields) };
    if (!writeUserBaseFile(SortedDistinct(lines), error)) {
        UserBaseDirty = true;
        return false;
    }
    UserBaseLines = lines;
    return true;
}

QString ProductBase::unreadableUserBase() const
{
    if (!m_userBaseUnreadable)
        return QString();
    return QCoreApplication::translate("ProductBase",
        "Файл \"%1\" не удалось прочитать, поэтому он не будет перезаписан: "
        "иначе пропадут сохраненные в нем продукты.")
        .arg(QDir::toNativeSeparators(userBasePath()));
}

bool ProductBase::writeUserBaseFile(const QStringList& lines, QString* error)
{
    return writeUserBaseBytes(TextFile::encodeLines(lines), error);
}

bool ProductBase::writeUserBaseBytes(const QByteArray& bytes, QString* error)
{
    // The folder is created if it is missing; a failure there shows up as the write error.
    QDir().mkpath(m_userDataRoot);
    QString writeError;
    if (TextFile::writeBytes(userBasePath(), bytes, &writeError))
        return true;
    *error = QCoreApplication::translate("ProductBase", "Не удалось сохранить базу продуктов \"%1\": %2")
                 .arg(QDir::toNativeSeparators(userBasePath()), writeError);
    return false;
}

bool ProductBase::writeUserBase(QString* error)
{
    *error = unreadableUserBase();
    if (!error->isEmpty())
        return false;
    // The cache builds the bytes from the table rows in place, together with UserBaseLines.
    if (writeUserBaseBytes(m_writeCache.build(UserTable.dataRowsInPlace(), &UserBaseLines), error))
        return true;
    // After a failed save the next one starts from scratch.
    m_writeCache.clear();
    return false;
}

ProductBase::ImportResult ProductBase::importFile(const QString& path)
{
    ImportResult result;
    const QString shown = QDir::toNativeSeparators(path);
    const TextFile::ImportRead read = TextFile::readImport(path, BaseReadLimit);
    switch (read.problem) {
    case TextFile::ImportProblem::TooBig:
        result.error = QCoreApplication::translate(
            "ProductBase", "Файл \"%1\" слишком большой для базы продуктов. База не изменена.")
                           .arg(shown);
        return result;
    case TextFile::ImportProblem::Unreadable:
        result.error = QCoreApplication::translate("ProductBase", "Не удалось прочитать файл \"%1\": %2")
                           .arg(shown, read.error);
        return result;
    case TextFile::ImportProblem::Binary:
        result.error = QCoreApplication::translate("ProductBase",
            "Файл \"%1\" не похож на базу продуктов: в нем есть двоичные данные. "
            "База не изменена.")
                           .arg(shown);
        return result;
    case TextFile::ImportProblem::None:
        break;
    }
    // The flag is reported even when a later step refuses the import.
    result.replacedBytes = read.replacedBytes;
    const QString& text = read.text;
    result.error = unreadableUserBase();
    if (!result.error.isEmpty())
        return result;

    // Every line is taken in the stored form of six fields; lines without a
    // name would only become empty rows.
    const auto products = [](const QStringList& lines) {
        QStringList named;
        for (const QString& line : lines) {
            const QStringList fields = ProductFields(line);
            // ProductFields reads " " as empty, so a blank or one-blank name drops the line.
            if (!fields.first().trimmed().isEmpty())
                named.append(ProductLine(fields));
        }
        return named;
    };
    const QStringList before = products(UserBaseLines);
    const QStringList merged = SortedDistinct(products(TextFile::splitLines(text)) + before);
    // Counting against the distinct old lines: 10 distinct saved lines merged into 13 gives added
    // = 3, and a file holding only known products gives 0.
    result.added = int(merged.size() - SortedDistinct(before).size());

    // The merged lines replace the table even when the file cannot be written.
    UserBaseLines = merged;
    fillUserTable();
    result.ok = true;
    // When the file cannot be written, the merged products stay on screen and
    // are offered for saving again.
    UserBaseDirty = !writeUserBaseFile(merged, &result.error);
    return result;
}

ProductBase::RestoreOutcome ProductBase::restoreShippedBase(UserStore& store, QString* error)
{
    // The date is removed first, so it is gone even when there is no backup or the copy fails.
    store.remove(QStringLiteral("base_upd_date"));
    if (!QFileInfo::exists(backupPath()))
        return RestoreOutcome::NoBackup;
    // The data folder is created so that the copy has a folder to write into.
    QDir().mkpath(m_programFolder + QLatin1String("data"));
    QString copyError;
    if (TextFile::copyFile(backupPath(), shippedPath(), &copyError))
        return RestoreOutcome::Restored;
    *error = QCoreApplication::translate("ProductBase", "Не удалось восстановить базу продуктов \"%1\": %2")
                 .arg(QDir::toNativeSeparators(shippedPath()), copyError);
    return RestoreOutcome::Failed;
}
