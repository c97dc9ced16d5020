// XPER:FRMGRF, the update form of one family group.
#include "family/xper_frmgrf.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/family.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// Edits the global GRF buffer and takes its defaults from EMP, which must already hold the
// employee who owns the group. The defaults are applied at two points: PrimeFields sets the head
// of a group, and Ask fills whatever head fields are still blank before the window is worked on.
class FrmGrf : public ProcedureFrame {
 public:
  FrmGrf() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro Grupo Familiar");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?GRF:EMPLEADO:PROMPT", "Empleado :", tab);
    int employee = w.AddEntry("?GRF:EMPLEADO", GRF.EMPLEADO, "@s20", tab);
    w[employee].tip = "Empleado";
    w.AddPrompt("?GRF:GRP_FML:PROMPT", "Grupo Familiar :", tab);
    int group = w.AddEntry("?GRF:GRP_FML", GRF.GRP_FML, "@s2", tab);
    w[group].tip = "Grupo Familiar";
    int head = w.AddGroup("?Group1", "Cabeza del Grupo ", tab);
    w.AddPrompt("?GRF:IDF_CAB:PROMPT", "Documento :", head);
    int document = w.AddEntry("?GRF:IDF_CAB", GRF.IDF_CAB, "@s20", head);
    w[document].tip = "Identificación de la Cabeza del Grupo";
    w.AddPrompt("?GRF:CLS_IDF:PROMPT", "Clase :", head);
    class_ = w.AddEntry("?GRF:CLS_IDF", GRF.CLS_IDF, "@s1", head);
    w[class_].tip = "Clase de Documento de Cabeza del Grupo";
    class_lookup_ = w.AddButton("?CallLookup", "...", "", head);
    w.AddPrompt("?GRF:APL_CAB:PROMPT", "Apellidos :", head);
    int surnames = w.AddEntry("?GRF:APL_CAB", GRF.APL_CAB, "@s20", head);
    w[surnames].tip = "Apellidos de la Cabeza del Grupo";
    w.AddPrompt("?GRF:NMB_CAB:PROMPT", "Nombre :", head);
    int name = w.AddEntry("?GRF:NMB_CAB", GRF.NMB_CAB, "@s20", head);
    w[name].tip = "Nombre de la Cabeza del Grupo";
    w.AddPrompt("?GRF:PUNTAJE:PROMPT", "Puntaje :", tab);
    int score = w.AddEntry("?GRF:PUNTAJE", GRF.PUNTAJE, "@n10.2", tab);
    w[score].tip = "Puntaje";
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Xper:FrmGRF";
    Kind = WindowKind::kForm;
    FormTable = &GRF;
    TableLabel = "GRF";
    UseTable(DCT);
    UseTable(GRF);
    UseTable(EMP);
    Fields = {"?GRF:EMPLEADO", "?GRF:GRP_FML", "?GRF:IDF_CAB", "?GRF:CLS_IDF",
              "?GRF:APL_CAB",  "?GRF:NMB_CAB", "?GRF:PUNTAJE"};
    Controls = {"?GRF:EMPLEADO", "?GRF:GRP_FML", "?GRF:IDF_CAB", "?GRF:CLS_IDF", "?CallLookup", "?GRF:APL_CAB",
                "?GRF:NMB_CAB",  "?GRF:PUNTAJE", "?OK",          "?Cancel",      "?Help"};
    InsertMessage = "Adding a GRF Record";
    ChangeMessage = "Changing a GRF Record";
    // Lookup number 1, the same number passed to CheckCode and LookupButton in TakeAccepted.
    Procedures[1] = [] { CallSibling("GEN:BRWDCT"); };
  }

  // A refused delete returns before the base class's Ask, so the form ends without reaching the
  // step that would carry the delete on.
  void Ask() override {
    if (Request == kDeleteRecord && !MayDelete()) return;
    // A head left blank is the employee: shown so, and stored so on a completed change.
    if (Request != kDeleteRecord) {
      // Each field is tested on its own: a row with a surname but no document keeps its surname
      // and gets only the document from EMP. This changes the GRF buffer itself, also when the row
      // is only viewed, and the window must be told to show it.
      if (GRF.IDF_CAB.IsBlank()) GRF.IDF_CAB = EMP.DOCTO_IDENT;
      if (GRF.CLS_IDF.IsBlank()) GRF.CLS_IDF = EMP.CLASE_DOCTO;
      if (GRF.APL_CAB.IsBlank()) GRF.APL_CAB = EMP.APELLIDO;
      if (GRF.NMB_CAB.IsBlank()) GRF.NMB_CAB = EMP.NOMBRE;
      window_.ShowValues();
    }
    ProcedureFrame::Ask();
  }

 protected:
  void PrimeFields() override {
    GRF.IDF_CAB = EMP.DOCTO_IDENT;
    // DOCTO_IDENT has no entry in this window, so the clerk can neither see nor correct it; it is
    // set here and, if still blank, in TakeCompleted.
    GRF.DOCTO_IDENT = EMP.DOCTO_IDENT;
    GRF.CLS_IDF = EMP.CLASE_DOCTO;
    GRF.APL_CAB = EMP.APELLIDO;
    GRF.NMB_CAB = EMP.NOMBRE;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    // The base class goes first here and its level is kept as the result, so the class code's own
    // handling adds to it; only a cancelled lookup replaces it, with kLevelNotify.
    int level = ProcedureFrame::TakeAccepted();
    CloseViewOnOk();
    const int f = field();
    if (f == class_) {
      if (CheckCode(class_, GRF.CLS_IDF.IsBlank(), 1, DCT, DCT.DCTLLAVE, PrimeClass, TakeClass) == CodeCheck::kCancelled)
        return kLevelNotify;
      window_.ShowValues();
    } else if (f == class_lookup_) {
      // The window goes into the record before the lookup, because PrimeClass reads GRF.CLS_IDF.
      Update();
      LookupButton(1, PrimeClass, TakeClass);
    }
    return level;
  }

  // Covers a changed row that was stored without DOCTO_IDENT: Ask does not fill that field and
  // PrimeFields only concerns new values. It must come before the base class's completion, which
  // would otherwise work with the blank value.
  int TakeCompleted() override {
    if ((Request == kInsertRecord || Request == kChangeRecord) && GRF.DOCTO_IDENT.IsBlank())
      GRF.DOCTO_IDENT = EMP.DOCTO_IDENT;
    return ProcedureFrame::TakeCompleted();
  }

 private:
  static void PrimeClass() {
    // Clearing first keeps values of an earlier DCT row from staying beside the new key.
    DCT.Clear();
    DCT.CLASE_DOCTO = GRF.CLS_IDF;
  }
  // The class field holds one character: the class code's first.
  static void TakeClass() { GRF.CLS_IDF = DCT.CLASE_DOCTO; }

  // A group is deleted only without dependants: theirs are records of their
  // own (document, variables), which a delete would leave in no group or take
  // away unseen.
  bool MayDelete() {
    // Counts the DEE rows that match both the employee and the group code. The two values are
    // bound to the question marks in order, so the list must keep the order of the conditions:
    // employee first, then group.
    data::View dependants(DEE);
    dependants.AddCondition(data::ColumnSql(DEE, DEE.info().FieldIndex("EMPLEADO")) + " = ? AND " +
                                data::ColumnSql(DEE, DEE.info().FieldIndex("GRP_FML")) + " = ?",
                            {GRF.GetValue(GRF.info().FieldIndex("EMPLEADO")),
                             GRF.GetValue(GRF.info().FieldIndex("GRP_FML"))});
    // A negative count means the count itself failed, and it refuses the delete just as dependants
    // do: 0 allows it, 3 shows the message about dependants, and -1 shows the table's error.
    long count = dependants.Count();
    if (count == 0) return true;
    if (count < 0)
      ui::MESSAGE("No se pudieron contar los dependientes del grupo: " + DEE.FileError(), "Atención",
                  ui::Icon::kExclamation);
    else
      ui::MESSAGE("El grupo familiar " + CLIP(GRF.GRP_FML.str()) + " tiene dependientes: bórrelos o cámbielos de "
                  "grupo antes de borrar el grupo.",
                  "Atención", ui::Icon::kExclamation);
    return false;
  }

  ui::Window window_;
  int class_ = 0, class_lookup_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMGRF() { RunProcedure<FrmGrf>(); }

KPER_EXPORT("XPER:FRMGRF", "Registro Grupo Familiar", [] { XPER_FRMGRF(); });

}  // namespace kper
