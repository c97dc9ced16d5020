#include "platform/data/collation.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

namespace kper::data {

std::string CollateClause(Dialect dialect) {
  if (dialect == Dialect::kOther) return "";
  return std::string(" COLLATE ") + kSpanishCollation;
}

bool ListsCollate(const TableInfo& table, int field) {
  if (field < 0 || static_cast<std::size_t>(field) >= table.fields.size()) return false;
  FieldKind kind = table.fields[static_cast<std::size_t>(field)].kind;
  if (kind != FieldKind::kCString && kind != FieldKind::kString) return false;
  if (table.unique_key < 0) return true;
  for (const auto& c : table.keys[static_cast<std::size_t>(table.unique_key)].components)
    if (c.field == field) return false;
  return true;
}

std::string CreateCollationSql(Dialect dialect) {
  if (dialect != Dialect::kPostgreSQL) return "";
  // Level 1: only the letters count; not deterministic, so that equal names
  // are equal and the next term of the order decides between them.
  return std::string("CREATE COLLATION IF NOT EXISTS ") + kSpanishCollation +
         " (provider = icu, locale = 'es-u-ks-level1', deterministic = false)";
}

const std::string& CollationModulePath() {
  static const std::string path = [] {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&CollationModulePath), &info) != 0 && info.dli_fname &&
        fs::path(info.dli_fname).is_absolute())
      candidates.push_back(fs::path(info.dli_fname).parent_path() / kCollationModuleFile);
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) candidates.push_back(program.parent_path() / kCollationModuleFile);
#ifdef KPER_COLLATION_MODULE
    candidates.push_back(KPER_COLLATION_MODULE);
#endif
    for (const fs::path& c : candidates)
      if (fs::is_regular_file(c, ec)) return fs::absolute(c, ec).lexically_normal().string();
    return std::string();
  }();
  return path;
}

}  // namespace kper::data
