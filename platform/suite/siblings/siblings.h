// The suite's sibling libraries as the module sees them: their start-up and
// shut-down entries, the windows they export, and a generic lookup from which
// their lookup windows are made.
//
// Start-up and shut-down: each library has INIT(errors, settings) and KILL();
// every call is recorded, in order, with its arguments as passed (a null stays
// null), so that the module's start-up can be checked.
//
//   KGEN::INIT(errors, nullptr);
//   SiblingEntryCalls().back().library == "KGEN"      // entry "INIT", settings null
//
// Windows: each is registered under its name ("GEN:BRWCIU"; names compare
// without regard to case) and called with its arguments as texts; the answer
// is what the window left in GLOBALRESPONSE.
//
//   RegisterSibling("KDCM:FRMECNC", [](const SiblingArgs& args) { ...; GLOBALRESPONSE = kRequestCompleted; });
//   if (CallSibling("KDCM:FRMECNC", {"EMP", "1"}) == kRequestCompleted) ...
//
// Lookups: a select-mode browse of one table, declared in one line. The caller
// primes the table's buffer, sets GLOBALREQUEST to 4 and calls it; the clerk's
// choice is left in the buffer and the answer is 1. Opened with 6 (the caller
// has no rights) it only shows the list, and closing it answers 2.
//
//   RegisterLookup("GEN:BRWCIU", {"Ciudades", "CIU",
//                                 {{"Código", "CIUDAD", "@s5"}, {"Nombre", "NOMBRE", "@s25"}}, "CIULLAVE"});
//   CIU.Clear();  CIU.CIUDAD = code;  GLOBALREQUEST = kSelectRecord;
//   if (CallSibling("GEN:BRWCIU") == kRequestCompleted) EMP.CIUDAD = CIU.CIUDAD;
//
// A lookup of pairs may join the tables that describe them; the choice leaves
// the pair and its joined rows in their buffers:
//
//   RegisterLookup("TB2:BRWASO", {"Asociaciones", "ASCP",
//                                 {{"Asociación", "ASOCIACION", "@s4"}, {"Descripción", "ASO:DESCRIPCION", "@s30"}},
//                                 "ASCPLLAVE", {}, "", {}, false, {{"ASO", {{"ASOCIACION", "ASOCIACION"}}}}});
//
// The suite's own windows are registered in RegisterSuiteWindows (siblings.cpp),
// one line each, the first time any window is called or looked for.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kper::classlib {
class ErrorClass;
class IniClass;
}  // namespace kper::classlib

namespace kper {

// ---- start-up and shut-down, in the order the module calls them

namespace QDB77 { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KGEN { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KPGO { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KTB2 { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KTB3 { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KDCM { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
// The liquidation library's own entries (KLIQ_INIT, KLIQ_KILL), recorded here too.
namespace KLIQ { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KIMG { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KCNV { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KVAL { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KORG0 { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KTB4 { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KQA1 { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KTB9 { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }
namespace KORG2 { void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings); void KILL(); }

// One call of a library's INIT or KILL.
struct SiblingEntryCall {
  std::string library;  // "QDB77", "KGEN", ...
  std::string entry;    // "INIT" or "KILL"
  classlib::ErrorClass* errors = nullptr;   // INIT's arguments as passed
  classlib::IniClass* settings = nullptr;
};
// Every INIT and KILL of this process, in the order called.
std::vector<SiblingEntryCall> SiblingEntryCalls();

// ---- windows

using SiblingArgs = std::vector<std::string>;
// A window of a sibling library: runs on the caller's thread and leaves its
// answer in GLOBALRESPONSE (1 completed).
using SiblingWindow = std::function<void(const SiblingArgs& args)>;

// Registers (or replaces) the window of that name.
void RegisterSibling(const std::string& name, SiblingWindow window);
bool HasSibling(const std::string& name);

// Runs the window of that name with its arguments and answers GLOBALRESPONSE
// as the window left it. A name without a window opens nothing: it says so in a
// message (when a display is there) and answers 2.
int CallSibling(const std::string& name, const SiblingArgs& args = {});

// One call of a sibling window, as the caller made it.
struct SiblingWindowCall {
  std::string name;  // as spelled by the caller
  SiblingArgs args;
  int request = 0;   // GLOBALREQUEST when it was called
  int response = 0;  // its answer
};
// Every call of this process, in the order the windows returned (a window it
// opened comes before it).
std::vector<SiblingWindowCall> SiblingWindowCalls();

// ---- generic lookups

struct LookupColumn {
  std::string header;   // "Código"
  std::string field;    // the table's field name, "CIUDAD"; "ASO:DESCRIPCION" a joined table's
  std::string picture;  // "@s5"
};

// A table the list joins to its own for a description (a row without a match
// shows it blank); the chosen row leaves the joined row in that table's
// buffer too.
struct LookupJoin {
  std::string table;  // the label of its buffer, "ASO"
  // Its fields equal to the list table's fields: {{"ASOCIACION", "ASOCIACION"}}.
  std::vector<std::pair<std::string, std::string>> on;
};

struct LookupDefinition {
  std::string title;                  // the window's title
  std::string table;                  // the label of the table's buffer, "CIU"
  std::vector<LookupColumn> columns;  // in the list's order
  std::string key;                    // the key that orders the list, "CIULLAVE"
  // Fields whose values, as the caller primed them in the buffer, range the
  // list (the level of a structure lookup: {"INDICE"}).
  std::vector<std::string> range = {};
  // A filter expression over the table, with bound names and fields of other
  // tables ("(DTS:INDICE = GLO:INDICE)"); empty: none.
  std::string filter = {};
  // A condition of the installation (built by the module through FNSQLFMT, as
  // GLO:FILTRO_OTRO is), read when the window opens; empty: none.
  std::function<std::string()> sql_filter = {};
  // When the caller primed the key of the list's order (any component not
  // blank), the list opens on that row, or on the first after it.
  bool start_at_primed = false;
  std::vector<LookupJoin> joins = {};
};

// Registers a lookup window under `name`; its security name is `name`.
void RegisterLookup(const std::string& name, LookupDefinition definition);
// The names of every lookup registered (upper case): each opens without arguments.
std::vector<std::string> LookupNames();

}  // namespace kper
