// The scripted display: the display scenario tests drive procedures with.
//
// A test queues what a clerk does, window by window, and what the clerk
// answers to message boxes, the stop window, the calendar and file dialogs;
// then it runs the procedure. The display hands the steps out in order as the
// program asks for them and records what the program showed: windows with their
// controls' states, messages with text, caption, icon and buttons, the
// clipboard, documents opened and programs started. When the program and the
// script disagree (the program waits in another window, shows a message the
// script did not expect, or the script names a control that is missing, hidden
// or disabled) it fails at once with a ScriptFailure that shows both sides.
//
//   ScriptedDisplay d;                        // becomes the current display
//   d.In("Hístoria Salarial").Press("?Insert");
//   d.In("Registro de Historia Salarial")
//       .Type("?HSL:F_AUMENTO", "01.03.2024")
//       .Type("?HSL:SALARIO", "1500000")
//       .Expect("?LOC:VLRMES", "3,000,000.00")
//       .Press("?OK");
//   d.AnswerMessage(kButtonYes, "Desea grabar");        // the next thing shown must be this message
//   d.In("Hístoria Salarial").Close();
//   XPER_BRWHSL();
//   EXPECT_TRUE(d.Done()) << d.Remaining();
//   d.messages()[0].caption;                   // what was shown
//
// Steps for a window wait until the program asks for an action in a window of
// that title (the first window whose title starts with it); Check runs a test
// of the test's own on the window at that point. A window with a timer (a
// report's progress window) gets a timer action whenever the next step is not
// one of its own, so a report runs until it ends or the script cancels it.
//
// The print preview is answered like a message box: the next thing shown must
// be it, and what the clerk does there comes from the script:
//
//   d.PreviewZoom(150).PreviewItem("Exportacion");   // zooms, then chooses the extra item
//   d.PreviewPrint("Oficina");                         // shown again: prints on that printer
//   d.PreviewClose();                                  // shown again: closes it
//   d.previews()[0].shown.items;                       // {"Exportacion"}
//   d.previews()[0].page_contents[0];                  // the first page's SVG as it was shown
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/display.h"

namespace kper::ui {

class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptedDisplay : public Display {
 public:
  // The state of one control as the program showed it.
  struct ControlState {
    std::string name, kind, text, contents;
    bool visible, usable, required, read_only;
  };
  struct WindowRecord {
    std::string title;
    std::vector<ControlState> controls;  // as the window opened
  };
  struct MessageRecord {
    std::string text, caption;
    Icon icon;
    int buttons, default_button, answer;
  };
  // One showing of the print preview: as the program handed it over, with its
  // pages' contents read then (a report removes its page files afterwards).
  struct PreviewRecord {
    Preview shown;
    std::vector<std::string> page_contents;
    PreviewAction answer;
  };

  ScriptedDisplay();  // becomes the current display
  ~ScriptedDisplay() override;

  // ---- the script
  // The actions after this one happen in the window of this title.
  ScriptedDisplay& In(const std::string& window_title);
  // Types a value into an entry and leaves it (the value is accepted).
  ScriptedDisplay& Type(const std::string& control, const std::string& text);
  // Types without leaving (accepted later by a button, a key or leaving).
  ScriptedDisplay& TypeOnly(const std::string& control, const std::string& text);
  ScriptedDisplay& Leave(const std::string& control);
  ScriptedDisplay& Press(const std::string& button);
  // Chooses a drop-list entry (its text or value), a radio button, or ticks a
  // check box ("1", "0"; empty toggles).
  ScriptedDisplay& Choose(const std::string& control, const std::string& text = "");
  ScriptedDisplay& ChooseRow(const std::string& list, int row);
  // Clicks a list row's column with a modifier (kShiftMouseLeft, kCtrlMouseLeft).
  ScriptedDisplay& ClickRow(const std::string& list, int row, int column, int modifier_key);
  ScriptedDisplay& DoubleClickRow(const std::string& list, int row);
  ScriptedDisplay& ChooseTab(const std::string& tab);
  ScriptedDisplay& Key(int keycode, const std::string& control = "");
  ScriptedDisplay& Scroll(const std::string& list, EventKind kind);
  ScriptedDisplay& HeaderClick(const std::string& list, int column, int modifier_key = 0);
  ScriptedDisplay& Popup(const std::string& button);
  ScriptedDisplay& Close();
  // Checks a control's contents (what it shows, compared without trailing blanks).
  ScriptedDisplay& Expect(const std::string& control, const std::string& contents);
  // Checks states: "visible", "hidden", "enabled", "disabled", "required", "optional".
  ScriptedDisplay& ExpectState(const std::string& control, const std::string& state);
  // Runs a check of the test's own on the window at this point (gtest assertions work).
  ScriptedDisplay& Check(std::function<void(Window&)> check);

  // The next thing the program shows must be a message box (containing the text,
  // when given); it is answered with the button.
  ScriptedDisplay& AnswerMessage(int button, const std::string& containing = "");
  ScriptedDisplay& AnswerStop(bool end_program);
  ScriptedDisplay& AnswerDate(std::optional<Date> date);
  ScriptedDisplay& AnswerFile(std::optional<std::string> path);
  // The next thing shown must be the print preview (see above).
  ScriptedDisplay& PreviewZoom(int zoom);
  ScriptedDisplay& PreviewItem(const std::string& item);
  ScriptedDisplay& PreviewPrint(const std::string& printer = "");
  ScriptedDisplay& PreviewClose();

  // Whether every step was used.
  bool Done() const { return steps_.empty(); }
  std::string Remaining() const;

  // ---- what the program showed
  const std::vector<WindowRecord>& windows() const { return windows_; }
  const std::vector<MessageRecord>& messages() const { return messages_; }
  const std::vector<PreviewRecord>& previews() const { return previews_; }
  const std::vector<std::string>& opened_documents() const { return opened_; }
  const std::vector<std::vector<std::string>>& started_programs() const { return started_; }
  const std::vector<std::string>& stops() const { return stops_; }
  // The file dialogs opened, with what the program asked of each.
  const std::vector<FileRequest>& file_requests() const { return file_requests_; }
  // Titles of the windows open now, innermost last.
  std::vector<std::string> OpenTitles() const;
  // The innermost open window (nullptr when none).
  Window* Current() const { return open_.empty() ? nullptr : open_.back(); }
  // What OpenDocument answers (default 42: opened).
  void set_open_document_result(int code) { open_document_result_ = code; }
  // What StartProgram answers (default true: started); the program is recorded either way.
  void set_start_program_result(bool started) { start_program_result_ = started; }

  // ---- Display
  void Open(Window& w) override;
  void Close(Window& w) override;
  ClerkAction WaitAction(Window& w) override;
  int Message(const MessageBox& m) override;
  bool Stop(const std::string& text) override;
  std::optional<Date> PickDate(Date initial) override;
  std::optional<std::string> PickFile(const FileRequest& request) override;
  void SetClipboard(const std::string& text) override { clipboard_ = text; }
  std::string Clipboard() override { return clipboard_; }
  PreviewAction ShowPreview(Preview& preview) override;
  int OpenDocument(const std::string& path) override;
  bool StartProgram(const std::vector<std::string>& argv) override;

 private:
  enum class StepKind {
    kAction, kExpect, kExpectState, kCheck, kMessage, kStop, kDate, kFile, kPreview, kPreviewZoom,
  };
  struct Step {
    StepKind kind = StepKind::kAction;
    std::string window;   // kAction, kExpect...: the window's title
    ClerkAction action;   // field unresolved: control name in `control`
    std::string control;
    std::string text;     // expected contents or state, message text
    int button = 0;
    bool end = false;
    std::optional<Date> date;
    std::optional<std::string> file;
    std::function<void(Window&)> check;
    PreviewAction preview;  // kPreview
    std::string Describe() const;
  };
  ScriptedDisplay& Action(ClerkAction::Kind kind, const std::string& control, const std::string& text = "");
  ScriptedDisplay& PreviewStep(PreviewAction::Kind kind, const std::string& item, const std::string& printer);
  [[noreturn]] void Fail(const std::string& program_side, const std::string& script_side) const;
  static bool TitleMatches(const std::string& title, const std::string& wanted);
  int Resolve(Window& w, const std::string& control) const;
  std::string Snapshot(const Window& w) const;

  std::deque<Step> steps_;
  std::string current_window_;
  std::vector<Window*> open_;
  std::vector<WindowRecord> windows_;
  std::vector<MessageRecord> messages_;
  std::vector<PreviewRecord> previews_;
  long timer_ticks_ = 0;  // timer actions handed out in a row
  std::vector<std::string> opened_;
  std::vector<std::vector<std::string>> started_;
  std::vector<std::string> stops_;
  std::vector<FileRequest> file_requests_;
  std::string clipboard_;
  int open_document_result_ = 42;
  bool start_program_result_ = true;
  Display* previous_ = nullptr;
  bool had_previous_ = false;
};

}  // namespace kper::ui
