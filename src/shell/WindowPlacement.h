#pragma once

class QWidget;
class UserStore;

// The main window's place and size between runs: put back where it was when
// the program last closed, and noted when it closes.
namespace WindowPlacement {

void restore(QWidget& window, const UserStore& store);
void save(const QWidget& window, UserStore& store);

} // namespace WindowPlacement
