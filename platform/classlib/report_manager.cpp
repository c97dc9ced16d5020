/*
 * Moves one report run through its states as timer events arrive: Init leaves it idle, Open sets
 * it running, TakeTimer or Cancel settles it as completed or cancelled, and End turns that result
 * into page files or discards the report. Init has to come first, since Open and TakeTimer follow
 * the bound pointers without a check. Closing is only requested from the owner here, whose event
 * loop carries it out later, so End belongs after that loop has finished.
 */
#include "platform/classlib/report_manager.h"

#include "platform/classlib/globals.h"
#include "platform/classlib/window_manager.h"
#include "platform/ui/message.h"

namespace kper::classlib {

ProgressControls AddProgressWindow(ui::Window& window) {
  window.SetTitle("Generando Reportes...");
  ProgressControls c;
  c.thermometer = window.AddProgress("?Progress:Thermometer");
  c.text = window.AddText("?Progress:UserString", "");
  c.percent = window.AddText("?Progress:PctText", "0%");
  c.cancel = window.AddButton("?Progress:Cancel", "Cancel");
  return c;
}

void ReportManager::Init(WindowManager& owner, ProcessClass& process, report::Report& report,
                         ProgressControls controls, int timer) {
  owner_ = &owner;
  process_ = &process;
  report_ = &report;
  controls_ = controls;
  state_ = State::kIdle;
  pages_.reset();
  owner.window().SetTimer(timer);
}

void ReportManager::Open() {
  report_->Open();
  state_ = State::kRunning;
  ShowProgress();
}

void ReportManager::SetProgressText(const std::string& text) {
  if (!owner_ || !controls_.text) return;
  owner_->window().SetText(controls_.text, text);
  owner_->window().Touch();
}

void ReportManager::ShowProgress() {
  ui::Window& w = owner_->window();
  int percent = process_->PercentProcessed();
  if (controls_.thermometer) w[controls_.thermometer].progress = percent;
  if (controls_.percent) w.SetText(controls_.percent, std::to_string(percent) + "%");
  w.Touch();
}

int ReportManager::TakeTimer() {
  // A timer event that arrives once the run is completed or cancelled reads nothing more.
  if (state_ != State::kRunning) return kLevelBenign;
  for (int i = 0; i < process_->RecordsPerCycle; ++i) {
    int rc = process_->Next();
    if (rc == kNoMoreRecords) {
      state_ = State::kCompleted;
      ShowProgress();
      owner_->Close(kRequestCompleted);
      return kLevelNotify;
    }
    if (rc != 0) {
      data::TableBuffer& t = process_->view()->primary();
      ui::MESSAGE("No se pudieron leer los registros del reporte.|" + t.ErrorText() + " " + t.FileError(), "Atención",
                  ui::Icon::kExclamation);
      Cancel();
      return kLevelNotify;
    }
    // A record that answers anything but benign stops the run early, yet as completed, so End
    // still keeps the pages printed up to then.
    if (process_->TakeRecord() != kLevelBenign) {
      state_ = State::kCompleted;
      ShowProgress();
      owner_->Close(kRequestCompleted);
      return kLevelNotify;
    }
  }
  ShowProgress();
  return kLevelNotify;
}

void ReportManager::Cancel() {
  state_ = State::kCancelled;
  if (owner_) owner_->Close(kRequestCancelled);
}

bool ReportManager::End() {
  // Anything but a completed run is discarded, including one that is still idle or running.
  if (state_ != State::kCompleted) {
    if (report_) report_->Discard();
    state_ = State::kCancelled;
    pages_.reset();
    return false;
  }
  std::string error;
  pages_ = report_->Close(&error);
  if (!pages_) {
    state_ = State::kCancelled;
    ui::MESSAGE("No se pudieron escribir las páginas del reporte.|" + error, "Atención", ui::Icon::kExclamation);
    return false;
  }
  return true;
}

std::vector<std::string> ReportManager::PageFileNames() const {
  return pages_ ? pages_->files() : std::vector<std::string>{};
}

}  // namespace kper::classlib
