#include "platform/runtime/call_by_name.h"

#include <dlfcn.h>

namespace kper {
namespace {

thread_local std::string t_error;

std::string LoaderError() {
  const char* e = ::dlerror();
  return e ? std::string(e) : std::string();
}

}  // namespace

int CallByName(const std::string& library, const std::string& entry) {
  t_error.clear();
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    t_error = LoaderError();
    return kLibraryNotLoaded;
  }
  (void)::dlerror();
  void* symbol = ::dlsym(handle, entry.c_str());
  if (!symbol) {
    t_error = LoaderError();
    ::dlclose(handle);
    return kEntryNotFound;
  }
  reinterpret_cast<void (*)()>(symbol)();
  ::dlclose(handle);
  return 0;
}

const std::string& CallByNameError() { return t_error; }

}  // namespace kper
