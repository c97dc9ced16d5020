// The window manager: the life cycle of every window procedure.
//
// Run() runs Init; when Init answers 0 it runs Ask (the event loop) and then
// Kill; it answers the response (1 completed, 2 cancelled). A procedure is a
// subclass that overrides some operations:
//
//   class FrmPfs : public WindowManager {
//    public:
//     FrmPfs() : WindowManager(window_) {
//       window_.SetTitle("Profesiones");
//       code_ = window_.AddEntry("?PFS:IDPROFESION", PFS.IDPROFESION, "@n14");
//       ok_ = window_.AddButton("?OK", "Aceptar");
//       cancel_ = window_.AddButton("?Cancel", "Cancelar");
//     }
//     int Init() override {
//       int rc = WindowManager::Init();     // takes the request from GLOBALREQUEST
//       if (rc) return rc;
//       SetPrimary(PFS);                    // the table the form updates
//       OkControl = ok_;  CancelControl = cancel_;
//       if (PrimeUpdate()) return kLevelFatal;
//       return Open();
//     }
//     int TakeAccepted() override {
//       if (field() == code_ && PFS.IDPROFESION <= 0) { window_.Select(code_); return kLevelNotify; }
//       return WindowManager::TakeAccepted();   // OK completes the form, Cancel cancels it
//     }
//    private:
//     ui::Window window_;
//     int code_, ok_, cancel_;
//   };
//   GLOBALREQUEST = kInsertRecord;  FrmPfs f;  GLOBALRESPONSE = f.Run();
//
// A subclass that overrides Run(number, request) says `using WindowManager::Run;`
// so that Run() stays visible.
//
// The loop: events posted to the window come first; when there are none the
// window is shown as the model stands and the display brings the clerk's next
// action, which the window model turns into events. TakeEvent dispatches:
// field events to TakeFieldEvent (Accepted, NewSelection, Selected, Rejected,
// and the browses' scrolling), window events to TakeWindowEvent (OpenWindow,
// CloseWindow, AlertKey, Completed, Timer). Each answers kLevelBenign to go on,
// kLevelNotify when it took the event, kLevelFatal to end the window.
//
// Closing: the clerk's close (Esc, the window's close box) of an insert or a
// change the clerk made changes to asks "Se hicieron cambios en el registro.
// ¿Desea salir sin grabarlos?" and leaves the form open unless answered Yes;
// a close the program asks for (Close) never asks.
//
// Completing a form: the OK control accepts every field again in order (so
// their checks run once more and a value left wrong cannot be saved), then the
// Completed event checks the required fields and writes the record through
// the update table (WriteRecord): insert, change, or (on a delete request, after a
// confirmation, without showing the form) delete. The events of that pass
// carry `accept_all`: a rule that copies a value into another field when the
// clerk enters one skips the copy then, so it never undoes what the clerk typed
// afterwards.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/error.h"
#include "platform/classlib/globals.h"
#include "platform/classlib/support.h"
#include "platform/data/table.h"
#include "platform/ui/display.h"
#include "platform/ui/window.h"

namespace kper::classlib {

class BrowseClass;

class WindowManager {
 public:
  explicit WindowManager(ui::Window& window);
  virtual ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // ---- the life cycle
  virtual int Run();
  // Opens the window's procedure numbered `number` (its update form, a lookup)
  // with the request; answers its response. The default opens nothing and answers cancelled.
  virtual int Run(int number, int request);
  virtual int Init();
  virtual int Kill();
  virtual void Ask();
  virtual int Open();

  // ---- events
  virtual int TakeEvent();
  virtual int TakeFieldEvent();
  virtual int TakeWindowEvent();
  virtual int TakeAccepted();
  virtual int TakeSelected();
  virtual int TakeNewSelection();
  virtual int TakeRejected();
  virtual int TakeCompleted();
  virtual int TakeCloseEvent();

  // ---- the record of a form
  // Prepares the record for the request: on an insert it primes the fields
  // (PrimeFields) of the record its caller cleared (a browse clears it and
  // sets its range values first), and it keeps the record's image to tell a
  // change later. Answers 0, or non-zero when it cannot.
  virtual int PrimeUpdate();
  virtual void PrimeFields();
  virtual void SetAlerts();
  // Stores what the clerk typed into the variables.
  virtual void Update();
  // Shows the variables in the controls and lets the browses refresh (force: re-read).
  virtual void Reset(bool force = false);
  // Restores a field from the history record (the history key).
  virtual void RestoreField(int feq);

  // The update table of a form (its relation manager's primary table).
  void SetPrimary(data::TableBuffer& table) { Primary = &table; }
  // Browses of the window: they take their events and refresh with it.
  void AddItem(BrowseClass& browse);
  // The history record of a form: the table and a buffer of its layout kept by
  // the procedure; fields are bound by control and field number.
  void AddHistoryFile(data::TableBuffer& table, std::string* history_image);
  void AddHistoryField(int feq, int field_number);
  // Starts completing the form, as the OK control does.
  void PostCompleted();
  // Ends the window with a response.
  void Close(int response);
  // What the clerk did in this window while a window opened after it waited
  // (a window the display keeps within reach): applied, and its events taken
  // at once, as the loop would have.
  void TakeClerkAction(const ui::ClerkAction& action);

  // ---- the event being handled
  const ui::Event& event() const { return event_; }
  ui::EventKind EVENT() const { return event_.kind; }
  int field() const { return event_.field; }
  int FIELD() const { return event_.field; }
  int keycode() const { return event_.keycode; }
  int KEYCODE() const { return event_.keycode; }

  ui::Window& window() { return window_; }

  // ---- the window manager's state
  int Request = kNoRequest;
  int OriginalRequest = kNoRequest;
  int Response = kRequestCancelled;
  int OkControl = 0;
  int CancelControl = 0;
  int FirstField = 0;
  data::TableBuffer* Primary = nullptr;
  ErrorClass* Errors = &own_errors_;  // the procedure hands over the current error object
  TranslatorClass* Translator = nullptr;
  ToolbarClass* Toolbar = nullptr;
  WindowResizeClass* Resizer = nullptr;
  // 0 allows the action; non-zero forbids it (a view request sets them).
  int InsertAction = 0, ChangeAction = 0, DeleteAction = 0;
  int CancelAction = 0;  // 0: Cancel closes at once; 1: it asks when the record changed
  bool BatchProcessing = false;
  bool Dead = false;     // the window has ended
  bool Opened = false;   // the window was opened on the display

 protected:
  // Writes the update table for the request: inserts, changes or deletes the
  // record, and tells the clerk why when it cannot (through the error object).
  // Answers 0 when it was written. A procedure that writes more with the
  // record overrides it to do so in the same transaction.
  virtual int WriteRecord();
  // Whether the record changed since the form opened (compared over the whole record).
  bool RecordChanged() const;
  // Whether the clerk changed anything since the form first waited for him:
  // the record, or a field typed into and not yet accepted.
  bool ClerkChanged() const;
  // Whether the close being handled is the clerk's (Esc, the window's close
  // box) rather than one the program asked for with Close.
  bool ClerkCloses() const { return clerk_closes_; }
  // The image of the update table when the form opened.
  const std::string& OpenImage() const { return open_image_; }

 private:
  int CompleteRecord();
  bool CheckRequired();
  bool LoopOnce();
  // The cancel control leaves the window without accepting the focused field.
  void MarkCancelControl();

  ui::Window& window_;
  ErrorClass own_errors_;
  ui::Event event_;
  std::vector<BrowseClass*> items_;
  data::TableBuffer* history_table_ = nullptr;
  std::string* history_image_ = nullptr;
  std::vector<std::pair<int, int>> history_fields_;
  std::string open_image_;
  std::string waited_image_;   // the record when the form first waited for the clerk
  bool waited_ = false;
  int program_closes_ = 0;     // closes asked for by Close and not yet handled
  bool clerk_closes_ = false;
  bool killed_ = false;
  bool accept_all_ = false;
  unsigned accept_selects_ = 0;
  bool ran_init_ = false;
};

// The window manager whose window is the innermost one open on this thread
// (nullptr when none): the runtime's POST and SELECT act on it.
WindowManager* ActiveWindowManager();

}  // namespace kper::classlib
