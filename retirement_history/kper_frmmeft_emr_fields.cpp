// KPER:FRMMEFT_EMR: the routines of the fields outside the organisational
// structure (dates under the seniority control, the identity document, the
// layout by contract, labour relation, working day, vacation handling and
// entry mode, the payment data, the trial period, the Aloha code, the place
// descriptions and the age check), and the structure fields, which the
// employee form's engine runs over this row.
#include "platform/classlib/globals.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/message.h"
#include "register/aloha_code.h"
#include "retirement_history/kper_frmmeft_emr_form.h"

namespace kper {

// ---- at the opening

// A stored row's entry and seniority dates are the installation's to guard, per user.
void RetirementForm::ApplySeniorityDateControl() {
  window_.Enable(f_antiguedad_);
  window_.Enable(button10_);
  if (UPPER(CLIP(CtrolAnt)) == "S" && Request != kInsertRecord) {
    window_.Disable(f_antiguedad_);
    window_.Disable(button10_);
    window_.Disable(f_ingreso_);
    window_.Disable(button9_);
    Reset(false);
  }
}

// The identity document is locked for the users the installation does not
// let change it; a derived employee's stays locked whatever the user.
void RetirementForm::ApplyDocumentControl() {
  if (!derived_) window_.Enable(docto_ident_);
  if (CLIP(CtrolDocto) == "S" && CLIP(CtrolDoctoUser) == "N") window_.Disable(docto_ident_);
  Reset(false);
}

void RetirementForm::ShowCityDescriptions() {
  CIU.Clear();
  CIU.CIUDAD = MEFT.CIUDAD_N;
  if (CIU.TryFetch(CIU.CIULLAVE) != 0) CIU.Clear();
  DSCNACE = Cut(CIU.NOMBRE.str(), 25);
  CIU.Clear();
  CIU.CIUDAD = MEFT.CIUDAD;
  if (CIU.TryFetch(CIU.CIULLAVE) != 0) CIU.Clear();
  DSCCIUDAD = Cut(CIU.NOMBRE.str(), 25);
  std::string department = CIU.DEPARTAMENTO.str();
  BRR.Clear();
  BRR.DEPARTAMENTO = department;
  BRR.CIUDAD = MEFT.CIUDAD;
  BRR.BARRIO = MEFT.BARRIO;
  if (BRR.TryFetch(BRR.BRRLLAVE) != 0) BRR.Clear();
  DSCBARRIO = Cut(BRR.NOMBRE.str(), 25);
  Reset(false);
}

// ---- before every event

// A contract type that does not expire has no expiry date.
void RetirementForm::ShowContractExpiry() {
  const int controls[] = {f_vcmt_contr_, Prompt("?MEFT:F_VCMT_CONTR"), button111_};
  for (int f : controls) window_.Unhide(f);
  if (CTB.VENCE == "N") {
    MEFT.F_VCMT_CONTR = 0;
    for (int f : controls) window_.Hide(f);
  }
}

// A vacation class only where each employee has one.
void RetirementForm::ApplyVacationClassLayout() {
  const int controls[] = {clase_vac_, Prompt("?MEFT:CLASE_VAC"), lookup15_};
  window_.SetRequired(clase_vac_, true);
  for (int f : controls) window_.Unhide(f);
  if (!(VSY.MNJ_VACACIONES == "E")) {
    window_.SetRequired(clase_vac_, false);
    for (int f : controls) window_.Hide(f);
  }
}

// Integral salary carries a benefit factor, the Law-50 relation its date of
// change; a blank relation is neither, whatever the system settings leave blank.
void RetirementForm::ApplyLabourRelationLayout() {
  const int fch_prompt = Prompt("?MEFT:FCH_L50"), factor_prompt = Prompt("?MEFT:FACT_PREST");
  for (int f : {fch_l50_, fch_prompt, button101_, fact_prest_, factor_prompt}) window_.Hide(f);
  window_.SetRequired(fch_l50_, false);
  window_.SetRequired(fact_prest_, false);
  std::string relation = CLIP(MEFT.REL_LABORAL.str());
  if (!relation.empty() && relation == CLIP(VSY.REL_INTEGRAL.str())) {
    window_.SetRequired(fact_prest_, true);
    window_.Unhide(fact_prest_);
    window_.Unhide(factor_prompt);
    MEFT.FCH_L50 = 0;
    if (MEFT.FACT_PREST == 0) MEFT.FACT_PREST = VSY.FACTOR_PREST.value();
  } else if (!relation.empty() && relation == CLIP(VSY.REL_LEY50.str())) {
    window_.Unhide(button101_);
    window_.SetRequired(fch_l50_, true);
    window_.Unhide(fch_l50_);
    window_.Unhide(fch_prompt);
    MEFT.FACT_PREST = 0;
    if (Request == kInsertRecord) MEFT.FCH_L50 = MEFT.F_ANTIGUEDAD;
  } else {
    MEFT.FACT_PREST = 0;
    MEFT.FCH_L50 = 0;
  }
  Reset(false);
}

// The hours of a working day only for a part-time day.
void RetirementForm::ShowHoursPerPeriod() {
  const int prompt = Prompt("?MEFT:N_HRS_P");
  window_.Unhide(n_hrs_p_);
  window_.Unhide(prompt);
  if (MEFT.JORNADA == "C") {
    window_.Hide(n_hrs_p_);
    window_.Hide(prompt);
  }
  Reset(false);
}

// The entry modes "H" and "O" keep only what those clerks fill in.
void RetirementForm::ApplyReducedLayout() {
  std::string m = EntryMode();
  if (m != "H" && m != "O") return;
  if (reduced_hidden_.empty()) {
    for (const char* name : {"?MEFT:TERCERO", "?MEFT:TIPO_COTIZANTE", "?MEFT:CIUDAD_TRABAJA"}) {
      reduced_hidden_.push_back(window_.Feq(name));
      reduced_hidden_.push_back(Prompt(name));
    }
    for (const char* name : {"?CallLookup:17", "?CallLookup:6", "?CallLookup:10"})
      reduced_hidden_.push_back(window_.Feq(name));
    static const char* const kOptional[] = {
        "?MEFT:TIPO_COTIZANTE", "?MEFT:JEFE_INMEDIATO", "?MEFT:TERCERO",     "?MEFT:F_INGRESO",
        "?MEFT:F_ANTIGUEDAD",   "?MEFT:TP_CONTR",       "?MEFT:F_VCMT_CONTR", "?MEFT:DIAS_PRUEBA",
        "?MEFT:DIVISION",       "?MEFT:DPTO",           "?MEFT:CCOSTO",       "?MEFT:PROYECTO",
        "?MEFT:AREA",           "?MEFT:OFICIO",         "?MEFT:UBICACION",    "?MEFT:NIVEL",
        "?MEFT:GRUPO",          "?MEFT:SUBGRUPO",       "?MEFT:SECCION",      "?MEFT:SUC_CIA",
        "?MEFT:CLASE_EMP",      "?MEFT:SUBDIVISION",    "?MEFT:PRODUCTO",     "?MEFT:CDG_CCF",
        "?MEFT:SLD_CCF",        "?MEFT:TIPO_NOM",       "?MEFT:TURNO",        "?MEFT:HORARIO",
        "?MEFT:CLASE_VAC",      "?MEFT:FINGRVAC",       "?MEFT:REL_LABORAL",  "?MEFT:FCH_L50",
        "?MEFT:REL_SINDICAL",   "?MEFT:FACT_PREST",     "?MEFT:N_HRS_P",      "?MEFT:PROCEDIMTO",
        "?MEFT:PORC_RFTE",      "?MEFT:FORMAPAGO",      "?MEFT:BANCO",        "?MEFT:SUCURSAL",
        "?MEFT:CTA_BCO",        "?MEFT:BANCO_G",        "?MEFT:SUCURSAL_G",   "?MEFT:CTA_BCO_G",
        "?MEFT:ESTADO",         "?MEFT:IND_P_LIQ",      "?MEFT:CNSHSL",       "?MEFT:VAR_TRA_01",
        "?MEFT:VAR_TRA_02",     "?MEFT:VAR_TRA_03",     "?MEFT:VAR_TRA_04",   "?MEFT:VAR_TRA_05",
        "?MEFT:VAR_TRA_06",     "?MEFT:VAR_TRA_07",     "?MEFT:VAR_TRA_08",   "?MEFT:VAR_TRA_09",
        "?MEFT:VAR_TRA_10"};
    static_assert(sizeof(kOptional) / sizeof(kOptional[0]) == 57);
    for (const char* name : kOptional) reduced_optional_.push_back(window_.Feq(name));
  }
  for (int f : reduced_hidden_) window_.Hide(f);
  for (int f : reduced_optional_) window_.SetRequired(f, false);
}

// ---- payment data

// The bank groups show only for a payment form that pays into an account of
// a single kind; a cheque form may need the company's bank alone.
void RetirementForm::ApplyPaymentFormLayout() {
  if (account_kind_.empty())
    account_kind_ = {window_.Feq("?MEFT:TIPO_CTA"), Prompt("?MEFT:TIPO_CTA"), window_.Feq("?MEFT:PROP_CTA"),
                     Prompt("?MEFT:PROP_CTA")};
  window_.SetRequired(banco_, false);
  window_.SetRequired(banco_g_, false);
  for (int f : account_kind_) window_.Hide(f);
  window_.Hide(group5_);
  window_.Hide(group6_);
  if (FPF.IND_BANCO == "S") {
    if (TextToLong(FPF.MULT_CTAS.str()) == 0) {
      window_.SetRequired(banco_, true);
      window_.SetRequired(banco_g_, true);
      for (int f : account_kind_) window_.Unhide(f);
      window_.Unhide(group5_);
      window_.Unhide(group6_);
      if (Request == kInsertRecord) {
        MEFT.TIPO_CTA = "A";
        MEFT.PROP_CTA = "P";
      }
    }
  } else if (UPPER(CLIP(BcoCheques)) == "S" && UPPER(CLIP(FpgCheques)) == UPPER(CLIP(MEFT.FORMAPAGO.str()))) {
    window_.SetRequired(banco_g_, true);
    window_.Unhide(group6_);
  }
  Reset(false);
}

// The branch of the bank branch row the acceptance left.
void RetirementForm::CopyBankBranch() {
  MEFT.SUCURSAL = BCU.SUCURSAL;
  Reset(false);
}

// A bank paid into without a branch needs its row for no branch.
void RetirementForm::CheckBankBranch() {
  BankCheckFailed = 0;
  if (UPPER(CLIP(FPF.IND_BANCO.str())) != "S" || !MEFT.SUCURSAL.IsBlank()) return;
  BCU.Clear();
  BCU.BANCO = MEFT.BANCO;
  BCU.SUCURSAL = MEFT.SUCURSAL;
  if (BCU.TryFetch(BCU.BCULLAVE) == 0) return;
  ui::MESSAGE("Sucursal No definida", "Revise", ui::Icon::kInformation, ui::kButtonOk);
  BankCheckFailed = 1;
}

// The company's branch and account of the account row the acceptance left.
void RetirementForm::CopySecondBankAccount() {
  MEFT.SUCURSAL_G = BCT.SUCURSAL;
  MEFT.CTA_BCO_G = BCT.CTA_BCO;
  Reset(false);
}

// ---- contract, Aloha, age

// The trial days of a new contract type, or of none yet. The documents
// library computes them on the employee record: the row's contract stands in
// for it during the call, so the employee in the buffer (which the closing
// writes) is left exactly as it was.
void RetirementForm::RecomputeTrialDays() {
  if (MEFT.DIAS_PRUEBA > 0 && CLIP(MEFT.TP_CONTR.str()) == ContractTypeAtOpen) return;
  data::BufferSnapshot employee = EMP.Snapshot();
  EMP.TP_CONTR = MEFT.TP_CONTR;
  EMP.F_INGRESO = MEFT.F_INGRESO;
  EMP.F_VCMT_CONTR = MEFT.F_VCMT_CONTR;
  EMP.DIAS_PRUEBA = MEFT.DIAS_PRUEBA;
  CallSibling("KDCM:CALCDIASPRUEBA", {"EMP"});
  MEFT.DIAS_PRUEBA = EMP.DIAS_PRUEBA;
  EMP.Restore(employee);
  Reset(false);
}

// The employee's code for the outside point-of-sale software, given once:
// the first time his profile is chosen. One counter and one variable serve
// this form and the employee form, so an employee never gets two codes.
void RetirementForm::AssignAlohaCode() {
  DESCALOHA = "";
  std::string on = UPPER(CLIP(CodigoAloha));
  if (on.empty() || on == "N") {
    MEFT.TERCERO = "";
    OFN.Clear();
    return;
  }
  if (MEFT.TERCERO.IsBlank()) return;
  AlohaAssignment a = AssignAlohaCodeTo(MEFT.EMPLEADO.str(), MEFT.DOCTO_IDENT.str());
  if (!a.ok) return;
  DESCALOHA = CLIP(OFN.DESCRIPCION.str()) + " " + a.code;
}

// Only a warning: the date stays. A row without a birth date has no age.
void RetirementForm::CheckAgeLimits() {
  if (MEFT.F_NACE.IsSet()) {
    double age = static_cast<double>(TODAY().day_number() - MEFT.F_NACE.day_number()) / 365.0;
    bool out = (CtrolEdadInf > 0 && age < static_cast<double>(CtrolEdadInf)) ||
               (CtrolEdadSup > 0 && age > static_cast<double>(CtrolEdadSup));
    if (out) ui::MESSAGE("Favor revisar fecha de nacimiento", "Revise", ui::Icon::kInformation, ui::kButtonOk);
  }
  Reset(false);
}

// ---- the structure fields

void RetirementForm::PrepareStructureFields() {
  structure_.NativaMCH = NativaMCH;
  structure_.Prepare();
}

void RetirementForm::ShowStructureDescriptions() { structure_.ShowDescriptions(); }

// The project built from the row's dimensions, registered as a value of the
// level "Proyecto" when it is new; the row takes it with its save. A form
// opened for viewing writes nothing.
void RetirementForm::ApplyAutomaticProject() {
  if (OriginalRequest == kViewRecord) return;
  std::string on = LEERVSV("MEFT:ProyectoAutomatico", 0, "Maneja Proyecto Automatico", "Alfanumerica", "");
  if (SUB(on, 1, 1) != "S") return;
  std::string list = Cut(LEERVSV("MEFT:ProyectoAutomaticoIndices", 0, "Indices para el Manejo de Proyecto Automatico",
                                 "Alfanumerica", "Ccosto,Oficio"),
                         254);
  std::string code, description;
  structure_.BuildAutomaticProject(list, code, description);
  if (code.empty()) return;
  if (structure_.AddProjectValue(code, description) != StructureFields::ProjectValue::kAdded) return;
  MEFT.PROYECTO = code;
  structure_.ForgetDescription("PROYECTO");
  structure_.DescriptionOf("?LOC:PROYECTO") = Cut(CLIP(DTS.DESCRIPCION.str()), 55);
}

}  // namespace kper
