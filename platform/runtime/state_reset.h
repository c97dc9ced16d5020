// State that outlives a window: the suite's globals, the thread's record
// buffers, what a form remembers of its last save. In the program it lives as
// long as the process; a test puts all of it back before each case, so no case
// sees what another left (testing/clean_state.h). Each owner registers, beside
// the state it owns, how to put it back as the process starts:
//
//   thread_local std::string t_last_saved;
//   const bool kResetRegistered = AddStateReset([] { t_last_saved.clear(); });
//
//   ResetState();   // every registered reset, in registration order, on the calling thread
#pragma once

namespace kper {

using StateReset = void (*)();

// Registers a reset; answers true, so that a namespace-scope constant can hold it.
bool AddStateReset(StateReset reset);
// Runs every registered reset. Thread-local state is put back for the calling thread only.
void ResetState();

}  // namespace kper
