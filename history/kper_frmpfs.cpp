#include "history/kper_frmpfs.h"

#include <cstdlib>
#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/runtime/text.h"
#include "platform/suite/tables/pfs.h"
#include "platform/suite/tables/work_tables.h"
#include "platform/ui/event.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// ---- the window

class FrmPfs : public ProcedureFrame {
 public:
  FrmPfs() : ProcedureFrame(window_) {
    window_.SetTitle("Registro de Profesiones");
    int sheet = window_.AddSheet("?CurrentTab");
    int tab = window_.AddTab("?Tab:1", "General", sheet);
    window_.AddPrompt("?PFS:IDPROFESION:PROMPT", "Profesion :", tab);
    window_.AddEntry("?PFS:IDPROFESION", PFS.IDPROFESION, "@n_14B", tab);
    window_.AddPrompt("?PFS:PROFESION:PROMPT", "Descripción:", tab);
    window_.AddEntry("?PFS:PROFESION", PFS.PROFESION, "@s100", tab);
    OkButton = window_.AddButton("?OK", "Aceptar");
    CancelButton = window_.AddButton("?Cancel", "Cancelar");
    help_ = window_.AddButton("?Help", "Ayuda");
    SecurityName = "Kper:FrmPFS";
    Kind = WindowKind::kForm;
    FormTable = &PFS;
    TableLabel = "PFS";
    UseTable(PFS);
    Fields = {"?PFS:IDPROFESION", "?PFS:PROFESION"};
    Controls = {"?PFS:IDPROFESION", "?PFS:PROFESION", "?OK", "?Cancel", "?Help"};
    InsertMessage = "Adding a PFS Record";
    ChangeMessage = "Changing a PFS Record";
  }

 protected:
  // The browse hands over the row it shows; reading it again by its code
  // makes the change or the delete find that row as it is stored now.
  int AfterTablesOpen() override {
    if (Request != kChangeRecord && Request != kDeleteRecord) return 0;
    if (PFS.TryFetch(PFS.PFSLLAVE) == 0) return 0;
    ui::MESSAGE("La profesión " + std::to_string(PFS.IDPROFESION) + " ya no existe", "Atencion");
    return kLevelFatal;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  // Opened for viewing the form has no OK control of its own: "Aceptar" closes it.
  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    if (field() == OkButton && Request == kViewRecord && !BatchProcessing) window_.Post(ui::EventKind::kCloseWindow);
    return level;
  }

  // A new profession left without a code takes the next one: code 0 is how
  // an employee record says "no profession", so it can never name a row.
  int TakeCompleted() override {
    bool numbered = false;
    if (Request == kInsertRecord && PFS.IDPROFESION == 0) {
      PFS.IDPROFESION = NextProfessionCode();
      numbered = true;
    }
    int level = ProcedureFrame::TakeCompleted();
    // Not written (a code taken meanwhile, a required field): the clerk's
    // blank comes back, so the next attempt numbers again.
    if (numbered && Response != kRequestCompleted) {
      PFS.IDPROFESION = 0;
      Reset(false);
    }
    return level;
  }

 private:
  static int32_t NextProfessionCode();

  ui::Window window_;
  int help_ = 0;
};

// ---- routines

// The highest code in use plus one (1 for an empty catalogue).
int32_t FrmPfs::NextProfessionCode() {
  long highest = 0;
  if (WDUM.SQL("SELECT MAX(IDPROFESION) FROM PFS") == 0 && WDUM.Next() == 0)
    highest = std::strtol(CLIP(WDUM.CAMPO1.str()).c_str(), nullptr, 10);
  return static_cast<int32_t>(highest < 0 ? 1 : highest + 1);
}

}  // namespace

void KPER_FRMPFS() { RunProcedure<FrmPfs>(); }

KPER_EXPORT_FORM("KPER:FRMPFS", "Registro de Profesiones", [] { KPER_FRMPFS(); });

}  // namespace kper
