/*
 * Column indices of the five grids of the open day; the last value of each enum, Count, is the
 * number of columns and sizes their rows.
 */
#pragma once

#include <QStringList>

// Columns of the grids that hold the open day.
namespace DiaryColumn {
enum { Time, Name, Grams, Proteins, Fats, Carbs, Kcal, GI, BreadUnits, GL, Meal, Comment, Count };
}
namespace BurnerColumn {
enum { Activity, Minutes, Kcal, Comment, Delete, Count };
}
namespace ReadingColumn {
enum { Time, Name, Value, Comment, Group, Count };
}
namespace ReminderColumn {
enum { Time, Text, Comment, Active, Group, Count };
}
namespace PhotoColumn {
enum { Delete, FileName, Comment, Count };
}
