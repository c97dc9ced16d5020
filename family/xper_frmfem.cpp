/*
 * Runs the form for one FEM row, with the window's entries bound to the global FEM buffer, so it
 * edits whatever row the caller left there. The constructor declares the window and what the base
 * class needs, and TakeAccepted handles the fund entry and its button. The fund code travels
 * through two small callbacks: one puts it into FNC before the search, the other brings a chosen
 * code back.
 */
#include "family/xper_frmfem.h"

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/fem.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// ---- the window

class FrmFem : public ProcedureFrame {
 public:
  FrmFem() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Fondos de Cesantias");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?FEM:EMPLEADO:PROMPT", "Empleado :", tab);
    int employee = w.AddEntry("?FEM:EMPLEADO", FEM.EMPLEADO, "@s20", tab);
    w.SetReadOnly(employee, true);
    w[employee].tip = "Código Empleado";
    w.AddPrompt("?FEM:FONDO:PROMPT", "Fondo :", tab);
    fund_ = w.AddEntry("?FEM:FONDO", FEM.FONDO, "@s2", tab);
    w[fund_].tip = "Fondo";
    lookup_ = w.AddButton("?CallLookup", "...", "", tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");
    SecurityName = "Xper:FrmFEM";
    Kind = WindowKind::kForm;
    FormTable = &FEM;
    TableLabel = "FEM";
    UseTable(FEM);
    UseTable(FNC);
    Fields = {"?FEM:EMPLEADO", "?FEM:FONDO"};
    Controls = {"?FEM:EMPLEADO", "?CallLookup", "?FEM:FONDO", "?OK", "?Cancel", "?Help"};
    InsertMessage = "Adding a FEM Record";
    ChangeMessage = "Changing a FEM Record";
    // The index 1 is the lookup number that CheckCode and LookupButton are given below; the three
    // must agree.
    Procedures[1] = [] { CallSibling("TB2:BRWFNC"); };
  }

 protected:
  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    // Stands before the branches because they return early, so it runs for every accepted control.
    CloseViewOnOk();
    if (field() == fund_) {
      if (CheckCode(fund_, FEM.FONDO.IsBlank(), 1, FNC, FNC.FNCLLAVE, [] { FNC.FONDO = FEM.FONDO; },
                    [] { FEM.FONDO = FNC.FONDO; }) == CodeCheck::kCancelled)
        return kLevelNotify;
      window_.ShowValues();
      return kLevelBenign;
    }
    if (field() == lookup_) {
      // Brings the typed text into FEM first, since the priming callback reads FEM.FONDO and not
      // the screen.
      window_.Update();
      LookupButton(1, [] { FNC.FONDO = FEM.FONDO; }, [] { FEM.FONDO = FNC.FONDO; });
      return kLevelBenign;
    }
    return ProcedureFrame::TakeAccepted();
  }

 private:
  ui::Window window_;
  int fund_ = 0, lookup_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMFEM() { RunProcedure<FrmFem>(); }

KPER_EXPORT("XPER:FRMFEM", "Registro de Fondos de Cesantias", [] { XPER_FRMFEM(); });

}  // namespace kper
