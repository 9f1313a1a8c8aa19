#pragma once

#include <QStringList>

// The names of the Profile tab's choices, in the interface language, indexed as
// the profile's settings store them: the sexes, the activity levels, the goals.
namespace ProfileChoices {

QStringList sexes();
QStringList activities();
QStringList goals();

} // namespace ProfileChoices
