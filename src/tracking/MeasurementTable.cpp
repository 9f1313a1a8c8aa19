/*
 * Keeps the measurements grid and its file in step. load fills the grid from the file, and each
 * add, remove or cell edit rewrites the whole file from the grid's data rows through write. load
 * sets m_path and close clears it; add and remove do nothing without it. While m_unreadable guards
 * the path, write hands the lines to keepAside instead of writing the file.
 */
#include "tracking/MeasurementTable.h"

#include "core/GridOps.h"
#include "core/TextFile.h"
#include "tracking/MeasurementFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(MeasurementTable)
};

} // namespace

MeasurementTable::MeasurementTable(QObject* parent)
    : QObject(parent)
    , Grid(MeasurementColumn::Count)
{
    connect(&Grid, &TextGrid::cellEdited, this, &MeasurementTable::edited);
}

QString MeasurementTable::filePath(const QString& profileDir)
{
    return profileDir + QLatin1String("/zamer.ini");
}

void MeasurementTable::load(const QString& path)
{
    m_path = path;
    const UnreadableFile::Read read = m_unreadable.read(path);
    if (read.exists) {
        Grid.setDataRows(MeasurementFile::rowsFromLines(read.lines));
        // Gives m_unreadable the lines exactly as write would produce them from the rows just
        // read.
        m_unreadable.settle(MeasurementFile::linesFromRows(Grid.dataRows()));
    }
    Grid.setEditable(true);
    if (!read.message.isEmpty())
        emit problem(read.message);
}

void MeasurementTable::close()
{
    m_path.clear();
    m_unreadable.clear();
    Grid.setEditable(false);
    ClearGrid(Grid);
}

bool MeasurementTable::add(const QDate& date, const QStringList& values)
{
    if (m_path.isEmpty())
        return false;
    QStringList row { date.toString(QStringLiteral("dd.MM.yyyy")) };
    for (int slot = 0; slot < MeasurementSlotCount; ++slot)
        row.append(MeasurementFile::storedValue(values.value(slot)));
    // The last row is reused while its date and slots are empty; otherwise a row is appended. When
    // only the header row is left, its date heading counts as data, so a new row is appended after
    // it.
    if (MeasurementFile::holdsData(Grid.rowCells(Grid.lastRow())))
        Grid.setRows(Grid.rows() + 1);
    Grid.setRowCells(Grid.lastRow(), row);
    return write();
}

bool MeasurementTable::remove(int row)
{
    if (m_path.isEmpty())
        return false;
    GridDeleteRow(row, Grid);
    return write();
}

void MeasurementTable::edited(int row, int column)
{
    // Slot values are normalised the same way typed ones are, so "38.5" becomes "38,5". setCell
    // runs only when that changed something, and the date cell stays as typed.
    if (column >= MeasurementColumn::FirstSlot && column <= MeasurementColumn::LastSlot) {
        const QString value = MeasurementFile::storedValue(Grid.cell(row, column));
        if (value != Grid.cell(row, column))
            Grid.setCell(row, column, value);
    }
    write();
}

bool MeasurementTable::write()
{
    const QStringList lines = MeasurementFile::linesFromRows(Grid.dataRows());
    // While the file is guarded, the changes go aside and write reports success, so add and remove
    // return true even though the file itself is untouched.
    if (m_unreadable.guards(m_path)) {
        const QString notice = m_unreadable.keepAside(lines);
        if (!notice.isEmpty())
            emit problem(notice);
        return true;
    }
    QString error;
    if (TextFile::writeLines(m_path, lines, &error))
        return true;
    emit problem(
        Texts::tr("Не удалось сохранить замеры в \"%1\": %2").arg(QDir::toNativeSeparators(m_path), error));
    return false;
}
