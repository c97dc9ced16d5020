// Message boxes, through the current display (never straight from widget code,
// so that a test can answer them).
//
//   if (MESSAGE("Define Seguridad en KPER| para el Procedimiento :| ? " + name,
//               "KPER VERSION " + version, Icon::kInformation, kButtonYes | kButtonCancel,
//               kButtonCancel) == kButtonYes) { ... }
//   MESSAGE("Empleados NO SE BORRAN ", "Atencion", Icon::kInformation);
//
// A '|' in the text starts a new line.
#pragma once

#include <string>

namespace kper::ui {

enum class Icon { kNone, kInformation, kQuestion, kExclamation, kHand };
const char* IconName(Icon icon);

// Buttons, combined with '|'; MESSAGE answers the one pressed.
inline constexpr int kButtonOk = 1;
inline constexpr int kButtonYes = 2;
inline constexpr int kButtonNo = 4;
inline constexpr int kButtonAbort = 8;
inline constexpr int kButtonRetry = 16;
inline constexpr int kButtonIgnore = 32;
inline constexpr int kButtonCancel = 64;
inline constexpr int kButtonHelp = 128;
std::string ButtonNames(int buttons);

struct MessageBox {
  std::string text;     // '|' breaks lines
  std::string caption;
  Icon icon = Icon::kNone;
  int buttons = kButtonOk;
  int default_button = 0;  // 0: the first of the buttons
};

int MESSAGE(const std::string& text, const std::string& caption = "", Icon icon = Icon::kNone,
            int buttons = kButtonOk, int default_button = 0);

// The lines of a message text ("a|b" -> "a", "b").
std::string MessageLines(const std::string& text, const std::string& separator = "\n");

}  // namespace kper::ui
