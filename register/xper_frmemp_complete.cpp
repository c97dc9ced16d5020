// XPER:FRMEMP: the new record's defaults and code, the completion that
// writes the employee with its stamps, the close with the last-salary update
// and the commit of the save, and the answer of a form opened for viewing.
#include <mutex>

#include "frame/kper_init.h"
#include "history/o_fecultsal.h"
#include "platform/classlib/globals.h"
#include "platform/data/transaction.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/message.h"
#include "register/xper_frmemp_form.h"

namespace kper {

// ---- priming

void EmployeeForm::PrimeFields() {
  // The record starts empty whatever the caller left in the buffer.
  EMP.Clear();
  EMP.SEXO = "M";
  EMP.GRUPO_RH = "O+";
  EMP.EST_CIVIL = "Ca";
  EMP.PROCEDIMTO = "1";
  EMP.PORC_RFTE = 0;
  EMP.JORNADA = "C";
  EMP.CARNET_EMPR = "S";
  EMP.COMPANIA = GLO.COMPANIA;
  EMP.EST_SBF = "Nor";
  EMP.CLASE_DOCTO = "C";
  // The Law-50 relation of the system settings the employee browse loaded.
  EMP.REL_LABORAL = VSY.REL_LEY50;
  EMP.TIPO_CTA = "A";
  EMP.PROP_CTA = "P";
  if (EntryMode() == "H") {
    EMP.F_ANTIGUEDAD = TODAY();
    EMP.F_INGRESO = TODAY();
  }
  PrimeEmployeeCode();
  ProcedureFrame::PrimeFields();
}

void EmployeeForm::PrimeEmployeeCode() {
  if (UPPER(CLIP(CnsEmpPrefijo)) == "E") GenerateEmployeeCode();
}

// The next number of the counter "CNSEMP", with leading zeros to at least four
// digits: 7 is 0007, 10000 is 10000. The number is consumed even when the
// clerk cancels or types another code.
void EmployeeForm::GenerateEmployeeCode() {
  long n = 0;
  {
    // GLO.MODULO is one name for the whole process.
    std::lock_guard<std::mutex> lock(CounterNameLock());
    std::string saved = GLO.MODULO.str();
    GLO.MODULO = "CNSEMP";
    int rc = OGENCNS();
    n = rc == 0 ? static_cast<long>(CNS.CONSECUTIVO) : 0;
    GLO.MODULO = saved;
  }
  // A counter the database refused gives no code: the clerk types one.
  if (n <= 0) return;
  std::string digits = std::to_string(n);
  std::string picture = digits.size() <= 4 ? "@N04" : "@N0" + std::to_string(digits.size());
  EMP.EMPLEADO = FORMAT(static_cast<double>(n), picture);
}

// ---- completion

int EmployeeForm::TakeCompleted() {
  if (Request != kDeleteRecord && RestrictionAnswer == 1) return kLevelNotify;
  if (!ReducedEntryMode() && (EMP.TIPO_NOM.IsBlank() || EMP.CLASE_NOM.IsBlank())) {
    ui::MESSAGE("Empleado sin nomina Definida", "Revise", ui::Icon::kInformation, ui::kButtonOk);
    return Stop(tipo_nom_);
  }
  // Saved already: the form is closing.
  if (save_) return kLevelNotify;
  // The salary row's hours, the employee, the closing's last-salary update and
  // the opener's audit pair are one transaction, committed at the closing: a
  // refused employee write leaves the salary row as it was, and a process that
  // ends before the commit leaves none of them.
  save_.emplace();
  WriteSalaryHours();
  // The stamps and the automatic project go out with the record itself, so
  // the row holds them even when no later write of the buffer follows; the
  // project's new structure value and the Aloha row of a new employee whose
  // code changed are part of the save.
  data::BufferSnapshot unstamped = EMP.Snapshot();
  AlohaRowBeforeSave = AlohaRowEmployee;
  auto undo = [&] {
    save_.reset();
    EMP.Restore(unstamped);
    AlohaRowEmployee = AlohaRowBeforeSave;
  };
  bool project = SetProjectForCompletion();
  if (!project || !RekeyAlohaCode()) {
    std::string error = !project ? DTS.ErrorText() + " " + DTS.FileError() : EMV.ErrorText() + " " + EMV.FileError();
    undo();
    ui::MESSAGE("No se pudo grabar el empleado: " + error, "Atención", ui::Icon::kExclamation);
    window_.ClearPosted();
    return kLevelNotify;
  }
  StampRecord();
  int level = ProcedureFrame::TakeCompleted();
  if (Response != kRequestCompleted) {
    undo();
    return level;
  }
  EmployeeHistoryRecord() = EMP.Image();
  FN_DAT_EMP_XML(EMP.EMPLEADO.str(), Request, 1);
  return level;
}

void EmployeeForm::WriteSalaryHours() {
  if (Request != kChangeRecord || EMP.N_HRS_P == SavedHoursPerPeriod) return;
  if (O_CNSHSL() != 0) return;
  HSL.N_HRS_P = EMP.N_HRS_P;
  (void)HSL.TryUpdate();
}

// The state never empty, no retirement or pension date before its time, the
// contract number from the seniority date, and who saved it when.
void EmployeeForm::StampRecord() {
  int estado = EMP.info().FieldIndex("ESTADO");
  EMP.SetNonNull(estado);
  if (EMP.ESTADO.IsBlank()) EMP.ESTADO = " ";
  if (!EMP.F_RETIRO.IsSet()) EMP.SetNull(EMP.info().FieldIndex("F_RETIRO"));
  if (!EMP.F_JUBILADO.IsSet()) EMP.SetNull(EMP.info().FieldIndex("F_JUBILADO"));
  // A seniority date not given gives no contract number.
  if (EMP.F_ANTIGUEDAD.IsSet())
    EMP.NROCONTRATO = FORMAT(static_cast<double>(YEAR(EMP.F_ANTIGUEDAD)), "@n04") +
                      FORMAT(static_cast<double>(MONTH(EMP.F_ANTIGUEDAD)), "@n02") +
                      FORMAT(static_cast<double>(DAY(EMP.F_ANTIGUEDAD)), "@n02");
  else
    EMP.NROCONTRATO = "";
  EMP.USUARIO = GLO.USUARIO;
  EMP.F_ACTUALIZA_DATE = TODAY();
  EMP.F_ACTUALIZA_TIME = 0;
}

// ---- close

int EmployeeForm::Kill() {
  int rc = classlib::WindowManager::Kill();
  // A second close, or one while a program stop unwinds, writes nothing (the
  // save rolls back with the form).
  if (rc == kLevelBenign && Response == kRequestCompleted && !ReducedEntryMode() && window_[cnshsl_].required)
    O_FECULTSAL();
  if (rc == kLevelBenign) CommitSave();
  // A new employee who was not saved leaves no global pointing at him.
  if (OriginalRequest == kInsertRecord && Response != kRequestCompleted) GLO.EMPLEADO = employee_before_;
  // The salary rows it wrote under a code nobody was saved under go again.
  if (rc == kLevelBenign && inserting_) (void)inserting_->TakeBackRowsOfUnstoredCodes();
  inserting_.reset();
  // A new employee who was not saved gives his Aloha code back; a saved one owns it.
  if (rc == kLevelBenign && !Stopping()) {
    if (Response == kRequestCompleted)
      AlohaRowAdded = false;
    else
      ReleaseAlohaCode();
  }
  if (rc) return rc;
  if (tables_open()) CloseTables();
  if (classlib::ErrorClass* errors = CurrentErrors()) errors->SetProcedureName();
  return kLevelBenign;
}

void EmployeeForm::CommitSave() {
  if (!save_) return;
  bool logged = !audit_pair_ || audit_pair_();
  if (!logged || !save_->Commit()) {
    // An entry that could not be written was told already.
    if (logged)
      ui::MESSAGE("No se pudo grabar el empleado: " + save_->error().message, "Atención", ui::Icon::kExclamation);
    save_->Rollback();
    Response = kRequestCancelled;
    AlohaRowEmployee = AlohaRowBeforeSave;
  }
  save_.reset();
}

int EmployeeForm::Run() {
  int response = ProcedureFrame::Run();
  return OriginalRequest == kViewRecord ? kRequestCancelled : response;
}

}  // namespace kper
