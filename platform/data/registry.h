// Every table buffer the program knows, by its label: how expressions find
// "EMP:CCOSTO", how the schema is created, and how start-up hands the error
// object to every file manager of the calling thread.
//
//   data::Registry::Find("EMP");       // the calling thread's EMP buffer, or nullptr
//   data::Registry::Tables();          // each table's declaration once (second buffers left out)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/table_info.h"

namespace kper::data {

class TableBuffer;

class Registry {
 public:
  using InfoFn = const TableInfo& (*)();
  using BufferFn = TableBuffer& (*)();

  // Registers a buffer under its name (done by KPER_DECLARE_BUFFER); answers true.
  static bool Add(const char* name, InfoFn info, BufferFn buffer);
  // The calling thread's buffer of that name (any case), or nullptr.
  static TableBuffer* Find(const std::string& name);
  // The declaration of each table, once, in registration order.
  static std::vector<const TableInfo*> Tables();
  // Calls `fn` with each buffer of the calling thread.
  static void ForEachBuffer(const std::function<void(TableBuffer&)>& fn);
  static std::vector<std::string> Names();
};

// A buffer as its thread first had it: closed for every user, on the main
// connection, without an error object or a row read, cleared. Every
// registered buffer of the calling thread is put back so by ResetState()
// (state_reset.h).
void ResetBuffer(TableBuffer& table);

}  // namespace kper::data
