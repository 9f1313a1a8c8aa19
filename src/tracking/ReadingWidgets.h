#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Clock;
class Prompts;
class QComboBox;
class QPoint;
class QTableView;
class QWidget;
class ShadedRowsDelegate;
class TextGrid;
class TimeField;

// The pieces the readings and the reminders share.
namespace ReadingWidgets {

// A time field showing 00:00 that a double-click sets to the current time.
TimeField* NewEntryTimeField(const QString& objectName, Clock& clock, QWidget* parent);
// An editable name box that suggests the names containing what is typed; Enter moves to next.
QComboBox* NewNameBox(const QString& objectName, QWidget* next, QWidget* parent);
// Refills a name box's suggestions, keeping what is typed in it.
void SetNames(QComboBox* box, const QStringList& names);

// A grid of grouped rows: every other group shaded, the time shown once a group
// (on every row while showEachTime says so), no editing in place.
ShadedRowsDelegate* PrepareGroupedGrid(QTableView* view, TextGrid& grid, int timeColumn, int groupColumn,
    std::function<bool()> showEachTime = {});

// Any press in the grid first closes an open popup; a left press on a cell
// then calls leftClick with its grid row, column and the pointer's place.
void OnGridClick(QTableView* view, std::function<void(int row, int column, const QPoint& at)> leftClick);

// Opens the time or the comment popup at the pointer over a grid cell. OK writes
// the cell of the row wherever it is by then, and calls changed.
enum class CellEditor { Time, Text };
void EditCell(CellEditor editor, QWidget* owner, const QPoint& at, TextGrid& grid, int row, int column,
    std::function<void()> changed);

// Asks Удалить "name"? and on OK removes the row; true when it was removed.
bool DeleteRowAfterAsking(Prompts& prompts, TextGrid& grid, int row, int nameColumn);

} // namespace ReadingWidgets
