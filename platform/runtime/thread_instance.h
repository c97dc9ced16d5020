// Per-thread instances. Record buffers, file and relation managers,
// GLOBALREQUEST, GLOBALRESPONSE, VCRREQUEST and the error status have one
// instance per thread: they are declared `thread_local` where they are
// defined (table buffers by KPER_DECLARE_BUFFER, the request globals in the
// class library). Everything the module calls shared (the GLO and KVF globals,
// the module's own globals) is a plain process-wide object.
//
// ThreadInstance<T>() is the accessor for a per-thread object that has no
// name of its own: one T per thread, built on first use.
//
//   struct HistoryRecord { std::string image; };
//   ThreadInstance<HistoryRecord>().image = EMP.Image();
#pragma once

namespace kper {

template <typename T>
T& ThreadInstance() {
  thread_local T instance{};
  return instance;
}

}  // namespace kper
