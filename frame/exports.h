// The module's exported procedures, as the host offers them in its menu: each
// procedure file registers its entry under its name with its window title.
//
//   // in register/xper_brwemp.cpp
//   KPER_EXPORT("XPER:BRWEMP", "Empleados", [] { XPER_BRWEMP(""); });
//
//   for (const auto& p : ExportedProcedures()) menu.Add(p.title, p.entry);
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kper {

struct ExportedProcedure {
  std::string name;              // "XPER:BRWEMP"
  std::string title;             // its window's title, "Empleados"
  std::function<void()> entry;   // runs it as the host's menu does (no arguments, an empty mode)
};

// Registers a procedure; answers true (for static registration).
bool RegisterExport(const std::string& name, const std::string& title, std::function<void()> entry);
// Every exported procedure, ordered by title.
std::vector<ExportedProcedure> ExportedProcedures();
// The one of that name (any case), or nullptr.
const ExportedProcedure* FindExport(const std::string& name);

}  // namespace kper

#define KPER_EXPORT_CONCAT2(a, b) a##b
#define KPER_EXPORT_CONCAT(a, b) KPER_EXPORT_CONCAT2(a, b)
#define KPER_EXPORT(NAME, TITLE, ENTRY) \
  static const bool KPER_EXPORT_CONCAT(kper_export_, __LINE__) = ::kper::RegisterExport(NAME, TITLE, ENTRY)
