// The module's start-up and shut-down, and the objects every procedure shares.
//
// Loading the library builds the module's own error object, its settings
// manager on "KPER.INI", the translator and the fuzzy matcher, and makes the
// first two current (InitGlobalObjects, run by a static object of the
// library). The host then calls KPER_INIT once with its own objects and
// KPER_KILL before it lets the library go; unloading runs KillGlobalObjects.
//
//   CurrentErrors() == &GlobalErrors();          // after load
//   KPER_INIT(&host_errors, nullptr);            // host's error object current; the module's settings stay
//   CurrentErrors() == &host_errors;             // every table of this thread reports through it
//   SiblingEntryCalls();                         // QDB77 ... KORG2 started, each with (&host_errors, nullptr)
//   KPER_KILL();                                 // the fifteen stopped, in the same order
//   KPER_INIT(...);  KPER_KILL();                // do nothing: each acts once per process,
//                                                // and KPER_INIT never after KPER_KILL
//
// The module starts no thread and takes no lock: the host calls both entries
// from one thread. Each thread has its own error status
// (classlib::ThreadErrorStatus(), built on its first use there and gone with the
// thread); the global error object is bound to the loading thread's.
#pragma once

#include "platform/classlib/error.h"
#include "platform/classlib/support.h"

// The library's exported entries stay visible whatever the build's default visibility.
#define KPER_VISIBLE __attribute__((visibility("default")))

namespace kper {

// ---- the module-wide objects, one each, from load to unload
classlib::ErrorClass& GlobalErrors();           // the module's own error object
classlib::IniClass& GlobalSettings();           // on "KPER.INI"
classlib::TranslatorClass& GlobalTranslator();  // given to every window manager and browse popup
classlib::FuzzyClass& GlobalFuzzyMatcher();     // options 1 on, 2 off; nothing uses it

// ---- which objects the module uses
// The error object every procedure names itself to and every file manager
// reports through: the module's own after load, the host's once KPER_INIT
// received one; null after unload.
classlib::ErrorClass* CurrentErrors();
// The settings manager of the query dialog and the print preview: the
// module's own after load, the host's once KPER_INIT received one; null after unload.
classlib::IniClass* CurrentSettings();

// ---- the exported entries
// Acts once per process, and not at all once KPER_KILL has run (a module shut
// down is not started again): adopts the host's objects where given (a null
// keeps the module's), hands the current error object to every table's file
// manager of the calling thread, and starts the fifteen sibling libraries with
// the two arguments exactly as passed. Reports nothing.
KPER_VISIBLE void KPER_INIT(classlib::ErrorClass* errors, classlib::IniClass* settings);
// Acts once per process, whether or not KPER_INIT ran: stops the fifteen
// sibling libraries in the start-up order. Touches nothing else.
KPER_VISIBLE void KPER_KILL();

// ---- load and unload (run by the library's static object; nothing else calls them)
// Initialises the four objects and makes the module's settings manager current,
// and its error object current unless another is already.
void InitGlobalObjects();
// Kills the fuzzy matcher, the translator and the settings manager, and sets
// both current references to null.
void KillGlobalObjects();

}  // namespace kper
