// The report manager: one run of a report, driven from its progress window.
//
// The report's window manager declares the progress window (AddProgressWindow)
// and hands its timer events to the manager, which reads a batch of records
// through the process at each one, moves the thermometer and the percentage,
// and closes the window as completed after the last record; the window's
// Cancel closes it as cancelled. Ending the run then keeps the pages of a
// completed report (its page files) or throws away those of a cancelled one.
//
//   class Rpt : public WindowManager {
//     Rpt() : WindowManager(window_) { progress_ = AddProgressWindow(window_); }
//     int Init() override { ...; manager_.Init(*this, process_, report_, progress_); manager_.Open(); return Open(); }
//     int TakeWindowEvent() override {
//       if (EVENT() == ui::EventKind::kTimer) return manager_.TakeTimer();
//       return WindowManager::TakeWindowEvent();
//     }
//     int TakeAccepted() override {
//       if (field() == progress_.cancel) { manager_.Cancel(); return kLevelNotify; }
//       return WindowManager::TakeAccepted();
//     }
//   };
//   ...after Run():  if (manager.End()) manager.PageFileNames();   // {".../page0001.svg", ...}
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/classlib/process.h"
#include "platform/report/report.h"
#include "platform/ui/window.h"

namespace kper::classlib {

class WindowManager;

// The controls of a progress window.
struct ProgressControls {
  int thermometer = 0;  // "?Progress:Thermometer"
  int text = 0;         // "?Progress:UserString": what is being processed
  int percent = 0;      // "?Progress:PctText"
  int cancel = 0;       // "?Progress:Cancel"
};

// Titles the window "Generando Reportes..." and adds the thermometer, the text
// line, the percentage and the "Cancel" button.
ProgressControls AddProgressWindow(ui::Window& window);

class ReportManager {
 public:
  enum class State { kIdle, kRunning, kCompleted, kCancelled };

  // Binds the report's window manager, its process, its report and the
  // progress window's controls; the window's timer is set to `timer` hundredths.
  void Init(WindowManager& owner, ProcessClass& process, report::Report& report, ProgressControls controls,
            int timer = 10);
  // Starts the run: the report opened, the thermometer at 0.
  void Open();
  // The progress window's text line.
  void SetProgressText(const std::string& text);
  // One timer cycle: up to the process's RecordsPerCycle records. After the
  // last the window closes as completed; a failed read is shown and the
  // window closes as cancelled. Answers the window manager's level.
  int TakeTimer();
  // The clerk's Cancel: the window closes as cancelled.
  void Cancel();
  // Ends the run. A completed report closes its last page and writes its page
  // files; a cancelled one is discarded. False, after a message, when the
  // pages cannot be written (the run then counts as cancelled).
  bool End();
  // Removes the page files.
  void FreePages() { pages_.reset(); }

  State state() const { return state_; }
  bool completed() const { return state_ == State::kCompleted; }
  // The page files in page order (empty when there are none).
  std::vector<std::string> PageFileNames() const;

 private:
  void ShowProgress();

  WindowManager* owner_ = nullptr;
  ProcessClass* process_ = nullptr;
  report::Report* report_ = nullptr;
  ProgressControls controls_;
  State state_ = State::kIdle;
  std::unique_ptr<report::PageFiles> pages_;
};

}  // namespace kper::classlib
