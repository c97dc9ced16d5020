// The frame every window procedure of the module stands on: the window manager
// that puts a window under the security library (may the user open it, which of
// Insert, Change and Delete it offers, which fields and controls are relabelled,
// hidden, disabled or made required), answers Alt+F11 and Alt+F12, opens the
// windows the procedure numbers, and writes the audit log of a form.
//
// A procedure declares its window, subclasses the frame with its values, puts
// its own set-up into the hooks and its behaviour into the class library's
// overrides. Its entry runs it and leaves the answer in GLOBALRESPONSE:
//
//   // The professions form.
//   class FrmPfs : public ProcedureFrame {
//    public:
//     FrmPfs() : ProcedureFrame(window_) {
//       window_.SetTitle("Profesiones");
//       window_.AddPrompt("?PFS:IDPROFESION:PROMPT", "Código :");
//       code_ = window_.AddEntry("?PFS:IDPROFESION", PFS.IDPROFESION, "@n14");
//       window_.AddPrompt("?PFS:PROFESION:PROMPT", "Profesión :");
//       window_.AddEntry("?PFS:PROFESION", PFS.PROFESION, "@s60");
//       OkButton = window_.AddButton("?OK", "Aceptar");
//       CancelButton = window_.AddButton("?Cancel", "Cancelar");
//       SecurityName = "Kper:FrmPFS";           // as the procedure spells it
//       Kind = WindowKind::kForm;
//       FormTable = &PFS;                       // its label "PFS" goes to the settings and the log
//       UseTable(PFS);                          // opened by the opening, closed by the closing
//       Fields = {"?PFS:IDPROFESION", "?PFS:PROFESION"};               // the field-settings pass
//       Controls = {"?PFS:IDPROFESION", "?PFS:PROFESION", "?OK", "?Cancel"};  // the control rights
//       InsertMessage = "Adding a PFS Record";
//       ChangeMessage = "Changing a PFS Record";
//     }
//
//    protected:
//     int AfterOpen() override {                // the procedure's own set-up, window open
//       if (Request == kChangeRecord) window_.Disable(code_);
//       return 0;
//     }
//     int TakeAccepted() override {
//       if (field() == code_ && PFS.IDPROFESION <= 0) { window_.Select(code_); return kLevelNotify; }
//       return ProcedureFrame::TakeAccepted();
//     }
//
//    private:
//     ui::Window window_;
//     int code_ = 0;
//   };
//   void KPER_FRMPFS() { RunProcedure<FrmPfs>(); }
//
//   // A scenario test drives it through the scripted display:
//   ui::ScriptedDisplay d;
//   d.In("Profesiones").Type("?PFS:IDPROFESION", "7").Type("?PFS:PROFESION", "Contador").Press("?OK");
//   PFS.Clear();
//   GLOBALREQUEST = kInsertRecord;
//   KPER_FRMPFS();
//   EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
//   EXPECT_TRUE(d.Done()) << d.Remaining();
//
// A browse sets Kind = WindowKind::kBrowse, names its Insert, Change and Delete
// buttons (InsertButton ...) and its browse manager (UpdateBrowse), sets the
// browse manager up in SetUpLists, and names its update form:
//
//   UpdateForm = [] { KPER_FRMPFS(); };      // opened for Insert, Change and Delete (any number)
//   Procedures[2] = [] { CallSibling("GEN:BRWCIU"); };   // a window it opens by its own number
//
// The opening (Init) runs these steps; the hooks, in brackets, are where a
// procedure's own set-up goes:
//
//   the error object is given the security name; the class library's Init;
//   [AfterBaseInit]; the current error object, the toolbar and the translator;
//   GLOBALREQUEST and GLOBALRESPONSE := 0; the security check (answer 3 when
//   refused); RightsSum; the form's table and the cancel button; the tables
//   opened; a window that works on the current employee refused when he is
//   not stored; [AfterTablesOpen]; a form's audit preparation (LogSetting,
//   BeforeImage) and its record primed for the request (answer 5 when it
//   cannot be); [BeforeOpen]; the window opened; Alt+F12; a browse's update
//   buttons by the rights; [AfterOpen]; a form's field list, table settings
//   (answer 2, the window closed again, when they refuse it) and field
//   settings; the control rights; Alt+F11; [SetUpLists]; the resizer and the
//   alerts; a browse's update controls and popup detached; [AfterSetUp], whose
//   answer is the opening's (0: the event loop runs).
//
// The closing (Kill): the class library's Kill, the tables closed, a form's
// audit-log pair, the error object's procedure name cleared. A form whose
// table is logged writes its record and the pair in one transaction when it
// completes (WriteRecord), so that they commit together or not at all; the
// closing then writes no second pair.
//
// A hook that answers non-zero ends the opening with that level (the closing
// still runs). A procedure whose opening runs the steps in another order
// overrides Init and calls the steps below itself. A procedure with keys of its
// own handles them in its TakeWindowEvent before calling the frame's; one that
// overrides Run(number, request) says `using ProcedureFrame::Run;` and may
// build on LookupRequest and OpenNumbered.
//
// Settled where the security library's answers leave room: a missing
// character of an answer counts as blank; SFLSEGU reads as the number 0 when
// it is "0", blank or any character other than a digit 1 to 9; LEERSPR is read
// by its first character and LEERSCC by its first two.
//
// What the field-settings pass and the control rights hide or disable stays so
// for the window's life (ui::Window::SecurityHide, SecurityDisable), and so
// does a browse's update button whose right is missing: the procedure's own
// layout uses Hide/Unhide and Disable/Enable, which leave such a control as it
// is. The required flag is the layout's to change.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/classlib/browse.h"
#include "platform/classlib/globals.h"
#include "platform/classlib/support.h"
#include "platform/classlib/window_manager.h"
#include "platform/data/table.h"
#include "platform/suite/security/kvf77.h"
#include "platform/ui/window.h"

namespace kper {

enum class WindowKind {
  kWindow,  // a menu, a dialog, a select list: the steps every window has
  kForm,    // an update form of FormTable
  kBrowse,  // a browse whose Insert, Change and Delete buttons open its update form
};

// Answers of the opening besides the class library's own.
inline constexpr int kRefusedBySettings = 2;  // the table settings closed the window
inline constexpr int kRefusedBySecurity = 3;  // the security check refused it: never shown
inline constexpr int kPrimeFailed = 5;        // a form could not prime its record

// The record image handed to the audit log: its first 1,500 bytes.
inline constexpr std::size_t kLogImageSize = 1500;
// A record image cut or padded with blanks to the log's size, as MAKELOG takes it.
std::string LogImage(const std::string& image);
// A form's action text is held in at most this many characters.
inline constexpr std::size_t kActionMessageSize = 39;

// The employee an open employee form is inserting. The form registers him
// while its window is open and names the code he has reached when it opens
// his salary lookup; the windows that work on the current employee then take
// that code as current though he is not stored yet, and note the salary rows
// written under it, so that an insert given up takes them back. Nothing else
// makes a code nobody is stored under current.
class EmployeeBeingInserted {
 public:
  struct SalaryRow {
    std::string code;
    long cnshsl = 0;
  };

  // Registered on this thread; an inner form's hides the outer one while it lives.
  EmployeeBeingInserted();
  ~EmployeeBeingInserted();
  EmployeeBeingInserted(const EmployeeBeingInserted&) = delete;
  EmployeeBeingInserted& operator=(const EmployeeBeingInserted&) = delete;

  void SetCode(const std::string& code);
  // Whether `code` (not blank) is the one the innermost employee form is inserting.
  static bool IsCurrent(const std::string& code);
  // A salary row written under `code`: noted when that code is being inserted.
  static void NoteSalaryRow(const std::string& code, long cnshsl);

  // Deletes, in one transaction with their audit-log entries, the noted rows
  // whose code no employee is stored under; false, nothing deleted, once the
  // clerk was told why.
  bool TakeBackRowsOfUnstoredCodes();

 private:
  EmployeeBeingInserted* outer_ = nullptr;
  std::string code_;
  std::vector<SalaryRow> rows_;
};

class ProcedureFrame : public classlib::WindowManager {
 public:
  explicit ProcedureFrame(ui::Window& window);

  using WindowManager::Run;
  // The lookup dispatcher: without rights the request becomes 6 (view); a
  // window opened for viewing opens nothing and answers 2; otherwise
  // GLOBALREQUEST := request, the procedure numbered `number` runs and its
  // GLOBALRESPONSE is the answer (a number without a procedure opens nothing
  // and answers GLOBALRESPONSE as it stands).
  int Run(int number, int request) override;
  int Init() override;
  int Kill() override;
  // A form's action text by request (status-bar zone 2), then the event loop.
  void Ask() override;
  // Alt+F11 and Alt+F12, once the class library has had the event.
  int TakeWindowEvent() override;

  // ---- the procedure's values (set in its constructor)
  std::string SecurityName;  // "xper:frmEMP": given to the error object and the security library
  WindowKind Kind = WindowKind::kWindow;
  data::TableBuffer* FormTable = nullptr;  // a form's table
  std::string TableLabel;                  // a form's label for the settings and the log; empty: FormTable's
  std::vector<std::string> Fields;         // a form's field controls, in order, for the field settings
  std::vector<std::string> Controls;       // the controls offered to the control rights, in order
  int OkButton = 0;                        // a form's OK button
  int CancelButton = 0;                    // the button that ends the window with response 2
  int InsertButton = 0, ChangeButton = 0, DeleteButton = 0;  // a browse's update buttons
  classlib::BrowseClass* UpdateBrowse = nullptr;             // the browse manager those buttons drive
  std::string InsertMessage, ChangeMessage;                  // a form's action texts on insert and change
  // The windows opened by number (lookups, satellites).
  std::map<int, std::function<void()>> Procedures;
  // The window opened for every number Procedures does not name: a browse's
  // update form. Empty: such a number opens nothing.
  std::function<void()> UpdateForm;

  // Steps a few procedures leave out.
  bool LogsChanges = true;  // false: the browse that opens the form writes its log
  bool ReadsTableSettings = true;  // false: a form reads only its log setting (no refusal, no field settings)
  bool UsesResizer = true;
  bool ShowsActionMessage = true;
  bool RunViewsWithoutRights = true;  // the dispatcher turns a request into 6 when RightsSum is 0
  bool RunRefusedInView = true;       // the dispatcher opens nothing in a window opened for viewing
  // A window that works on the current employee (GLO.EMPLEADO): it opens
  // only when he is stored or is the one the open employee form is inserting
  // (EmployeeBeingInserted), and tells "Empleado no encontrado" otherwise,
  // so that no row is ever written for an employee who does not exist.
  bool WorksOnCurrentEmployee = false;

  // Tables opened through their relation managers when the window opens and
  // closed when it closes.
  void UseTable(data::TableBuffer& table) { tables_.push_back(&table); }

  // ---- the state of one run
  uint8_t RightsSum = 0;    // the four action rights after the security check (8-bit sum); 0: none
  uint8_t ChangeRight = 0;  // KVF.A_MOD as the security check left it
  std::string LogSetting;   // a form's log setting, 18 characters; blank: no audit log
  std::string BeforeImage;  // the form's record when it opened (blank on an insert)
  std::string AfterImage;   // the form's record when it closed
  std::string SFLSEGC = " ", SFLSEGU = " ", SFLSEGT = " ";  // the table-settings flags
  std::string ControlRightsSwitch = " ";                    // LEERSPR's answer
  std::string ActionMessage;
  KvfControlQueue KVFQUEUECTL;  // every control offered to the control rights
  KvfFieldQueue KVFQUEUECMP;    // every field control of a form with its table label

  const std::string& table_label() const;
  bool tables_open() const { return tables_open_; }

 protected:
  // ---- hooks of the opening, in their order; a non-zero answer ends it
  virtual void AfterBaseInit() {}
  virtual int AfterTablesOpen() { return 0; }
  virtual int BeforeOpen() { return 0; }
  virtual int AfterOpen() { return 0; }
  virtual int SetUpLists() { return 0; }
  virtual int AfterSetUp() { return 0; }

  // ---- the steps, for a procedure whose opening has its own order
  // The security check: KVF.PROCESO, O_VERIFI and RightsSum; 0, or 3 when refused.
  int ProcedureRightsCheck();
  // Opens the tables of UseTable; 0, or a fatal level after the error's message.
  int OpenTables();
  void CloseTables();
  // The current employee's row, for a window that works on him: true when he
  // is stored, with his row in EMP unless the buffer holds him already (a
  // form editing him), or when the employee form is inserting him (his
  // record is that form's buffer); false after the message.
  bool CurrentEmployeeStored();
  // LogSetting and BeforeImage.
  void AuditPreparation();
  // A view allows no action and has no OK control; other requests prime the
  // record (0, or 5 when it cannot be).
  int PrepareRecord();
  // A browse's Insert, Change and Delete shown by the rights (when it has any),
  // and the double click alerted.
  void ApplyUpdateRights();
  // KVFQUEUECMP from Fields.
  void FillFieldQueue();
  // The table settings: 0, or 2 once the window is closed again; the field
  // settings when SFLSEGC is "1".
  int TableSettings();
  void FieldSettingsPass();
  void ControlRightsPass();
  // Leaves the browse manager no control for a hidden button or a missing
  // right, and no popup menu when there is either.
  void DetachUpdateControls();
  // The two audit-log entries of a completed form whose record changed (or
  // was deleted), unless its completion wrote them with the record.
  void AuditLogPair();
  // Those entries, whatever the response; false when one could not be written.
  bool WriteAuditPair();
  // The record's write; for a logged form, with its audit pair in the same
  // transaction (rolled back, and the buffer as before the write, when the
  // pair or the commit fails).
  int WriteRecord() override;

  // The dispatcher's two halves, for a procedure that adds steps between them:
  // the request it opens with (6 without rights), after the class library's Run;
  // then the opening itself.
  int LookupRequest(int number, int request);
  int OpenNumbered(int number, int request);

  // The lookup convention: `prime` puts the caller's value into the looked-up
  // table's key field, the window numbered `number` opens with request 4, and
  // on 1 `take` copies the chosen row's fields back. Answers the response.
  int LookupOnAccept(int number, const std::function<void()>& prime, const std::function<void()>& take);
  // The same from a lookup button, refreshing the window afterwards.
  int LookupButton(int number, const std::function<void()>& prime, const std::function<void()>& take);

  // In a form opened for viewing, whose OK is no OK control: its accepted
  // OK button closes the window (answering cancelled).
  void CloseViewOnOk();

  // A coded field accepted: blank and not required, nothing is read
  // (kSkipped); otherwise `prime` puts its code into the looked-up table and
  // the row is read by `key` (kFound); a missing row opens the window
  // numbered `number` to select and, on a choice, `take` copies it back
  // (kChosen); a cancelled lookup puts the focus back on the field (kCancelled).
  enum class CodeCheck { kSkipped, kFound, kChosen, kCancelled };
  CodeCheck CheckCode(int feq, bool blank, int number, data::TableBuffer& table, data::KeyRef key,
                      const std::function<void()>& prime, const std::function<void()>& take);

  // Alt+F11 and Alt+F12 for the event being handled; `kept` is the class
  // library's answer, answered unless the frame ends the event (5).
  int SecurityHotKeys(int kept);

  classlib::ToolbarClass& toolbar() { return toolbar_; }
  classlib::WindowResizeClass& resizer() { return resizer_; }

 private:
  std::vector<data::TableBuffer*> tables_;
  std::vector<data::TableBuffer*> opened_;
  bool tables_open_ = false;
  bool pair_written_ = false;  // the completion wrote the audit pair with the record
  classlib::ToolbarClass toolbar_;
  classlib::WindowResizeClass resizer_;
};

// A procedure's entry: builds its window manager, runs it and leaves the
// answer in GLOBALRESPONSE.
template <typename Procedure, typename... Args>
void RunProcedure(Args&&... args) {
  Procedure procedure(std::forward<Args>(args)...);
  int response = procedure.Run();
  GLOBALRESPONSE = response;
}

// The character at `position` (1-based) of a security-library answer; blank
// when the answer is shorter.
std::string AnswerChar(const std::string& answer, long position);

}  // namespace kper
