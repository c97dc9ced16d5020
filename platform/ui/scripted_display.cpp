/*
 * Plays a prepared script in place of a clerk. The builder methods append steps to one queue, and
 * the display methods the program calls take them from the front, so the script must follow the
 * order in which the program asks. A request that does not fit the front step ends in Fail, which
 * throws with both sides described. Along the way the display keeps records of windows, messages,
 * stops, file requests, previews, opened documents and started programs.
 */
#include "platform/ui/scripted_display.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/runtime/text.h"
#include "platform/ui/keycodes.h"

namespace kper::ui {

ScriptedDisplay::ScriptedDisplay() {
  // Asked first because CurrentDisplay dereferences its pointer without a test.
  had_previous_ = HasDisplay();
  previous_ = had_previous_ ? &CurrentDisplay() : nullptr;
  SetCurrentDisplay(this);
}

// Puts back the display found at construction, or none. Nested scripted displays must therefore be
// destroyed in reverse order of creation.
ScriptedDisplay::~ScriptedDisplay() { SetCurrentDisplay(previous_); }

// Applies to the steps added after it, until the next In; steps already queued keep their window.
ScriptedDisplay& ScriptedDisplay::In(const std::string& window_title) {
  current_window_ = window_title;
  return *this;
}

// The control is stored by name and looked up when the step is played, because the window need not
// exist while the script is written.
ScriptedDisplay& ScriptedDisplay::Action(ClerkAction::Kind kind, const std::string& control, const std::string& text) {
  Step s;
  s.kind = StepKind::kAction;
  s.window = current_window_;
  s.action.kind = kind;
  s.action.text = text;
  s.control = control;
  steps_.push_back(std::move(s));
  return *this;
}

// Two steps, since leaving the control is what accepts the typed value. TypeOnly queues the first
// alone, so the value stays pending.
ScriptedDisplay& ScriptedDisplay::Type(const std::string& control, const std::string& text) {
  Action(ClerkAction::Kind::kType, control, text);
  return Action(ClerkAction::Kind::kLeave, control);
}
ScriptedDisplay& ScriptedDisplay::TypeOnly(const std::string& control, const std::string& text) {
  return Action(ClerkAction::Kind::kType, control, text);
}
ScriptedDisplay& ScriptedDisplay::Leave(const std::string& control) {
  return Action(ClerkAction::Kind::kLeave, control);
}
ScriptedDisplay& ScriptedDisplay::Press(const std::string& button) {
  return Action(ClerkAction::Kind::kPress, button);
}
ScriptedDisplay& ScriptedDisplay::Choose(const std::string& control, const std::string& text) {
  return Action(ClerkAction::Kind::kChoose, control, text);
}
ScriptedDisplay& ScriptedDisplay::ChooseRow(const std::string& list, int row) {
  Action(ClerkAction::Kind::kChooseRow, list);
  // Action has just appended the step, so back() is the one to complete; the methods below rely on
  // the same.
  steps_.back().action.row = row;
  return *this;
}
ScriptedDisplay& ScriptedDisplay::ClickRow(const std::string& list, int row, int column, int modifier_key) {
  Action(ClerkAction::Kind::kChooseRow, list);
  steps_.back().action.row = row;
  steps_.back().action.column = column;
  steps_.back().action.key = modifier_key;
  return *this;
}

ScriptedDisplay& ScriptedDisplay::DoubleClickRow(const std::string& list, int row) {
  Action(ClerkAction::Kind::kDoubleClickRow, list);
  steps_.back().action.row = row;
  return *this;
}
ScriptedDisplay& ScriptedDisplay::ChooseTab(const std::string& tab) { return Action(ClerkAction::Kind::kChooseTab, tab); }
ScriptedDisplay& ScriptedDisplay::Key(int keycode, const std::string& control) {
  Action(ClerkAction::Kind::kKey, control);
  steps_.back().action.key = keycode;
  return *this;
}
ScriptedDisplay& ScriptedDisplay::Scroll(const std::string& list, EventKind kind) {
  Action(ClerkAction::Kind::kScroll, list);
  steps_.back().action.scroll = kind;
  return *this;
}
ScriptedDisplay& ScriptedDisplay::HeaderClick(const std::string& list, int column, int modifier_key) {
  Action(ClerkAction::Kind::kHeaderClick, list);
  steps_.back().action.column = column;
  steps_.back().action.key = modifier_key;
  return *this;
}
ScriptedDisplay& ScriptedDisplay::Popup(const std::string& button) { return Action(ClerkAction::Kind::kPopup, button); }
ScriptedDisplay& ScriptedDisplay::Close() { return Action(ClerkAction::Kind::kClose, ""); }

ScriptedDisplay& ScriptedDisplay::Expect(const std::string& control, const std::string& contents) {
  Step s;
  s.kind = StepKind::kExpect;
  s.window = current_window_;
  s.control = control;
  s.text = contents;
  steps_.push_back(std::move(s));
  return *this;
}

// The words understood are visible, hidden, enabled, disabled, required and optional. Another word
// is queued without complaint and fails when the step is played.
ScriptedDisplay& ScriptedDisplay::ExpectState(const std::string& control, const std::string& state) {
  Step s;
  s.kind = StepKind::kExpectState;
  s.window = current_window_;
  s.control = control;
  s.text = state;
  steps_.push_back(std::move(s));
  return *this;
}

// The function runs inside the window's wait, once the steps before it have been played.
ScriptedDisplay& ScriptedDisplay::Check(std::function<void(Window&)> check) {
  Step s;
  s.kind = StepKind::kCheck;
  s.window = current_window_;
  s.check = std::move(check);
  steps_.push_back(std::move(s));
  return *this;
}

// Message steps carry no window title, so the answer serves whichever window brings up the box. An
// empty `containing` accepts every text.
ScriptedDisplay& ScriptedDisplay::AnswerMessage(int button, const std::string& containing) {
  Step s;
  s.kind = StepKind::kMessage;
  s.button = button;
  s.text = containing;
  steps_.push_back(std::move(s));
  return *this;
}

ScriptedDisplay& ScriptedDisplay::AnswerStop(bool end_program) {
  Step s;
  s.kind = StepKind::kStop;
  s.end = end_program;
  steps_.push_back(std::move(s));
  return *this;
}

// nullopt plays a clerk who cancels, as it does in AnswerFile.
ScriptedDisplay& ScriptedDisplay::AnswerDate(std::optional<Date> date) {
  Step s;
  s.kind = StepKind::kDate;
  s.date = date;
  steps_.push_back(std::move(s));
  return *this;
}

ScriptedDisplay& ScriptedDisplay::AnswerFile(std::optional<std::string> path) {
  Step s;
  s.kind = StepKind::kFile;
  s.file = std::move(path);
  steps_.push_back(std::move(s));
  return *this;
}

// The zoom travels in the step's `button` field. It needs a later preview step, because it changes
// the zoom but does not end the preview.
ScriptedDisplay& ScriptedDisplay::PreviewZoom(int zoom) {
  Step s;
  s.kind = StepKind::kPreviewZoom;
  s.button = zoom;
  steps_.push_back(std::move(s));
  return *this;
}

ScriptedDisplay& ScriptedDisplay::PreviewStep(PreviewAction::Kind kind, const std::string& item,
                                              const std::string& printer) {
  Step s;
  s.kind = StepKind::kPreview;
  s.preview.kind = kind;
  s.preview.printer = printer;
  // The item is kept by its text; its number is worked out in ShowPreview, against the items
  // really offered.
  s.text = item;
  steps_.push_back(std::move(s));
  return *this;
}

ScriptedDisplay& ScriptedDisplay::PreviewItem(const std::string& item) {
  return PreviewStep(PreviewAction::Kind::kItem, item, "");
}
ScriptedDisplay& ScriptedDisplay::PreviewPrint(const std::string& printer) {
  return PreviewStep(PreviewAction::Kind::kPrint, "", printer);
}
ScriptedDisplay& ScriptedDisplay::PreviewClose() { return PreviewStep(PreviewAction::Kind::kClose, "", ""); }

// The wording used on the script's side of a failure and in Remaining.
std::string ScriptedDisplay::Step::Describe() const {
  auto in = [&] { return " in \"" + window + "\""; };
  switch (kind) {
    case StepKind::kAction: {
      std::string what;
      switch (action.kind) {
        case ClerkAction::Kind::kType: what = "type \"" + action.text + "\" into " + control; break;
        case ClerkAction::Kind::kLeave: what = "leave " + control; break;
        case ClerkAction::Kind::kPress: what = "press " + control; break;
        case ClerkAction::Kind::kChoose: what = "choose \"" + action.text + "\" in " + control; break;
        case ClerkAction::Kind::kChooseRow:
          // A click without a modifier key reads as "choose row", and its column is left out.
          what = (action.key ? "click (key " + std::to_string(action.key) + ") column " + std::to_string(action.column) +
                                   " of row "
                             : std::string("choose row ")) +
                 std::to_string(action.row) + " of " + control;
          break;
        case ClerkAction::Kind::kDoubleClickRow:
          what = "double-click row " + std::to_string(action.row) + " of " + control;
          break;
        case ClerkAction::Kind::kChooseTab: what = "choose tab " + control; break;
        case ClerkAction::Kind::kKey: what = "press key " + std::to_string(action.key); break;
        case ClerkAction::Kind::kScroll: what = std::string("scroll ") + EventName(action.scroll) + " " + control; break;
        case ClerkAction::Kind::kHeaderClick: what = "click header " + std::to_string(action.column) + " of " + control; break;
        case ClerkAction::Kind::kClose: what = "close the window"; break;
        case ClerkAction::Kind::kPopup: what = "choose popup " + control; break;
        case ClerkAction::Kind::kTimer: what = "wait for the timer"; break;
      }
      return what + in();
    }
    case StepKind::kExpect: return "expect " + control + " to show \"" + text + "\"" + in();
    case StepKind::kExpectState: return "expect " + control + " to be " + text + in();
    case StepKind::kCheck: return "a check" + in();
    case StepKind::kMessage: return "a message" + (text.empty() ? std::string() : " containing \"" + text + "\"") +
                                    ", answered " + ButtonNames(button);
    case StepKind::kStop: return std::string("the stop window, answered ") + (end ? "end" : "carry on");
    case StepKind::kDate: return "the calendar";
    case StepKind::kFile: return "a file dialog";
    case StepKind::kPreviewZoom: return "the print preview, zoomed to " + std::to_string(button);
    case StepKind::kPreview:
      switch (preview.kind) {
        case PreviewAction::Kind::kClose: return "the print preview, closed";
        case PreviewAction::Kind::kPrint: return "the print preview, printed on \"" + preview.printer + "\"";
        case PreviewAction::Kind::kItem: return "the print preview, item \"" + text + "\" chosen";
      }
      return "the print preview";
  }
  return "?";
}

// One line per step not yet played; a script played to its end gives "(nothing)".
std::string ScriptedDisplay::Remaining() const {
  std::string out;
  for (const auto& s : steps_) out += "  " + s.Describe() + "\n";
  return out.empty() ? "(nothing)" : out;
}

// Does not return: it throws, and callers rely on that by using a pointer or step right after the
// test that would have failed.
void ScriptedDisplay::Fail(const std::string& program_side, const std::string& script_side) const {
  std::string open;
  // Listed in opening order, such as "Menu" > "Empleados", so the innermost window comes last.
  for (const Window* w : open_) open += (open.empty() ? "" : " > ") + std::string("\"") + w->title() + "\"";
  throw ScriptFailure("the program and the script disagree\n  program: " + program_side + "\n  script:  " +
                      script_side + "\n  open windows: " + (open.empty() ? "none" : open));
}

// Searching backwards from position 0 can match at the start alone, so this is a prefix test:
// "Empleados" fits "Empleados - Alta", and an empty `wanted` fits every title.
bool ScriptedDisplay::TitleMatches(const std::string& title, const std::string& wanted) {
  return title.rfind(wanted, 0) == 0;
}

// A feq of 0 stands for no such control, so what is returned is nonzero.
int ScriptedDisplay::Resolve(Window& w, const std::string& control) const {
  int feq = w.Feq(control);
  if (!feq) Fail("window \"" + w.title() + "\" has no control " + control, "uses " + control);
  return feq;
}

// Added to the failure of a hidden or disabled control, to show what state the window's fields and
// buttons were in.
std::string ScriptedDisplay::Snapshot(const Window& w) const {
  std::string out;
  for (const auto& c : w.controls()) {
    if (!c->editable() && c->kind != ControlKind::kButton) continue;
    out += "\n    " + c->name + " = \"" + c->contents + "\"" + (w.IsVisible(c->feq) ? "" : " hidden") +
           (w.IsUsable(c->feq) ? "" : " disabled");
  }
  return out;
}

// The record copies each control's state at opening, so later changes to the window do not show in
// it. The list of open windows holds bare pointers, which is why a window must be closed before it
// is destroyed.
void ScriptedDisplay::Open(Window& w) {
  open_.push_back(&w);
  WindowRecord r;
  r.title = w.title();
  for (const auto& c : w.controls())
    r.controls.push_back(ControlState{c->name, ControlKindName(c->kind), c->text, c->contents, w.IsVisible(c->feq),
                                      w.IsUsable(c->feq), c->required, w.IsReadOnly(c->feq)});  // NOLINT
  windows_.push_back(std::move(r));
}

// Removes by address, so windows may close in any order, and closing one that is not open does
// nothing.
void ScriptedDisplay::Close(Window& w) { open_.erase(std::remove(open_.begin(), open_.end(), &w), open_.end()); }

std::vector<std::string> ScriptedDisplay::OpenTitles() const {
  std::vector<std::string> out;
  for (const Window* w : open_) out.push_back(w->title());
  return out;
}

// Checks and expectations are played on the spot and the loop goes on; an action ends the wait.
// With Expect, Check and Press queued, one call plays all three and answers the press.
ClerkAction ScriptedDisplay::WaitAction(Window& w) {
  // A window that runs on its timer far longer than any test needs has lost its way.
  constexpr long kMaxTicks = 1000000;
  while (true) {
    // True when the front step is meant for a window and names this one. An answer to a message or
    // dialog does not count, even if this window is about to bring it up.
    bool own_step = !steps_.empty() && TitleMatches(w.title(), steps_.front().window) &&
                    (steps_.front().kind == StepKind::kAction || steps_.front().kind == StepKind::kExpect ||
                     steps_.front().kind == StepKind::kExpectState || steps_.front().kind == StepKind::kCheck);
    // With a timer running, a step meant for something else is waited for by ticking. If the front
    // step answers a message that the timer's handler shows, the window ticks until the message
    // appears.
    if (w.timer() > 0 && !own_step) {
      // Turns an endless wait into a failure that names the window.
      if (++timer_ticks_ > kMaxTicks) Fail("keeps \"" + w.title() + "\" running on its timer", "waits for it to end");
      ClerkAction tick;
      tick.kind = ClerkAction::Kind::kTimer;
      return tick;
    }
    // Consecutive ticks are what count, so a step played here starts the count again.
    timer_ticks_ = 0;
    if (steps_.empty()) Fail("waits for the clerk in \"" + w.title() + "\"", "has ended");
    Step& s = steps_.front();
    bool window_step = s.kind == StepKind::kAction || s.kind == StepKind::kExpect ||
                       s.kind == StepKind::kExpectState || s.kind == StepKind::kCheck;
    // Without a timer nothing else could happen first, so a step for another window or for a
    // dialog is a disagreement at once.
    if (!window_step || !TitleMatches(w.title(), s.window))
      Fail("waits for the clerk in \"" + w.title() + "\"", s.Describe());
    // Moved out before the pop, which would leave `s` dangling. Describe still works on the copy,
    // and a check that itself uses up further steps cannot disturb it.
    Step step = std::move(s);
    steps_.pop_front();
    switch (step.kind) {
      case StepKind::kCheck:
        step.check(w);
        continue;
      case StepKind::kExpect: {
        Control* c = w.Find(step.control);
        if (!c) Fail("window \"" + w.title() + "\" has no control " + step.control, step.Describe());
        // Buttons, prompts, tabs and groups are compared by their caption, other controls by their
        // contents.
        std::string shown = c->kind == ControlKind::kButton || c->kind == ControlKind::kPrompt ||
                                    c->kind == ControlKind::kTab || c->kind == ControlKind::kGroup
                                ? c->text
                                : c->contents;
        if (CLIP(shown) != CLIP(step.text)) Fail(step.control + " shows \"" + shown + "\"", step.Describe());
        continue;
      }
      case StepKind::kExpectState: {
        int feq = Resolve(w, step.control);
        const Control& c = w[feq];
        // "disabled" also asks for a visible control, so a hidden one does not pass as disabled.
        // An unknown word ends as false and fails below.
        bool ok = step.text == "visible"    ? w.IsVisible(feq)
                  : step.text == "hidden"   ? !w.IsVisible(feq)
                  : step.text == "enabled"  ? w.IsUsable(feq)
                  : step.text == "disabled" ? !w.IsUsable(feq) && w.IsVisible(feq)
                  : step.text == "required" ? c.required
                  : step.text == "optional" ? !c.required
                                            : false;
        if (!ok) {
          std::string state = std::string(w.IsVisible(feq) ? "visible" : "hidden") +
                              (w.IsUsable(feq) ? ", enabled" : ", disabled") +
                              (c.required ? ", required" : ", optional");
          Fail(step.control + " is " + state, step.Describe());
        }
        continue;
      }
      case StepKind::kAction: {
        ClerkAction a = step.action;
        // Closing names no control, so it must return before the lookup.
        if (a.kind == ClerkAction::Kind::kClose) return a;
        // A key without a control goes to the one with the focus, or to field 0 when there is
        // none. It skips the hidden and disabled tests below, which a key sent to a named control
        // must pass.
        if (a.kind == ClerkAction::Kind::kKey && step.control.empty()) {
          a.field = w.focus();
          if (!a.field) {
            a.field = 0;
            return a;
          }
          return a;
        }
        // From here on the action needs a control that exists and that a clerk could reach:
        // visible and usable.
        a.field = Resolve(w, step.control);
        if (!w.IsVisible(a.field)) Fail(step.control + " is hidden" + Snapshot(w), step.Describe());
        if (!w.IsUsable(a.field)) Fail(step.control + " is disabled" + Snapshot(w), step.Describe());
        // Only typing and choosing are refused; a read-only control can still be left or sent a
        // key.
        if ((a.kind == ClerkAction::Kind::kType || a.kind == ClerkAction::Kind::kChoose) && w.IsReadOnly(a.field))
          Fail(step.control + " is read-only", step.Describe());
        if ((a.kind == ClerkAction::Kind::kChooseRow || a.kind == ClerkAction::Kind::kDoubleClickRow)) {
          const Control& list = w[a.field];
          // Counted now, so rows added since the window opened are included. A list without a
          // source has 0 rows, and every row number fails.
          std::size_t rows = list.source ? list.source->Rows() : 0;
          // The test for less than 1 comes first, so a negative row never reaches the unsigned
          // cast.
          if (a.row < 1 || static_cast<std::size_t>(a.row) > rows)
            Fail(step.control + " shows " + std::to_string(rows) + " rows", step.Describe());
        }
        return a;
      }
      // Not reached: the test above lets through just the four kinds handled here.
      default:
        break;
    }
  }
}

int ScriptedDisplay::Message(const MessageBox& m) {
  std::string shown = "shows the message \"" + m.text + "\" (caption \"" + m.caption + "\", icon " +
                      IconName(m.icon) + ", buttons " + ButtonNames(m.buttons) + ")";
  if (steps_.empty() || steps_.front().kind != StepKind::kMessage)
    Fail(shown, steps_.empty() ? "has ended" : steps_.front().Describe());
  Step s = std::move(steps_.front());
  steps_.pop_front();
  // The step is already off the queue, but its local copy still describes the script's side.
  if (!s.text.empty() && m.text.find(s.text) == std::string::npos) Fail(shown, s.Describe());
  // The answer must be among the buttons shown: Yes (2) against Ok and Cancel (1 + 64 = 65) shares
  // no bit and fails.
  if (!(m.buttons & s.button)) Fail(shown, s.Describe());
  // Recorded after the checks, so a message that failed them is not in the list.
  messages_.push_back(MessageRecord{m.text, m.caption, m.icon, m.buttons, m.default_button, s.button});
  return s.button;
}

bool ScriptedDisplay::Stop(const std::string& text) {
  // Recorded before the check, so the text is kept even when Fail throws.
  stops_.push_back(text);
  if (steps_.empty() || steps_.front().kind != StepKind::kStop)
    Fail("stops with \"" + text + "\"", steps_.empty() ? "has ended" : steps_.front().Describe());
  bool end = steps_.front().end;
  steps_.pop_front();
  return end;
}

std::optional<Date> ScriptedDisplay::PickDate(Date initial) {
  if (steps_.empty() || steps_.front().kind != StepKind::kDate)
    Fail("opens the calendar on day " + std::to_string(initial.day_number()),
         steps_.empty() ? "has ended" : steps_.front().Describe());
  auto d = steps_.front().date;
  steps_.pop_front();
  return d;
}

std::optional<std::string> ScriptedDisplay::PickFile(const FileRequest& request) {
  // Kept first, as in Stop, so a request the script did not expect is recorded too.
  file_requests_.push_back(request);
  if (steps_.empty() || steps_.front().kind != StepKind::kFile)
    Fail("opens the file dialog \"" + request.title + "\"", steps_.empty() ? "has ended" : steps_.front().Describe());
  auto f = steps_.front().file;
  steps_.pop_front();
  return f;
}


PreviewAction ScriptedDisplay::ShowPreview(Preview& preview) {
  std::string shown = "shows the print preview \"" + preview.title + "\" of " + std::to_string(preview.pages.size()) +
                      " pages";
  PreviewRecord record;
  // Copied before the zoom steps run, so the record shows the preview as the program passed it.
  record.shown = preview;
  // The pages are read now, because the files may be gone by the time the record is looked at. A
  // file that cannot be opened gives an empty string.
  for (const std::string& page : preview.pages) {
    std::ifstream in(page, std::ios::binary);
    record.page_contents.push_back(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  while (!steps_.empty() && steps_.front().kind == StepKind::kPreviewZoom) {
    // When the program forbids zooming, the step is used up without effect. Otherwise the new zoom
    // is written into the caller's preview, with 300, for example, becoming the page width.
    if (preview.allow_zoom) preview.zoom = ValidZoom(steps_.front().button);
    steps_.pop_front();
  }
  if (steps_.empty() || steps_.front().kind != StepKind::kPreview)
    Fail(shown, steps_.empty() ? "has ended" : steps_.front().Describe());
  Step s = std::move(steps_.front());
  steps_.pop_front();
  PreviewAction answer = s.preview;
  if (answer.kind == PreviewAction::Kind::kItem) {
    // The text must match an offered item exactly; the first match gives the 1-based number, so
    // the first item answers 1. A printer name, by contrast, is passed on without a look at
    // preview.printers.
    auto it = std::find(preview.items.begin(), preview.items.end(), s.text);
    if (it == preview.items.end()) Fail(shown + " without the item \"" + s.text + "\"", s.Describe());
    answer.item = static_cast<int>(it - preview.items.begin()) + 1;
  }
  record.answer = answer;
  previews_.push_back(std::move(record));
  return answer;
}

// Opens nothing and uses no script step: the path is recorded and the preset result returned.
// StartProgram works the same way with its arguments.
int ScriptedDisplay::OpenDocument(const std::string& path) {
  opened_.push_back(path);
  return open_document_result_;
}

bool ScriptedDisplay::StartProgram(const std::vector<std::string>& argv) {
  started_.push_back(argv);
  return start_program_result_;
}

}  // namespace kper::ui
