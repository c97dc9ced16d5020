// A display that drives the Qt display's windows on its own, without a clerk:
// for screenshots and for the smoke test that opens every window offscreen.
//
//   QtDisplay qt;                                  // draws the windows (QT_QPA_PLATFORM=offscreen)
//   OffscreenDisplay shots(qt);                    // becomes the current display
//   shots.plan().png = "/tmp/menu.png";            // the first window that waits is drawn to it
//   MainMenu();                                    // opened, drawn, closed
//   shots.shot_taken();                            // true
//
// Each window, when its loop asks for the clerk's next action, is brought in
// line with its model on the Qt display and handed to `inspect` (a test looks
// at the widgets there); then the display chooses, in this order: the plan's
// tab; with `tour_tabs`, each visible tab of the window once; the plan's
// screenshot of the window; Alt+F12 when the plan asks for the security
// editor; and last the window's close. A window that will not close after
// kMaxWaits actions is a fault (std::runtime_error), never an endless loop.
//
// Message boxes are answered with their default button (Yes once, after
// Alt+F12 or the display's close: a closing window may ask whether to drop
// changes or end the session), the stop window with "end", the calendar and file dialogs with
// "cancel"; nothing is opened or started. Everything shown is recorded.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/qt_display.h"
#include "platform/ui/display.h"

namespace kper::host {

class OffscreenDisplay : public ui::Display {
 public:
  static constexpr int kMaxWaits = 40;

  struct Plan {
    std::string png;        // where the screenshot goes ("": none is taken)
    std::string title;      // the window to draw: the first whose title starts with it ("": the first that waits)
    std::string tab;        // chosen before the screenshot: a tab's name ("?Tab:2") or its text, without "&"
    bool security_editor = false;  // Alt+F12 in the first window, "Yes", and the editor is the one drawn
    bool tour_tabs = false;        // every window shows each of its visible tabs once before it closes
  };

  explicit OffscreenDisplay(ui::QtDisplay& qt);
  ~OffscreenDisplay() override;
  OffscreenDisplay(const OffscreenDisplay&) = delete;
  OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

  Plan& plan() { return plan_; }
  // Called at each wait, after the widgets were brought in line with the model.
  std::function<void(ui::Window&)> inspect;

  bool shot_taken() const { return shot_taken_; }
  const std::vector<std::string>& titles() const { return titles_; }      // each window that waited, once, in order
  const std::vector<std::string>& messages() const { return messages_; }  // "caption: text"
  const std::vector<std::string>& stops() const { return stops_; }
  const std::vector<std::string>& tabs_chosen() const { return tabs_chosen_; }  // "title: tab text"
  // Why the plan's tab was not chosen ("": it was, or none was asked for): the
  // window to draw has no such tab. Nothing is drawn then.
  const std::string& tab_missing() const { return tab_missing_; }

  // ---- Display
  void Open(ui::Window& w) override;
  void Close(ui::Window& w) override;
  ui::ClerkAction WaitAction(ui::Window& w) override;
  int Message(const ui::MessageBox& m) override;
  bool Stop(const std::string& text) override;
  std::optional<Date> PickDate(Date initial) override;
  std::optional<std::string> PickFile(const ui::FileRequest& request) override;
  void SetClipboard(const std::string& text) override { clipboard_ = text; }
  std::string Clipboard() override { return clipboard_; }
  // Recorded among the titles; drawn when it is the plan's window; then closed.
  ui::PreviewAction ShowPreview(ui::Preview& preview) override;
  int OpenDocument(const std::string& path) override;
  bool StartProgram(const std::vector<std::string>& argv) override;

 private:
  struct Visit {
    int waits = 0;
    bool tab_chosen = false;
    bool alt_f12_sent = false;
    std::vector<int> toured;  // the tabs shown so far
  };
  bool IsTarget(const ui::Window& w) const;
  int FindTab(const ui::Window& w, const std::string& wanted) const;
  int NextTourTab(const ui::Window& w, Visit& v) const;

  ui::QtDisplay& qt_;
  ui::Display* previous_ = nullptr;
  Plan plan_;
  std::map<const ui::Window*, Visit> visits_;
  bool shot_taken_ = false;
  bool answer_yes_ = false;
  bool first_window_seen_ = false;
  const ui::Window* first_window_ = nullptr;
  std::string clipboard_;
  std::vector<std::string> titles_, messages_, stops_, tabs_chosen_;
  std::string tab_missing_;
};

}  // namespace kper::host
