/*
 * Takes a window procedure from opening to closing under the security library's answers and keeps
 * a form's record and its audit entries together. Init runs its steps in a fixed order and stops
 * at the first non-zero answer, because later steps use what earlier ones leave: the rights check
 * fills KVF and RightsSum for the button and dispatcher steps, and the audit preparation sets
 * LogSetting and BeforeImage for WriteRecord and Kill. KVF is shared with the windows opened from
 * here, so values that must last are copied into the frame. A per-thread chain of
 * EmployeeBeingInserted objects lets other windows accept a code that is not stored yet.
 */
#include "frame/procedure_frame.h"

#include "frame/kper_init.h"
#include "platform/data/stored_image.h"
#include "platform/data/transaction.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/hsl.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"

namespace kper {
namespace {

// SFLSEGU reads as a number: only a digit 1 to 9 is not 0.
bool ReadsAsZero(const std::string& c) { return c.size() != 1 || c[0] < '1' || c[0] > '9'; }

}  // namespace

// A 200-byte image gains 1,300 blanks; an 1,800-byte one loses its last 300 bytes.
std::string LogImage(const std::string& image) {
  std::string out = image.substr(0, kLogImageSize);
  out.resize(kLogImageSize, ' ');
  return out;
}

// Callers can compare the result with a one-character text without checking lengths: position 2 of
// "1" gives " ".
std::string AnswerChar(const std::string& answer, long position) {
  std::string c = SUB(answer, position, 1);
  return c.empty() ? " " : c;
}

// ---- the employee being inserted

namespace {
thread_local EmployeeBeingInserted* t_inserting = nullptr;
// The constant exists for its initializer, which registers the reset; the reset clears the pointer
// of the thread it runs on.
const bool kInsertingReset = AddStateReset([] { t_inserting = nullptr; });
}  // namespace

// The previous object is kept in outer_ before this one takes its place, so nested forms make a
// stack.
EmployeeBeingInserted::EmployeeBeingInserted() : outer_(t_inserting) { t_inserting = this; }

EmployeeBeingInserted::~EmployeeBeingInserted() {
  // Restored only while this object is still the registered one: after a state reset the pointer
  // is null, and the outer object must not come back.
  if (t_inserting == this) t_inserting = outer_;
}

void EmployeeBeingInserted::SetCode(const std::string& code) { code_ = CLIP(code); }

bool EmployeeBeingInserted::IsCurrent(const std::string& code) {
  std::string clipped = CLIP(code);
  // code_ is empty until SetCode is called, so without the empty test a blank code would match a
  // form that has not reached its code.
  return t_inserting && !clipped.empty() && clipped == t_inserting->code_;
}

void EmployeeBeingInserted::NoteSalaryRow(const std::string& code, long cnshsl) {
  // The same row may be noted twice; the second pass in TakeBackRowsOfUnstoredCodes no longer
  // finds it and moves on.
  if (IsCurrent(code) && cnshsl > 0) t_inserting->rows_.push_back({CLIP(code), cnshsl});
}

// Works in a single transaction and empties rows_ only after the commit, so after a failure the
// full list is still there for another call.
bool EmployeeBeingInserted::TakeBackRowsOfUnstoredCodes() {
  if (rows_.empty()) return true;
  auto refused = [](const std::string& why) {
    ui::MESSAGE("No se pudo borrar la historia salarial del empleado no grabado: " + why, "Atención",
                ui::Icon::kExclamation);
    return false;
  };
  // Each row goes to the audit log as its form's delete would send it.
  const std::string log_setting = PadRight(SUB(LEERSFL("HSL", 0), 1, 18), 18);
  data::Transaction tx;
  if (!tx.ok()) return refused(tx.error().message);
  data::TableBuffer* failed = nullptr;
  bool told = false;  // the audit log told the clerk already
  // Each flag remembers what was opened here, so the end closes just that; A_HSL is not tried once
  // A_EMP has failed.
  bool emp_open = A_EMP.Open() == 0;
  bool hsl_open = emp_open && A_HSL.Open() == 0;
  if (!emp_open)
    failed = &A_EMP;
  else if (!hsl_open)
    failed = &A_HSL;
  for (std::size_t i = 0; !failed && !told && i < rows_.size(); ++i) {
    const SalaryRow& row = rows_[i];
    A_EMP.Clear();
    A_EMP.EMPLEADO = row.code;
    int rc = A_EMP.TryFetch(A_EMP.EMPLLAVE);
    if (rc == 0) continue;  // stored after all: the rows are his
    // A failed read must not pass for "not stored", or the salary rows of a stored employee would
    // be deleted.
    if (rc != data::kRecordNotFound) {
      failed = &A_EMP;
      break;
    }
    A_HSL.Clear();
    A_HSL.CNSHSL = static_cast<int32_t>(row.cnshsl);
    rc = A_HSL.TryFetch(A_HSL.HSLLLAVE0);
    // Deleted already in the salary browse, or (never expected) another's.
    if (rc == data::kRecordNotFound || (rc == 0 && CLIP(A_HSL.EMPLEADO.str()) != row.code)) continue;
    // Taken while the buffer still holds the fetched row, since both log entries need its contents
    // from before the delete.
    const std::string image = LogImage(A_HSL.Image());
    // One rc serves the read and the delete, so either failure ends in the branch below.
    if (rc == 0) rc = A_HSL.TryDelete();
    if (rc != 0) {
      failed = &A_HSL;
    } else if (!CLIP(log_setting).empty()) {
      const std::string user = KVF.USUARIO.str();
      // Both entries carry the same image because a delete leaves no later state; if the first
      // fails, the second is not attempted.
      told = !(MAKELOG(log_setting, "HSL", image, 9, user, TODAY(), CLOCK()) &&
               MAKELOG(log_setting, "HSL", image, kDeleteRecord, user, TODAY(), CLOCK()));
    }
  }
  // The error texts are collected before the tables are closed, while they still belong to the
  // failed call.
  std::string why = failed ? CLIP(failed->ErrorText() + " " + failed->FileError()) : "";
  if (hsl_open) A_HSL.Close();
  if (emp_open) A_EMP.Close();
  if (told) return false;  // rolled back
  if (failed) return refused(why);
  if (!tx.Commit()) return refused(tx.error().message);
  rows_.clear();
  return true;
}

ProcedureFrame::ProcedureFrame(ui::Window& window) : WindowManager(window) {}

// With neither a label nor a FormTable the answer is the empty TableLabel. The reference points
// into the frame or its table, so it must not outlive them.
const std::string& ProcedureFrame::table_label() const {
  if (TableLabel.empty() && FormTable) return FormTable->label();
  return TableLabel;
}

int ProcedureFrame::Init() {
  pair_written_ = false;
  // Until the closing, the file managers' errors carry the procedure's name.
  classlib::ErrorClass* errors = CurrentErrors();
  if (errors) errors->SetProcedureName(SecurityName);
  int rc = WindowManager::Init();
  if (rc) return rc;
  AfterBaseInit();
  if (errors) Errors = errors;
  Toolbar = &toolbar_;
  // Cleared so that the caller's request and an earlier window's response do not carry over into
  // windows opened from this one.
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  Translator = &GlobalTranslator();

  // Comes before any table is opened, so a refused user costs no table access.
  if ((rc = ProcedureRightsCheck()) != 0) return rc;

  if (Kind == WindowKind::kForm && FormTable) SetPrimary(*FormTable);
  CancelControl = CancelButton;
  if ((rc = OpenTables()) != 0) return rc;
  if (WorksOnCurrentEmployee && !CurrentEmployeeStored()) return kLevelFatal;
  if ((rc = AfterTablesOpen()) != 0) return rc;
  if (Kind == WindowKind::kForm) {
    // The image must be taken before PrepareRecord, whose priming may change the buffer it is
    // compared with later.
    if (LogsChanges) AuditPreparation();
    if ((rc = PrepareRecord()) != 0) return rc;
  }
  if ((rc = BeforeOpen()) != 0) return rc;

  if ((rc = Open()) != 0) return rc;
  window().Alert(ui::kAltF12);
  if (Kind == WindowKind::kBrowse) ApplyUpdateRights();
  if ((rc = AfterOpen()) != 0) return rc;

  if (Kind == WindowKind::kForm) {
    // Filled even when ReadsTableSettings is false, because Alt+F12 hands this queue to KVF045.
    FillFieldQueue();
    if (ReadsTableSettings && (rc = TableSettings()) != 0) return rc;
  }
  ControlRightsPass();
  window().Alert(ui::kAltF11);

  // A browse's popup menu shares the window manager's translator: its texts
  // are the system's fixed ones, answered as they are.
  if ((rc = SetUpLists()) != 0) return rc;
  if (UsesResizer) {
    resizer_.Init(0, 0, 0);
    Resizer = &resizer_;
  }
  SetAlerts();
  // Must follow SetUpLists, where a browse gets its controls; run earlier, the zeros set here
  // could be overwritten.
  if (Kind == WindowKind::kBrowse) DetachUpdateControls();
  return AfterSetUp();
}

int ProcedureFrame::ProcedureRightsCheck() {
  KVF.PROCESO = SecurityName;
  if (O_VERIFI(KVF.USUARIO.str(), KVF.APLICACION.str(), SecurityName) == 0) return kRefusedBySecurity;
  // Rights of 1, 1, 0 and 1 give 3. RightsSum and ChangeRight hold this window's result, since the
  // next window's check overwrites KVF.
  RightsSum = static_cast<uint8_t>(KVF.A_ADI + KVF.A_MOD + KVF.A_BOR + KVF.A_VERONLY);
  ChangeRight = KVF.A_MOD;
  return 0;
}

int ProcedureFrame::OpenTables() {
  // Set before the first open so that Kill also cleans up after a partial failure: if the third
  // table fails, the first two are in opened_ and get closed.
  tables_open_ = true;
  for (data::TableBuffer* t : tables_) {
    if (t->Open() != 0) {
      // A table the database cannot give: the window cannot work without it.
      if (Errors) Errors->ReportFileError(*t, "abrir");
      return kLevelFatal;
    }
    opened_.push_back(t);
  }
  return 0;
}

void ProcedureFrame::CloseTables() {
  // Closes in the reverse of the opening order; clearing the list afterwards makes a second call
  // harmless.
  for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) (*it)->Close();
  opened_.clear();
  tables_open_ = false;
}

bool ProcedureFrame::CurrentEmployeeStored() {
  const std::string code = CLIP(GLO.EMPLEADO.str());
  if (EmployeeBeingInserted::IsCurrent(code)) return true;
  bool stored = false;
  // The check reads through A_EMP, so EMP keeps its contents until he is known to be stored. A
  // blank code skips the read and ends in the message.
  if (!code.empty() && A_EMP.Open() == 0) {
    A_EMP.Clear();
    A_EMP.EMPLEADO = code;
    stored = A_EMP.TryFetch(A_EMP.EMPLLAVE) == 0;
    A_EMP.Close();
  }
  if (!stored) {
    ui::MESSAGE("Empleado no encontrado", "Atencion", ui::Icon::kQuestion);
    return false;
  }
  // EMP is read again only when it holds someone else; reloading the same employee would overwrite
  // what a form has in the buffer.
  if (CLIP(EMP.EMPLEADO.str()) != code && EMP.Open() == 0) {
    EMP.Clear();
    EMP.EMPLEADO = code;
    (void)EMP.TryFetch(EMP.EMPLLAVE);
    EMP.Close();
  }
  return true;
}

void ProcedureFrame::AuditPreparation() {
  if (!FormTable) return;
  // Characters 1 to 18 of the answer are the log setting; TableSettings takes its flags from 19,
  // 20 and 21 of the same answer.
  LogSetting = PadRight(SUB(LEERSFL(table_label(), 0), 1, 18), 18);
  BeforeImage = FormTable->Image();
  if (Request == kInsertRecord) BeforeImage.assign(FormTable->record_size(), ' ');
}

int ProcedureFrame::PrepareRecord() {
  if (Request == kViewRecord && !BatchProcessing) {
    // 0 allows and 1 refuses in these flags, so a view leaves only the cancel action.
    InsertAction = ChangeAction = DeleteAction = 1;
    CancelAction = 0;
    OkControl = 0;
    return 0;
  }
  ChangeAction = 0;  // the class library's "allowed"
  OkControl = OkButton;
  if (PrimeUpdate() != 0) return kPrimeFailed;
  return 0;
}

void ProcedureFrame::ApplyUpdateRights() {
  // With a sum of 0 the buttons stay as they are; LookupRequest can then turn what they ask for
  // into a view.
  if (RightsSum > 0) {
    // Shown again only with the right; without it the button stays hidden
    // whatever the browse's own layout does later.
    const std::pair<int, uint8_t> buttons[] = {
        {InsertButton, KVF.A_ADI}, {ChangeButton, KVF.A_MOD}, {DeleteButton, KVF.A_BOR}};
    // Rights 1, 1 and 0 show Insert and Change and hide Delete for good.
    for (const auto& [button, right] : buttons) {
      if (!button) continue;
      window().Hide(button);
      if (right)
        window().Unhide(button);
      else
        window().SecurityHide(button);
    }
  }
  window().Alert(ui::kMouseLeft2);
}

void ProcedureFrame::FillFieldQueue() {
  // Emptied first so that filling it again does not double the entries.
  KVFQUEUECMP.Free();
  for (const std::string& name : Fields) {
    KVFQUEUECMP.NOMBRECAMPO = name;
    KVFQUEUECMP.ARCHIVO = table_label();
    KVFQUEUECMP.Add();
  }
}

int ProcedureFrame::TableSettings() {
  std::string settings = LEERSFL(table_label(), 0);
  SFLSEGC = AnswerChar(settings, 19);
  SFLSEGU = AnswerChar(settings, 20);
  SFLSEGT = AnswerChar(settings, 21);
  // The window is already open at this step, so it is closed here before the refusal is answered.
  if (SFLSEGT == "1") {
    Kill();
    return kRefusedBySettings;
  }
  if (SFLSEGC == "1") FieldSettingsPass();
  return 0;
}

void ProcedureFrame::FieldSettingsPass() {
  // A flag of "0" or blank reads the settings under four blanks; "2" reads those of the user's own
  // group.
  std::string group = ReadsAsZero(SFLSEGU) ? std::string(4, ' ') : PadRight(KVF.GRUPO.str(), 4);
  ui::Window& w = window();
  for (const std::string& name : Fields) {
    std::string answer = LEERSFC(table_label(), name, group);
    std::string prompt = SUB(answer, 1, 20);
    std::string nc = AnswerChar(answer, 21), nr = AnswerChar(answer, 22), sr = AnswerChar(answer, 23),
                nv = AnswerChar(answer, 24), nm = AnswerChar(answer, 25);
    int feq = w.Feq(name);
    if (!CLIP(prompt).empty()) w.SetText(w.Feq(name + ":PROMPT"), CLIP(prompt));
    // Stands apart from the chain below, so on a change a field can be disabled here and still
    // have its required flag set there.
    if (Request == kChangeRecord && nm == "1") w.SecurityDisable(feq);
    // The first "1" wins in the order hide, disable, not required, required: with both nr and sr
    // at "1" the field is not required.
    if (nv == "1")
      w.SecurityHide(feq);
    else if (nc == "1")
      w.SecurityDisable(feq);
    else if (nr == "1")
      w.SetRequired(feq, false);
    else if (sr == "1")
      w.SetRequired(feq, true);
  }
}

void ProcedureFrame::ControlRightsPass() {
  KVFQUEUECTL.Free();
  ControlRightsSwitch = AnswerChar(LEERSPR(KVF.APLICACION.str(), SecurityName), 1);
  ui::Window& w = window();
  for (const std::string& name : Controls) {
    KVFQUEUECTL.NOMBRECONTROL = name;
    KVFQUEUECTL.Add();
    // The queue entry is added before this test, so KVF045 gets the full list of controls even
    // when the rights are switched off.
    if (ControlRightsSwitch != "1") continue;
    std::string answer = LEERSCC(KVF.APLICACION.str(), SecurityName, name, KVF.GRUPO.str());
    std::string noejec = AnswerChar(answer, 1), ver = AnswerChar(answer, 2);
    int feq = w.Feq(name);
    if (noejec == "1") {
      if (ver == "D" || ver == "d")
        w.SecurityDisable(feq);
      else
        w.SecurityHide(feq);
    } else if (noejec == "2") {
      // On a change, "2X" disables the control and a bare "2" leaves it alone, since the missing
      // second character reads as blank; other requests are unaffected.
      if (Request == kChangeRecord && ver != " ") w.SecurityDisable(feq);
    }
  }
}

void ProcedureFrame::DetachUpdateControls() {
  if (!UpdateBrowse) return;
  ui::Window& w = window();
  // Button number 0 means the browse has no such button, so it must not be looked up in the
  // window.
  auto hidden = [&w](int button) { return button && w[button].hidden; };
  bool any_hidden = hidden(InsertButton) || hidden(ChangeButton) || hidden(DeleteButton);
  bool any_missing = KVF.A_ADI == 0 || KVF.A_MOD == 0 || KVF.A_BOR == 0;
  // With no right at all the popup still goes, but the controls of visible buttons stay attached,
  // matching ApplyUpdateRights.
  if (RightsSum > 0) {
    if (KVF.A_ADI == 0) UpdateBrowse->InsertControl = 0;
    if (KVF.A_MOD == 0) UpdateBrowse->ChangeControl = 0;
    if (KVF.A_BOR == 0) UpdateBrowse->DeleteControl = 0;
  }
  if (any_hidden || any_missing) UpdateBrowse->KillPopup();
  if (hidden(InsertButton)) UpdateBrowse->InsertControl = 0;
  if (hidden(ChangeButton)) UpdateBrowse->ChangeControl = 0;
  if (hidden(DeleteButton)) UpdateBrowse->DeleteControl = 0;
}

int ProcedureFrame::Kill() {
  int rc = WindowManager::Kill();
  // A non-zero answer from the class library leaves the tables, the log and the error object's
  // name untouched.
  if (rc) return rc;
  if (tables_open_) CloseTables();
  if (Kind == WindowKind::kForm && LogsChanges && !CLIP(LogSetting).empty()) AuditLogPair();
  if (classlib::ErrorClass* errors = CurrentErrors()) errors->SetProcedureName();
  return 0;
}

void ProcedureFrame::AuditLogPair() {
  if (!FormTable) return;
  // Refreshed before the tests, so it holds the closing record even when no pair is written.
  AfterImage = FormTable->Image();
  if (Response != kRequestCompleted || pair_written_) return;
  (void)WriteAuditPair();
}

bool ProcedureFrame::WriteAuditPair() {
  // Compared over the whole record as it is stored; a delete is logged even
  // though nothing changed.
  const data::TableInfo& table = FormTable->info();
  // Both sides go through StoredImage, so a difference that storing would drop does not count as a
  // change.
  if (data::StoredImage(table, BeforeImage) == data::StoredImage(table, AfterImage) && Request != kDeleteRecord)
    return true;
  std::string user = KVF.USUARIO.str();
  // Code 9 marks the image before, and the request's own code the image after. Both calls are made
  // even if the first fails.
  bool before = MAKELOG(LogSetting, table_label(), LogImage(BeforeImage), 9, user, TODAY(), CLOCK());
  bool after = MAKELOG(LogSetting, table_label(), LogImage(AfterImage), Request, user, TODAY(), CLOCK());
  return before && after;
}

int ProcedureFrame::WriteRecord() {
  // A form without a log setting takes the class library's plain write, with no transaction opened
  // here.
  if (Kind != WindowKind::kForm || !LogsChanges || !FormTable || CLIP(LogSetting).empty())
    return WindowManager::WriteRecord();
  // A process that dies between the record and its pair must leave neither.
  data::BufferSnapshot clerks = FormTable->Snapshot();
  data::Transaction tx(FormTable->connection());
  if (!tx.ok()) {
    ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
    return data::kFileSystemError;
  }
  int rc = WindowManager::WriteRecord();
  // Leaves with the transaction uncommitted and pair_written_ still false.
  if (rc != 0) return rc;
  // Read after the write, so that values the write itself put into the buffer reach the log.
  AfterImage = FormTable->Image();
  bool logged = WriteAuditPair();
  if (logged && tx.Commit()) {
    // Set only after the commit; it stops AuditLogPair from writing the pair again at the closing.
    pair_written_ = true;
    return 0;
  }
  if (logged)
    ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
  tx.Rollback();
  // Nothing was written: the buffer is the clerk's record and reads as the
  // row still stored, so saving again works.
  FormTable->Restore(clerks);
  return data::kFileSystemError;
}

void ProcedureFrame::Ask() {
  if (Kind == WindowKind::kForm) {
    std::string text;
    if (Request == kViewRecord)
      text = "View Record";
    else if (Request == kInsertRecord)
      text = InsertMessage;
    else if (Request == kChangeRecord)
      text = ChangeMessage;
    // A delete matches none of the cases, so its text is empty.
    ActionMessage = Cut(text, kActionMessageSize);
    if (ShowsActionMessage) window().SetStatus(2, ActionMessage);
  }
  WindowManager::Ask();
}

int ProcedureFrame::TakeWindowEvent() { return SecurityHotKeys(WindowManager::TakeWindowEvent()); }

int ProcedureFrame::SecurityHotKeys(int kept) {
  if (EVENT() != ui::EventKind::kAlertKey) return kept;
  int key = keycode();
  // A key counts only if this window has alerted it.
  if ((key != ui::kAltF11 && key != ui::kAltF12) || !window().IsAlerted(key)) return kept;
  if (key == ui::kAltF11) {
    // "Kper:FrmPFS" becomes "Kper_FrmPFS" for the first argument; the last one keeps the colon.
    std::string hot_name = Replace(SecurityName, ":", "_");
    if (!CLIP(hot_name).empty()) O_TRAERTF(hot_name, KVF.APLICACION.str(), "KPER", SecurityName);
    return kept;
  }
  int answer = ui::MESSAGE("Define Seguridad en KPER| para el Procedimiento :| ? " + SecurityName,
                           "KPER VERSION " + CLIP(KVF.CNFOPCION.str()), ui::Icon::kInformation,
                           ui::kButtonYes | ui::kButtonCancel, ui::kButtonCancel);
  if (answer != ui::kButtonYes) return kLevelNotify;
  // Windows opened in the meantime have put their own names into KVF.PROCESO, so this procedure's
  // is set again.
  KVF.PROCESO = SecurityName;
  if (O_VERIFI(KVF.USUARIO.str(), KVF.APLICACION.str(), "KVF045") == 0) return kLevelNotify;
  KVF045(KVFQUEUECTL, KVFQUEUECMP);
  return kept;
}

int ProcedureFrame::Run(int number, int request) {
  request = LookupRequest(number, request);
  return OpenNumbered(number, request);
}

int ProcedureFrame::LookupRequest(int number, int request) {
  if (RunViewsWithoutRights && RightsSum == 0) request = kViewRecord;
  // The class library sees the request after the rights have changed it; its answer is dropped.
  WindowManager::Run(number, request);
  return request;
}

int ProcedureFrame::OpenNumbered(int number, int request) {
  // Request is the mode of this window, not the request passed in.
  if (RunRefusedInView && Request == kViewRecord) return kRequestCancelled;
  GLOBALREQUEST = request;
  auto it = Procedures.find(number);
  const std::function<void()>& open = it != Procedures.end() ? it->second : UpdateForm;
  if (open) open();
  return GLOBALRESPONSE;
}

int ProcedureFrame::LookupOnAccept(int number, const std::function<void()>& prime, const std::function<void()>& take) {
  if (prime) prime();
  // Goes through the virtual Run, so a procedure's own dispatcher also serves the lookups.
  int response = Run(number, kSelectRecord);
  if (response == kRequestCompleted && take) take();
  return response;
}

int ProcedureFrame::LookupButton(int number, const std::function<void()>& prime, const std::function<void()>& take) {
  int response = LookupOnAccept(number, prime, take);
  // Runs after a cancelled lookup too.
  window().ShowValues();
  return response;
}

void ProcedureFrame::CloseViewOnOk() {
  // The test for a non-zero OkButton matters when a form has none: a field() of 0 would otherwise
  // match it.
  if (field() == OkButton && OkButton && Request == kViewRecord && !BatchProcessing)
    window().Post(ui::EventKind::kCloseWindow);
}

ProcedureFrame::CodeCheck ProcedureFrame::CheckCode(int feq, bool blank, int number, data::TableBuffer& table,
                                                    data::KeyRef key, const std::function<void()>& prime,
                                                    const std::function<void()>& take) {
  // Asks the window for the current flag, so a field made required by FieldSettingsPass is checked
  // even when blank.
  if (blank && !window()[feq].required) return CodeCheck::kSkipped;
  if (prime) prime();
  // Any non-zero answer opens the lookup, not just a missing row.
  if (table.TryFetch(key) == 0) return CodeCheck::kFound;
  if (Run(number, kSelectRecord) != kRequestCompleted) {
    window().Select(feq);
    return CodeCheck::kCancelled;
  }
  if (take) take();
  return CodeCheck::kChosen;
}

}  // namespace kper
