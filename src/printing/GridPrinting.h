#pragma once

class Prompts;
class QPagedPaintDevice;
class QTableView;
class TextGrid;

// What every "Печать" button does: the grid as its view shows it, on the
// default printer and without a print dialog, with margins of 200 printer
// pixels. When there is no printer, the user is told so.
void PrintGridOnDefaultPrinter(const TextGrid& grid, const QTableView& view, Prompts& prompts);

// The same on a given device: a printer, or a PDF file.
void PrintGrid(QPagedPaintDevice& device, const TextGrid& grid, const QTableView& view, Prompts& prompts);
