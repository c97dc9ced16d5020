// The program stop: STOP(text) shows the stop window, from which the user ends
// the program or carries on.
//
//   STOP("Error 90 WQBS no such column");   // carry on: returns; end: throws ProgramStop
//
// Ending unwinds the call stack with a ProgramStop, which deliberately does not
// derive from std::exception: only the host catches it (with catch (...)).
// While it unwinds Stopping() is true: window managers skip their Kill, the
// data layer sends no statement and settings files are not written; scoped
// transactions roll back in their destructors.
#pragma once

#include <functional>
#include <string>

namespace kper {

struct ProgramStop {
  std::string text;
};

// Shows the stop window and answers true when the user chose to end the program.
using StopWindow = std::function<bool(const std::string& text)>;
// The display installs its stop window; without one a stop ends the program.
void SetStopWindow(StopWindow window);

void STOP(const std::string& text);

// Runs `undo` while a stop unwinds, with statements allowed again for its
// length: for writing back a row that was committed before a window the stop
// ended. A stop inside `undo` ends only the undo.
void RunDuringStop(const std::function<void()>& undo);

// Whether a stop is unwinding the stack on this thread.
bool Stopping();
// The host clears it once it has caught the stop (tests that catch it too).
void ClearStopping();

}  // namespace kper
