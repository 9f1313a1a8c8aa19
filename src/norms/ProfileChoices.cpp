/*
 * Returns the Profile tab's choice names, translated on every call under the "ProfileChoices"
 * context, so a call after a language change returns the texts of the new language.
 */
#include "norms/ProfileChoices.h"

#include <QCoreApplication>

namespace ProfileChoices {

namespace {

// The namespace has no QObject to take tr from, so this helper supplies a fixed translation
// context.
QString tr(const char* text)
{
    return QCoreApplication::translate("ProfileChoices", text);
}

} // namespace

QStringList sexes()
{
    return { tr("Мужчина"), tr("Женщина") };
}

QStringList activities()
{
    return { tr("Без учета физической нагрузки"), tr("Сидячий образ жизни (без физической активности)"),
        tr("Легкая нагрузка (спорт 2-3 дня в неделю)"), tr("Умеренная нагрузка (спорт 4-5 дней в неделю)"),
        tr("Тяжелая нагрузка (спорт 6-7 дней в неделю)"), tr("Экстра нагрузка (тренировки 2 раза в день)") };
}

QStringList goals()
{
    return { tr("Я хочу снизить вес"), tr("Мой вес меня устраивает"), tr("Я хочу набрать вес") };
}

} // namespace ProfileChoices
