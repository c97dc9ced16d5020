// KPER:FRMMEFT_EMR: the opening of the retirement-history form (its own order
// of the frame's steps, the parameters, the monthly salary, the layout by the
// entry mode and the settings) and the preparation before the event loop.
#include "frame/audit_hand_over.h"
#include "frame/employment_fields.h"
#include "frame/kper_init.h"
#include "history/salary_amounts.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/keycodes.h"
#include "retirement_history/kper_frmmeft_emr_form.h"

namespace kper {

std::string RetirementForm::EntryMode() const { return UPPER(CLIP(SUB(GLO.BOTON.str(), 45, 1))); }

bool RetirementForm::ReducedEntryMode() const {
  std::string m = EntryMode();
  return m == "H" || m == "O" || m == "Q";
}

double MonthlySalary(double salary, double hours, double factor, const PayrollTypeHours& tnm) {
  double period_hours = tnm.hours_per_day * tnm.days_per_period;
  // A payroll type without hours in its period shows no monthly amount rather
  // than a division by zero.
  if (period_hours <= 0) return 0;
  double fraction = hours > 0 ? hours / period_hours : 1.0;
  double hourly = salary / period_hours;
  double period_amount = period_hours * (hourly * factor) * fraction;
  return DivideOrZero(period_amount, period_hours) * tnm.hours_per_month;
}

// ---- the opening

int RetirementForm::Init() {
  audit_pair_ = AuditHandOver::Take("MEFT");
  classlib::ErrorClass* errors = CurrentErrors();
  if (errors) errors->SetProcedureName(SecurityName);
  int rc = classlib::WindowManager::Init();
  if (rc) return rc;
  FirstField = Prompt("?MEFT:EMPLEADO");
  if (errors) Errors = errors;
  Toolbar = &toolbar();
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  Translator = &GlobalTranslator();

  if ((rc = ProcedureRightsCheck()) != 0) return rc;

  // Ctrl+' gives a field the value of the last row saved on this thread.
  AddHistoryFile(MEFT, &RetirementHistoryRecord());
  RegisterHistoryFields();

  SetPrimary(MEFT);
  CancelControl = cancel_;
  if ((rc = OpenTables()) != 0) return rc;
  // An insert primes the row from the employee here (PrimeFields).
  if ((rc = PrepareRecord()) != 0) return rc;

  ReadSeniorityParameters();
  FetchPayrollAndCity();
  ComputeMonthlySalary();
  // The salary's payroll type may have left another payroll row.
  NOM.Clear();
  NOM.TIPO_NOM = MEFT.TIPO_NOM;
  NOM.CLASE_NOM = MEFT.CLASE_NOM;
  if (NOM.TryFetch(NOM.NOMLLAVE) != 0) NOM.Clear();

  ApplySeniorityDateControl();
  if ((rc = Open()) != 0) return rc;

  // A derived employee keeps his principal's code and document.
  derived_ = !MEFT.IDEMPLEADOOR.IsBlank();
  if (derived_) {
    window_.Disable(docto_ident_);
    window_.Disable(empleado_);
  }
  PermiteChgEmp = Cut(LEERVSV("Kper:PermiteChgEmp", 0, "Permitir Cambiar Codigo del empleado", "Afanumerica", "N"), 4);
  ShowTabsByEntryMode();
  ReadFundAndAgeParameters();
  if (!CLIP(CdgCcf).empty() && CLIP(MEFT.CDG_CCF.str()).empty()) MEFT.CDG_CCF = CLIP(CdgCcf);
  ShowAlohaControls();

  CtrolDocto = Cut(LEERVSV("MEFT:CtrolDocto", 0, "Control documento", "Alfanumerica", "N"), 5);
  if (CLIP(CtrolDocto) == "S") {
    CtrolDoctoUser = Cut(LEERVSV("MEFT:CtrolDocto" + CLIP(GLO.USUARIO.str()), 0, "Control documento",
                                 "Alfanumerica", "N"),
                         20);
    ApplyDocumentControl();
  }
  ShowCityDescriptions();
  Reset(false);

  // Kept whole: a cut copy would count every longer type as changed.
  ContractTypeAtOpen = CLIP(MEFT.TP_CONTR.str());
  NativaMCH = static_cast<uint8_t>(
      TextToLong(LEERVSV("Kexp:NativaMCH", 0, "Exportacion Nativa 1-Korvelan,2-GregPlain", "Numerica", "")));
  PrepareStructureFields();
  ShowStructureDescriptions();
  ApplyAutomaticProject();
  Reset(false);

  TNM.HRS_DIA = O_CALCHRSDIA(MEFT.TIPO_NOM.str(), "1", "KPER:FRMMEFT_EMR", 0);
  if (TNM.HRS_DIA <= 0) TNM.Clear();
  CNM.Clear();
  CNM.CLASE_NOM = MEFT.CLASE_NOM;
  if (CNM.TryFetch(CNM.CNMLLAVE) != 0) CNM.Clear();
  if (!MEFT.FINGRVAC.IsSet()) MEFT.FINGRVAC = MEFT.F_ANTIGUEDAD;
  Reset(false);

  ValideCTA = Cut(LEERVSV("MEFT:ValideCTA", 0, "Validar la Cuenta del Empleado", "Afanumerica", "S"), 1);
  BcoCheques = Cut(LEERVSV("MEFT:Bco_Cheques", 0, "Validar Banco Forma Pago Cheque", "Afanumerica", "N"), 5);
  FpgCheques = Cut(LEERVSV("MEFT:FPG_Cheques", 0, "Forma Pago Cheque", "Afanumerica", ""), 16);
  ReadWorkerVariableLabels();

  window_.Alert(ui::kAltF12);
  FillFieldQueue();
  if ((rc = TableSettings()) != 0) return rc;
  ControlRightsPass();
  window_.Alert(ui::kAltF11);
  // A disable right on the seniority date does not outlive the opening
  // unless the seniority control disables it again.
  ApplySeniorityDateControl();
  SetAlerts();
  return kLevelBenign;
}

void RetirementForm::ReadSeniorityParameters() {
  MnjCtrolAnt = Cut(LEERVSV("Kper:MnjCtrol_Ant", 0, "Control de antiguedad", "Alfanumerica", "N"), 5);
  CtrolAnt.clear();
  if (CLIP(MnjCtrolAnt) == "S")
    CtrolAnt = Cut(LEERVSV("Kper:Ctrol_Ant" + CLIP(GLO.USUARIO.str()), 0, "Control de antiguedad", "Alfanumerica",
                           "S"),
                   5);
}

void RetirementForm::FetchPayrollAndCity() {
  NOM.Clear();
  NOM.TIPO_NOM = MEFT.TIPO_NOM;
  NOM.CLASE_NOM = MEFT.CLASE_NOM;
  if (NOM.TryFetch(NOM.NOMLLAVE) != 0) NOM.Clear();
  CIU.Clear();
  CIU.CIUDAD = MEFT.CIUDAD;
  if (CIU.TryFetch(CIU.CIULLAVE) != 0) CIU.Clear();
  std::string department = CIU.DEPARTAMENTO.str();
  BRR.Clear();
  BRR.DEPARTAMENTO = department;
  BRR.CIUDAD = MEFT.CIUDAD;
  if (BRR.TryFetch(BRR.BRRLLAVE) != 0) BRR.Clear();
}

// LOC:SALARIOMES: the salary of the row's salary consecutive turned into a
// month of its payroll type.
void RetirementForm::ComputeMonthlySalary() {
  SALARIOMES = 0;
  if (MEFT.CNSHSL <= 0) return;
  HSL.Clear();
  HSL.CNSHSL = MEFT.CNSHSL;
  if (HSL.TryFetch(HSL.HSLLLAVE0) != 0) HSL.Clear();
  TNM.HRS_DIA = O_CALCHRSDIA(HSL.TIPO_NOM.str(), "1", "KPER:FRMMFT_EMR", 0);
  if (TNM.HRS_DIA <= 0) TNM.Clear();
  double factor = O_FCTHSL(HSL.EMPLEADO.str(), HSL.CNSEMD.str(), HSL.TPSALARIO.str());
  SALARIOMES = MonthlySalary(HSL.SALARIO, HSL.N_HRS_P, factor, {TNM.HORS_POR_MES, TNM.HRS_DIA, TNM.DIAS_P});
}

void RetirementForm::ShowTabsByEntryMode() {
  for (int i : {2, 4, 5, 6}) window_.Unhide(tab_[i]);
  std::string m = EntryMode();
  if (m == "H" || m == "O")
    for (int i : {2, 4, 5, 6}) window_.Hide(tab_[i]);
  else if (m == "Q")
    for (int i : {4, 5, 6}) window_.Hide(tab_[i]);
}

void RetirementForm::ReadFundAndAgeParameters() {
  CdgCcf = Cut(LEERVSV("Kper:Cdg_ccf", 0, "Manejar Codigo de Caja por Default", "Alfanumerica", ""), 4);
  ActCedula = Cut(LEERVSV("Kper:ActCedula", 0, "Actualiza la cedula", "Alfanumerica", "N"), 4);
  CtrolEdadInf = TextToLong(LEERVSV("Kper:CtrolEdadInf", 0, "Actualiza la cedula", "Numerica", "0"));
  CtrolEdadSup = TextToLong(LEERVSV("Kper:CtrolEdadSup", 0, "Actualiza la cedula", "Numerica", "0"));
  FrmEmp2 = Cut(LEERVSV("Kper:FrmEmp2", 0, "Forma Empleado 2 a Mostrar", "Alfanumerica", "N"), 5);
}

// The point-of-sale profile only where the installation gives Aloha codes;
// its description goes with it, so that no empty row is left.
void RetirementForm::ShowAlohaControls() {
  CodigoAloha = Cut(LEERVSV("MEFT:CodigoAloha", 0, "Manejar Codigo para software Aloha", "Alfanumerica", "N"), 4);
  const int aloha[] = {lookup17_, Prompt("?MEFT:TERCERO"), tercero_, descaloha_};
  for (int f : aloha) window_.Hide(f);
  if (UPPER(CLIP(CodigoAloha)) == "S")
    for (int f : aloha) window_.Unhide(f);
}

void RetirementForm::ReadWorkerVariableLabels() {
  if (DVT.SQL("SELECT * FROM DVT") != 0 || DVT.Next() != 0) DVT.Clear();
}

// ---- the preparation before the clerk's first action

void RetirementForm::Ask() {
  LoadCityRows(MEFT.CIUDAD, MEFT.BARRIO);

  HoursAtOpen = MEFT.N_HRS_P;
  // The copy's standing is never edited here.
  for (const char* name : {"?MEFT:ESTADO", "?MEFT:IND_P_LIQ", "?MEFT:F_JUBILADO", "?MEFT:F_RETIRO"}) {
    window_.Disable(Prompt(name));
    window_.Disable(name);
  }

  LoadPaymentForm(MEFT.FORMAPAGO);
  ApplyPaymentFormLayout();
  ShowVariableLabels(window_, var_tra_);

  ProcedureFrame::Ask();
}

}  // namespace kper
