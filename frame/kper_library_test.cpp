// libkper.so as the host loads it: it loads with nothing left undefined, its
// load builds the module's objects, and it exports its two entries.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace kper::classlib {
class ErrorClass;
class IniClass;
}  // namespace kper::classlib

namespace {

// The entries keep C++ linkage: the host finds them by their mangled names.
constexpr const char* kInit = "_ZN4kper9KPER_INITEPNS_8classlib10ErrorClassEPNS0_8IniClassE";
constexpr const char* kKill = "_ZN4kper9KPER_KILLEv";
constexpr const char* kCurrentErrors = "_ZN4kper13CurrentErrorsEv";

TEST(ModuleLibrary, LoadsAndExportsItsEntries) {
  void* lib = dlopen(KPER_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto init = reinterpret_cast<void (*)(kper::classlib::ErrorClass*, kper::classlib::IniClass*)>(dlsym(lib, kInit));
  auto kill = reinterpret_cast<void (*)()>(dlsym(lib, kKill));
  auto current_errors = reinterpret_cast<void* (*)()>(dlsym(lib, kCurrentErrors));
  ASSERT_NE(init, nullptr);
  ASSERT_NE(kill, nullptr);
  ASSERT_NE(current_errors, nullptr);
  EXPECT_NE(current_errors(), nullptr);  // the load built the module's error object
  init(nullptr, nullptr);
  kill();
  EXPECT_EQ(dlclose(lib), 0);
}

}  // namespace
