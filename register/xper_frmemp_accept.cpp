// XPER:FRMEMP: what the form does when the clerk accepts a field or presses
// a button: the coded fields with their lookups, the date rules, the payroll
// and bank follow-ups, the salary row and OK; and the checks the handlers
// call (duplicate code and document, age limits, contract type and trial
// period, place descriptions).
#include "frame/employment_fields.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/message.h"
#include "register/xper_frmemp_form.h"

namespace kper {
// The coded fields, each with the table its code must exist in and the lookup
// that offers the table's rows when it does not.
void EmployeeForm::DeclareCodedFields() {
  auto coded = [this](const char* entry, const char* button, int number, auto& field, data::TableBuffer& table,
                      data::KeyRef key, auto& key_field) {
    return CodedFields::Make(window_.Feq(entry), window_.Feq(button), number, field, table, key, key_field);
  };
  auto places = [this] {
    ShowPlaceDescriptions();
    return kLevelBenign;
  };

  CodedFields::Field c = coded("?EMP:CIUDAD_N", "?CALLLOOKUP:4", 1, EMP.CIUDAD_N, CIU, CIU.CIULLAVE, CIU.CIUDAD);
  c.follow_up = places;
  c.describe = [this] { ShowPlaceDescriptions(); };
  coded_.Add(c);
  coded_.Add(coded("?EMP:CLASE_DOCTO", "?CALLLOOKUP:2", 2, EMP.CLASE_DOCTO, DCT, DCT.DCTLLAVE, DCT.CLASE_DOCTO));
  coded_.Add(coded("?EMP:EXPEDIDO_EN", "?CALLLOOKUP:3", 1, EMP.EXPEDIDO_EN, CIU, CIU.CIULLAVE, CIU.CIUDAD));
  c = coded("?EMP:CIUDAD", "?CALLLOOKUP", 1, EMP.CIUDAD, CIU, CIU.CIULLAVE, CIU.CIUDAD);
  c.follow_up = [this] { return NeighbourhoodRule(); };
  c.describe = [this] { ShowPlaceDescriptions(); };
  coded_.Add(c);
  coded_.Add(
      coded("?EMP:CIUDAD_TRABAJA", "?CALLLOOKUP:10", 1, EMP.CIUDAD_TRABAJA, CIU, CIU.CIULLAVE, CIU.CIUDAD));
  coded_.Add(
      coded("?EMP:TIPO_COTIZANTE", "?CALLLOOKUP:6", 6, EMP.TIPO_COTIZANTE, TCOT, TCOT.TCOTLLAVE, TCOT.TIPO_COTIZANTE));
  // The profile's code is cut to the twelve characters of OFN on the way in
  // and comes back whole.
  c = coded("?EMP:TERCERO", "?CALLLOOKUP:17", 7, EMP.TERCERO, OFN, OFN.OFNLLAVE, OFN.PERFIL);
  c.active = [this] { return UPPER(CLIP(CodigoAloha)) == "S"; };
  c.follow_up = [this] {
    AssignAlohaCode();
    return kLevelBenign;
  };
  coded_.Add(c);
  coded_.Add(coded("?EMP:IDPROFESION", "?CALLLOOKUP:8", 8, EMP.IDPROFESION, PFS, PFS.PFSLLAVE, PFS.IDPROFESION));

  c = coded("?EMP:TP_CONTR", "?CALLLOOKUP:13", 9, EMP.TP_CONTR, CTB, CTB.CTBLLAVE, CTB.TP_CONTR);
  c.follow_up = [this] { return ContractFollowUp(); };
  coded_.Add(c);
  coded_.Add(
      coded("?EMP:JEFE_INMEDIATO", "?CALLLOOKUP:5", 11, EMP.JEFE_INMEDIATO, A_EMP, A_EMP.EMPLLAVE, A_EMP.EMPLEADO));

  coded_.Add(coded("?EMP:CDG_CCF", "?CALLLOOKUP:16", 12, EMP.CDG_CCF, CCF, CCF.CCFLLAVE, CCF.CDG_CCF));

  // Only the type is primed: the payroll is fetched with the class the NOM
  // buffer already holds.
  c = coded("?EMP:TIPO_NOM", "?CALLLOOKUP:7", 13, EMP.TIPO_NOM, NOM, NOM.NOMLLAVE, NOM.TIPO_NOM);
  c.follow_up = [this] { return PayrollDefaults(); };
  coded_.Add(c);
  coded_.Add(coded("?EMP:TURNO", "?CALLLOOKUP:18", 14, EMP.TURNO, TUR, TUR.TURLLAVE, TUR.TURNO));
  coded_.Add(coded("?EMP:HORARIO", "?CALLLOOKUP:19", 15, EMP.HORARIO, HOR, HOR.HORLLAVE, HOR.HORARIO));
  coded_.Add(coded("?EMP:CLASE_VAC", "?CALLLOOKUP:15", 16, EMP.CLASE_VAC, TVA, TVA.TVALLAVE, TVA.CLASE_VAC));
  // The layout follows the relation the field holds before the lookup.
  c = coded("?EMP:REL_LABORAL", "?CALLLOOKUP:14", 17, EMP.REL_LABORAL, REL, REL.RELLLAVE, REL.REL_LABORAL);
  c.before = [this] { ApplyLabourRelationLayout(); };
  coded_.Add(c);
  coded_.Add(
      coded("?EMP:REL_SINDICAL", "?CALLLOOKUP:11", 18, EMP.REL_SINDICAL, RSI, RSI.RSILLAVE, RSI.REL_SINDICAL));

  c = coded("?EMP:FORMAPAGO", "?CALLLOOKUP:20", 19, EMP.FORMAPAGO, FPF, FPF.FPFLLAVE, FPF.FORMAPAGO);
  c.follow_up = [this] {
    ApplyPaymentFormLayout();
    return kLevelBenign;
  };
  coded_.Add(c);
  // The bank lookup leaves the branch (and the company's account) the form
  // put into BCU (BCT) unless it replaced them.
  c = coded("?EMP:BANCO", "?CALLLOOKUP:21", 20, EMP.BANCO, BCO, BCO.BCOLLAVE, BCO.BANCO);
  c.before = [] {
    BCU.BANCO = EMP.BANCO;
    BCU.SUCURSAL = EMP.SUCURSAL;
  };
  c.follow_up = [this] { return EmployeeBankFollowUp(); };
  coded_.Add(c);
  c = coded("?EMP:BANCO_G", "?CALLLOOKUP:22", 20, EMP.BANCO_G, BCO, BCO.BCOLLAVE, BCO.BANCO);
  c.before = [] {
    BCT.BANCO = EMP.BANCO_G;
    BCT.SUCURSAL = EMP.SUCURSAL_G;
    BCT.CTA_BCO = EMP.CTA_BCO_G;
  };
  c.follow_up = [this] { return CompanyBankFollowUp(); };
  coded_.Add(c);

  // The salary row: only this employee's rows count, so a consecutive of
  // another employee's row opens the lookup of his own.
  c = coded("?EMP:CNSHSL", "?CALLLOOKUP:12", 22, EMP.CNSHSL, HSL, HSL.HSLLLAVE0, HSL.CNSHSL);
  c.prime = [] {
    HSL.Clear();
    HSL.CNSHSL = EMP.CNSHSL;
  };
  c.found = [] { return HSL.TryFetch(HSL.HSLLLAVE0) == 0 && HSL.EMPLEADO == EMP.EMPLEADO; };
  coded_.Add(c);

  for (std::size_t i = 0; i < coded_.fields().size(); ++i) {
    const CodedFields::Field& f = coded_.fields()[i];
    if (f.number == 22) {
      handlers_[f.entry] = [this] { return AcceptSalary(false); };
      handlers_[f.button] = [this] { return AcceptSalary(true); };
      continue;
    }
    handlers_[f.entry] = [this, i] { return coded_.Accept(coded_.fields()[i]); };
    handlers_[f.button] = [this, i] { return coded_.Press(coded_.fields()[i]); };
  }

  // The other controls with a handler of their own.
  handlers_[empleado_] = [this] {
    int rc = CheckDuplicateEmployee();
    Reset(false);
    return rc;
  };
  handlers_[docto_ident_] = handlers_[empleado_];
  handlers_[f_nace_] = [this] {
    CheckAgeLimits();
    return kLevelBenign;
  };
  handlers_[button11_] = [this] {
    Calendar(EMP.F_NACE);
    CheckAgeLimits();
    return kLevelBenign;
  };
  const EmploymentDates dates{EMP.F_INGRESO, EMP.F_ANTIGUEDAD, EMP.FINGRVAC, f_ingreso_, f_antiguedad_};
  handlers_[f_ingreso_] = [this, dates] { return EntryDateRules(*this, dates, CtrolAnt); };
  handlers_[button9_] = [this, dates] {
    Calendar(EMP.F_INGRESO);
    return EntryDateRules(*this, dates, CtrolAnt);
  };
  handlers_[f_antiguedad_] = [this, dates] { return SeniorityDateRules(*this, dates, CtrolAnt, false); };
  handlers_[button10_] = [this, dates] {
    Calendar(EMP.F_ANTIGUEDAD);
    return SeniorityDateRules(*this, dates, CtrolAnt, true);
  };
  handlers_[button111_] = [this] {
    Calendar(EMP.F_VCMT_CONTR);
    int rc = ContractFollowUp();
    Reset(false);
    return rc;
  };
  handlers_[f_vcmt_contr_] = [this] {
    if (!event().accept_all) RecalculateTrialPeriod();
    return kLevelBenign;
  };
  handlers_[button112_] = [this] {
    Calendar(EMP.FINGRVAC);
    Reset(false);
    return kLevelBenign;
  };
  handlers_[jornada_] = [this] {
    ToggleHoursPerDay();
    return kLevelBenign;
  };
  handlers_[cta_bco_] = [this] {
    CheckDuplicateAccount();
    return BankCheckFailed ? Stop(cta_bco_) : kLevelBenign;
  };
  handlers_[ok_] = [this] {
    return AcceptOkWithSalary(*this, cnshsl_, [] { return EMP.CNSHSL.value(); }, ReducedEntryMode());
  };
}

// ---- the frame of every accepted control

int EmployeeForm::TakeAccepted() {
  int f = field();
  // The city's rows as they stand before the handler (the neighbourhood rule
  // reads them).
  if (f == ciudad_ || f == lookup_ciudad_) LoadCityRows(EMP.CIUDAD, EMP.BARRIO);
  int level = ProcedureFrame::TakeAccepted();
  if (Handle(f) == kLevelNotify) return kLevelNotify;
  return level;
}

int EmployeeForm::Handle(int feq) {
  auto it = handlers_.find(feq);
  if (it == handlers_.end() || feq == 0) return kLevelBenign;
  return it->second();
}

int EmployeeForm::Stop(int feq) {
  window_.Select(feq);
  return kLevelNotify;
}

int EmployeeForm::Calendar(Date& date) {
  Update();
  date = O_CALENDAR(date);
  return kLevelBenign;
}

// The neighbourhood stays only when it existed for the city as it stood when
// the control was accepted.
int EmployeeForm::NeighbourhoodRule() {
  EMP.BARRIO = BRR.BARRIO;
  ShowPlaceDescriptions();
  Reset(false);
  return kLevelBenign;
}

// ---- contract, payroll, banks, salary, OK

int EmployeeForm::ContractFollowUp() {
  ToggleContractExpiry();
  // At the completion's second pass the trial days the clerk may have typed stay.
  if (event().accept_all) return kLevelBenign;
  EMP.DIAS_PRUEBA = 0;
  RecalculateTrialPeriod();
  return kLevelBenign;
}

// Company bank data already entered on the employee is never overwritten.
// Only a payroll row fetched or chosen gives defaults: after a blank type or a
// cancelled lookup the NOM buffer holds whatever was read last.
int EmployeeForm::PayrollDefaults() {
  if (!coded_.row_taken()) return kLevelBenign;
  EMP.CLASE_NOM = NOM.CLASE_NOM;
  if (!NOM.BANCO.IsBlank() && EMP.BANCO_G.IsBlank()) EMP.BANCO_G = NOM.BANCO;
  if (!NOM.SUCURSAL.IsBlank() && EMP.SUCURSAL_G.IsBlank()) EMP.SUCURSAL_G = NOM.SUCURSAL;
  if (!NOM.CTA_BCO.IsBlank() && EMP.CTA_BCO_G.IsBlank()) EMP.CTA_BCO_G = NOM.CTA_BCO;
  Reset(false);
  return kLevelBenign;
}

int EmployeeForm::EmployeeBankFollowUp() {
  TakeBranchFromBank();
  CheckBranchDefined();
  return BankCheckFailed ? Stop(banco_) : kLevelBenign;
}

int EmployeeForm::CompanyBankFollowUp() {
  CopyCompanyAccount();
  return CheckCompanyBankAccount(*this, EMP.BANCO_G, EMP.SUCURSAL_G, EMP.CTA_BCO_G, banco_g_);
}

int EmployeeForm::AcceptSalary(bool from_button) {
  if (from_button) Update();
  // The salary-history lookup lists the rows of GLO.EMPLEADO; a new employee
  // is current there before he is stored.
  GLO.EMPLEADO = EMP.EMPLEADO;
  if (inserting_) inserting_->SetCode(EMP.EMPLEADO.str());
  if (ReducedEntryMode()) return kLevelBenign;
  for (const CodedFields::Field& c : coded_.fields())
    if (c.number == 22) return from_button ? coded_.Press(c) : coded_.Accept(c);
  return kLevelBenign;
}

// ---- checks

// Warns when the clerk accepts the code or the document of a new employee;
// the completion's second pass over the fields does not repeat it, so an
// existing document is only reported and never keeps the form from being
// saved (an existing code is refused by the write).
int EmployeeForm::CheckDuplicateEmployee() {
  if (Request != kInsertRecord || event().accept_all) return kLevelBenign;
  GLO.EMPLEADO = EMP.EMPLEADO;
  A_EMP.Clear();
  A_EMP.EMPLEADO = CLIP(EMP.EMPLEADO.str());
  if (A_EMP.TryFetch(A_EMP.EMPLLAVE) == 0) {
    ui::MESSAGE("Empleado Ya Existe  | En la nomina " + CLIP(A_EMP.TIPO_NOM.str()) + CLIP(A_EMP.CLASE_NOM.str()) +
                    " | Divison " + CLIP(A_EMP.DIVISION.str()) + " | Estado " + CLIP(A_EMP.ESTADO.str()),
                "Atencion Revise", ui::Icon::kInformation, ui::kButtonOk);
    return Stop(empleado_);
  }
  if (EMP.DOCTO_IDENT.IsBlank() || UPPER(CLIP(ActCedula)) == "S") EMP.DOCTO_IDENT = CLIP(EMP.EMPLEADO.str());
  bool duplicate = false;
  A_EMP.Clear();
  A_EMP.DOCTO_IDENT = CLIP(EMP.DOCTO_IDENT.str());
  if (A_EMP.TryFetch(A_EMP.EMPLLAVE7) == 0) duplicate = true;
  if (duplicate) {
    ui::MESSAGE("Documento de Identiad Ya Existe", "Revise", ui::Icon::kInformation, ui::kButtonOk);
    std::string prefix = UPPER(CLIP(CnsEmpPrefijo));
    if (prefix != "E" && prefix != "M" && prefix != "D") return Stop(docto_ident_);
  }
  Reset(false);
  return kLevelBenign;
}

void EmployeeForm::CheckAgeLimits() {
  double age = static_cast<double>(TODAY() - EMP.F_NACE) / 365.0;
  bool out_of_range =
      (CtrolEdadInf > 0 && age < CtrolEdadInf) || (CtrolEdadSup > 0 && age > CtrolEdadSup);
  if (out_of_range)
    ui::MESSAGE("Favor revisar fecha de nacimiento", "Revise", ui::Icon::kInformation, ui::kButtonOk);
  Reset(false);
}

void EmployeeForm::ToggleContractExpiry() {
  int prompt = Prompt("?EMP:F_VCMT_CONTR");
  for (int f : {prompt, f_vcmt_contr_, button111_}) window_.Unhide(f);
  if (CTB.VENCE == "N") {
    EMP.F_VCMT_CONTR = 0;
    for (int f : {prompt, f_vcmt_contr_, button111_}) window_.Hide(f);
  }
}

void EmployeeForm::RecalculateTrialPeriod() {
  if (EMP.DIAS_PRUEBA > 0 && EMP.TP_CONTR == SavedContractType) return;
  CallSibling("KDCM:CALCDIASPRUEBA", {"EMP"});
  Reset(false);
}

void EmployeeForm::ShowPlaceDescriptions() {
  CIU.Clear();
  CIU.CIUDAD = EMP.CIUDAD_N;
  if (CIU.TryFetch(CIU.CIULLAVE) != 0) CIU.Clear();
  DSCNACE = CIU.NOMBRE;
  CIU.Clear();
  CIU.CIUDAD = EMP.CIUDAD;
  if (CIU.TryFetch(CIU.CIULLAVE) != 0) CIU.Clear();
  DSCCIUDAD = CIU.NOMBRE;
  BRR.Clear();
  BRR.DEPARTAMENTO = CIU.DEPARTAMENTO;
  BRR.CIUDAD = EMP.CIUDAD;
  BRR.BARRIO = EMP.BARRIO;
  if (BRR.TryFetch(BRR.BRRLLAVE) != 0) BRR.Clear();
  DSCBARRIO = BRR.NOMBRE;
  Reset(false);
}

}  // namespace kper
