// XPRE:WNNOV, "Novedades": the state-change window of one employee.
#include "state_changes/xpre_wnnov.h"

#include <initializer_list>
#include <string>

#include "frame/exports.h"
#include "frame/module_globals.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/agreements.h"
#include "platform/suite/tables/ase.h"
#include "platform/suite/tables/cdt.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/emr.h"
#include "platform/suite/tables/emx.h"
#include "platform/suite/tables/eqp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/hierarchy.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/incapacities.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/org_catalogs.h"
#include "platform/suite/tables/social_security.h"
#include "platform/suite/tables/structure.h"
#include "platform/suite/tables/work_tables.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "state_changes/state_change.h"

namespace kper {
namespace {

// Opens on one employee and lets the user reenter, retire or pension him once a valid period and
// date are given. Opening reads the settings, the social security parameters and the employee, and
// a failed check sets must_end_, which closes the window before any input. Accepted controls
// change the global buffers (GLO, MEM, GIN, CAT) and then lead to ShowStateButtons, which works
// out afresh which buttons and check boxes apply. A state button hands the collected StateChange
// to its routine and the window closes, so one opening carries out at most one change.
constexpr const char* kListFormat =
    "60L(2)|M~Entidad Administradora~@s2@"
    "56L(2)|M~Sucursal~@s12@"
    "36L(2)|M~Servicio~@s2@"
    "48R(2)|M~Fecha de vigencia~C(0)@d6.@"
    "64R(2)|M~Salario Reportado~C(0)@n13.2@"
    "20L(2)|M~estado~@s1@";

// The restriction answer that bars the retirement.
constexpr int kRetirementBarred = 2;

// The control numbers returned while the window is built are kept in members, because TakeAccepted
// recognises an event by comparing field() with them. Most controls are bound directly to global
// table buffers, so a row loaded into EMP or HSL appears at the next ShowValues.
class WnNov : public ProcedureFrame {
 public:
  WnNov() : ProcedureFrame(window_), view_(ESE) {
    ui::Window& w = window_;
    w.SetTitle("Novedades");
    w.AddString("?GLO:EMPLEADO", GLO.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    w.AddPrompt("?EMP:F_ANTIGUEDAD:PROMPT", "Antiguedad");
    w.AddString("?EMP:F_ANTIGUEDAD", EMP.F_ANTIGUEDAD, "@d6.");
    w.AddPrompt("?EMP:F_RETIRO:PROMPT", "Retiro :");
    w.AddString("?EMP:F_RETIRO", EMP.F_RETIRO, "@d6.");
    w.AddPrompt("?EMP:TIPO_NOM:PROMPT", "Nomina :");
    w.AddString("?EMP:TIPO_NOM", EMP.TIPO_NOM, "@s4");
    w.AddString("?EMP:CLASE_NOM", EMP.CLASE_NOM, "@s4");
    w.AddPrompt("?EMP:TP_CONTR:PROMPT", "Tipo Contrato :");
    w.AddString("?EMP:TP_CONTR", EMP.TP_CONTR, "@s4");
    w.AddText("?String1", "ANTES DE PROCEDER");
    w.AddText("?String2", "Revise datos del Empleado");
    reenter_ = w.AddButton("?Button1", "Reingresar");
    w[reenter_].tip = "Revise los datos del Empleado , antes de proceder";
    retire_ = w.AddButton("?Button2", "Retirar");
    pension_ = w.AddButton("?Button3", "Jubilar");

    int sheet = w.AddSheet("?CurrentTab");
    int parameters = w.AddTab("?Tab:1", "Parametros", sheet);
    w.AddText("?String3", "Gereracion de Novedades Seguridad Social ==> KPER:GEN_NVSESE", parameters);
    w.AddString("?LOC:GEN_NVSESE", s_.GEN_NVSESE, "@s5", parameters);
    w.AddPrompt("?GLO:ANO:PROMPT", "Periodo de Autoliquidacion :", parameters);
    year_ = w.AddEntry("?GLO:ANO", GLO.ANO, "@s4", parameters);
    month_ = w.AddEntry("?GLO:MES", GLO.MES, "@s2", parameters);
    period_lookup_ = w.AddButton("?CallLookup", "...", "", parameters);
    w.AddPrompt("?Mem:F_d:PROMPT", "Fecha de Novedad :", parameters);
    date_ = w.AddEntry("?Mem:F_d", MEM.F_D, "@d6.", parameters);
    calendar_ = w.AddButton("?Button5", "...", "", parameters);
    // Both boxes store "1" or "0" as text. GENNVSRING starts as a blank, which is neither, until
    // the user or ShowStateButtons decides it.
    borra_mat_ = w.AddCheck("?LOC:BORRA_MAT", "Borrar Registro de Matricula de Seguridad Social ?", s_.BORRA_MAT,
                            "1", "0", parameters);
    gennvsring_ = w.AddCheck("?LOC:GENNVSRING", "Genera la Novedad de Ingreso a la Seguridad Social ?",
                             s_.GENNVSRING, "1", "0", parameters);
    int affiliations = w.AddTab("?Tab:2", "Seguridad Social", sheet);
    // Gets no source here; SetUpLists ties the list to the affiliations view.
    list_feq_ = w.AddList("?List", kListFormat, nullptr, affiliations);
    w[list_feq_].items = 6;
    // The employee's salary, withholding and structure, to review before proceeding.
    int employee = w.AddTab("?Tab:3", "Empleado", sheet);
    int salary = w.AddGroup("?Group1", "Salario ", employee);
    w.AddString("?HSL:SALARIO", HSL.SALARIO, "@n11", salary);
    w.AddString("?HSL:F_AUMENTO", HSL.F_AUMENTO, "@d6.", salary);
    int withholding = w.AddGroup("?Group2", "Ret Fuente", employee);
    w.AddPrompt("?EMP:PROCEDIMTO:PROMPT", "Procedimiento ", withholding);
    w.AddString("?EMP:PROCEDIMTO", EMP.PROCEDIMTO, "@s1", withholding);
    w.AddPrompt("?EMP:PORC_RFTE:PROMPT", "% ", withholding);
    w.AddString("?EMP:PORC_RFTE", EMP.PORC_RFTE, "@n6.2", withholding);
    int structure = w.AddGroup("?Group3", "Estructura ", employee);
    w.AddPrompt("?EMP:DIVISION:PROMPT", "Divison :", structure);
    w.AddString("?EMP:DIVISION", EMP.DIVISION, "@s20", structure);
    w.AddPrompt("?EMP:CCOSTO:PROMPT", "Ccosto :", structure);
    w.AddString("?EMP:CCOSTO", EMP.CCOSTO, "@s20", structure);
    w.AddPrompt("?EMP:AREA:PROMPT", "Area : ", structure);
    w.AddString("?EMP:AREA", EMP.AREA, "@s20", structure);
    CancelButton = w.AddButton("?Close", "Salir");

    SecurityName = "Xpre:WnNov";
    Kind = WindowKind::kWindow;
    for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{
             &APE, &A_EMP, &CAT, &EQP, &PSS, &WDUM, &EMR, &CCO, &NVS, &HSL, &ESE, &SER, &DTE, &CDT, &ASE, &ESS,
             &EMX, &LQE, &EMPV, &INE, &TRC, &DTS, &DTX, &DTR, &EMP})
      UseTable(*t);
    Controls = {"?Button1", "?Button2", "?Button3", "?GLO:ANO", "?GLO:MES", "?CallLookup", "?Mem:F_d", "?Button5",
                "?Close"};
    // Slot 1 is the period lookup that Run(1, ...) starts, so the number must agree with the calls
    // in TakeAccepted and TakeYear.
    Procedures[1] = [] { CallSibling("QA1:BRWCAT", {GinText()}); };
  }

 protected:
  // Reads the rights and the settings that decide what may be offered, before AfterOpen reloads
  // the employee.
  int AfterTablesOpen() override {
    // Only the insert, change and delete rights change an employee's state.
    may_change_ = KVF.A_ADI != 0 || KVF.A_MOD != 0 || KVF.A_BOR != 0;
    // The seniority control has two stages: the general setting must be "S" before the one for the
    // user is read, under a name that ends in the user code. Otherwise ctrol_ant stays "N".
    s_.mnj_ctrol_ant = LEERVSV("Kper:MnjCtrol_Ant", 0, "Control de antiguedad", "Alfanumerica", "N");
    s_.ctrol_ant = "N";
    if (CLIP(s_.mnj_ctrol_ant) == "S")
      s_.ctrol_ant = LEERVSV("Kper:Ctrol_Ant" + CLIP(GLO.USUARIO.str()), 0, "Control de antiguedad", "Alfanumerica", "S");
    // Asked of the employee the browse left in the buffer.
    restriction_ = O_LISTARST("R", EMP.DOCTO_IDENT.str(), EMP.EMPLEADO.str(), "Restriccion", 0,
                              "Restriccion de Matricula N-N,S-S,M-Msj", "Alfanumerica", "N");
    s_.mnj_ctrol_ecnc = LEERVSV("Kper:MnjCtrolECNC", 0, "Manejo de control de Contratos", "Alfanumerica", "S");
    LEERVSV("SELF:CnsEmpprefijo", 0, "Manejo del Codigo Empleado E,D,M", "Alfanumerica", "");
    s_.mnj_ctrol_emp =
        LEERVSV("Kper:MnjCtrolEMP", 0, "Muestra BrwEMP en Reingreso de Empleados", "Alfanumerica", "S");
    ApplyRetirementRestriction();
    return 0;
  }

  // Loads what the window shows and makes the opening checks. A failed check does not return at
  // once, so the user may get more than one message before AfterSetUp closes the window.
  int AfterOpen() override {
    // A failed query and an empty table both end with a cleared buffer, so both fall into the
    // blank-parameter check below.
    if (PSS.SQL("SELECT * FROM PSS ") != 0) {
      STOP(PSS.ErrorText() + "  " + std::to_string(PSS.ErrorCode()));
      PSS.Clear();
    } else if (PSS.Next() != 0) {
      PSS.Clear();
    }
    if (PSS.NOVED_ING.IsBlank() || PSS.NOVED_RET.IsBlank() || PSS.NOVED_CSA.IsBlank() || PSS.NOVED_TRS.IsBlank()) {
      ui::MESSAGE("Diligencie Parámetros de Seguridad Social", "Revise PSS", ui::Icon::kQuestion);
      must_end_ = true;
    }
    EMP.Clear();
    EMP.EMPLEADO = GLO.E_D;
    if (EMP.TryFetch(EMP.EMPLLAVE) != 0) {
      ui::MESSAGE("Empleado no encontrado", "Atencion", ui::Icon::kQuestion);
      must_end_ = true;
    }
    s_.validar_lqe = LEERVSV("Kper:ValidarLQE", 0, "Validar liquidaciones definitivas", "Alfanumerica", "S");
    Date liquidation(0);
    // ValidarLQE is asked only for an employee in state R; it also supplies the liquidation date
    // that the message prints.
    if (EMP.ESTADO == "R" && ValidarLQE(CLIP(s_.validar_lqe), liquidation)) {
      ui::MESSAGE("Empleado con liquidacion definitiva sin autorizar - Fecha de liquidación " +
                      FORMAT(liquidation, "@d6."),
                  "Revise", ui::Icon::kInformation);
      must_end_ = true;
    }
    // This payroll type is part of the key in the period lookups, so it has to be set before
    // ShowStateButtons or TakeYear reads CAT.
    GIN.TIPO_PLANILLA = "I";
    GIN.ESTADO = "2";
    GIN.ACCION = "1";
    HSL.Clear();
    HSL.CNSHSL = EMP.CNSHSL;
    // Cleared on failure so that the Empleado tab does not show another employee's salary.
    if (HSL.TryFetch(HSL.HSLLLAVE0) != 0) HSL.Clear();
    s_.GEN_NVSESE = LEERVSV("KPER:GEN_NVSESE", 0, "GENERA NVS AL REINGRESA", "Alfanumerica", "N");
    s_.f_novedad = LEERVSV("KPER:F_NOVEDAD", 0, "TIPO FECHA DEL REINGRESO", "Alfanumerica", "I");
    s_.mnj_alias = LEERVSV("liq:MnjAlias", 0, "Manejo de Alias", "Alfanumerica", "");
    s_.borrar_ase = LEERVSV("KPER:BorrarASE", 0, "Borrar Asociaciones al Reingreso S/N", "Alfanumerica", "S");
    s_.borrar_dte = LEERVSV("KPER:BorrarDTE", 0, "Borrar Dotaciones al Reingreso S/N", "Alfanumerica", "S");
    s_.borrar_ine = LEERVSV("KPER:BorrarINE", 0, "Actualizar Incapacidades al Reingreso S/N", "Alfanumerica", "N");
    s_.borrar_ape = LEERVSV("KPER:BorrarAPE", 0, "Actualizar Ausencias al Reingreso S/N", "Alfanumerica", "N");
    s_.borrar_empv = LEERVSV("KPER:BorrarEMPV", 0, "Borrar los convenios al Reingreso S/N", "Alfanumerica", "N");
    // Deleting the registration is the default, and the entry novelty is left undecided.
    s_.BORRA_MAT = "1";
    s_.GENNVSRING = " ";
    return 0;
  }

  int SetUpLists() override {
    list_.Init(list_feq_, view_, ESE, *this);
    list_.AddField(ESE.EMP_SS);
    list_.AddField(ESE.SUCURSAL);
    list_.AddField(ESE.SERVICIO);
    list_.AddField(ESE.F_VIGENCIA);
    list_.AddField(ESE.SAL_REP);
    list_.AddField(ESE.ESTADO);
    // A seventh field without a column: the list format describes just the six added before it.
    list_.AddField(ESE.EMPLEADO);
    // The key's order within the employee's range: the step locator works on the service.
    int order = list_.AddSortOrder(std::vector<data::OrderTerm>{
        {data::ColumnSql(ESE, ESE.info().FieldIndex("SERVICIO"))}});
    list_.AddLocator(order, 0, ESE.SERVICIO, classlib::BrowseClass::LocatorKind::kStep);
    const int employee = EMP.info().FieldIndex("EMPLEADO");
    // The lambda reads EMP when it is called, not now, so the list follows the employee the buffer
    // holds at that time.
    list_.AddRange(ESE.info().FieldIndex("EMPLEADO"), [employee] { return EMP.GetValue(employee); });
    return 0;
  }

  // Ends the opening by acting on must_end_, so it has to run after AfterOpen has made its checks.
  int AfterSetUp() override {
    ShowStateButtons();
    // Each check that failed has told its message: the window closes without input.
    if (must_end_) return kLevelFatal;
    // The first 18 characters of the table's log setting are kept in s_, which the state routines
    // receive.
    s_.LogSetting = SUB(LEERSFL("emp", 0), 1, 18);
    ShowStateButtons();
    return 0;
  }

  // Handles the period, date, check box and state buttons here and leaves the other controls to
  // the base class.
  int TakeAccepted() override {
    const int f = field();
    if (f == year_) return TakeYear();
    if (f == period_lookup_) {
      Update();
      CAT.TIPO_PLANILLA = GIN.TIPO_PLANILLA.str();
      CAT.ANO = GLO.ANO;
      // Only a completed selection replaces the year, but the month and period id are taken from
      // CAT in either case.
      if (Run(1, kSelectRecord) == kRequestCompleted) GLO.ANO = CAT.ANO;
      TakePeriodRow();
      return kLevelNotify;
    }
    if (f == date_) return TakeNoveltyDate();
    if (f == calendar_) {
      Update();
      // The chosen date goes straight into the variable, so it is redisplayed and then put through
      // the same checks as a typed one.
      MEM.F_D = O_CALENDAR(MEM.F_D);
      window_.ShowValues();
      return TakeNoveltyDate();
    }
    // This box decides whether the entry novelty box is shown, so the controls are worked out
    // again at once.
    if (f == borra_mat_) {
      ShowStateButtons();
      return kLevelNotify;
    }
    if (f == reenter_ || f == retire_ || f == pension_) {
      Update();
      if (f == reenter_) ReenterEmployee(s_);
      if (f == retire_) RetireEmployee(s_);
      if (f == pension_) PensionEmployee(s_);
      // Closes whatever the routine did, and always as cancelled, so the caller cannot tell from
      // the request whether a change was made.
      Close(kRequestCancelled);
      return kLevelNotify;
    }
    return ProcedureFrame::TakeAccepted();
  }

 private:
  // The year is a coded field: a row of the year with the month the buffer
  // holds is taken as it is, otherwise the period lookup opens.
  int TakeYear() {
    CAT.TIPO_PLANILLA = GIN.TIPO_PLANILLA.str();
    // A blank year that is not required skips the search and the lookup, and goes on to
    // TakePeriodRow.
    if (!GLO.ANO.IsBlank() || window_[year_].required) {
      CAT.ANO = GLO.ANO;
      if (CAT.TryFetch(CAT.CATLLAVE) != 0) {
        if (Run(1, kSelectRecord) != kRequestCompleted) {
          // Without a choice the focus goes back to the year and the method leaves before
          // TakePeriodRow, so month and period id keep their values.
          window_.Select(year_);
          return kLevelNotify;
        }
        GLO.ANO = CAT.ANO;
      }
    }
    TakePeriodRow();
    return kLevelNotify;
  }

  // The period as the CAT buffer holds it, found or not.
  void TakePeriodRow() {
    window_.ShowValues();
    GLO.MES = CAT.MES;
    SelectedPeriodId = CAT.IDPERIODO;
    GIN.TIPO_PLANILLA = CAT.TIPO_PLANILLA.str();
    // Also brings the month copied above to the screen, since it ends with ShowValues.
    ShowStateButtons();
  }

  // Shared by the typed date and the calendar. The date must first fall in the period and then
  // satisfy the seniority control; the buttons are worked out again only when both hold.
  int TakeNoveltyDate() {
    if (!NoveltyDateInPeriod()) return kLevelNotify;
    if (!SeniorityAllows(s_)) {
      window_.Select(date_);
      return kLevelNotify;
    }
    ShowStateButtons();
    return kLevelNotify;
  }

  // Only ever hides the button, so it has to be repeated after every step that unhides it, as
  // ShowStateButtons does.
  void ApplyRetirementRestriction() {
    if (restriction_ == kRetirementBarred) window_.Hide(retire_);
  }

  // Starts with the three state buttons hidden and shows them again only if date, year and month
  // are filled, the period exists and the user may change something. It can be called at any time,
  // as it derives the buttons from the current values and not from their previous state.
  void ShowStateButtons() {
    bool not_ready = false;
    for (int b : {reenter_, retire_, pension_}) window_.Hide(b);
    if (!MEM.F_D.IsSet() || GLO.ANO.IsBlank() || GLO.MES.IsBlank()) not_ready = true;
    const std::string mode = s_.Mode();
    if (mode == "Q") {
      window_.Unhide(borra_mat_);
      window_.Unhide(gennvsring_);
      // In mode Q the two boxes exclude each other: while the registration is to be deleted the
      // novelty box is hidden, and with that box cleared every pass sets GENNVSRING to "0".
      if (CLIP(s_.BORRA_MAT.str()) == "1")
        window_.Hide(gennvsring_);
      else
        s_.GENNVSRING = "0";
    } else {
      // Outside mode Q the novelty box starts disabled; the employee's state and the mode may
      // enable it further down.
      window_.Disable(gennvsring_);
      window_.Hide(borra_mat_);
    }
    if (!not_ready) {
      // The period is read again by its full key, because the user can edit year and month
      // separately and the pair may not exist.
      CAT.Clear();
      CAT.ANO = GLO.ANO;
      CAT.MES = GLO.MES;
      CAT.TIPO_PLANILLA = GIN.TIPO_PLANILLA.str();
      if (CAT.TryFetch(CAT.CATLLAVE) != 0) {
        ui::MESSAGE("Revise Periodo de Autoliquidacion", "Atencion Escoja el Calendario", ui::Icon::kInformation);
        not_ready = true;
      }
      // A row without a positive id leaves the period selected earlier in place.
      if (CAT.IDPERIODO > 0) SelectedPeriodId = CAT.IDPERIODO;
    }
    if (!not_ready && may_change_) {
      for (int b : {reenter_, retire_, pension_}) window_.Unhide(b);
      // Needed here because the loop above has just unhidden the retire button for everyone.
      ApplyRetirementRestriction();
      // A pension date in 1900 counts as none: 01.01.1900 leaves the button visible, while a date
      // in 2015 hides it.
      if (EMP.F_JUBILADO.IsSet() && YEAR(EMP.F_JUBILADO) != 1900) window_.Hide(pension_);
      // Reentering is offered only in state R and retiring only outside it; pensioning does not
      // depend on this state.
      if (EMP.ESTADO != "R") {
        window_.Hide(reenter_);
        if (mode != "Q") window_.Enable(gennvsring_);
      } else {
        window_.Hide(retire_);
        DefaultEntryNoveltyChoice(mode);
      }
    }
    window_.ShowValues();
  }

  // Called only for an employee in state R. In modes S and C the indicator of his retirement
  // liquidation decides: "N" marks the affiliations to be skipped and leaves the box disabled,
  // anything else enables it. Mode T enables it already ticked, and other modes change nothing.
  void DefaultEntryNoveltyChoice(const std::string& mode) {
    if (mode == "S" || mode == "C") {
      FindRetirementLiquidation();
      if (UPPER(CLIP(LQE.INDICADOR.str())) == "N")
        s_.SkipAffiliations = true;
      else
        window_.Enable(gennvsring_);
    } else if (mode == "T") {
      window_.Enable(gennvsring_);
      s_.GENNVSRING = "1";
    }
  }

  ui::Window window_;
  data::View view_;
  classlib::BrowseClass list_;
  // Carries the settings, the two check box values and the log setting from the opening to the
  // routine of the pressed button, so it must live as long as the window.
  StateChange s_;
  int restriction_ = 0;
  bool may_change_ = false;
  // Set by any failed opening check and never reset; AfterSetUp turns it into a fatal result.
  bool must_end_ = false;
  int reenter_ = 0, retire_ = 0, pension_ = 0, year_ = 0, month_ = 0, period_lookup_ = 0, date_ = 0, calendar_ = 0;
  int borra_mat_ = 0, gennvsring_ = 0, list_feq_ = 0;
};

}  // namespace

void XPRE_WNNOV() { RunProcedure<WnNov>(); }

// Registers the window under its procedure name, with a lambda that takes no arguments: the
// employee comes from the globals, GLO.E_D above all.
KPER_EXPORT("XPRE:WNNOV", "Novedades", [] { XPRE_WNNOV(); });

}  // namespace kper
