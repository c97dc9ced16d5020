/*
 * Runs the form for one OGR row, bound to the global OGR buffer. The clerk enters only the
 * grouping code, by typing it or through the lookup; the value and description are copied from the
 * AGD buffer that a completed lookup leaves behind. TakeAccepted therefore has to tell a code that
 * was merely found from one that was chosen, and calls TakeChosenValue only for the latter.
 */
#include "family/xper_frmogr.h"

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/ogr.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// ---- the window

class FrmOgr : public ProcedureFrame {
 public:
  FrmOgr() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Agrupaciones de Empleados");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?OGR:OFICIO:PROMPT", "Empleado :", tab);
    int employee = w.AddEntry("?OGR:OFICIO", OGR.OFICIO, "@s20", tab);
    // Read-only because the employee code comes from the caller with the buffer.
    w.SetReadOnly(employee, true);
    w[employee].tip = "Código del Empleado/Código del Oficio";
    w.AddPrompt("?OGR:AGRUPACION:PROMPT", "Agrupación :", tab);
    grouping_ = w.AddEntry("?OGR:AGRUPACION", OGR.AGRUPACION, "@s20", tab);
    w[grouping_].tip = "Código de la Agrupación";
    lookup_ = w.AddButton("?CallLookup", "...", "", tab);
    w.AddPrompt("?OGR:DATO:PROMPT", "Dato:", tab);
    int value = w.AddEntry("?OGR:DATO", OGR.DATO, "@s20", tab);
    w.SetReadOnly(value, true);
    w[value].tip = "Dato de la Agrupación";
    w.AddPrompt("?OGR:DESCRIPCION:PROMPT", "Descripción :", tab);
    int description = w.AddEntry("?OGR:DESCRIPCION", OGR.DESCRIPCION, "@s30", tab);
    w.SetReadOnly(description, true);
    w[description].tip = "Descripción";
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");
    SecurityName = "Xper:FrmOGR";
    Kind = WindowKind::kForm;
    FormTable = &OGR;
    TableLabel = "OGR";
    UseTable(AGD);
    UseTable(OGR);
    UseTable(AGR);
    Fields = {"?OGR:OFICIO", "?OGR:AGRUPACION", "?OGR:DATO", "?OGR:DESCRIPCION"};
    Controls = {"?OGR:OFICIO", "?OGR:AGRUPACION", "?CallLookup", "?OGR:DATO",
                "?OGR:DESCRIPCION", "?OK", "?Cancel", "?Help"};
    InsertMessage = "Adding a OGR Record";
    ChangeMessage = "Changing a OGR Record";
    // Number 1 is what CheckCode and LookupButton pass to open this window, so a change here must
    // be made in both calls.
    Procedures[1] = [] { CallSibling("TB2:BRWAGR"); };
  }

 protected:
  // TIPO has no control in the window, so a new row gets its type only here.
  void PrimeFields() override { OGR.TIPO = "E"; }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    CloseViewOnOk();
    int f = field();
    if (f == grouping_) {
      CodeCheck check = CheckCode(grouping_, OGR.AGRUPACION.IsBlank(), 1, AGR, AGR.AGRLLAVE,
                                  [] { AGR.AGRUPACION = OGR.AGRUPACION; }, [] { OGR.AGRUPACION = AGR.AGRUPACION; });
      // A cancelled lookup ends the event before the refresh and before anything is taken from
      // AGD.
      if (check == CodeCheck::kCancelled) return kLevelNotify;
      window_.ShowValues();
      // The AGD buffer holds this row's value only after a lookup completed
      // here; the list that opened the form leaves another row's value there.
      if (check == CodeCheck::kChosen) TakeChosenValue();
      return kLevelBenign;
    }
    if (f == lookup_) {
      // Puts the typed code into OGR first, as the priming callback copies it from there into AGR.
      window_.Update();
      if (LookupButton(1, [] { AGR.AGRUPACION = OGR.AGRUPACION; }, [] { OGR.AGRUPACION = AGR.AGRUPACION; }) ==
          kRequestCompleted)
        TakeChosenValue();
      return kLevelBenign;
    }
    return ProcedureFrame::TakeAccepted();
  }

 private:
  // Call this only right after a completed lookup, while AGD still holds the chosen row. It shows
  // the values again itself, because the refresh in TakeAccepted has already run by then and the
  // button's branch has none.
  void TakeChosenValue() {
    OGR.DATO = AGD.DATO;
    OGR.DESCRIPCION = AGD.DESCRIPCION;
    window_.ShowValues();
  }

  ui::Window window_;
  int grouping_ = 0, lookup_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMOGR() { RunProcedure<FrmOgr>(); }

KPER_EXPORT("XPER:FRMOGR", "Registro de Agrupaciones de Empleados", [] { XPER_FRMOGR(); });

}  // namespace kper
