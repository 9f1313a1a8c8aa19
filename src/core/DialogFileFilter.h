#pragma once

#include <QString>

// The program's "Name (*.csv)|*.csv|TXT (*.txt)|*.txt" pairs as a file dialog
// takes them: "Name (*.csv);;TXT (*.txt)". The dialog reads the patterns from
// the parentheses of each name, separated by blanks, so commas there become
// blanks: "(*.csv, *.txt)" would otherwise make "*.csv," a pattern that shows no file.
QString DialogFileFilter(const QString& filter);
