// The smaller classes every window procedure builds: the settings manager
// (INICLASS) over a settings file, the translator, the fuzzy matcher, the
// toolbar handler and the window resizer. The module uses only the operations
// named here.
//
//   IniClass ini;  ini.Init("KPER.INI", 0, 0);
//   ini.Update("Xper:BrwEMP", "Query1", "EMP:APELLIDO = 'PEÑA'");
//   ini.Fetch("Xper:BrwEMP", "Query1");      // "EMP:APELLIDO = 'PEÑA'"
#pragma once

#include <string>

namespace kper::classlib {

class IniClass {
 public:
  void Init(const std::string& file, int option1 = 0, int option2 = 0);
  void Kill() { file_.clear(); }
  const std::string& file() const { return file_; }
  std::string Fetch(const std::string& section, const std::string& entry, const std::string& default_value = "") const;
  bool Update(const std::string& section, const std::string& entry, const std::string& value) const;

 private:
  std::string file_;
  int option1_ = 0, option2_ = 0;
};

// Translates the texts of windows and menus; the system's texts are fixed
// Spanish, so it answers them as they are.
class TranslatorClass {
 public:
  void Init() { initialised_ = true; }
  void Kill() { initialised_ = false; }
  bool initialised() const { return initialised_; }
  std::string Translate(const std::string& text) const { return text; }

 private:
  bool initialised_ = false;
};

// The fuzzy matcher: built and given its options at load; no procedure uses it.
class FuzzyClass {
 public:
  void Init() { initialised_ = true; }
  void Kill() { initialised_ = false; }
  void SetOption(int option, int value) {
    if (option == 1) option1_ = value;
    if (option == 2) option2_ = value;
  }
  int option(int n) const { return n == 1 ? option1_ : n == 2 ? option2_ : 0; }
  bool initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
  int option1_ = 0, option2_ = 0;
};

// The toolbar handler: the window's toolbar buttons act on its target (a list
// or the form); the displays draw no toolbar, so it only keeps its target.
class ToolbarClass {
 public:
  void SetTarget(int feq) { target_ = feq; }
  int target() const { return target_; }
  void SetHelpControl(int feq) { help_ = feq; }

 private:
  int target_ = 0;
  int help_ = 0;
};

// The window resizer: the displays lay windows out themselves.
class WindowResizeClass {
 public:
  void Init(int a = 0, int b = 0, int c = 0) { options_ = a + b + c; initialised_ = true; }
  void SetParentDefaults() {}
  bool initialised() const { return initialised_; }

 private:
  int options_ = 0;
  bool initialised_ = false;
};

}  // namespace kper::classlib
