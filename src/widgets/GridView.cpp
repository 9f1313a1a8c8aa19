/*
 * Gives a table view the program's shared grid look by setting up only its vertical header.
 */
#include "widgets/GridView.h"

#include <QHeaderView>
#include <QTableView>

void PrepareGridView(QTableView* view)
{
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height follows the view's font, so a 16-pixel text line gives 26-pixel rows.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 10);
}
