// XPER:FRMEMP: the layout by parameters and by the employee's values, the
// bank and account checks of the tab "Del Pago", the temporary deactivation
// (Ctrl+F10) and the Aloha code.
#include "platform/classlib/globals.h"
#include "platform/data/transaction.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/display.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"
#include "register/aloha_code.h"
#include "register/xper_frmemp_form.h"

namespace kper {

// ---- once, while the form sets itself up

// The enrolment restriction of the employee: 1 refuses the completion, 2
// keeps the state and the retirement date locked after Ctrl+F10.
void EmployeeForm::ReadRestrictionAnswer() {
  RestrictionAnswer = O_LISTARST("R", EMP.DOCTO_IDENT.str(), EMP.EMPLEADO.str(), "Restriccion", 0,
                                 "Restriccion de Matricula N-N,S-S,M-Msj", "Alfanumerica", "N");
}

// The identity document is locked for the users the installation does not
// let change it, on any request.
void EmployeeForm::ApplyDocumentLock() {
  window_.Enable(docto_ident_);
  if (CLIP(CtrolDocto) == "S" && CLIP(CtrolDoctoUser) == "N") window_.Disable(docto_ident_);
  Reset(false);
}

// An employee's code is changed only where the installation allows it.
void EmployeeForm::ApplyCodeChangeLock() {
  window_.Enable(empleado_);
  if (UPPER(CLIP(PermiteChgEmp)) != "S" && Request != kInsertRecord) window_.Disable(empleado_);
}

// The entry and seniority dates of a stored employee are the installation's
// to guard: per user, or once the employee had his first liquidation.
void EmployeeForm::ApplySeniorityDateLocks() {
  window_.Enable(f_antiguedad_);
  window_.Enable(button10_);
  if (UPPER(CLIP(CtrolAnt)) == "S") {
    if (Request != kInsertRecord) {
      for (int f : {f_antiguedad_, button10_, f_ingreso_, button9_}) window_.Disable(f);
      Reset(false);
    }
    return;
  }
  if (CLIP(MnjCtrolAnt) == "N" && Request != kInsertRecord && !EMP.IND_P_LIQ.IsBlank()) {
    window_.Disable(f_antiguedad_);
    window_.Disable(button10_);
  }
}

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

// The controls the layout names, found once: it runs before every event.
void EmployeeForm::ResolveLayoutControls() {
  n_hrs_p_prompt_ = Prompt("?EMP:N_HRS_P");
  fch_l50_prompt_ = Prompt("?EMP:FCH_L50");
  fact_prest_prompt_ = Prompt("?EMP:FACT_PREST");
  clase_vac_prompt_ = Prompt("?EMP:CLASE_VAC");
  for (const char* name : {"?EMP:TERCERO", "?EMP:TIPO_COTIZANTE", "?EMP:CIUDAD_TRABAJA"}) {
    reduced_hidden_.push_back(window_.Feq(name));
    reduced_hidden_.push_back(Prompt(name));
  }
  for (const char* name : {"?CALLLOOKUP:17", "?CALLLOOKUP:6", "?CALLLOOKUP:10"}) reduced_hidden_.push_back(window_.Feq(name));
  static const char* const kOptional[] = {
      "?EMP:TIPO_COTIZANTE", "?EMP:JEFE_INMEDIATO", "?EMP:TERCERO",     "?EMP:F_INGRESO",    "?EMP:F_ANTIGUEDAD",
      "?EMP:TP_CONTR",       "?EMP:F_VCMT_CONTR",   "?EMP:DIAS_PRUEBA", "?EMP:DIVISION",     "?EMP:DPTO",
      "?EMP:CCOSTO",         "?EMP:PROYECTO",       "?EMP:AREA",        "?EMP:OFICIO",       "?EMP:UBICACION",
      "?EMP:NIVEL",          "?EMP:GRUPO",          "?EMP:SUBGRUPO",    "?EMP:SECCION",      "?EMP:SUC_CIA",
      "?EMP:CLASE_EMP",      "?EMP:SUBDIVISION",    "?EMP:PRODUCTO",    "?EMP:CDG_CCF",      "?EMP:SLD_CCF",
      "?EMP:TIPO_NOM",       "?EMP:TURNO",          "?EMP:HORARIO",     "?EMP:CLASE_VAC",    "?EMP:FINGRVAC",
      "?EMP:REL_LABORAL",    "?EMP:FCH_L50",        "?EMP:REL_SINDICAL", "?EMP:FACT_PREST",  "?EMP:N_HRS_P",
      "?EMP:PROCEDIMTO",     "?EMP:PORC_RFTE",      "?EMP:FORMAPAGO",   "?EMP:BANCO",        "?EMP:SUCURSAL",
      "?EMP:CTA_BCO",        "?EMP:BANCO_G",        "?EMP:SUCURSAL_G",  "?EMP:CTA_BCO_G",    "?EMP:ESTADO",
      "?EMP:IND_P_LIQ",      "?EMP:CNSHSL",         "?EMP:VAR_TRA_01",  "?EMP:VAR_TRA_02",   "?EMP:VAR_TRA_03",
      "?EMP:VAR_TRA_04",     "?EMP:VAR_TRA_05",     "?EMP:VAR_TRA_06",  "?EMP:VAR_TRA_07",   "?EMP:VAR_TRA_08",
      "?EMP:VAR_TRA_09",     "?EMP:VAR_TRA_10"};
  static_assert(sizeof(kOptional) / sizeof(kOptional[0]) == 57);
  for (const char* name : kOptional) reduced_optional_.push_back(window_.Feq(name));
  // Each bank group with what stands in it, and the account's kind and owner.
  auto group = [this](int g, std::vector<int>& out) {
    out.push_back(g);
    for (const auto& c : window_.controls())
      if (c->parent == g) out.push_back(c->feq);
  };
  group(group5_, employee_bank_);
  group(group6_, company_bank_);
  account_kind_ = {window_.Feq("?EMP:TIPO_CTA"), Prompt("?EMP:TIPO_CTA"), window_.Feq("?EMP:PROP_CTA"),
                   Prompt("?EMP:PROP_CTA")};
}

// The hours of a working day only for a part-time day.
void EmployeeForm::ToggleHoursPerDay() {
  window_.Unhide(n_hrs_p_);
  window_.Unhide(n_hrs_p_prompt_);
  if (EMP.JORNADA == "C") {
    window_.Hide(n_hrs_p_);
    window_.Hide(n_hrs_p_prompt_);
  }
  Reset(false);
}

// Integral salary carries a benefit factor, the Law-50 relation its date of
// change; a blank relation is neither, whatever the system settings leave blank.
void EmployeeForm::ApplyLabourRelationLayout() {
  for (int f : {fch_l50_, fch_l50_prompt_, button101_, fact_prest_, fact_prest_prompt_}) window_.Hide(f);
  window_.SetRequired(fch_l50_, false);
  window_.SetRequired(fact_prest_, false);
  std::string relation = CLIP(EMP.REL_LABORAL.str());
  bool integral = !relation.empty() && relation == CLIP(VSY.REL_INTEGRAL.str());
  bool law50 = !relation.empty() && relation == CLIP(VSY.REL_LEY50.str());
  if (integral) {
    window_.SetRequired(fact_prest_, true);
    window_.Unhide(fact_prest_);
    window_.Unhide(fact_prest_prompt_);
    EMP.FCH_L50 = 0;
    if (EMP.FACT_PREST == 0) EMP.FACT_PREST = VSY.FACTOR_PREST.value();
  } else if (law50) {
    window_.Unhide(button101_);
    window_.SetRequired(fch_l50_, true);
    window_.Unhide(fch_l50_);
    window_.Unhide(fch_l50_prompt_);
    EMP.FACT_PREST = 0;
    if (Request == kInsertRecord) EMP.FCH_L50 = EMP.F_ANTIGUEDAD;
  } else {
    EMP.FACT_PREST = 0;
    EMP.FCH_L50 = 0;
  }
  Reset(false);
}

// A vacation class only where each employee has one.
void EmployeeForm::ToggleVacationClass() {
  window_.SetRequired(clase_vac_, true);
  for (int f : {clase_vac_, clase_vac_prompt_, lookup15_}) window_.Unhide(f);
  if (CLIP(VSY.MNJ_VACACIONES.str()) != "E") {
    window_.SetRequired(clase_vac_, false);
    for (int f : {clase_vac_, clase_vac_prompt_, lookup15_}) window_.Hide(f);
  }
  Reset(false);
}

// The entry modes "H" and "O" keep only what those clerks fill in.
void EmployeeForm::ApplyReducedLayout() {
  std::string m = EntryMode();
  if (m != "H" && m != "O") return;
  for (int f : reduced_hidden_) window_.Hide(f);
  for (int f : reduced_optional_) window_.SetRequired(f, false);
}

// ---- banks and accounts

// The bank groups show only for a payment form that pays into an account
// (and, for several accounts, only where the form keeps them); a cheque form
// may need the company's bank alone.
void EmployeeForm::ApplyPaymentFormLayout() {
  window_.SetRequired(banco_, false);
  window_.SetRequired(banco_g_, false);
  for (const auto* set : {&employee_bank_, &company_bank_, &account_kind_})
    for (int f : *set) window_.Hide(f);
  if (CLIP(FPF.IND_BANCO.str()) == "S") {
    if (TextToLong(FPF.MULT_CTAS.str()) == 0 || CLIP(MnjMulCtas) == "S") {
      window_.SetRequired(banco_, true);
      window_.SetRequired(banco_g_, true);
      for (const auto* set : {&employee_bank_, &company_bank_, &account_kind_})
        for (int f : *set) window_.Unhide(f);
      if (Request == kInsertRecord) {
        EMP.TIPO_CTA = "A";
        EMP.PROP_CTA = "P";
      }
    }
  } else if (UPPER(CLIP(BcoCheques)) == "S" && UPPER(CLIP(FpgCheques)) == UPPER(CLIP(EMP.FORMAPAGO.str()))) {
    window_.SetRequired(banco_g_, true);
    for (int f : company_bank_) window_.Unhide(f);
  }
  Reset(false);
}

// The branch the bank lookup left (or the employee's own when it left it alone).
void EmployeeForm::TakeBranchFromBank() {
  EMP.SUCURSAL = BCU.SUCURSAL;
  Reset(false);
}

// A bank paid into without a branch needs its row for no branch.
void EmployeeForm::CheckBranchDefined() {
  BankCheckFailed = 0;
  if (UPPER(CLIP(FPF.IND_BANCO.str())) != "S" || !EMP.SUCURSAL.IsBlank()) return;
  BCU.Clear();
  BCU.BANCO = EMP.BANCO;
  BCU.SUCURSAL = EMP.SUCURSAL;
  if (BCU.TryFetch(BCU.BCULLAVE) == 0) return;
  ui::MESSAGE("Sucursal No definida", "Revise", ui::Icon::kInformation, ui::kButtonOk);
  BankCheckFailed = 1;
}

// No two employees are paid into one account. A derived employee of an
// additional relation is a copy of his principal, account included: he is
// not checked, and his copy does not count against his principal. A blank
// account is no account and is not compared.
void EmployeeForm::CheckDuplicateAccount() {
  BankCheckFailed = 0;
  std::string code = Cut(EMP.EMPLEADO.str(), 20);
  if (UPPER(CLIP(FPF.IND_BANCO.str())) != "S" || UPPER(CLIP(ValideCTA)) != "S" || !EMP.IDEMPLEADOOR.IsBlank())
    return;
  if (EMP.CTA_BCO.IsBlank()) return;
  long count = 0;
  std::string statement = "SELECT COUNT(*) FROM EMP  WHERE  EMP.EMPLEADO <> " + FNSQLFMT(code) + " AND " +
                          " EMP.BANCO = " + FNSQLFMT(EMP.BANCO.str()) + " AND " +
                          " EMP.SUCURSAL = " + FNSQLFMT(EMP.SUCURSAL.str()) + " AND " +
                          " EMP.CTA_BCO  = " + FNSQLFMT(EMP.CTA_BCO.str()) + " AND " +
                          " (EMP.IDEMPLEADOOR IS NULL OR EMP.IDEMPLEADOOR <> " + FNSQLFMT(code) + ")";
  statement = CLIP(statement);
  if (WDUM.SQL(statement) != 0) {
    if (ui::HasDisplay()) ui::CurrentDisplay().SetClipboard(statement);
    STOP(WDUM.ErrorText() + " EMP " + statement + " " + WDUM.FileError());
    return;
  }
  while (WDUM.Next() == 0) count = TextToLong(WDUM.CAMPO1.str());
  if (count > 0) {
    BankCheckFailed = 1;
    ui::MESSAGE("Cuenta YA indicada ", "Revise", ui::Icon::kInformation, ui::kButtonOk);
  }
}

// The company's branch and account of the account row the lookup left.
void EmployeeForm::CopyCompanyAccount() {
  EMP.SUCURSAL_G = BCT.SUCURSAL;
  EMP.CTA_BCO_G = BCT.CTA_BCO;
  Reset(false);
}

// ---- Ctrl+F10 and the frame's hot keys

int EmployeeForm::TakeWindowEvent() {
  if (EVENT() == ui::EventKind::kAlertKey && keycode() == ui::kCtrlF10 && window_.IsAlerted(ui::kCtrlF10)) {
    int rc = TemporaryDeactivation();
    if (rc) return rc;
  }
  return ProcedureFrame::TakeWindowEvent();
}

// The state, the first-liquidation indicator, the pension and retirement
// dates and the contract number, unlocked on the clerk's confirmation unless
// a definitive liquidation of a retired employee is not authorised.
int EmployeeForm::TemporaryDeactivation() {
  int answer = ui::MESSAGE(
      " Para Desactivar Temporalmente Indique en Estado = R | Modere la Primera Liquidacion con Blanco o 1 Segun sea "
      "el caso |",
      "- Ver Como desactivar Temporalmente ....| Continua : ? ", ui::Icon::kInformation,
      ui::kButtonYes | ui::kButtonCancel);
  if (answer != ui::kButtonYes) return kLevelNotify;
  if (CLIP(EMP.ESTADO.str()) == "R") {
    CheckDefinitiveLiquidation();
    if (LiquidationFound) {
      ui::MESSAGE("Empleado con liquidacion definitiva sin autorizar - Fecha de liquidación" +
                      CLIP(FORMAT(LiquidationDate, "@d6.")),
                  "Revise", ui::Icon::kInformation, ui::kButtonOk);
      return kLevelNotify;
    }
  }
  for (const char* name : {"?EMP:IND_P_LIQ", "?EMP:F_JUBILADO", "?EMP:ESTADO", "?EMP:F_RETIRO", "?EMP:NROCONTRATO"}) {
    window_.Enable(Prompt(name));
    window_.Enable(name);
  }
  if (RestrictionAnswer == 2)
    for (const char* name : {"?EMP:ESTADO", "?EMP:F_RETIRO"}) {
      window_.Disable(Prompt(name));
      window_.Disable(name);
    }
  return kLevelBenign;
}

// The employee's definitive liquidation that is not authorised (any state but
// "2", "D" and "X"): the latest, when there are several.
void EmployeeForm::CheckDefinitiveLiquidation() {
  LiquidationFound = 0;
  LiquidationDate = 0;
  if (CLIP(ValidarLQE) != "S") return;
  std::string statement = "SELECT * FROM LQE  WHERE  LQE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()) + " AND " +
                          " LQE.ESTADO NOT IN (" + FNSQLFMT("2") + "," + FNSQLFMT("D") + "," + FNSQLFMT("X") +
                          ") ORDER BY LQE.F_LIQUIDACION, LQE.IDLQE";
  if (LQE.SQL(CLIP(statement)) != 0) {
    STOP(LQE.ErrorText() + " LQE " + std::to_string(LQE.ErrorCode()));
    return;
  }
  while (LQE.Next() == 0) {
    LiquidationFound = 1;
    LiquidationDate = LQE.F_LIQUIDACION;
  }
}

// ---- Aloha

// The employee's code for the outside software, given once: the first time
// his profile is chosen. A form opened for viewing shows it and writes nothing.
void EmployeeForm::AssignAlohaCode() {
  DESCALOHA = "";
  if (EMP.TERCERO.IsBlank()) return;
  std::string code;
  if (OriginalRequest == kViewRecord) {
    // A view opens no lookup: the profile's row is read here.
    OFN.Clear();
    OFN.PERFIL = EMP.TERCERO;
    if (OFN.TryFetch(OFN.OFNLLAVE) != 0) OFN.Clear();
    code = ReadAlohaCode(EMP.EMPLEADO.str());
  } else {
    // A row this new employee got under a code the clerk changed since follows him.
    if (AlohaRowAdded && CLIP(AlohaRowEmployee) != CLIP(EMP.EMPLEADO.str())) {
      data::Transaction tx(EMV.connection());
      if (!RekeyAlohaCode() || !tx.Commit()) return;
    }
    AlohaAssignment a = AssignAlohaCodeTo(EMP.EMPLEADO.str(), EMP.DOCTO_IDENT.str());
    if (!a.ok) return;
    if (a.added && OriginalRequest == kInsertRecord) {
      AlohaRowAdded = true;
      AlohaRowEmployee = CLIP(EMP.EMPLEADO.str());
    }
    code = a.code;
  }
  DESCALOHA = CLIP(OFN.DESCRIPCION.str()) + " " + CLIP(code);
}

// In the caller's transaction: the row added for this new employee moves to
// the code he is saved under. False when the database refused it.
bool EmployeeForm::RekeyAlohaCode() {
  if (!AlohaRowAdded || CLIP(AlohaRowEmployee) == CLIP(EMP.EMPLEADO.str())) return true;
  if (!MoveAlohaCode(AlohaRowEmployee, EMP.EMPLEADO.str())) return false;
  AlohaRowEmployee = CLIP(EMP.EMPLEADO.str());
  return true;
}

// A new employee who is not saved leaves no code behind.
void EmployeeForm::ReleaseAlohaCode() {
  if (!AlohaRowAdded) return;
  (void)RemoveAlohaCode(AlohaRowEmployee);
  AlohaRowAdded = false;
}

}  // namespace kper
