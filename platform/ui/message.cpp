/*
 * Holds the one current display of the process and sends message boxes through it. Installing a
 * display also routes the program's stop window to it, and installing null removes both together.
 * MESSAGE works without a display too, answering the default button at once.
 */
#include "platform/ui/message.h"

#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/ui/display.h"

namespace kper::ui {
namespace {
// Not owned: whoever sets it must clear or replace it before the display is destroyed.
Display* g_display = nullptr;
}  // namespace

// Needs an installed display; ask HasDisplay first where there may be none.
Display& CurrentDisplay() { return *g_display; }
void SetCurrentDisplay(Display* display) {
  g_display = display;
  // The program stop shows its window on the same display.
  if (display)
    SetStopWindow([](const std::string& text) { return HasDisplay() ? CurrentDisplay().Stop(text) : true; });
  else
    SetStopWindow(nullptr);
}
bool HasDisplay() { return g_display != nullptr; }

const char* IconName(Icon icon) {
  switch (icon) {
    case Icon::kNone: return "none";
    case Icon::kInformation: return "information";
    case Icon::kQuestion: return "question";
    case Icon::kExclamation: return "exclamation";
    case Icon::kHand: return "hand";
  }
  return "?";
}

std::string ButtonNames(int buttons) {
  static const std::pair<int, const char*> kNames[] = {
      {kButtonOk, "Ok"},         {kButtonYes, "Yes"},       {kButtonNo, "No"},         {kButtonAbort, "Abort"},
      {kButtonRetry, "Retry"},   {kButtonIgnore, "Ignore"}, {kButtonCancel, "Cancel"}, {kButtonHelp, "Help"}};
  std::string out;
  for (const auto& [bit, name] : kNames)
    if (buttons & bit) out += (out.empty() ? "" : "|") + std::string(name);
  return out;
}

std::string MessageLines(const std::string& text, const std::string& separator) {
  return Replace(text, "|", separator);
}

int MESSAGE(const std::string& text, const std::string& caption, Icon icon, int buttons, int default_button) {
  MessageBox m{text, caption, icon, buttons ? buttons : kButtonOk, default_button};
  // The lowest bit set becomes the default: Yes with Cancel is 2 + 64 = 66, which gives Yes (2).
  if (!m.default_button) {
    for (int bit = 1; bit <= kButtonHelp; bit <<= 1)
      if (m.buttons & bit) {
        m.default_button = bit;
        break;
      }
  }
  if (!HasDisplay()) return m.default_button;
  return CurrentDisplay().Message(m);
}

}  // namespace kper::ui
