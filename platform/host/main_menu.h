// The host's main menu: the module's exported procedures by their window
// titles, each run as the suite's menus run it, without arguments: a window
// with GLOBALREQUEST 0, an update form to add a new record (1). A window that
// works on a record another window leaves (an employee's salary history) is
// not offered: without that record it would show nothing or the wrong one.
//
//   MainMenu();     // returns when the clerk presses "Salir" or closes the window
//
// A procedure is opened by a double click on its row, by Enter, or by
// choosing the row and pressing "Abrir"; its windows nest over the menu,
// which stays within the clerk's reach: a procedure opened from it while
// another is open nests over that one. Esc or the close box asks before the
// session ends; while procedures are open the menu does not close.
// A program stop inside a procedure unwinds through here to the host's main.
#pragma once

namespace kper::host {

inline constexpr const char* kMenuTitle = "Menú principal de KPER";
inline constexpr const char* kMenuList = "?LOC:PROCEDIMIENTOS";

void MainMenu();

}  // namespace kper::host
