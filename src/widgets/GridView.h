#pragma once

class QTableView;

// The look every table of the program shares: no row numbers, and rows of one
// fixed height a little taller than their text.
void PrepareGridView(QTableView* view);
