#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Products found in the service's shared base: the query it is asked and the
// rows its reply gives, as the lookup's online list shows them.
namespace FoundProducts {

// Columns of a found row; Id is the product's number at the service.
enum Column { Name = 0, Proteins, Fats, Carbohydrates, Kcal, Id, ColumnCount };

constexpr int ShortestQuery = 3;
constexpr int LongestQuery = 60;

// Whether text may be sent as a query: 3 to 60 characters.
bool isQuery(const QString& text);

// The rows of a reply: UTF-8 lines of ";"-separated fields, one product a line,
// lines ended by CR LF, LF or CR. A line equal to an earlier one is left out,
// every "." of a value becomes ",", the name is cleaned as a typed one would
// be, and a row without a name gives way to the next line. Every row has
// ColumnCount cells.
QVector<QStringList> rows(const QByteArray& reply);

// Whether any of the rows names a product.
bool anyNamed(const QVector<QStringList>& rows);

// A name as it could have been typed into a name field: no ";", no "%%", no
// line break or other control character, none of the characters a recipe file
// name cannot hold, and no blanks at its ends.
QString cleanName(const QString& name);

} // namespace FoundProducts
