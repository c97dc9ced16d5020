/*
 * Keeps the process-wide list of table buffers by upper-case name and answers lookups from it. An
 * entry holds functions, not buffers, so a lookup ends in the buffer of the thread that asks. The
 * first registration also installs the resolver through which expressions read fields, and a state
 * reset walks the same list to put the buffers back. A mutex guards the list, and it is released
 * before the stored functions are called.
 */
#include "platform/data/registry.h"

#include <mutex>

#include "platform/data/table.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"

namespace kper::data {
namespace {

struct Entry {
  std::string name;  // upper case
  Registry::InfoFn info;
  Registry::BufferFn buffer;
};

// The mutex and the list are built on first use, so registration during static initialisation
// works whatever order the source files are initialised in.
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

void InstallResolver() {
  // "EMP:CCOSTO" in an expression reads the calling thread's EMP buffer.
  SetFieldResolver([](const std::string& label, const std::string& field) -> std::optional<ExprValue> {
    TableBuffer* t = Registry::Find(label);
    if (!t) return std::nullopt;
    int idx = t->info().FieldIndex(field);
    if (idx < 0) return std::nullopt;
    FieldKind k = t->info().fields[static_cast<std::size_t>(idx)].kind;
    std::string text = t->FieldText(idx);
    // Parts of a STRING count as text; the remaining kinds go through TextToNumber, so a date
    // takes part in an expression as its day number.
    bool is_text = k == FieldKind::kCString || k == FieldKind::kString ||
                   (k == FieldKind::kPart && t->info().fields[static_cast<std::size_t>(idx)].part_kind == FieldKind::kString);
    return is_text ? ExprValue::Text(text) : ExprValue::Number(TextToNumber(text));
  });
}

const bool kBuffersReset = AddStateReset([] { Registry::ForEachBuffer(ResetBuffer); });

}  // namespace

void ResetBuffer(TableBuffer& table) {
  while (table.IsOpen()) table.Close();
  table.SetConnection(nullptr);
  table.SetErrors(nullptr);
  // The empty snapshot leaves zero bytes behind, so Clear() has to follow to give STRING fields
  // their blanks and decimals their sign.
  table.Restore(BufferSnapshot());  // no row read
  table.Clear();
}

bool Registry::Add(const char* name, InfoFn info, BufferFn buffer) {
  static const bool resolver_installed = (InstallResolver(), true);
  (void)resolver_installed;
  std::lock_guard<std::mutex> lock(Mutex());
  std::string upper = UPPER(name);
  // A name registered twice keeps its first entry.
  for (const auto& e : Entries())
    if (e.name == upper) return true;
  Entries().push_back(Entry{upper, info, buffer});
  return true;
}

TableBuffer* Registry::Find(const std::string& name) {
  std::string upper = UPPER(CLIP(name));
  BufferFn fn = nullptr;
  {
    std::lock_guard<std::mutex> lock(Mutex());
    for (const auto& e : Entries())
      if (e.name == upper) {
        fn = e.buffer;
        break;
      }
  }
  // Called after the lock is gone, since building a thread's buffer is no work to do under it.
  return fn ? &fn() : nullptr;
}

std::vector<const TableInfo*> Registry::Tables() {
  std::vector<InfoFn> fns;
  {
    std::lock_guard<std::mutex> lock(Mutex());
    for (const auto& e : Entries()) fns.push_back(e.info);
  }
  std::vector<const TableInfo*> out;
  for (InfoFn fn : fns) {
    const TableInfo* t = &fn();
    bool seen = false;
    // Two buffers of one table give the same declaration object, so comparing addresses is enough.
    for (const TableInfo* o : out) seen = seen || o == t;
    if (!seen) out.push_back(t);
  }
  return out;
}

void Registry::ForEachBuffer(const std::function<void(TableBuffer&)>& fn) {
  std::vector<BufferFn> fns;
  {
    std::lock_guard<std::mutex> lock(Mutex());
    // Working from a copy lets `fn` call the registry without locking the mutex twice.
    for (const auto& e : Entries()) fns.push_back(e.buffer);
  }
  for (BufferFn b : fns) fn(b());
}

std::vector<std::string> Registry::Names() {
  std::lock_guard<std::mutex> lock(Mutex());
  std::vector<std::string> out;
  for (const auto& e : Entries()) out.push_back(e.name);
  return out;
}

}  // namespace kper::data
