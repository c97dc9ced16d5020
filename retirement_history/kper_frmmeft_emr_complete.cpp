// KPER:FRMMEFT_EMR: the layout before every event, the completion that writes
// the row (with, on a change, the hours of the employee's current salary row
// in the same transaction), the closing with the last-salary update, and the
// answer of a form opened for viewing.
#include "frame/kper_init.h"
#include "history/o_fecultsal.h"
#include "platform/classlib/globals.h"
#include "platform/data/transaction.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/message.h"
#include "retirement_history/kper_frmmeft_emr_form.h"

namespace kper {

// ---- before every event

int RetirementForm::TakeEvent() {
  CTB.Clear();
  CTB.TP_CONTR = MEFT.TP_CONTR;
  (void)CTB.TryFetch(CTB.CTBLLAVE);
  ShowContractExpiry();
  ApplyVacationClassLayout();
  ApplyLabourRelationLayout();
  ShowHoursPerPeriod();
  ApplyReducedLayout();
  return ProcedureFrame::TakeEvent();
}

// ---- completion

int RetirementForm::TakeCompleted() {
  if (!ReducedEntryMode() && (MEFT.TIPO_NOM.IsBlank() || MEFT.CLASE_NOM.IsBlank())) {
    ui::MESSAGE("Empleado sin nomina Definida", "Revise", ui::Icon::kInformation, ui::kButtonOk);
    window_.Select(tipo_nom_);
    return kLevelNotify;
  }
  int level = ProcedureFrame::TakeCompleted();
  if (Response == kRequestCompleted) RetirementHistoryRecord() = MEFT.Image();
  FN_DAT_EMP_XML(MEFT.EMPLEADO.str(), Request, 1);
  return level;
}

// The row first, then the salary row's hours and the opener's audit pair: a
// row the database refuses leaves the salary row as it was, and all of them
// commit together.
int RetirementForm::WriteRecord() {
  data::BufferSnapshot clerks = MEFT.Snapshot();
  data::Transaction tx(MEFT.connection());
  if (!tx.ok()) {
    ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
    return data::kFileSystemError;
  }
  int rc = ProcedureFrame::WriteRecord();
  if (rc != 0) return rc;
  WriteSalaryHours();
  // An entry that could not be written was told already.
  bool logged = !audit_pair_ || audit_pair_();
  if (logged && tx.Commit()) return 0;
  if (logged)
    ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
  tx.Rollback();
  // Nothing was written: the buffer is the clerk's row and reads as the row
  // still stored, so saving again works.
  MEFT.Restore(clerks);
  return data::kFileSystemError;
}

// A change of the hours per period goes to the employee's current salary row.
void RetirementForm::WriteSalaryHours() {
  if (Request != kChangeRecord || MEFT.N_HRS_P == HoursAtOpen) return;
  if (O_CNSHSL() != 0) return;
  HSL.N_HRS_P = MEFT.N_HRS_P;
  // As the salary form would: a row another clerk changed meanwhile keeps his hours.
  (void)HSL.TryUpdate();
}

// ---- closing

int RetirementForm::Kill() {
  int rc = classlib::WindowManager::Kill();
  // A second close, or one while a program stop unwinds, writes nothing. The
  // last-salary update shows no message of a missing salary: none is asked for here.
  if (rc == kLevelBenign && !Stopping() && Response == kRequestCompleted && !ReducedEntryMode() &&
      window_[cnshsl_].required)
    O_FECULTSAL();
  if (rc) return rc;
  if (tables_open()) CloseTables();
  if (classlib::ErrorClass* errors = CurrentErrors()) errors->SetProcedureName();
  return kLevelBenign;
}

int RetirementForm::Run() {
  int response = ProcedureFrame::Run();
  return OriginalRequest == kViewRecord ? kRequestCancelled : response;
}

}  // namespace kper
