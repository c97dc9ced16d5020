/*
 * Runs a window procedure from its request to its answer. Run calls Init, which copies
 * GLOBALREQUEST, then Ask, whose loop takes one posted event at a time and waits for the clerk
 * only when none is queued, and finally Kill. Field events go to the browses first and then to the
 * window's own handlers. A handler ends the window through Close, which stores the answer and
 * posts a close event; the loop stops when that event sets Dead. On a form, OK accepts the fields
 * again, checks the required ones and writes the record before closing.
 */
#include "platform/classlib/window_manager.h"

#include <algorithm>
#include <cstring>

#include "platform/classlib/browse.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"

namespace kper {
thread_local int GLOBALREQUEST = 0;
thread_local int GLOBALRESPONSE = 0;
thread_local int VCRREQUEST = 0;
}  // namespace kper

namespace kper::classlib {
namespace {

// The running windows of this thread, innermost last. Windows are removed by address, not popped,
// so they may end in any order.
thread_local std::vector<WindowManager*> t_active;

// The requests and the windows that were running: none outlives a reset.
const bool kRequestsReset = AddStateReset([] {
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  VCRREQUEST = 0;
  t_active.clear();
  ThreadErrorStatus() = ErrorStatusClass();
});

// The name shown to the clerk for a control: its prompt without surrounding spaces and one final
// colon, so " Nombre :" gives "Nombre". A control without a prompt gives its own name.
std::string PromptText(const ui::Window& w, const ui::Control& c) {
  const ui::Control* p = w.Find(c.name + ":PROMPT");
  std::string text = CLIP(LEFT(p ? p->text : c.name));
  if (!text.empty() && text.back() == ':') text = CLIP(text.substr(0, text.size() - 1));
  return text;
}

// Zero counts as blank for a number, so a required numeric field cannot be completed with 0. A
// control bound to no variable is judged by its contents.
bool IsBlankValue(const ui::Control& c) {
  if (!c.use.IsSet()) return CLIP(c.contents).empty();
  if (c.use.IsText()) return CLIP(c.use.Text()).empty();
  return c.use.Number() == 0;
}

}  // namespace

WindowManager* ActiveWindowManager() { return t_active.empty() ? nullptr : t_active.back(); }

WindowManager::WindowManager(ui::Window& window) : window_(window) {}

WindowManager::~WindowManager() {
  t_active.erase(std::remove(t_active.begin(), t_active.end(), this), t_active.end());
  // Kill clears Opened, so this closes the window only when Kill has not done so, as when an
  // exception leaves Run.
  if (Opened && window_.display()) {
    window_.display()->Close(window_);
    window_.set_open(false);
  }
}

// Kill runs even when Init refuses, and Ask is then skipped.
int WindowManager::Run() {
  int rc = Init();
  ran_init_ = true;
  if (rc == kLevelBenign) Ask();
  Kill();
  return Response;
}

int WindowManager::Run(int, int) { return kRequestCancelled; }

int WindowManager::Init() {
  Request = GLOBALREQUEST;
  OriginalRequest = Request;
  // Cancelled is the answer until something completes, so every early way out reports it.
  Response = kRequestCancelled;
  Dead = false;
  killed_ = false;
  waited_ = false;
  program_closes_ = 0;
  t_active.push_back(this);
  return kLevelBenign;
}

// Controls are numbered from 1, and a number outside the window's range marks nothing. Ask calls
// this again after Open, so a CancelControl set between the two is still marked.
void WindowManager::MarkCancelControl() {
  if (CancelControl >= 1 && CancelControl <= window_.count()) window_[CancelControl].cancels = true;
}

int WindowManager::Open() {
  MarkCancelControl();
  if (Opened) return kLevelBenign;
  if (!ui::HasDisplay()) {
    // With no display, Dead makes Ask return at once, and Run answers cancelled.
    Dead = true;
    return kLevelFatal;
  }
  ui::Display& d = ui::CurrentDisplay();
  // A form opened for viewing shows its values and takes none.
  window_.SetViewOnly(Request == kViewRecord && Primary);
  window_.ShowValues();
  window_.set_display(&d);
  window_.set_open(true);
  d.Open(window_);
  Opened = true;
  window_.Post(ui::EventKind::kOpenWindow);
  return kLevelBenign;
}

int WindowManager::Kill() {
  // A second call does nothing, so the browses are not killed twice.
  if (killed_) return kLevelNotify;
  killed_ = true;
  // While a stop unwinds nothing more runs: the window only goes away.
  if (Opened && window_.display()) {
    window_.display()->Close(window_);
    window_.set_open(false);
    Opened = false;
  }
  t_active.erase(std::remove(t_active.begin(), t_active.end(), this), t_active.end());
  if (Stopping()) return kLevelNotify;
  for (BrowseClass* b : items_) b->Kill();
  return kLevelBenign;
}

void WindowManager::Ask() {
  if (Dead) return;
  MarkCancelControl();
  if (!Opened && Open() != kLevelBenign) return;
  if (Request == kDeleteRecord && Primary) {
    // A delete shows no form: the record is confirmed and deleted at once.
    int answer = ui::MESSAGE("¿Está seguro de borrar el registro?", "Confirmar", ui::Icon::kQuestion,
                             ui::kButtonYes | ui::kButtonNo, ui::kButtonNo);
    // A failed delete leaves the answer at cancelled, since only a written one sets completed.
    if (answer == ui::kButtonYes && WriteRecord() == 0) Response = kRequestCompleted;
    Dead = true;
    return;
  }
  Reset(true);
  while (!Dead && LoopOnce()) {
  }
}

// One step of the loop: either it waits for one clerk action and applies it, or it handles one
// posted event. What the action posts is taken in later steps. Answers false once the window is
// dead.
bool WindowManager::LoopOnce() {
  ui::Event e;
  if (!window_.TakePosted(e)) {
    if (!waited_) {
      // What the opening set is no change of the clerk's.
      waited_ = true;
      if (Primary) waited_image_ = Primary->Image();
    }
    window_.ShowValues();
    ui::ClerkAction a = window_.display()->WaitAction(window_);
    window_.Apply(a);
    return true;
  }
  event_ = e;
  int rc = TakeEvent();
  if (rc == kLevelFatal) Dead = true;
  // Ends the series that OK posts. If selects() was 4 at OK and reads 5 after a field's check,
  // that check moved the focus, so the remaining events are dropped, kCompleted with them, and
  // nothing is written.
  if (e.accept_all) {
    if (e.kind == ui::EventKind::kCompleted) {
      accept_all_ = false;
    } else if (window_.selects() != accept_selects_ || !accept_all_) {
      window_.DropAcceptAll();
      accept_all_ = false;
    }
  }
  return !Dead;
}

int WindowManager::TakeEvent() {
  if (ui::IsFieldEvent(event_.kind)) return TakeFieldEvent();
  return TakeWindowEvent();
}

int WindowManager::TakeFieldEvent() {
  // The first browse to answer nonzero has taken the event, and the window's own handler does not
  // see it.
  for (BrowseClass* b : items_) {
    int rc = b->TakeFieldEvent(event_);
    if (rc) return rc;
  }
  switch (event_.kind) {
    case ui::EventKind::kAccepted: return TakeAccepted();
    case ui::EventKind::kSelected: return TakeSelected();
    case ui::EventKind::kNewSelection: return TakeNewSelection();
    case ui::EventKind::kRejected: return TakeRejected();
    default: return kLevelBenign;
  }
}

int WindowManager::TakeWindowEvent() {
  switch (event_.kind) {
    case ui::EventKind::kCloseWindow:
    case ui::EventKind::kCloseDown:
      // program_closes_ counts the closes posted by Close and not yet taken. After one Close it is
      // 1, so the next close event is the program's and brings it back to 0; a close event
      // arriving at 0 is the clerk's, and only that one asks about unsaved changes.
      clerk_closes_ = program_closes_ == 0;
      if (program_closes_ > 0) --program_closes_;
      return TakeCloseEvent();
    case ui::EventKind::kCompleted:
      return TakeCompleted();
    case ui::EventKind::kOpenWindow:
      if (FirstField) window_.Select(FirstField);
      return kLevelBenign;
    case ui::EventKind::kAlertKey:
      for (BrowseClass* b : items_) {
        int rc = b->TakeWindowEvent(event_);
        if (rc) return rc;
      }
      if (event_.keycode == ui::kHistoryKey && history_table_) {
        RestoreField(event_.field);
        return kLevelNotify;
      }
      return kLevelBenign;
    default:
      return kLevelBenign;
  }
}

// Notify keeps the window open when the clerk decides to stay; otherwise Dead and the fatal level
// end the loop.
int WindowManager::TakeCloseEvent() {
  if (ClerkCloses() && ClerkChanged()) {
    int answer = ui::MESSAGE("Se hicieron cambios en el registro. ¿Desea salir sin grabarlos?", "Confirmar",
                             ui::Icon::kQuestion, ui::kButtonYes | ui::kButtonNo, ui::kButtonNo);
    if (answer != ui::kButtonYes) return kLevelNotify;
  }
  Dead = true;
  return kLevelFatal;
}

int WindowManager::TakeAccepted() {
  int f = event_.field;
  // Testing f first keeps an event without a field from matching a control number left at 0.
  if (f && f == OkControl) {
    if (Request == kViewRecord) {
      Close(kRequestCancelled);
      return kLevelNotify;
    }
    PostCompleted();
    return kLevelNotify;
  }
  if (f && f == CancelControl) {
    // The question has to be put here, because the Close below counts as the program's and
    // TakeCloseEvent will not ask.
    if (CancelAction && Primary && (Request == kInsertRecord || Request == kChangeRecord) && RecordChanged()) {
      int answer = ui::MESSAGE("Se hicieron cambios en el registro. ¿Desea salir sin grabarlos?", "Confirmar",
                               ui::Icon::kQuestion, ui::kButtonYes | ui::kButtonNo, ui::kButtonNo);
      if (answer != ui::kButtonYes) return kLevelNotify;
    }
    Close(kRequestCancelled);
    return kLevelNotify;
  }
  return kLevelBenign;
}

int WindowManager::TakeSelected() { return kLevelBenign; }
int WindowManager::TakeNewSelection() { return kLevelBenign; }

int WindowManager::TakeRejected() {
  ui::MESSAGE(event_.text, "Revise", ui::Icon::kExclamation);
  if (event_.field) window_.Select(event_.field);
  return kLevelNotify;
}

void WindowManager::PostCompleted() {
  Update();
  // Every field is accepted again, in order, so its checks run once more; a
  // check that moves the focus (a field left wrong) ends the completion.
  accept_all_ = true;
  accept_selects_ = window_.selects();
  for (const auto& c : window_.controls()) {
    if (!c->use.IsSet() || !c->editable() || c->kind == ui::ControlKind::kRadio || c->read_only) continue;
    if (!window_.IsUsable(c->feq)) continue;
    ui::Event e(ui::EventKind::kAccepted, c->feq);
    e.accept_all = true;
    window_.Post(std::move(e));
  }
  // Posted after all the fields, so TakeCompleted runs only if each of their checks let the series
  // go on.
  ui::Event done(ui::EventKind::kCompleted);
  done.accept_all = true;
  window_.Post(std::move(done));
}

// Stops at the first blank required control, tells the clerk its prompt and moves the focus there.
// Controls that cannot be used are passed over, since the clerk could not fill them in.
bool WindowManager::CheckRequired() {
  for (const auto& c : window_.controls()) {
    if (!c->required || !c->use.IsSet() || !window_.IsUsable(c->feq)) continue;
    if (!IsBlankValue(*c)) continue;
    std::string prompt = PromptText(window_, *c);
    if (Errors)
      Errors->Throw(kMsgRequiredField, prompt);
    else
      ui::MESSAGE(ErrorClass::Text(kMsgRequiredField) + "|" + prompt, "Atención", ui::Icon::kExclamation);
    window_.Select(c->feq);
    return false;
  }
  return true;
}

int WindowManager::CompleteRecord() {
  // With the action set, nothing is written and the nonzero answer makes TakeCompleted leave the
  // form open.
  if (Request == kInsertRecord && InsertAction) return kLevelNotify;
  if (Request == kChangeRecord && ChangeAction) return kLevelNotify;
  return WriteRecord();
}

// Writes Primary as the request says and answers 0 or the error, after showing it. Primary is not
// checked here: Ask and TakeCompleted do so before they get this far. A request that writes
// nothing answers 0.
int WindowManager::WriteRecord() {
  int rc = 0;
  const char* operation = "";
  if (Request == kInsertRecord) {
    rc = Primary->TryInsert();
    operation = "agregar";
  } else if (Request == kChangeRecord) {
    rc = Primary->TryUpdate();
    operation = "cambiar";
  } else if (Request == kDeleteRecord) {
    rc = Primary->TryDelete();
    operation = "borrar";
  }
  if (rc == 0) return 0;
  if (Errors)
    Errors->ReportFileError(*Primary, operation);
  else if (Request == kDeleteRecord)
    ui::MESSAGE("No se pudo borrar el registro: " + Primary->ErrorText() + "|" + Primary->FileError(), "Atención",
                ui::Icon::kExclamation);
  else
    ui::MESSAGE(Primary->ErrorText() + "|" + Primary->FileError(), "Atención", ui::Icon::kExclamation);
  return rc;
}

int WindowManager::TakeCompleted() {
  if (!CheckRequired()) return kLevelNotify;
  if (Request == kViewRecord) {
    Close(kRequestCancelled);
    return kLevelNotify;
  }
  if (Primary && Request != kInsertRecord && Request != kChangeRecord) {
    // A form opened for no request that writes has saved nothing, so it
    // never answers completed.
    Close(kRequestCancelled);
    return kLevelNotify;
  }
  // A failed write leaves the form open with its values, so the clerk can correct them and press
  // OK again. A window without Primary has nothing to write and simply completes.
  if (Primary && CompleteRecord() != 0) return kLevelNotify;
  Close(kRequestCompleted);
  return kLevelNotify;
}

int WindowManager::PrimeUpdate() {
  // The fields are primed before the image is taken, so the initial values of a new record do not
  // count as a change in RecordChanged.
  if (Request == kInsertRecord) PrimeFields();
  if (Primary) open_image_ = Primary->Image();
  return 0;
}

void WindowManager::PrimeFields() {}
void WindowManager::SetAlerts() {
  if (history_table_) window_.Alert(ui::kHistoryKey);
}

void WindowManager::Update() { window_.Update(); }

void WindowManager::Reset(bool force) {
  window_.ShowValues();
  if (items_.empty()) return;
  for (BrowseClass* b : items_) b->Reset(force);
  // What the lists' records changed.
  window_.ShowValues();
}

// Copies one field's bytes from the saved image into the record, leaving the other fields alone.
// It does nothing when there is no image or the control has no history field.
void WindowManager::RestoreField(int feq) {
  if (!history_table_ || !history_image_ || history_image_->empty()) return;
  for (const auto& [control, number] : history_fields_) {
    if (control != feq) continue;
    const auto& fields = history_table_->info().fields;
    // Field numbers start at 1, so number 2 is fields[1]; one outside the table is ignored.
    if (number < 1 || static_cast<std::size_t>(number) > fields.size()) return;
    const auto& f = fields[static_cast<std::size_t>(number - 1)];
    // An image too short to hold the whole field is not read.
    if (history_image_->size() < f.offset + f.size) return;
    std::memcpy(history_table_->record() + f.offset, history_image_->data() + f.offset, f.size);
    window_[feq].dirty = false;
    window_.ShowValues(feq);
    return;
  }
}

void WindowManager::AddItem(BrowseClass& browse) {
  // A browse added twice is kept once, or it would be reset, killed and offered each event twice.
  if (std::find(items_.begin(), items_.end(), &browse) == items_.end()) items_.push_back(&browse);
}

void WindowManager::AddHistoryFile(data::TableBuffer& table, std::string* history_image) {
  history_table_ = &table;
  // Only the pointer is kept: the caller's string must outlive its use here, and what it holds
  // later is what gets restored.
  history_image_ = history_image;
}

void WindowManager::AddHistoryField(int feq, int field_number) { history_fields_.emplace_back(feq, field_number); }

// Nothing closes at once. The handler runs on to its end, and the loop takes the posted event
// afterwards; if Close is called twice, the later answer stands.
void WindowManager::Close(int response) {
  Response = response;
  ++program_closes_;
  window_.Post(ui::EventKind::kCloseWindow);
}

void WindowManager::TakeClerkAction(const ui::ClerkAction& action) {
  if (Dead) return;
  window_.Apply(action);
  // HasPosted is tested before each step, so LoopOnce always finds an event and never waits on the
  // display.
  while (!Dead && window_.HasPosted() && LoopOnce()) {
  }
}

bool WindowManager::RecordChanged() const {
  // An empty image means PrimeUpdate has taken none, and then nothing counts as changed.
  return Primary && !open_image_.empty() && Primary->Image() != open_image_;
}

bool WindowManager::ClerkChanged() const {
  if (!Primary || (Request != kInsertRecord && Request != kChangeRecord)) return false;
  // The comparison is with the image from the first wait, not the one from PrimeUpdate, so what
  // the opening itself changed raises no question. The dirty controls are looked at as well, for
  // edits the record's image does not show.
  if (waited_ && Primary->Image() != waited_image_) return true;
  return std::any_of(window_.controls().begin(), window_.controls().end(),
                     [](const auto& c) { return c->dirty && c->use.IsSet(); });
}

}  // namespace kper::classlib
