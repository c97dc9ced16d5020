/*
 * Edits one association row of an employee in the global ASE buffer. The constructor binds the
 * controls to that buffer and registers the lookup as procedure 1; TakeAccepted then reacts to the
 * association, its "..." button and the period conditioner, and leaves the other controls to the
 * frame. A completed lookup brings back the association through ASO and the concept through ASCP,
 * which TakeChosenConcept copies into the row.
 */
#include "family/xper_frmase.h"

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/runtime/text.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/ase.h"
#include "platform/suite/tables/aso.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// The conditioner is the record's sixth field: the data library's rule checks it by number.
constexpr int kConditionerField = 6;

// ---- the window

class FrmAse : public ProcedureFrame {
 public:
  FrmAse() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Asociaciones por Empleado");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?ASE:EMPLEADO:PROMPT", "Empleado :", tab);
    int employee = w.AddEntry("?ASE:EMPLEADO", ASE.EMPLEADO, "@s20", tab);
    w.SetReadOnly(employee, true);
    w[employee].tip = "Código del Empleado";
    w.AddPrompt("?ASE:ASOCIACION:PROMPT", "Asociación :", tab);
    association_ = w.AddEntry("?ASE:ASOCIACION", ASE.ASOCIACION, "@s4", tab);
    w[association_].tip = "Asociación";
    lookup_ = w.AddButton("?CallLookup", "...", "", tab);
    w.AddPrompt("?ASE:CONCEPTO:PROMPT", "Concepto :", tab);
    int concept_code = w.AddEntry("?ASE:CONCEPTO", ASE.CONCEPTO, "@s4", tab);
    w.SetReadOnly(concept_code, true);
    w.AddPrompt("?ASE:PORCENT:PROMPT", "Porcentaje :", tab);
    w[w.AddEntry("?ASE:PORCENT", ASE.PORCENT, "@n6.2", tab)].tip = "Porcentaje";
    w.AddPrompt("?ASE:VR_FIJO:PROMPT", "Valor Fijo :", tab);
    w[w.AddEntry("?ASE:VR_FIJO", ASE.VR_FIJO, "@n14.2", tab)].tip = "Valor Fijo";
    w.AddPrompt("?ASE:COND_PER:PROMPT", "Condicionador Periodo:", tab);
    conditioner_ = w.AddSpin("?ASE:COND_PER", ASE.COND_PER, "@n2", tab);
    w[conditioner_].tip = "Condicionador de Periodo";
    // These limits repeat the 0 to 10 of the data library's rule that TakeAccepted asks for, so
    // the two must change together.
    w[conditioner_].spin_range = std::make_pair(0.0, 10.0);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");
    SecurityName = "Xper:FrmASE";
    Kind = WindowKind::kForm;
    FormTable = &ASE;
    TableLabel = "ASE";
    UseTable(ASCP);
    UseTable(ASO);
    UseTable(ASE);
    Fields = {"?ASE:EMPLEADO", "?ASE:ASOCIACION", "?ASE:CONCEPTO", "?ASE:PORCENT", "?ASE:VR_FIJO"};
    Controls = {"?ASE:EMPLEADO", "?ASE:ASOCIACION", "?CallLookup", "?ASE:CONCEPTO", "?ASE:PORCENT",
                "?ASE:VR_FIJO",  "?OK",             "?Cancel",     "?Help"};
    InsertMessage = "Adding a ASE Record";
    ChangeMessage = "Changing a ASE Record";
    // The index is the number that CheckCode and LookupButton are given below; both must keep to
    // 1.
    Procedures[1] = [] { CallSibling("TB2:BRWASO"); };
  }

 protected:
  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  // The three controls handled here return without reaching the frame's own TakeAccepted, so
  // anything it should do for them has to be added in their branches.
  int TakeAccepted() override {
    CloseViewOnOk();
    int f = field();
    if (f == association_) {
      CodeCheck check = CheckCode(association_, ASE.ASOCIACION.IsBlank(), 1, ASO, ASO.ASOLLAVE,
                                  [] { ASO.ASOCIACION = ASE.ASOCIACION; }, [] { ASE.ASOCIACION = ASO.ASOCIACION; });
      // Leaving here skips the concept, so a cancelled lookup keeps the one the row had.
      if (check == CodeCheck::kCancelled) return kLevelNotify;
      window_.ShowValues();
      // Only a lookup completed here leaves this row's pair in ASCP: the
      // concept is part of the key, and an older pair must not change it.
      if (check == CodeCheck::kChosen) TakeChosenConcept();
      return kLevelBenign;
    }
    if (f == lookup_) {
      // Brings what is typed on the screen into ASE first, since the lookup is primed from
      // ASE.ASOCIACION and not from the entry.
      window_.Update();
      int response = LookupButton(1, [] { ASO.ASOCIACION = ASE.ASOCIACION; }, [] { ASE.ASOCIACION = ASO.ASOCIACION; });
      if (response == kRequestCompleted) TakeChosenConcept();
      return kLevelBenign;
    }
    if (f == conditioner_) {
      // The data library's rule says why, through the error object.
      if (ASE.ValidateField(kConditionerField) != 0) {
        // Puts the clerk back on the conditioner when its value is refused; the notify level, as
        // for a cancelled lookup, sets this apart from an accepted field.
        window_.Select(conditioner_);
        return kLevelNotify;
      }
      return kLevelBenign;
    }
    return ProcedureFrame::TakeAccepted();
  }

 private:
  // The concept of the pair the lookup chose, when it has one.
  void TakeChosenConcept() {
    // A pair without a concept leaves the row's present concept as it is instead of blanking it.
    if (CLIP(ASCP.CONCEPTO.str()).empty()) return;
    ASE.CONCEPTO = ASCP.CONCEPTO;
    window_.ShowValues();
  }

  ui::Window window_;
  // Control numbers handed out by the window in the constructor; TakeAccepted compares them with
  // field().
  int association_ = 0, lookup_ = 0, conditioner_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMASE() { RunProcedure<FrmAse>(); }

KPER_EXPORT("XPER:FRMASE", "Registro de Asociaciones por Empleado", [] { XPER_FRMASE(); });

}  // namespace kper
