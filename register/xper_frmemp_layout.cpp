// XPER:FRMEMP: the layout by parameters and by the employee's values, the
// bank and account checks of the tab "Del Pago", the temporary deactivation
// (Ctrl+F10) and the Aloha code.
//
// Several of these routines stand with the least behaviour that keeps the
// form correct until their own rules are built; each says so.
#include "platform/classlib/globals.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/keycodes.h"
#include "register/xper_frmemp_form.h"

namespace kper {

// ---- once, while the form sets itself up

// The enrolment restriction of the employee: 1 refuses the completion.
void EmployeeForm::ReadRestrictionAnswer() {
  RestrictionAnswer = O_LISTARST("R", EMP.DOCTO_IDENT.str(), EMP.EMPLEADO.str(), "Restriccion", 0,
                                 "Restriccion de Matricula N-N,S-S,M-Msj", "Alfanumerica", "N");
}

// Least behaviour until the document lock by user is built: the identity
// document stays as the opening left it.
void EmployeeForm::ApplyDocumentLock() {}

// An employee's code is changed only where the installation allows it.
void EmployeeForm::ApplyCodeChangeLock() {
  window_.Enable(empleado_);
  if (UPPER(CLIP(PermiteChgEmp)) != "S" && Request != kInsertRecord) window_.Disable(empleado_);
}

// Least behaviour until the seniority controls are built: the two dates stay
// as the opening left them.
void EmployeeForm::ApplySeniorityDateLocks() {}

// ---- before every event

int EmployeeForm::TakeEvent() {
  CTB.Clear();
  CTB.TP_CONTR = EMP.TP_CONTR;
  (void)CTB.TryFetch(CTB.CTBLLAVE);
  ToggleContractExpiry();
  ToggleVacationClass();
  ApplyLabourRelationLayout();
  ToggleHoursPerDay();
  ApplyReducedLayout();
  return ProcedureFrame::TakeEvent();
}

// Least behaviour until the working-day layout is built: the hours per
// working day stay shown.
void EmployeeForm::ToggleHoursPerDay() {}

// Least behaviour until the labour-relation layout is built: the Law-50 date
// and the benefit factor stay as the clerk types them.
void EmployeeForm::ApplyLabourRelationLayout() {}

// Least behaviour until the vacation-class layout is built: the class stays shown.
void EmployeeForm::ToggleVacationClass() {}

// Least behaviour until the reduced layout of the entry modes is built.
void EmployeeForm::ApplyReducedLayout() {}

// ---- banks and accounts

// Least behaviour until the payment-form layout is built: both bank groups
// shown and neither bank required.
void EmployeeForm::ApplyPaymentFormLayout() {}

// Least behaviour until the bank checks are built: the branch stays as typed.
void EmployeeForm::TakeBranchFromBank() {}

// Least behaviour until the bank checks are built: every branch passes.
void EmployeeForm::CheckBranchDefined() { BankCheckFailed = 0; }

// Least behaviour until the bank checks are built: every account passes.
void EmployeeForm::CheckDuplicateAccount() { BankCheckFailed = 0; }

// Least behaviour until the bank checks are built: the company's branch and
// account stay as typed.
void EmployeeForm::CopyCompanyAccount() {}

// ---- Ctrl+F10 and the frame's hot keys

int EmployeeForm::TakeWindowEvent() {
  if (EVENT() == ui::EventKind::kAlertKey && keycode() == ui::kCtrlF10 && window_.IsAlerted(ui::kCtrlF10)) {
    int rc = TemporaryDeactivation();
    if (rc) return rc;
  }
  return ProcedureFrame::TakeWindowEvent();
}

// Least behaviour until the temporary deactivation is built: Ctrl+F10 leaves
// the state, the dates and the contract number locked.
int EmployeeForm::TemporaryDeactivation() { return kLevelBenign; }

// ---- Aloha

// Least behaviour until the Aloha code is built: no code is assigned and the
// profile's description stays empty.
void EmployeeForm::AssignAlohaCode() { DESCALOHA = ""; }

}  // namespace kper
