// XPER:FRMDOE, the update form of one required document.
#include "history/xper_frmdoe.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/runtime/text.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/documents.h"
#include "platform/suite/tables/emp.h"
#include "platform/ui/event.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// The last row completed in this form on this thread: the field-history key
// restores a field from it.
thread_local std::string t_last_saved;

class FrmDoe : public ProcedureFrame {
 public:
  FrmDoe() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro Documentación Requerida");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?EMP:EMPLEADO:PROMPT", "Empleado :", tab);
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20", tab);
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25", tab);
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25", tab);
    w.AddPrompt("?DOE:TP_CONTR:PROMPT", "Tipo de Contrato :", tab);
    // An entry only to be read: the description stands beside it.
    contract_ = w.AddEntry("?DOE:TP_CONTR", DOE.TP_CONTR, "@s2", tab);
    w.SetReadOnly(contract_, true);
    w.AddString("?CTB:DESCRIPCION", CTB.DESCRIPCION, "@s30", tab);
    state_ = w.AddCheck("?DOE:ESTADO", "Cumplido ?", DOE.ESTADO, "1", "0", tab);
    w.AddPrompt("?DOE:DOCTO:PROMPT", "Documento :", tab);
    document_ = w.AddEntry("?DOE:DOCTO", DOE.DOCTO, "@s2", tab);
    lookup_ = w.AddButton("?CallLookup", "...", "", tab);
    w.AddString("?DOC:DESCRIPCION", DOC.DESCRIPCION, "@s30", tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "xper:FrmDOE";
    Kind = WindowKind::kForm;
    FormTable = &DOE;
    TableLabel = "DOE";
    // Only the log setting: no table or field settings, no control rights.
    ReadsTableSettings = false;
    UseTable(CTB);
    UseTable(DOE);
    UseTable(EMP);
    InsertMessage = "Adding a DOE Record";
    ChangeMessage = "Changing a DOE Record";
    Procedures[1] = [] { CallSibling("DCM:BRWDOB"); };

    AddHistoryFile(DOE, &t_last_saved);
    const std::pair<int, const char*> history[] = {
        {contract_, "TP_CONTR"}, {state_, "ESTADO"}, {document_, "DOCTO"}};
    for (const auto& [feq, name] : history) AddHistoryField(feq, DOE.info().FieldIndex(name) + 1);
  }

  // The document's description follows the row: the DOB row of its document
  // and contract type, and that document's DOC row.
  void Reset(bool force = false) override {
    if (!completing_) ReadDocument();
    ProcedureFrame::Reset(force);
  }

  void RestoreField(int feq) override {
    ProcedureFrame::RestoreField(feq);
    Reset();
  }

 protected:
  void PrimeFields() override {
    DOE.EMPLEADO = EMP.EMPLEADO;
    DOE.TP_CONTR = EMP.TP_CONTR;
    DOE.DOCTO_IDENT = EMP.DOCTO_IDENT;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    Reset();
    return 0;
  }

  int TakeAccepted() override {
    int f = field();
    completing_ = event().accept_all;
    if (f == OkButton && Request == kViewRecord && !BatchProcessing) {
      window_.Post(ui::EventKind::kCloseWindow);
      return kLevelNotify;
    }
    if (f == document_) {
      if (!DOE.DOCTO.IsBlank() || window_[document_].required) {
        PrimeDob();
        if (DOB.TryFetch(DOB.DOBLLAVE) != 0) {
          if (Run(1, kSelectRecord) != kRequestCompleted) {
            window_.Select(document_);
            return kLevelNotify;
          }
          DOE.DOCTO = DOB.DOCTO;
        }
      }
      Reset();
    } else if (f == lookup_) {
      Update();
      LookupButton(1, [] { PrimeDob(); }, [] { DOE.DOCTO = DOB.DOCTO; });
      Reset(true);
    }
    return ProcedureFrame::TakeAccepted();
  }

  // A check box stores "1" or "0": a row the clerk wrote is a confirmed row,
  // never a blank one that the next generation from DOB would take away.
  int TakeCompleted() override {
    completing_ = false;
    if (Request == kInsertRecord || Request == kChangeRecord) {
      if (DOE.ESTADO != "1") DOE.ESTADO = "0";
    }
    int rc = ProcedureFrame::TakeCompleted();
    if (Response == kRequestCompleted && Request != kDeleteRecord) t_last_saved = DOE.Image();
    return rc;
  }

 private:
  static void PrimeDob() {
    DOB.Clear();
    DOB.DOCTO = DOE.DOCTO;
    DOB.TP_CONTR = DOE.TP_CONTR;
  }

  static void ReadDocument() {
    PrimeDob();
    DOC.Clear();
    if (DOB.TryFetch(DOB.DOBLLAVE) != 0) return;
    DOC.DOCTO = DOB.DOCTO;
    if (DOC.TryFetch(DOC.DOCLLAVE) != 0) DOC.Clear();
  }

  ui::Window window_;
  bool completing_ = false;
  int contract_ = 0, state_ = 0, document_ = 0, lookup_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMDOE() { RunProcedure<FrmDoe>(); }

KPER_EXPORT("XPER:FRMDOE", "Registro Documentación Requerida", [] { XPER_FRMDOE(); });

}  // namespace kper
