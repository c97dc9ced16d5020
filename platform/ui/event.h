// Events of the runtime, as a window's loop hands them to its window manager,
// and the raw actions of a clerk from which the window model makes them.
//
// A display reports only raw actions (typed a value, left a field, pressed a
// button, chose a row or a tab, pressed a key, scrolled a list, closed the
// window); Window::Apply turns each into the runtime's event sequence, the
// same for every display.
#pragma once

#include <string>

namespace kper::ui {

enum class EventKind {
  kNone,
  // field events
  kAccepted,
  kSelected,       // a control got the focus
  kNewSelection,   // a list row or a tab was chosen
  kScrollUp,
  kScrollDown,
  kPageUp,
  kPageDown,
  kScrollTop,
  kScrollBottom,
  kHeaderPressed,  // a list's column header was clicked (column, keycode with modifiers)
  kRejected,       // what the clerk typed is not a value of the control (text: why)
  // window events
  kAlertKey,       // an alerted key was pressed (keycode; field: the control that had the focus)
  kOpenWindow,
  kCloseWindow,
  kCloseDown,
  kTimer,
  kCompleted,
};

bool IsFieldEvent(EventKind k);
const char* EventName(EventKind k);

struct Event {
  Event() = default;
  Event(EventKind k, int f = 0, int key = 0, int col = 0) : kind(k), field(f), keycode(key), column(col) {}
  EventKind kind = EventKind::kNone;
  int field = 0;     // the control (feq) of a field event, 0 for window events
  int keycode = 0;   // kAlertKey, kHeaderPressed
  int column = 0;    // kHeaderPressed, and a list's alert key: 1-based column
  int row = 0;       // a list's alert key from a click: the row the mouse went down on (1-based; 0 the header)
  std::string text;  // kRejected: the message
  bool accept_all = false;  // posted by a form's completion, which accepts every field again
};

struct ClerkAction {
  enum class Kind {
    kType,            // field, text: typed into an entry (not yet accepted)
    kLeave,           // field: left the control (accepts what was typed)
    kPress,           // field: pressed a button
    kChoose,          // field, text: chose a drop-list entry (its text or value), ticked a check box
                      // ("1"/"0", or empty to toggle), chose a radio button (field = the radio)
    kChooseRow,       // field, row: chose a list row (1-based); key: kShiftMouseLeft or
                      // kCtrlMouseLeft when clicked with Shift or Ctrl, column: the column clicked
    kDoubleClickRow,  // field, row
    kChooseTab,       // field: the tab
    kKey,             // key: pressed a key (with modifiers); field: the control with the focus
    kScroll,          // field, scroll: scrolled a list past what it shows
    kHeaderClick,     // field, column, key (modifier key code: 0, kShiftMouseLeft, kCtrlMouseLeft)
    kClose,           // closed the window (its close box, or Esc)
    kPopup,           // field, text: chose an entry of a list's popup menu
    kTimer,           // the window's timer ran out with nothing done (a window with a timer only)
  };
  Kind kind = Kind::kClose;
  int field = 0;
  std::string text;
  int row = 0;
  int key = 0;
  int column = 0;
  EventKind scroll = EventKind::kScrollDown;
};

}  // namespace kper::ui
