/*
 * Header captions for the day grids, one per column in the order of the enums of DayGrids.h; the
 * diary list has twelve entries, matching DiaryColumn::Count. Columns with no caption, such as
 * Meal and the delete, group and active columns, get an empty string.
 */
#include "core/DayGrids.h"

namespace DayGrids {

QStringList diaryHeaders()
{
    return { QStringLiteral("Время"), QStringLiteral("Название"), QStringLiteral("Грамм"),
        QStringLiteral("Белки"), QStringLiteral("Жиры"), QStringLiteral("Углеводы"), QStringLiteral("Ккал"),
        QStringLiteral("ГИ"), QStringLiteral("ХЕ"), QStringLiteral("ГН"), QString(),
        QStringLiteral("Комментарий") };
}

QStringList burnerHeaders()
{
    return { QStringLiteral("Вид деятельности"), QStringLiteral("Минут"), QStringLiteral("ккал"),
        QStringLiteral("Комментарий"), QString() };
}

QStringList readingHeaders()
{
    return { QStringLiteral("Время"), QStringLiteral("Медицина"), QStringLiteral("Значение"),
        QStringLiteral("Комментарий"), QString() };
}

QStringList reminderHeaders()
{
    return { QStringLiteral("Время"), QStringLiteral("Медицина"), QStringLiteral("Комментарий"), QString(),
        QString() };
}

QStringList photoHeaders()
{
    return { QString(), QStringLiteral("Имя файла"), QStringLiteral("Коммент.") };
}

} // namespace DayGrids
