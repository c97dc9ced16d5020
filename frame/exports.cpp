/*
 * Keeps one mutex-guarded table of procedures that registration fills and that readers either copy
 * out sorted by title or search by name.
 */
#include "frame/exports.h"

#include <algorithm>
#include <mutex>

#include "platform/runtime/text.h"

namespace kper {
namespace {
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
// Built on first use, so static registrations in other files find it ready whatever their
// initialisation order.
std::vector<ExportedProcedure>& Table() {
  static std::vector<ExportedProcedure> table;
  return table;
}
}  // namespace

bool RegisterExport(const std::string& name, const std::string& title, std::function<void()> entry, MenuUse use) {
  std::lock_guard<std::mutex> lock(Mutex());
  // A name already present in any case is updated in place and keeps its first spelling:
  // "xper:brwemp" after "XPER:BRWEMP" leaves one entry.
  for (auto& p : Table())
    if (UPPER(p.name) == UPPER(name)) {
      p.title = title;
      p.entry = std::move(entry);
      p.use = use;
      return true;
    }
  Table().push_back(ExportedProcedure{name, title, std::move(entry), use});
  return true;
}

std::vector<ExportedProcedure> ExportedProcedures() {
  std::lock_guard<std::mutex> lock(Mutex());
  std::vector<ExportedProcedure> out = Table();
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.title < b.title; });
  return out;
}

const ExportedProcedure* FindExport(const std::string& name) {
  std::lock_guard<std::mutex> lock(Mutex());
  for (const auto& p : Table())
    if (UPPER(p.name) == UPPER(name)) return &p;
  return nullptr;
}

}  // namespace kper
