// XPER:FRMEMP: the opening of the employee form (its own order of the
// frame's steps, the parameters, the monthly salary, the re-entry mode) and
// the preparation before the clerk's first action.
#include "frame/employment_fields.h"
#include "frame/kper_init.h"
#include "frame/system_settings.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/keycodes.h"
#include "register/xper_frmemp.h"
#include "register/xper_frmemp_form.h"

namespace kper {

int EmployeeForm::Prompt(const std::string& field) const { return window_.Feq(field + ":PROMPT"); }

// The mode is the single character at position 45 of GLO.BOTON, counted from 1. Upper-casing lets
// "h" count as "H", and a blank there gives an empty string, which matches none of the modes
// tested in this class's code here.
std::string EmployeeForm::EntryMode() const { return UPPER(CLIP(SUB(GLO.BOTON.str(), 45, 1))); }

bool EmployeeForm::ReducedEntryMode() const {
  std::string m = EntryMode();
  return m == "H" || m == "O" || m == "Q";
}

// ---- the opening

int EmployeeForm::Init() {
  audit_pair_ = EmployeeAuditHandOver::Take();
  employee_before_ = GLO.EMPLEADO;
  classlib::ErrorClass* errors = CurrentErrors();
  if (errors) errors->SetProcedureName(SecurityName);
  // The class library's Init is called directly and the remaining steps are run one by one below.
  // A nonzero code from any step that is checked ends the opening there, so the later steps never
  // run.
  int rc = classlib::WindowManager::Init();
  if (rc) return rc;
  if (OriginalRequest == kInsertRecord) inserting_.emplace();
  FirstField = Prompt("?EMP:EMPLEADO");
  if (errors) Errors = errors;
  Toolbar = &toolbar();
  Translator = &GlobalTranslator();
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;

  // The rights are checked before OpenTables, so a refused user gets no further than this.
  if ((rc = ProcedureRightsCheck()) != 0) return rc;

  // Restore-field support: Ctrl+' gives a field the value of the last record saved.
  AddHistoryFile(EMP, &EmployeeHistoryRecord());
  RegisterHistoryFields();

  SetPrimary(EMP);
  CancelControl = cancel_;
  if ((rc = OpenTables()) != 0) return rc;
  EnsureSystemSettings();  // opened from the menu, without the employee browse
  // The code setting is read before the new record is primed: the priming
  // generates the code by it.
  ReadParameters1To4();
  // The record must be ready before the steps below, which read its payroll type, city and salary
  // row from the EMP buffer.
  if ((rc = PrepareRecord()) != 0) return rc;

  FetchPayrollAndCity();
  ComputeMonthlySalary();
  NOM.Clear();
  NOM.TIPO_NOM = EMP.TIPO_NOM;
  NOM.CLASE_NOM = EMP.CLASE_NOM;
  if (NOM.TryFetch(NOM.NOMLLAVE) != 0) NOM.Clear();
  ReadRestrictionAnswer();

  if ((rc = Open()) != 0) return rc;

  window_.Enable(docto_ident_);
  window_.Enable(empleado_);
  if (!EMP.IDEMPLEADOOR.IsBlank()) {
    // A derived employee keeps the principal's code and document.
    window_.Disable(docto_ident_);
    window_.Disable(empleado_);
  }
  PermiteChgEmp = Cut(LEERVSV("Kper:PermiteChgEmp", 0, "Permitir Cambiar Codigo del empleado", "Afanumerica", "N"), 4);
  ShowTabsByEntryMode();

  ReadParameters6To11();
  // The default fills only a blank CDG_CCF; a code already in the record is kept.
  if (!CLIP(CdgCcf).empty() && CLIP(EMP.CDG_CCF.str()).empty()) EMP.CDG_CCF = CLIP(CdgCcf);

  CodigoAloha = Cut(LEERVSV("Emp:CodigoAloha", 0, "Manejar Codigo para software Aloha", "Alfanumerica", "N"), 4);
  // The profile's description goes with its entry: no empty row is left.
  const int aloha[] = {lookup17_, Prompt("?EMP:TERCERO"), tercero_, window_.Feq("?LOC:DESCALOHA")};
  // All four controls are hidden first, so any answer other than S leaves them hidden. A small "s"
  // counts here, whereas the test of CtrolDocto below accepts only the capital.
  for (int f : aloha) window_.Hide(f);
  if (UPPER(CLIP(CodigoAloha)) == "S")
    for (int f : aloha) window_.Unhide(f);

  CtrolDocto = Cut(LEERVSV("Emp:CtrolDocto", 0, "Control documento", "Alfanumerica", "N"), 5);
  if (CLIP(CtrolDocto) == "S") {
    // The user's code is part of the parameter's name: user ADMIN is read from
    // "Emp:CtrolDoctoADMIN".
    CtrolDoctoUser = Cut(LEERVSV("Emp:CtrolDocto" + CLIP(GLO.USUARIO.str()), 0, "Control documento",
                                 "Alfanumerica", "N"),
                         20);
    ApplyDocumentLock();
  }

  ShowPlaceDescriptions();
  ApplyCodeChangeLock();
  Reset(false);

  SavedContractType = SUB(EMP.TP_CONTR.str(), 1, 2);
  // NativaMCH must be read before PrepareStructureFields, which copies it into the structure
  // engine.
  NativaMCH = static_cast<uint8_t>(
      TextToLong(LEERVSV("Kexp:NativaMCH", 0, "Exportacion Nativa 1-Korvelan,2-GregPlain", "Numerica", "")));

  // The automatic project comes last of the three because it replaces the project description that
  // ShowStructureDescriptions has already put up.
  PrepareStructureFields();
  ShowStructureDescriptions();
  ApplyAutomaticProject();
  Reset(false);

  TNM.HRS_DIA = O_CALCHRSDIA(EMP.TIPO_NOM.str(), "1", "XPER:FRMEMP", 0);
  if (TNM.HRS_DIA <= 0) TNM.Clear();
  CNM.Clear();
  CNM.CLASE_NOM = EMP.CLASE_NOM;
  if (CNM.TryFetch(CNM.CNMLLAVE) != 0) CNM.Clear();

  // A blank FINGRVAC takes F_ANTIGUEDAD in the record buffer, and a date already set stays. This
  // line does not look at the request, so a view gets the filled date too.
  if (!EMP.FINGRVAC.IsSet()) EMP.FINGRVAC = EMP.F_ANTIGUEDAD;
  Reset(false);

  ReadParameters16To18();
  ReadWorkerVariableLabels();

  window_.Alert(ui::kAltF12);
  FillFieldQueue();
  if ((rc = TableSettings()) != 0) return rc;
  ControlRightsPass();
  window_.Alert(ui::kAltF11);

  // These locks follow ControlRightsPass, so their disabling is applied over whatever state the
  // rights pass left.
  ApplySeniorityDateLocks();
  ApplyReEntryMode();

  Reset(false);
  SetAlerts();
  return kLevelBenign;
}

// CtrolAnt stays empty unless the general switch is a capital S. With the switch on, a user
// without a parameter of his own falls back to "S".
void EmployeeForm::ReadParameters1To4() {
  CnsEmpPrefijo = Cut(LEERVSV("SELF:CnsEmpprefijo", 0, "Manejo del Codigo Empleado E,D,M", "Alfanumerica", ""), 12);
  MnjMulCtas = Cut(LEERVSV("KPER:MNJMULCTAS", 0, "Manejo Multiples cuentas", "Alfanumerica", "N"), 5);
  MnjCtrolAnt = Cut(LEERVSV("Kper:MnjCtrol_Ant", 0, "Control de antiguedad por usuario", "Alfanumerica", "N"), 5);
  CtrolAnt.clear();
  if (CLIP(MnjCtrolAnt) == "S")
    CtrolAnt = Cut(LEERVSV("Kper:Ctrol_Ant" + CLIP(GLO.USUARIO.str()), 0, "Control de antiguedad", "Alfanumerica",
                           "S"),
                   5);
}

void EmployeeForm::ReadParameters6To11() {
  CdgCcf = Cut(LEERVSV("Kper:Cdg_ccf", 0, "Manejar Codigo de Caja por Default", "Alfanumerica", ""), 4);
  ActCedula = Cut(LEERVSV("Kper:ActCedula", 0, "Actualiza la cedula", "Alfanumerica", "N"), 4);
  CtrolEdadInf = TextToLong(LEERVSV("Kper:CtrolEdadInf", 0, "Actualiza la cedula", "Numerica", "0"));
  CtrolEdadSup = TextToLong(LEERVSV("Kper:CtrolEdadSup", 0, "Actualiza la cedula", "Numerica", "0"));
  FrmEmp2 = Cut(LEERVSV("Kper:FrmEmp2", 0, "Forma Empleado 2 a Mostrar", "Alfanumerica", "N"), 5);
  ValidarLQE = Cut(LEERVSV("Kper:ValidarLQE", 0, "Validar liquidaciones definitivas", "Alfanumerica", "S"), 5);
}

void EmployeeForm::ReadParameters16To18() {
  ValideCTA = Cut(LEERVSV("Emp:ValideCTA", 0, "Validar la Cuenta del Empleado", "Afanumerica", "S"), 1);
  BcoCheques = Cut(LEERVSV("Emp:Bco_Cheques", 0, "Validar Banco Forma Pago Cheque", "Afanumerica", "N"), 5);
  FpgCheques = Cut(LEERVSV("Emp:FPG_Cheques", 0, "Forma Pago Cheque", "Afanumerica", ""), 16);
}

// Each buffer is cleared before the key is set and again when the fetch fails, so a missing row
// leaves blanks and not the values of an earlier record.
void EmployeeForm::FetchPayrollAndCity() {
  NOM.Clear();
  NOM.TIPO_NOM = EMP.TIPO_NOM;
  NOM.CLASE_NOM = EMP.CLASE_NOM;
  if (NOM.TryFetch(NOM.NOMLLAVE) != 0) NOM.Clear();
  CIU.Clear();
  CIU.CIUDAD = EMP.CIUDAD;
  if (CIU.TryFetch(CIU.CIULLAVE) != 0) CIU.Clear();
}

// LOC:SALARIOMES: the salary of the employee's current salary row turned into
// a month of his payroll type.
void EmployeeForm::ComputeMonthlySalary() {
  // Zero is set first because the early returns below leave it as the result.
  SALARIOMES = 0;
  if (EMP.CNSHSL <= 0) return;
  HSL.Clear();
  HSL.CNSHSL = EMP.CNSHSL;
  if (HSL.TryFetch(HSL.HSLLLAVE0) != 0) HSL.Clear();
  TNM.Clear();
  TNM.TIPO_NOM = HSL.TIPO_NOM;
  if (TNM.TryFetch(TNM.TNMLLAVE) != 0) TNM.Clear();
  TNM.HRS_DIA = O_CALCHRSDIA(HSL.TIPO_NOM.str(), "1", "XPER:FRMEMP", 0);
  // Clearing the row also empties DIAS_P, so period_hours becomes 0 and the method stops at the
  // test below.
  if (TNM.HRS_DIA <= 0) TNM.Clear();
  double period_hours = TNM.HRS_DIA * TNM.DIAS_P;
  // A payroll type without hours in its period (or without a row) gives no
  // monthly amount rather than a division by zero.
  if (period_hours <= 0) return;
  // Hours of 0 in the salary row mean the whole period. For example, 8 hours a day over 15 days
  // give 120 period hours; with N_HRS_P 60 the fraction is 0.5. A SALARIO of 1200000 is 10000 an
  // hour, and with factor 1 the period amount is 600000. Divided by 120 and multiplied by 240
  // hours a month, that gives 1200000.
  double fraction = 1;
  if (HSL.N_HRS_P > 0) fraction = HSL.N_HRS_P / period_hours;
  double hourly = HSL.SALARIO / period_hours;
  double factor = O_FCTHSL(HSL.EMPLEADO.str(), HSL.CNSEMD.str(), HSL.TPSALARIO.str());
  double period_amount = period_hours * hourly * factor * fraction;
  SALARIOMES = period_amount / period_hours * TNM.HORS_POR_MES;
}

// The tabs are all shown first, so the result depends only on the mode. Q differs from H and O in
// keeping tab 2.
void EmployeeForm::ShowTabsByEntryMode() {
  for (int i : {2, 4, 5, 6}) window_.Unhide(tab_[i]);
  std::string m = EntryMode();
  if (m == "H" || m == "O")
    for (int i : {2, 4, 5, 6}) window_.Hide(tab_[i]);
  else if (m == "Q")
    for (int i : {4, 5, 6}) window_.Hide(tab_[i]);
}

// Only the first row is used; a failed query or an empty table leaves DVT cleared, so the labels
// are blank.
void EmployeeForm::ReadWorkerVariableLabels() {
  if (DVT.SQL("SELECT * FROM DVT") != 0 || DVT.Next() != 0) DVT.Clear();
}

void EmployeeForm::ApplyReEntryMode() {
  if (UPPER(CLIP(EmployeeFormMode)) != "C") return;
  for (int f : {f_antiguedad_, button10_, f_ingreso_, button9_}) window_.Disable(f);
  window_.SetTitle("Registro de Empleado por Reingreso");
}

// ---- the preparation before the clerk's first action

void EmployeeForm::Ask() {
  LoadCityRows(EMP.CIUDAD, EMP.BARRIO);
  DSCBARRIO = BRR.NOMBRE;
  Reset(false);

  // The hours are kept as they stand before the clerk can change them.
  SavedHoursPerPeriod = EMP.N_HRS_P;
  window_.Alert(ui::kCtrlF10);
  // The standing of an employee changes only after Ctrl+F10.
  for (const char* name : {"?EMP:ESTADO", "?EMP:IND_P_LIQ", "?EMP:F_JUBILADO", "?EMP:NROCONTRATO", "?EMP:F_RETIRO"}) {
    window_.Disable(Prompt(name));
    window_.Disable(name);
  }

  // The payment form's row is loaded before the layout step that follows it.
  LoadPaymentForm(EMP.FORMAPAGO);
  ApplyPaymentFormLayout();
  ShowVariableLabels(window_, var_tra_);

  // The base class's Ask comes last, so the clerk meets a form whose locks, layout and labels are
  // already in place.
  ProcedureFrame::Ask();
}

}  // namespace kper
