/*
 * Hands a file to the desktop or the current display to open, and turns the failure codes it knows
 * into a message for the clerk. The path without a display returns early and never reaches the
 * code table.
 */
#include "frame/open_with_shell.h"

#include "platform/runtime/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"

namespace kper {

// The codes have gaps, and a gap gives the empty text that keeps OpenWithShell silent: 2 gives
// "File not found", 4 gives "".
std::string OpenFailureText(int code) {
  switch (code) {
    case 0:
      return "Out of memory or file is corrupt when running program";
    case 2:
      return "File not found";
    case 3:
      return "Path not found";
    case 5:
      return "Sharing violation";
    case 6:
      return "Data segment error";
    case 8:
      return "Not enough memory to run program";
    case 10:
      return "Incorrect Windows version";
    case 11:
      return "Invalid program file.  Non Windows or corrupt .exe file";
    case 12:
      return "Not a Windows program";
    case 13:
      return "MS-DOS 4.0 program";
    case 14:
      return "Unknown program type";
    case 15:
      return "Can not run a real mode program";
    case 16:
      return "This program is already running and can only have one instance running";
    case 19:
      return "This is a compressed program file";
    case 20:
      return "One or more run time libraries are missing or corrupt";
    case 21:
      return "This program requires 32bit extension for Windows";
    case 31:
      return "No program associated with this file";
    default:
      return "";
  }
}

void OpenWithShell(uint32_t /*owner*/, const std::string& file_name) {
  std::string name = CLIP(file_name);
  // Blanks go before the cut, so they don't use up the 255 characters. A 300-character name is
  // opened by its first 255, while `name` keeps all 300 for the message.
  std::string shell_name = Cut(name, 255);
  // Without a display (a batch run) the desktop opens it; nobody could see a message.
  if (!ui::HasDisplay()) {
    ui::OpenWithDesktop(shell_name);
    return;
  }
  int code = ui::CurrentDisplay().OpenDocument(shell_name);
  // 32 itself isn't a success: it goes on to the table, finds no text and ends silently at the
  // next check.
  if (code > 32) return;
  std::string text = OpenFailureText(code);
  if (text.empty()) return;
  ui::MESSAGE(text + "\r\n" + name, "", ui::Icon::kNone, ui::kButtonOk);
}

}  // namespace kper
