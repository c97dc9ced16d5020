// The module's exported procedures, as the host offers them in its menu: each
// procedure file registers its entry under its name with its window title,
// and says whether a menu can open it without a current record.
//
//   // a window that stands on its own: the menu opens it with request 0
//   KPER_EXPORT_MENU("XPER:BRWEMP", "Empleados", [] { XPER_BRWEMP(""); });
//   // an update form: from a menu it adds a new record (request 1)
//   KPER_EXPORT_FORM("XPER:FRMEMP", "Registro de Empleados", [] { XPER_FRMEMP(""); });
//   // a window of a record another window leaves in the buffers (the
//   // employee's records, opened from his complementary-data menu):
//   // exported, but not offered by the host's menu
//   KPER_EXPORT("XPER:BRWHLB", "Historia Laboral", [] { XPER_BRWHLB(); });
//
// A window of the current employee that checks him itself (the frame's
// WorksOnCurrentEmployee: it opens only for a stored GLO.EMPLEADO and says
// "Empleado no encontrado" otherwise) works from a menu too: the salary
// history is offered as KPER_EXPORT_MENU, its form as KPER_EXPORT_FORM.
//
//   for (const auto& p : ExportedProcedures())
//     if (p.use != MenuUse::kNeedsCurrentRecord) menu.Add(p.title, p.entry);   // run with GLOBALREQUEST = p.request()
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/globals.h"

namespace kper {

// What a procedure needs when a menu opens it without a current record.
enum class MenuUse {
  kStandalone,          // a browse or window that needs nothing: request 0
  kInsertForm,          // an update form: opened to add a new record (request 1)
  kNeedsCurrentRecord,  // works on the record another window left in its buffer: not offered
};

struct ExportedProcedure {
  std::string name;              // "XPER:BRWEMP"
  std::string title;             // its window's title, "Empleados"
  std::function<void()> entry;   // runs it as the host's menu does (no arguments, an empty mode)
  MenuUse use = MenuUse::kNeedsCurrentRecord;
  // The GLOBALREQUEST a menu opens it with: 1 (insert) for a form, else 0.
  int request() const { return use == MenuUse::kInsertForm ? kInsertRecord : kNoRequest; }
};

// Registers a procedure; answers true (for static registration).
bool RegisterExport(const std::string& name, const std::string& title, std::function<void()> entry,
                    MenuUse use = MenuUse::kNeedsCurrentRecord);
// Every exported procedure, ordered by title.
std::vector<ExportedProcedure> ExportedProcedures();
// The one of that name (any case), or nullptr.
const ExportedProcedure* FindExport(const std::string& name);

}  // namespace kper

#define KPER_EXPORT_CONCAT2(a, b) a##b
#define KPER_EXPORT_CONCAT(a, b) KPER_EXPORT_CONCAT2(a, b)
#define KPER_EXPORT_AS(NAME, TITLE, ENTRY, USE) \
  static const bool KPER_EXPORT_CONCAT(kper_export_, __LINE__) = ::kper::RegisterExport(NAME, TITLE, ENTRY, USE)
#define KPER_EXPORT(NAME, TITLE, ENTRY) KPER_EXPORT_AS(NAME, TITLE, ENTRY, ::kper::MenuUse::kNeedsCurrentRecord)
#define KPER_EXPORT_MENU(NAME, TITLE, ENTRY) KPER_EXPORT_AS(NAME, TITLE, ENTRY, ::kper::MenuUse::kStandalone)
#define KPER_EXPORT_FORM(NAME, TITLE, ENTRY) KPER_EXPORT_AS(NAME, TITLE, ENTRY, ::kper::MenuUse::kInsertForm)
