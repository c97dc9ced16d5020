#include "platform/runtime/state_reset.h"

#include <mutex>
#include <vector>

namespace kper {
namespace {

struct Resets {
  std::mutex mutex;
  std::vector<StateReset> list;
};

// Built on first use: owners register from their static initialisers.
Resets& Registered() {
  static Resets* resets = new Resets();  // never destroyed: a late static may still register
  return *resets;
}

}  // namespace

bool AddStateReset(StateReset reset) {
  Resets& r = Registered();
  std::lock_guard lock(r.mutex);
  r.list.push_back(reset);
  return true;
}

void ResetState() {
  std::vector<StateReset> list;
  {
    Resets& r = Registered();
    std::lock_guard lock(r.mutex);
    list = r.list;
  }
  for (StateReset reset : list) reset();
}

}  // namespace kper
