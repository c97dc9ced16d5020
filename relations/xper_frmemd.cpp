// XPER:FRMEMD, the update form of one multiple-relation header.
#include "relations/xper_frmemd.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/data/errors.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/multiple_relations.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "relations/header_consecutive.h"

namespace kper {
namespace {

// Edits one EMD row in a window whose entries are bound straight to the EMD buffer, so the clerk's
// typing, the lookups and the final write share that one buffer. Ask turns a delete away while the
// header still has EMM lines. TakeAccepted lets the base class handle an event first and then
// serves the reference, its lookup and the two calendars. WriteRecord adds the number on an insert
// and takes it back out of the buffer if the write fails.
class FrmEmd : public ProcedureFrame {
 public:
  // The base class is built before window_, so the reference passed here names a window that does
  // not exist yet; controls can be added only once this body runs.
  FrmEmd() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Multiples Relaciones");
    w.SetHelpKeyword("xper:FrmEMD");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddString("?EMD:CNS", EMD.CNS, "@s12", tab);
    w.AddString("?RMU:DESCRIPCION:2", RMU.DESCRIPCION, "@s120", tab);
    w.AddPrompt("?EMD:CNSRMU:PROMPT", "Referencia :", tab);
    reference_ = w.AddEntry("?EMD:CNSRMU", EMD.CNSRMU, "@s40", tab);
    lookup_ = w.AddButton("?CALLLOOKUP", "...", "", tab);
    w.AddString("?RMU:DESCRIPCION", RMU.DESCRIPCION, "@s120", tab);
    w.AddPrompt("?EMD:DESCRIPCION:PROMPT", "Descripcion :", tab);
    w.AddEntry("?EMD:DESCRIPCION", EMD.DESCRIPCION, "@s40", tab);
    w.AddPrompt("?EMD:F_FIN:PROMPT", "Fecha Final :", tab);
    w.AddEntry("?EMD:F_FIN", EMD.F_FIN, "@d6.", tab);
    end_calendar_ = w.AddButton("?BUTTON5", "C", "", tab);
    w.AddPrompt("?EMD:F_INI:PROMPT", "Fecha Inicial :", tab);
    w.AddEntry("?EMD:F_INI", EMD.F_INI, "@d6.", tab);
    start_calendar_ = w.AddButton("?BUTTON4", "C", "", tab);
    w.AddPrompt("?EMD:ESTADO:PROMPT", "Estado :", tab);
    w.AddEntry("?EMD:ESTADO", EMD.ESTADO, "@s1", tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?CANCEL", "Cancelar");
    help_ = w.AddButton("?HELP", "Ayuda");

    SecurityName = "xper:FrmEMD";
    Kind = WindowKind::kForm;
    FormTable = &EMD;
    TableLabel = "EMD";
    UseTable(EMD);
    // The form shows no EMM field; MayDelete counts the rows of this table.
    UseTable(EMM);
    UseTable(EMP);
    UseTable(RMU);
    Fields = {"?EMD:CNSRMU", "?EMD:DESCRIPCION", "?EMD:F_FIN", "?EMD:F_INI", "?EMD:ESTADO"};
    Controls = {"?EMD:CNSRMU", "?CallLookup", "?EMD:DESCRIPCION", "?EMD:F_FIN", "?Button5", "?EMD:F_INI",
                "?Button4",    "?EMD:ESTADO", "?OK",              "?Cancel",    "?Help"};
    InsertMessage = "Insertando Variables por Empleado";
    ChangeMessage = "Cambiando Variables por Empleado";
    // Every lookup of the form is the relation kinds'.
    UpdateForm = [] { CallSibling("GEN:BRWRMU"); };
  }

  void Ask() override {
    // Returning here skips the base Ask altogether, so a refused delete ends with the message
    // MayDelete has shown.
    if (Request == kDeleteRecord && !MayDelete()) return;
    ProcedureFrame::Ask();
  }

 protected:
  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    CloseViewOnOk();
    const int f = field();
    if (f == reference_) {
      // The 1 is the same lookup number the button passes to LookupButton. A cancelled check
      // returns before DefaultDescription, so a kind the clerk did not choose cannot fill the
      // description.
      CodeCheck check = CheckCode(reference_, EMD.CNSRMU.IsBlank(), 1, RMU, RMU.RMULLAVE, PrimeKind, TakeKind);
      if (check == CodeCheck::kCancelled) return kLevelNotify;
      DefaultDescription();
    } else if (f == lookup_) {
      Update();
      LookupButton(1, PrimeKind, TakeKind);
      DefaultDescription();
    } else if (f == start_calendar_) {
      Update();
      // The calendar gets the current date and its result replaces it in the buffer; the entry
      // shows the new date only after ShowValues.
      EMD.F_INI = O_CALENDAR(EMD.F_INI);
      window_.ShowValues();
    } else if (f == end_calendar_) {
      Update();
      EMD.F_FIN = O_CALENDAR(EMD.F_FIN);
      window_.ShowValues();
    }
    return level;
  }

  // The number is drawn once the form's checks have passed; an attempt the
  // database refuses loses its number, and the form shows the header as the
  // clerk left it, without one.
  int WriteRecord() override {
    if (Request != kInsertRecord) return ProcedureFrame::WriteRecord();
    // Taken before CNS is set, so it holds the header without a number. If "202500000124" is drawn
    // and the write fails, Restore brings the blank CNS back, and the next "Aceptar" asks for
    // another number.
    data::BufferSnapshot clerks = EMD.Snapshot();
    std::string why;
    std::string number = IssueHeaderConsecutive("XPEREMD", &why);
    // An empty string means no number could be issued, with the reason in why. EMD has not been
    // touched yet, so there is nothing to restore; the error code tells the caller that no row was
    // written.
    if (number.empty()) {
      ui::MESSAGE(why, "Atención", ui::Icon::kExclamation);
      return data::kFileSystemError;
    }
    EMD.CNS = number;
    int rc = ProcedureFrame::WriteRecord();
    if (rc != 0) {
      EMD.Restore(clerks);
      window_.ShowValues();
    }
    return rc;
  }

 private:
  // The two functions carry the code in opposite directions: PrimeKind puts the typed reference
  // into RMU for the search, TakeKind brings the chosen one back into EMD.
  static void PrimeKind() { RMU.CNSRMU = EMD.CNSRMU; }
  static void TakeKind() { EMD.CNSRMU = RMU.CNSRMU; }

  // A blank description takes the kind's, as far as it fits; the pass that
  // accepts every field again on completion copies nothing.
  void DefaultDescription() {
    // Text the clerk has typed is kept; a kind's description of 60 characters gives its first 40.
    // ShowValues runs even when nothing is copied, because the window also shows RMU.DESCRIPCION,
    // which the lookup may have changed.
    if (!event().accept_all && EMD.DESCRIPCION.IsBlank()) EMD.DESCRIPCION = Cut(RMU.DESCRIPCION.str(), 40);
    window_.ShowValues();
  }

  // The lines are the clerk's records of the relation: a header is deleted
  // only once it has none.
  bool MayDelete() {
    data::View lines(EMM);
    // Lines belong to a header by employee and number together, so both must match.
    lines.AddCondition(data::ColumnSql(EMM, EMM.info().FieldIndex("EMPLEADO")) + " = ? AND " +
                           data::ColumnSql(EMM, EMM.info().FieldIndex("CNS")) + " = ?",
                       {EMD.GetValue(EMD.info().FieldIndex("EMPLEADO")), EMD.GetValue(EMD.info().FieldIndex("CNS"))});
    long count = lines.Count();
    if (count == 0) return true;
    // A negative count is a failed query, not an empty result. It refuses the delete too, since
    // the header may still have lines.
    if (count < 0)
      ui::MESSAGE("No se pudieron contar las relaciones de " + CLIP(EMD.CNS.str()) + ": " + EMM.FileError(), "Atención",
                  ui::Icon::kExclamation);
    else
      ui::MESSAGE("La relación múltiple " + CLIP(EMD.CNS.str()) + " tiene relaciones: bórrelas antes de borrar la "
                  "relación múltiple.",
                  "Atención", ui::Icon::kExclamation);
    return false;
  }

  ui::Window window_;
  // Control numbers as returned by the Add calls; TakeAccepted compares them with field() to tell
  // which control was accepted.
  int reference_ = 0, lookup_ = 0, start_calendar_ = 0, end_calendar_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMEMD() { RunProcedure<FrmEmd>(); }

KPER_EXPORT("XPER:FRMEMD", "Registro de Multiples Relaciones", [] { XPER_FRMEMD(); });

}  // namespace kper
