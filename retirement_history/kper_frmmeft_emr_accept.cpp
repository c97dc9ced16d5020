// KPER:FRMMEFT_EMR: what the form does when the clerk accepts a field or
// presses a button: the coded fields with their lookups, the city and its
// barrio, the date rules, the structure fields (the employee form's engine),
// the banks, the salary row, the payment period, the social-security
// administrators and OK.
#include "frame/employment_fields.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/message.h"
#include "retirement_history/kper_frmmeft_emr_form.h"

namespace kper {

// The coded fields, each with the table its code must exist in and the
// window, by number, that offers the table's rows when it does not.
void RetirementForm::DeclareCodedFields() {
  ui::Window& w = window_;
  auto add = [this, &w](const char* entry, const char* button, int number, auto& field, data::TableBuffer& table,
                        data::KeyRef key, auto& key_field) -> CodedFields::Field& {
    return coded_.Add(CodedFields::Make(w.Feq(entry), w.Feq(button), number, field, table, key, key_field));
  };
  auto cities = [this] {
    ShowCityDescriptions();
    return kLevelBenign;
  };

  CodedFields::Field* c = &add("?MEFT:CIUDAD_N", "?CallLookup:4", 1, MEFT.CIUDAD_N, CIU, CIU.CIULLAVE, CIU.CIUDAD);
  c->follow_up = cities;
  c->describe = [this] { ShowCityDescriptions(); };
  add("?MEFT:CLASE_DOCTO", "?CallLookup:2", 2, MEFT.CLASE_DOCTO, DCT, DCT.DCTLLAVE, DCT.CLASE_DOCTO);
  add("?MEFT:EXPEDIDO_EN", "?CallLookup:3", 1, MEFT.EXPEDIDO_EN, CIU, CIU.CIULLAVE, CIU.CIUDAD);
  // The barrio stays only when it existed for the city as it stood before
  // the check or the lookup (the rows TakeAccepted loads first).
  c = &add("?MEFT:CIUDAD", "?CallLookup", 1, MEFT.CIUDAD, CIU, CIU.CIULLAVE, CIU.CIUDAD);
  c->follow_up = [this] {
    MEFT.BARRIO = BRR.BARRIO;
    ShowCityDescriptions();
    Reset(false);
    return kLevelBenign;
  };
  c->describe = [this] { ShowCityDescriptions(); };
  add("?MEFT:CIUDAD_TRABAJA", "?CallLookup:10", 1, MEFT.CIUDAD_TRABAJA, CIU, CIU.CIULLAVE, CIU.CIUDAD);
  add("?MEFT:TIPO_COTIZANTE", "?CallLookup:6", 6, MEFT.TIPO_COTIZANTE, TCOT, TCOT.TCOTLLAVE, TCOT.TIPO_COTIZANTE);
  c = &add("?MEFT:TERCERO", "?CallLookup:17", 7, MEFT.TERCERO, OFN, OFN.OFNLLAVE, OFN.PERFIL);
  c->follow_up = [this] {
    AssignAlohaCode();
    return kLevelBenign;
  };
  c = &add("?MEFT:TP_CONTR", "?CallLookup:13", 8, MEFT.TP_CONTR, CTB, CTB.CTBLLAVE, CTB.TP_CONTR);
  c->follow_up = [this] { return ContractFollowUp(); };
  // The boss is another employee: looked up through the second buffer, so
  // the retired employee in EMP, whom the closing updates, is never touched.
  add("?MEFT:JEFE_INMEDIATO", "?CallLookup:5", 10, MEFT.JEFE_INMEDIATO, A_EMP, A_EMP.EMPLLAVE, A_EMP.EMPLEADO);
  add("?MEFT:CDG_CCF", "?CallLookup:16", 11, MEFT.CDG_CCF, CCF, CCF.CCFLLAVE, CCF.CDG_CCF);
  // The payroll is sought with the row's class; the class follows only a
  // payroll row found or chosen, never what the buffer held before.
  c = &add("?MEFT:TIPO_NOM", "?CallLookup:7", 12, MEFT.TIPO_NOM, NOM, NOM.NOMLLAVE, NOM.TIPO_NOM);
  c->before = [] { NOM.CLASE_NOM = MEFT.CLASE_NOM; };
  c->follow_up = [this] {
    if (coded_.row_taken()) MEFT.CLASE_NOM = NOM.CLASE_NOM;
    Reset(false);
    return kLevelBenign;
  };
  add("?MEFT:TURNO", "?CallLookup:18", 13, MEFT.TURNO, TUR, TUR.TURLLAVE, TUR.TURNO);
  add("?MEFT:HORARIO", "?CallLookup:19", 14, MEFT.HORARIO, HOR, HOR.HORLLAVE, HOR.HORARIO);
  add("?MEFT:CLASE_VAC", "?CallLookup:15", 15, MEFT.CLASE_VAC, TVA, TVA.TVALLAVE, TVA.CLASE_VAC);
  // The layout follows the relation the field holds before the check.
  c = &add("?MEFT:REL_LABORAL", "?CallLookup:14", 16, MEFT.REL_LABORAL, REL, REL.RELLLAVE, REL.REL_LABORAL);
  c->before = [this] { ApplyLabourRelationLayout(); };
  add("?MEFT:REL_SINDICAL", "?CallLookup:11", 17, MEFT.REL_SINDICAL, RSI, RSI.RSILLAVE, RSI.REL_SINDICAL);
  c = &add("?MEFT:FORMAPAGO", "?CallLookup:20", 18, MEFT.FORMAPAGO, FPF, FPF.FPFLLAVE, FPF.FORMAPAGO);
  c->follow_up = [this] {
    ApplyPaymentFormLayout();
    return kLevelBenign;
  };
  // The branch lookup starts at the row's branch (and the company's account
  // at its account): the bank lookup leaves them in BCU (BCT) unless replaced.
  c = &add("?MEFT:BANCO", "?CallLookup:21", 19, MEFT.BANCO, BCO, BCO.BCOLLAVE, BCO.BANCO);
  c->before = [] {
    BCU.BANCO = MEFT.BANCO;
    BCU.SUCURSAL = MEFT.SUCURSAL;
  };
  c->follow_up = [this] { return EmployeeBankFollowUp(); };
  c = &add("?MEFT:BANCO_G", "?CallLookup:22", 19, MEFT.BANCO_G, BCO, BCO.BCOLLAVE, BCO.BANCO);
  c->before = [] {
    BCT.BANCO = MEFT.BANCO_G;
    BCT.SUCURSAL = MEFT.SUCURSAL_G;
    BCT.CTA_BCO = MEFT.CTA_BCO_G;
  };
  c->follow_up = [this] { return CompanyBankFollowUp(); };
  // The salary row: only this employee's rows count, so another employee's
  // consecutive opens the lookup of his own. The lookup lists GLO.EMPLEADO's.
  c = &add("?MEFT:CNSHSL", "?CallLookup:12", 21, MEFT.CNSHSL, HSL, HSL.HSLLLAVE0, HSL.CNSHSL);
  c->before = [] { GLO.EMPLEADO = MEFT.EMPLEADO; };
  c->prime = [] {
    HSL.Clear();
    HSL.CNSHSL = MEFT.CNSHSL;
  };
  c->found = [] { return HSL.TryFetch(HSL.HSLLLAVE0) == 0 && HSL.EMPLEADO == MEFT.EMPLEADO; };
  // The payment period: a year is known when the row's payroll has a period
  // in it. A chosen period gives its year, month and period, a cancelled
  // lookup none of them.
  c = &add("?MEFT:ANO", "?CallLookup:8", 22, MEFT.ANO, CPR, CPR.CPRLLAVE, CPR.ANO);
  c->prime = [] {
    CPR.TIPO_NOM = MEFT.TIPO_NOM;
    CPR.CLASE_NOM = MEFT.CLASE_NOM;
    CPR.ANO = MEFT.ANO;
  };
  c->found = [] {
    return CPR.SQL("SELECT * FROM CPR WHERE CPR.TIPO_NOM = " + FNSQLFMT(CLIP(MEFT.TIPO_NOM.str())) +
                   " AND CPR.CLASE_NOM = " + FNSQLFMT(CLIP(MEFT.CLASE_NOM.str())) +
                   " AND CPR.ANO = " + FNSQLFMT(CLIP(MEFT.ANO.str()))) == 0 &&
           CPR.Next() == 0;
  };
  c->take = [] {
    MEFT.ANO = CPR.ANO;
    MEFT.MES = CPR.MES;
    MEFT.PERIODO = CPR.PERIODO;
  };
  add("?MEFT:MOT_RETIRO", "?CallLookup:9", 23, MEFT.MOT_RETIRO, MTR, MTR.MTRLLAVE, MTR.MOT_RETIRO);
  add("?MEFT:CODIGO_CT", "?CallLookup:27", 27, MEFT.CODIGO_CT, CTR, CTR.CTRLLAVE, CTR.CODIGO_CT);
  add("?MEFT:FONDO", "?CallLookup:28", 28, MEFT.FONDO, FNC, FNC.FNCLLAVE, FNC.FONDO);
}

// The administrators of health, pension and occupational risks: each names
// an administrator, its branch and the service, one row of ESV.
void RetirementForm::DeclareAdministrators() {
  administrators_ = {
      {window_.Feq("?MEFT:EMP_EPS"), window_.Feq("?CallLookup:23"), &MEFT.EMP_EPS, &MEFT.SUC_EPS, &MEFT.SER_EPS},
      {window_.Feq("?MEFT:EMP_AFP"), window_.Feq("?CallLookup:25"), &MEFT.EMP_AFP, &MEFT.SUC_AFP, &MEFT.SER_APF},
      {window_.Feq("?MEFT:EMP_ARL"), window_.Feq("?CallLookup:26"), &MEFT.EMP_ARL, &MEFT.SUC_ARL, &MEFT.SER_ARL},
  };
}

void RetirementForm::DeclareAcceptance() {
  DeclareCodedFields();
  DeclareAdministrators();
  ciudad_ = window_.Feq("?MEFT:CIUDAD");
  lookup_ciudad_ = window_.Feq("?CallLookup");

  for (std::size_t i = 0; i < structure_.size(); ++i) {
    handlers_[structure_.entry(i)] = [this, i] { return structure_.Accept(i); };
    handlers_[structure_.button(i)] = [this, i] { return structure_.Press(i); };
  }
  for (std::size_t i = 0; i < administrators_.size(); ++i) {
    handlers_[administrators_[i].entry] = [this, i] { return AcceptAdministrator(administrators_[i]); };
    handlers_[administrators_[i].button] = [this, i] { return PressAdministrator(administrators_[i]); };
  }

  handlers_[window_.Feq("?MEFT:F_NACE")] = [this] {
    CheckAgeLimits();
    return kLevelBenign;
  };
  handlers_[window_.Feq("?Button11")] = [this] {
    Calendar(MEFT.F_NACE);
    CheckAgeLimits();
    return kLevelBenign;
  };
  // The per-user seniority control as the opening read it.
  const EmploymentDates dates{MEFT.F_INGRESO, MEFT.F_ANTIGUEDAD, MEFT.FINGRVAC, f_ingreso_, f_antiguedad_};
  handlers_[f_ingreso_] = [this, dates] { return EntryDateRules(*this, dates, CtrolAnt); };
  handlers_[button9_] = [this, dates] {
    Calendar(MEFT.F_INGRESO);
    return EntryDateRules(*this, dates, CtrolAnt);
  };
  handlers_[f_antiguedad_] = [this, dates] { return SeniorityDateRules(*this, dates, CtrolAnt, false); };
  handlers_[button10_] = [this, dates] {
    Calendar(MEFT.F_ANTIGUEDAD);
    return SeniorityDateRules(*this, dates, CtrolAnt, true);
  };
  handlers_[button111_] = [this] {
    Calendar(MEFT.F_VCMT_CONTR);
    int rc = ContractFollowUp();
    Reset(false);
    return rc;
  };
  // At OK's pass the trial days the clerk may have typed stay.
  handlers_[f_vcmt_contr_] = [this] {
    if (!event().accept_all) RecomputeTrialDays();
    return kLevelBenign;
  };
  handlers_[window_.Feq("?Button112")] = [this] {
    Calendar(MEFT.FINGRVAC);
    Reset(false);
    return kLevelBenign;
  };
  handlers_[window_.Feq("?MEFT:JORNADA")] = [this] {
    ShowHoursPerPeriod();
    return kLevelBenign;
  };
  handlers_[ok_] = [this] {
    return AcceptOkWithSalary(*this, cnshsl_, [] { return MEFT.CNSHSL.value(); }, ReducedEntryMode());
  };
}

// ---- the frame of every accepted control

int RetirementForm::TakeAccepted() {
  int f = field();
  // The city's rows as they stand before the check or the lookup (the
  // barrio rule reads them).
  if (f && (f == ciudad_ || f == lookup_ciudad_)) LoadCityRows(MEFT.CIUDAD, MEFT.BARRIO);
  int level = ProcedureFrame::TakeAccepted();
  int rc = kLevelBenign;
  if (const CodedFields::Field* c = coded_.ByControl(f)) {
    rc = coded_.Take(*c, f);
  } else if (auto it = handlers_.find(f); f && it != handlers_.end()) {
    rc = it->second();
  }
  return rc == kLevelNotify ? kLevelNotify : level;
}

int RetirementForm::Stop(int feq) {
  window_.Select(feq);
  return kLevelNotify;
}

void RetirementForm::Calendar(Date& date) {
  Update();
  date = O_CALENDAR(date);
}

// ---- contract, banks

// A new contract type (or expiry) computes its trial days again; at OK's
// pass the days the clerk may have typed stay.
int RetirementForm::ContractFollowUp() {
  ShowContractExpiry();
  if (event().accept_all) return kLevelBenign;
  MEFT.DIAS_PRUEBA = 0;
  RecomputeTrialDays();
  return kLevelBenign;
}

int RetirementForm::EmployeeBankFollowUp() {
  CopyBankBranch();
  CheckBankBranch();
  return BankCheckFailed ? Stop(banco_) : kLevelBenign;
}

int RetirementForm::CompanyBankFollowUp() {
  CopySecondBankAccount();
  return CheckCompanyBankAccount(*this, MEFT.BANCO_G, MEFT.SUCURSAL_G, MEFT.CTA_BCO_G, banco_g_);
}

// ---- the social-security administrators

// The administrator, its branch and service as the row holds them make the
// key: the check never depends on what an earlier lookup left in ESV.
void RetirementForm::PrimeAdministrator(const Administrator& a) {
  ESV.EMP_SS = *a.code;
  ESV.SUCURSAL = *a.branch;
  ESV.SERVICIO = *a.service;
}

void RetirementForm::TakeAdministrator(const Administrator& a) {
  *a.code = ESV.EMP_SS;
  *a.branch = ESV.SUCURSAL;
  *a.service = ESV.SERVICIO;
}

// OK's pass leaves the administrators alone: they were checked as entered.
int RetirementForm::AcceptAdministrator(const Administrator& a) {
  if (event().accept_all) return kLevelBenign;
  if (!a.code->IsBlank() || window_[a.entry].required) {
    PrimeAdministrator(a);
    if (ESV.TryFetch(ESV.ESVLLAVE) != 0) {
      if (Run(24, kSelectRecord) != kRequestCompleted) {
        *a.branch = "";
        *a.service = "";
        Reset(false);
        return Stop(a.entry);
      }
    }
    TakeAdministrator(a);
  }
  Reset(false);
  return kLevelBenign;
}

int RetirementForm::PressAdministrator(const Administrator& a) {
  Update();
  PrimeAdministrator(a);
  if (Run(24, kSelectRecord) == kRequestCompleted) TakeAdministrator(a);
  Reset(true);
  return kLevelBenign;
}

}  // namespace kper
