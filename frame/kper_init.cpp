#include "frame/kper_init.h"

#include "platform/data/registry.h"
#include "platform/data/table.h"
#include "platform/runtime/state_reset.h"
#include "platform/suite/siblings/siblings.h"

namespace kper {
namespace {

classlib::ErrorClass* g_current_errors = nullptr;
classlib::IniClass* g_current_settings = nullptr;
// Plain bytes: the host calls both entries from one thread. Only a reset
// between tests (state_reset.h) starts them afresh.
bool g_started = false;
bool g_stopped = false;

// The library's load and unload: constructed when the library is loaded (the
// trigger below), destroyed when it is unloaded. Members are destroyed in the
// reverse order: settings, error object, fuzzy matcher, translator.
struct LoadedModule {
  classlib::TranslatorClass translator;
  classlib::FuzzyClass fuzzy;
  classlib::ErrorClass errors;
  classlib::IniClass settings;
  LoadedModule() = default;
  ~LoadedModule() { KillGlobalObjects(); }
};

LoadedModule& Module() {
  static LoadedModule module;
  return module;
}

// Builds the objects at load, before any procedure can run.
const bool g_loaded = [] {
  Module();
  InitGlobalObjects();
  return true;
}();

// The module as it was loaded: neither started nor stopped, its own objects current.
const bool kModuleReset = AddStateReset([] {
  g_started = false;
  g_stopped = false;
  g_current_errors = nullptr;
  InitGlobalObjects();
});

}  // namespace

classlib::ErrorClass& GlobalErrors() { return Module().errors; }
classlib::IniClass& GlobalSettings() { return Module().settings; }
classlib::TranslatorClass& GlobalTranslator() { return Module().translator; }
classlib::FuzzyClass& GlobalFuzzyMatcher() { return Module().fuzzy; }

classlib::ErrorClass* CurrentErrors() { return g_current_errors; }
classlib::IniClass* CurrentSettings() { return g_current_settings; }

void InitGlobalObjects() {
  LoadedModule& m = Module();
  m.errors.Init(&classlib::ThreadErrorStatus());
  m.settings.Init("KPER.INI", 0, 0);
  g_current_settings = &m.settings;
  if (!g_current_errors) g_current_errors = &m.errors;
  m.translator.Init();
  m.fuzzy.Init();
  m.fuzzy.SetOption(1, 1);
  m.fuzzy.SetOption(2, 0);
}

void KillGlobalObjects() {
  LoadedModule& m = Module();
  m.fuzzy.Kill();
  m.translator.Kill();
  m.settings.Kill();
  g_current_errors = nullptr;
  g_current_settings = nullptr;
}

void KPER_INIT(classlib::ErrorClass* errors, classlib::IniClass* settings) {
  // A module already shut down is not started again: its siblings are stopped.
  if (g_started || g_stopped) return;
  g_started = true;
  if (errors) g_current_errors = errors;
  if (settings) g_current_settings = settings;
  // The calling thread's file managers only: other threads' buffers are not
  // reachable from here, and the host runs the module on this one.
  classlib::ErrorClass* current = g_current_errors;
  data::Registry::ForEachBuffer([current](data::TableBuffer& table) { table.SetErrors(current); });
  // The host's arguments as passed: a null stays null.
  QDB77::INIT(errors, settings);
  KGEN::INIT(errors, settings);
  KPGO::INIT(errors, settings);
  KTB2::INIT(errors, settings);
  KTB3::INIT(errors, settings);
  KDCM::INIT(errors, settings);
  KLIQ::INIT(errors, settings);
  KIMG::INIT(errors, settings);
  KCNV::INIT(errors, settings);
  KVAL::INIT(errors, settings);
  KORG0::INIT(errors, settings);
  KTB4::INIT(errors, settings);
  KQA1::INIT(errors, settings);
  KTB9::INIT(errors, settings);
  KORG2::INIT(errors, settings);
}

void KPER_KILL() {
  if (g_stopped) return;
  g_stopped = true;
  QDB77::KILL();
  KGEN::KILL();
  KPGO::KILL();
  KTB2::KILL();
  KTB3::KILL();
  KDCM::KILL();
  KLIQ::KILL();
  KIMG::KILL();
  KCNV::KILL();
  KVAL::KILL();
  KORG0::KILL();
  KTB4::KILL();
  KQA1::KILL();
  KTB9::KILL();
  KORG2::KILL();
}

}  // namespace kper
