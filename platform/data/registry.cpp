#include "platform/data/registry.h"

#include <mutex>

#include "platform/data/table.h"
#include "platform/runtime/text.h"

namespace kper::data {
namespace {

struct Entry {
  std::string name;  // upper case
  Registry::InfoFn info;
  Registry::BufferFn buffer;
};

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

bool Registry::Add(const char* name, InfoFn info, BufferFn buffer) {
  std::lock_guard<std::mutex> lock(Mutex());
  std::string upper = UPPER(name);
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
    for (const TableInfo* o : out) seen = seen || o == t;
    if (!seen) out.push_back(t);
  }
  return out;
}

void Registry::ForEachBuffer(const std::function<void(TableBuffer&)>& fn) {
  std::vector<BufferFn> fns;
  {
    std::lock_guard<std::mutex> lock(Mutex());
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
