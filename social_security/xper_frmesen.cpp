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
#include "social_security/affiliation_entries.h"

namespace kper {
namespace {

// The last affiliation saved in this form on this thread: the field-history
// key restores a field from it.
thread_local std::string t_last_saved;
const bool kLastSavedReset = AddStateReset([] { t_last_saved.clear(); });

// The restriction answer that bars changing the affiliation's state.
constexpr int kRetirementBarred = 2;

class FrmEsen : public ProcedureFrame {
 public:
  FrmEsen() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Empleados en Seguridad Social sin Novedades");
    e_.Add(w, {"...", "Tipo de Salario :", "", "@n16"});
    const int tab = e_.tab;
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
    e_.AddHistory(*this);
    AddHistoryField(state_, ESE.info().FieldIndex("ESTADO") + 1);
  }

 protected:
  // Before the window opens: the class library starts the record empty.
  void PrimeFields() override {
    ESE.Clear();
    PrimeNewAffiliation();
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
    if (f == e_.administrator) {
      bool chosen = false;
      if (!ESE.EMP_SS.IsBlank() || window_[e_.administrator].required) {
        ESV.EMP_SS = ESE.EMP_SS;
        // The branch and service are those of the combination read last.
        if (ESV.TryFetch(ESV.ESVLLAVE) != 0) {
          if (Run(1, kSelectRecord) != kRequestCompleted) return Refocus(e_.administrator);
          ESE.EMP_SS = ESV.EMP_SS;
          chosen = true;
        }
      }
      window_.ShowValues();
      // Completing, an administrator that stands keeps the branch and service the clerk left.
      if (!completing || chosen) TakeCombination();
    } else if (f == e_.administrator_lookup) {
      Update();
      ESV.EMP_SS = ESE.EMP_SS;
      if (Run(1, kSelectRecord) == kRequestCompleted) ESE.EMP_SS = ESV.EMP_SS;
      TakeCombination();
    } else if (f == e_.date_button) {
      ESE.F_VIGENCIA = O_CALENDAR(ESE.F_VIGENCIA);
      window_.ShowValues();
    } else if (f == e_.centre) {
      if (!ESE.CODIGO_CT.IsBlank() || window_[e_.centre].required) {
        CTR.Clear();
        CTR.CODIGO_CT = ESE.CODIGO_CT;
        if (CTR.TryFetch(CTR.CTRLLAVE) != 0) {
          if (Run(2, kSelectRecord) != kRequestCompleted) return Refocus(e_.centre);
          ESE.CODIGO_CT = CTR.CODIGO_CT;
        }
      }
      window_.ShowValues();
    } else if (f == e_.centre_lookup) {
      Update();
      LookupButton(2, [] { CTR.CODIGO_CT = ESE.CODIGO_CT; }, [] { ESE.CODIGO_CT = CTR.CODIGO_CT; });
    } else if (f == e_.reported && !completing) {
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
    e_.ShowWorkCentre(window_);
    e_.ShowContributions(window_, true);
    window_.ShowValues();
  }

  int Refocus(int feq) {
    window_.Select(feq);
    return kLevelNotify;
  }

  ui::Window window_;
  AffiliationEntries e_;
  int state_prompt_ = 0, state_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMESEN() { RunProcedure<FrmEsen>(); }

KPER_EXPORT("XPER:FRMESEN", "Registro de Empleados en Seguridad Social sin Novedades", [] { XPER_FRMESEN(); });

}  // namespace kper
