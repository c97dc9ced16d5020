// OpenWithShell through the scripted display's opener, and once through the
// desktop's own.
#include "frame/open_with_shell.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/desktop.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using ui::ScriptedDisplay;

// Each case runs on a fresh display scripted with one code: 2, 31, 11 and 0 must show a message,
// while 26, 1, 32 and -1 must stay as silent as 42 and 33.
TEST(OpenWithShell, FailuresShowTheirTextAndTheNameOthersNothing) {
  struct Case {
    int code;
    const char* text;  // "" : no message
  } const cases[] = {
      {42, ""},
      {33, ""},
      {2, "File not found"},
      {31, "No program associated with this file"},
      {11, "Invalid program file.  Non Windows or corrupt .exe file"},
      {0, "Out of memory or file is corrupt when running program"},
      {26, ""},
      {1, ""},
      {32, ""},
      {-1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ScriptedDisplay d;
    d.set_open_document_result(c.code);
    // An answer is queued only where a message is due, so a message that fails to appear leaves it
    // over for the Done check.
    if (*c.text) d.AnswerMessage(ui::kButtonOk);
    OpenWithShell(0, "/tmp/kper/trace.txt");
    EXPECT_TRUE(d.Done()) << d.Remaining();
    ASSERT_EQ(d.opened_documents(), std::vector<std::string>{"/tmp/kper/trace.txt"});
    if (!*c.text) {
      EXPECT_TRUE(d.messages().empty());
      continue;
    }
    ASSERT_EQ(d.messages().size(), 1u);
    const auto& m = d.messages()[0];
    EXPECT_EQ(m.text, std::string(c.text) + "\r\n/tmp/kper/trace.txt");
    EXPECT_EQ(m.caption, "");
    EXPECT_EQ(m.icon, ui::Icon::kNone);
    EXPECT_EQ(m.buttons, ui::kButtonOk);
  }
}

TEST(OpenWithShell, TrailingBlanksNeverReachTheOpenerOrTheMessage) {
  ScriptedDisplay d;
  d.set_open_document_result(2);
  d.AnswerMessage(ui::kButtonOk);
  // Only the four blanks at the end may go; the one inside the name must survive in both places.
  OpenWithShell(0, "/tmp/kper/Contratos Año.txt    ");
  EXPECT_EQ(d.opened_documents(), std::vector<std::string>{"/tmp/kper/Contratos Año.txt"});
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].text, "File not found\r\n/tmp/kper/Contratos Año.txt");
}

TEST(OpenWithShell, ALongNameIsCutForTheOpenerButShownWhole) {
  // 5 + 300 + 4 = 309 characters: the opener gets the first 255, which drops the extension, and
  // the message carries all 309.
  std::string name = "/tmp/" + std::string(300, 'n') + ".txt";
  ScriptedDisplay d;
  d.set_open_document_result(3);
  d.AnswerMessage(ui::kButtonOk);
  OpenWithShell(0, name);
  ASSERT_EQ(d.opened_documents().size(), 1u);
  EXPECT_EQ(d.opened_documents()[0], name.substr(0, 255));
  EXPECT_EQ(d.messages()[0].text, "Path not found\r\n" + name);
}

TEST(OpenWithShell, TheDesktopsAnswerForAMissingFileIsFileNotFound) {
  std::filesystem::path missing = std::filesystem::temp_directory_path() / "kper-no-such-file.txt";
  // A file left under this name would be opened for real and the code would not be 2.
  std::filesystem::remove(missing);
  int code = ui::OpenWithDesktop(missing.string());
  EXPECT_EQ(code, 2);
  ScriptedDisplay d;
  // Feeding the real code back ties the message table to what the desktop function answers.
  d.set_open_document_result(code);
  d.AnswerMessage(ui::kButtonOk);
  OpenWithShell(0, missing.string());
  EXPECT_EQ(d.messages()[0].text, "File not found\r\n" + missing.string());
}

}  // namespace
}  // namespace kper
