#include "tracking/MeasurementTable.h"

#include "core/GridOps.h"
#include "core/TextFile.h"
#include "tracking/MeasurementFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(MeasurementTable)
};

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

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
    m_unreadable = false;
    if (QFileInfo::exists(path)) {
        const TextFile::LinesResult read = TextFile::readLines(path);
        m_unreadable = !read.ok;
        Grid.setDataRows(MeasurementFile::rowsFromLines(read.lines));
        if (!read.ok)
            emit problem(Texts::tr("Не удалось прочитать замеры из \"%1\": %2\nФайл останется как есть.")
                             .arg(shown(path), read.error));
    }
    Grid.setEditable(canWrite());
}

void MeasurementTable::close()
{
    m_path.clear();
    m_unreadable = false;
    Grid.setEditable(false);
    ClearGrid(Grid);
}

bool MeasurementTable::add(const QDate& date, const QStringList& values)
{
    if (refused())
        return false;
    QStringList row { date.toString(QStringLiteral("dd.MM.yyyy")) };
    for (int slot = 0; slot < MeasurementSlotCount; ++slot)
        row.append(MeasurementFile::storedValue(values.value(slot)));
    if (MeasurementFile::holdsData(Grid.rowCells(Grid.lastRow())))
        Grid.setRows(Grid.rows() + 1);
    Grid.setRowCells(Grid.lastRow(), row);
    return write();
}

bool MeasurementTable::remove(int row)
{
    if (refused())
        return false;
    GridDeleteRow(row, Grid);
    return write();
}

void MeasurementTable::edited(int row, int column)
{
    if (column >= MeasurementColumn::FirstSlot && column <= MeasurementColumn::LastSlot) {
        const QString value = MeasurementFile::storedValue(Grid.cell(row, column));
        if (value != Grid.cell(row, column))
            Grid.setCell(row, column, value);
    }
    write();
}

bool MeasurementTable::refused()
{
    if (!m_unreadable)
        return m_path.isEmpty();
    emit problem(Texts::tr("Файл \"%1\" не удалось прочитать, поэтому замер не будет в него записан: "
                           "иначе пропадут сохраненные в нем замеры.")
                     .arg(shown(m_path)));
    return true;
}

bool MeasurementTable::write()
{
    if (refused())
        return false;
    QString error;
    if (TextFile::writeLines(m_path, MeasurementFile::linesFromRows(Grid.dataRows()), &error))
        return true;
    emit problem(Texts::tr("Не удалось сохранить замеры в \"%1\": %2").arg(shown(m_path), error));
    return false;
}
