/*
 * Keeps one stop window for the process and one stopping flag per thread, which ResetState clears
 * on its calling thread.
 */
#include "platform/runtime/stop.h"

#include <cstdio>

#include "platform/runtime/state_reset.h"

namespace kper {
namespace {
StopWindow& Window() {
  static StopWindow window;
  return window;
}
thread_local bool t_stopping = false;
}  // namespace

void SetStopWindow(StopWindow window) { Window() = std::move(window); }

void STOP(const std::string& text) {
  bool end = true;
  if (Window()) end = Window()(text);
  if (!end) return;
  std::fprintf(stderr, "kper: program stopped: %s\n", text.c_str());
  // Set before the throw, so destructors run by the unwinding already see Stopping() true.
  t_stopping = true;
  throw ProgramStop{text};
}

bool Stopping() { return t_stopping; }

void RunDuringStop(const std::function<void()>& undo) {
  const bool was = t_stopping;
  t_stopping = false;
  try {
    undo();
  } catch (...) {
  }
  // Restored even when undo throws, so the outer unwinding still counts as a stop.
  t_stopping = was;
}
void ClearStopping() { t_stopping = false; }
const bool kStoppingReset = AddStateReset(ClearStopping);

}  // namespace kper
