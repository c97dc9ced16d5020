// XPER:FRMESEN, an affiliation of the current employee without novelties.
#include "social_security/xper_frmesen.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/social_security.h"
#include "platform/suite/tables/tnm.h"
#include "platform/ui/window.h"
#include "social_security/kper_salarioese.h"

namespace kper {
namespace {

// The last affiliation saved in this form on this thread: the field-history
// key restores a field from it.
thread_local std::string t_last_saved;
const bool kLastSavedReset = AddStateReset([] { t_last_saved.clear(); });

constexpr const char* kSalaryTypes =
    "0 Normal|#0|1 Fijo|#1|2 Variable|#2|3 SemiFijo|#3|4 Compensacion|#4|5 Variable Esp.|#5|"
    "6 Semifijo Act|#6|7.Pensionado Especial|#7";

// The restriction answer that bars changing the affiliation's state.
constexpr int kRetirementBarred = 2;

class FrmEsen : public ProcedureFrame {
 public:
  FrmEsen() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Empleados en Seguridad Social sin Novedades");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?ESE:EMP_SS:PROMPT", "Entidad Administradora :", tab);
    administrator_ = w.AddEntry("?ESE:EMP_SS", ESE.EMP_SS, "@s2", tab);
    administrator_lookup_ = w.AddButton("?CallLookup", "...", "", tab);
    w.AddPrompt("?ESE:SUCURSAL:PROMPT", "Sucursal :", tab);
    branch_ = w.AddEntry("?ESE:SUCURSAL", ESE.SUCURSAL, "@s12", tab);
    w.AddPrompt("?ESE:SERVICIO:PROMPT", "Servicio :", tab);
    service_ = w.AddEntry("?ESE:SERVICIO", ESE.SERVICIO, "@s2", tab);
    w.AddPrompt("?ESE:F_VIGENCIA:PROMPT", "Fecha de vigencia :", tab);
    validity_ = w.AddEntry("?ESE:F_VIGENCIA", ESE.F_VIGENCIA, "@d6.", tab);
    calendar_ = w.AddButton("?Button5", "...", "", tab);
    centre_prompt_ = w.AddPrompt("?ESE:CODIGO_CT:PROMPT", "Centro de Trabajo :", tab);
    centre_ = w.AddEntry("?ESE:CODIGO_CT", ESE.CODIGO_CT, "@s7", tab);
    centre_lookup_ = w.AddButton("?CallLookup:2", "...", "", tab);
    w.AddPrompt("?ESE:SAL_REP:PROMPT", "Salario Reportado :", tab);
    reported_ = w.AddEntry("?ESE:SAL_REP", ESE.SAL_REP, "@n13.2", tab);
    w.AddPrompt("?ESE:SAL_FIJO:PROMPT", "Tipo de Salario :", tab);
    salary_type_ = w.AddDropList("?ESE:SAL_FIJO", ESE.SAL_FIJO, kSalaryTypes, tab);
    integral_ = w.AddOption("?ESE:SAL_INT", "Salario Integral", ESE.SAL_INT, tab);
    w.AddRadio("?ESE:SAL_INT:RADIO1", "No", "N", integral_);
    w.AddRadio("?ESE:SAL_INT:RADIO2", "Si", "S", integral_);
    w.AddPrompt("?ESE:SAL_ANT:PROMPT", "Salario Anterior :", tab);
    previous_ = w.AddEntry("?ESE:SAL_ANT", ESE.SAL_ANT, "@n13.2", tab);
    w.AddPrompt("?ESE:NPRDMAS:PROMPT", "Periodos Adicionales :", tab);
    periods_ = w.AddEntry("?ESE:NPRDMAS", ESE.NPRDMAS, "@s4", tab);
    contributions_ = w.AddGroup("?GROUP1", "Cotizaciones Voluntarias", tab);
    w.AddPrompt("?ESE:COT_VOLAF:PROMPT", "del Afiliado :", contributions_);
    affiliate_ = w.AddEntry("?ESE:COT_VOLAF", ESE.COT_VOLAF, "@n16", contributions_);
    contributor_prompt_ = w.AddPrompt("?ESE:COT_VOLAP:PROMPT", "Del Aportante :", contributions_);
    contributor_ = w.AddEntry("?ESE:COT_VOLAP", ESE.COT_VOLAP, "@n16", contributions_);
    state_prompt_ = w.AddPrompt("?ESE:ESTADO:PROMPT", "Estado :", tab);
    state_ = w.AddEntry("?ESE:ESTADO", ESE.ESTADO, "@s1", tab);
    w[state_].tip = "Blanco Activo, R Retirado";
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "xper:FrmEsen";
    Kind = WindowKind::kForm;
    FormTable = &ESE;
    // Neither table nor field settings, and no audit log.
    LogsChanges = false;
    ReadsTableSettings = false;
    for (data::TableBuffer* t :
         std::initializer_list<data::TableBuffer*>{&CTR, &EMP, &PSS, &ESE, &ESS, &ESV, &SER, &SUC, &HSL, &TNM})
      UseTable(*t);
    Controls = {"?ESE:EMP_SS",  "?CallLookup",    "?ESE:SUCURSAL",  "?ESE:SERVICIO", "?Button5",    "?ESE:CODIGO_CT",
                "?CallLookup:2", "?ESE:SAL_REP",  "?ESE:SAL_ANT",   "?ESE:NPRDMAS",  "?ESE:COT_VOLAF",
                "?ESE:COT_VOLAP", "?ESE:ESTADO",  "?OK",            "?Cancel",       "?Help"};
    InsertMessage = "Record Will Be Added";
    ChangeMessage = "Record Will Be Changed";
    Procedures[1] = [] { CallSibling("QA1:SLCESV"); };
    Procedures[2] = [] { CallSibling("QA1:BRWCTR"); };
    Procedures[3] = {};

    AddHistoryFile(ESE, &t_last_saved);
    const std::pair<int, const char*> history[] = {
        {administrator_, "EMP_SS"}, {branch_, "SUCURSAL"},      {service_, "SERVICIO"},   {validity_, "F_VIGENCIA"},
        {centre_, "CODIGO_CT"},     {reported_, "SAL_REP"},     {salary_type_, "SAL_FIJO"}, {integral_, "SAL_INT"},
        {previous_, "SAL_ANT"},     {periods_, "NPRDMAS"},      {affiliate_, "COT_VOLAF"}, {contributor_, "COT_VOLAP"},
        {state_, "ESTADO"}};
    for (const auto& [feq, name] : history) AddHistoryField(feq, ESE.info().FieldIndex(name) + 1);
  }

 protected:
  // Before the window opens: the class library starts the record empty.
  void PrimeFields() override {
    ESE.Clear();
    ESE.F_VIGENCIA = EMP.F_ANTIGUEDAD;
    if (EMP.F_ANTIGUEDAD.day_number() < CAT.F_INI.day_number()) ESE.F_VIGENCIA = CAT.F_INI;
    ESE.DOCTO_IDENT = EMP.DOCTO_IDENT;
    ESE.SAL_REP = KPER_SALARIOESE();  // also ESE.SAL_INT
    ESE.SAL_ANT = ESE.SAL_REP;
    GLO.SALARIO = ESE.SAL_REP.value();
    ESE.ESTADO = " ";
    ESE.NROCONTRATO = EMP.NROCONTRATO;
    ESE.EMPLEADO = EMP.EMPLEADO;
  }

  int AfterOpen() override {
    ESV.Clear();
    ESV.EMP_SS = ESE.EMP_SS;
    ESV.SUCURSAL = ESE.SUCURSAL;
    ESV.SERVICIO = ESE.SERVICIO;
    if (ESV.TryFetch(ESV.ESVLLAVE) != 0) ESV.Clear();
    // The reported salary the row has as the form opens: a change keeps it as the previous one.
    GLO.SALARIO = ESE.SAL_REP.value();
    ApplyServiceLayout();
    window_.Enable(state_);
    window_.Enable(state_prompt_);
    int restriction = O_LISTARST("R", EMP.DOCTO_IDENT.str(), EMP.EMPLEADO.str(), "Restriccion", 0,
                                 "Restriccion de Matricula N-N,S-S,M-Msj", "Alfanumerica", "N");
    if (restriction == kRetirementBarred) {
      window_.Disable(state_);
      window_.Disable(state_prompt_);
    }
    return 0;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    const int f = field();
    const bool completing = event().accept_all;
    if (f == OkButton && Request == kViewRecord && !BatchProcessing) {
      window_.Post(ui::EventKind::kCloseWindow);
      return kLevelNotify;
    }
    if (f == administrator_) {
      bool chosen = false;
      if (!ESE.EMP_SS.IsBlank() || window_[administrator_].required) {
        ESV.EMP_SS = ESE.EMP_SS;
        // The branch and service are those of the combination read last.
        if (ESV.TryFetch(ESV.ESVLLAVE) != 0) {
          if (Run(1, kSelectRecord) != kRequestCompleted) return Refocus(administrator_);
          ESE.EMP_SS = ESV.EMP_SS;
          chosen = true;
        }
      }
      window_.ShowValues();
      // Completing, an administrator that stands keeps the branch and service the clerk left.
      if (!completing || chosen) TakeCombination();
    } else if (f == administrator_lookup_) {
      Update();
      ESV.EMP_SS = ESE.EMP_SS;
      if (Run(1, kSelectRecord) == kRequestCompleted) ESE.EMP_SS = ESV.EMP_SS;
      TakeCombination();
    } else if (f == calendar_) {
      ESE.F_VIGENCIA = O_CALENDAR(ESE.F_VIGENCIA);
      window_.ShowValues();
    } else if (f == centre_) {
      if (!ESE.CODIGO_CT.IsBlank() || window_[centre_].required) {
        CTR.Clear();
        CTR.CODIGO_CT = ESE.CODIGO_CT;
        if (CTR.TryFetch(CTR.CTRLLAVE) != 0) {
          if (Run(2, kSelectRecord) != kRequestCompleted) return Refocus(centre_);
          ESE.CODIGO_CT = CTR.CODIGO_CT;
        }
      }
      window_.ShowValues();
    } else if (f == centre_lookup_) {
      Update();
      LookupButton(2, [] { CTR.CODIGO_CT = ESE.CODIGO_CT; }, [] { ESE.CODIGO_CT = CTR.CODIGO_CT; });
    } else if (f == reported_ && !completing) {
      if (Request == kInsertRecord) {
        ESE.SAL_ANT = ESE.SAL_REP;
        GLO.SALARIO = ESE.SAL_REP.value();
      } else if (Request == kChangeRecord) {
        ESE.SAL_ANT = GLO.SALARIO;
      }
      window_.ShowValues();
    }
    return level;
  }

  // A state left empty or null is stored as one blank: active.
  int WriteRecord() override {
    const int state = ESE.info().FieldIndex("ESTADO");
    ESE.SetNonNull(state);
    if (ESE.ESTADO.IsBlank()) ESE.ESTADO = " ";
    return ProcedureFrame::WriteRecord();
  }

  int TakeCompleted() override {
    int rc = ProcedureFrame::TakeCompleted();
    if (Response == kRequestCompleted) t_last_saved = ESE.Image();
    return rc;
  }

 private:
  // The branch and the service of the combination in the ESV buffer.
  void TakeCombination() {
    window_.ShowValues();
    ESE.SUCURSAL = ESV.SUCURSAL;
    ESE.SERVICIO = ESV.SERVICIO;
    ApplyServiceLayout();
    window_.ShowValues();
  }

  // Which entries the affiliation's service asks for.
  void ApplyServiceLayout() {
    SER.Clear();
    SER.SERVICIO = ESE.SERVICIO;
    if (SER.TryFetch(SER.SERLLAVE) != 0) SER.Clear();
    for (int feq : {centre_, centre_lookup_, centre_prompt_}) window_.Hide(feq);
    window_.SetRequired(centre_, false);
    if (SER.IND_CT == 1) {
      for (int feq : {centre_, centre_lookup_, centre_prompt_}) window_.Unhide(feq);
      window_.SetRequired(centre_, true);
      // The affiliation's own branch, whatever branch a list left in the buffer.
      if (ESE.CODIGO_CT.IsBlank()) {
        SUC.Clear();
        SUC.SUCURSAL = ESE.SUCURSAL;
        if (SUC.TryFetch(SUC.SUCLLAVE) != 0) SUC.Clear();
        ESE.CODIGO_CT = SUC.SUCURSAL;
      }
    }
    window_.Hide(contributions_);
    window_.Hide(contributor_);
    window_.Hide(contributor_prompt_);
    const std::string service_class = UPPER(CLIP(SER.CLASE.str()));
    if (service_class == "P") {
      window_.Unhide(contributions_);
      window_.SetText(contributions_, "Cotizaciones Voluntarias");
      window_.Unhide(contributor_);
      window_.Unhide(contributor_prompt_);
    } else if (service_class == "S") {
      window_.Unhide(contributions_);
      window_.SetText(contributions_, "Upc Adicional ");
    }
    window_.ShowValues();
  }

  int Refocus(int feq) {
    window_.Select(feq);
    return kLevelNotify;
  }

  ui::Window window_;
  int administrator_ = 0, administrator_lookup_ = 0, branch_ = 0, service_ = 0, validity_ = 0, calendar_ = 0;
  int centre_prompt_ = 0, centre_ = 0, centre_lookup_ = 0, reported_ = 0, salary_type_ = 0, integral_ = 0;
  int previous_ = 0, periods_ = 0, contributions_ = 0, affiliate_ = 0, contributor_prompt_ = 0, contributor_ = 0;
  int state_prompt_ = 0, state_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMESEN() { RunProcedure<FrmEsen>(); }

KPER_EXPORT("XPER:FRMESEN", "Registro de Empleados en Seguridad Social sin Novedades", [] { XPER_FRMESEN(); });

}  // namespace kper
