/*
 * Shows the professions in a list sorted by description and passes inserts, changes and deletes to
 * KPER_FRMPFS. The constructor builds the window and names its controls, then SetUpLists ties the
 * list, the view and the buttons to brw_. The browse, its form and the caller share the one PFS
 * buffer, which is how the chosen row gets out.
 */
#include "history/kper_brwpfs.h"

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "history/kper_frmpfs.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/suite/tables/pfs.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// ---- the window

class BrwPfs : public ProcedureFrame {
 public:
  BrwPfs() : ProcedureFrame(window_), view_(PFS) {
    window_.SetTitle("Profesiones");
    sheet_ = window_.AddSheet("?CurrentTab");
    int tab = window_.AddTab("?Tab:1", "Por &Descripcion", sheet_);
    list_ = window_.AddList("?Browse:1", "408L(2)|M~Descripción~@s100@32R(2)|M~Profesion~@N6@", nullptr);
    window_.AddPrompt("?PFS:PROFESION:PROMPT", "Descripción:", tab);
    locator_ = window_.AddEntry("?PFS:PROFESION", PFS.PROFESION, "@s100", tab);
    InsertButton = window_.AddButton("?Insert:2", "&Insertar");
    ChangeButton = window_.AddButton("?Change:2", "&Cambiar");
    DeleteButton = window_.AddButton("?Delete:2", "&Borrar");
    select_ = window_.AddButton("?Select", "&Seleccionar");
    CancelButton = window_.AddButton("?Close", "Salir");
    help_ = window_.AddButton("?Help", "Ayuda");
    SecurityName = "Kper:BrwPFS";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &brw_;
    UseTable(PFS);
    Controls = {"?Insert:2", "?Change:2", "?Delete:2", "?PFS:PROFESION", "?Select", "?Close", "?Help"};
    UpdateForm = [] { KPER_FRMPFS(); };
  }

 protected:
  int SetUpLists() override {
    brw_.Init(list_, view_, PFS, *this);
    brw_.AddField(PFS.PROFESION);
    // Added second to match the list's format string, whose first column is the description and
    // second the code.
    brw_.AddField(PFS.IDPROFESION);
    int by_description = brw_.AddSortOrder(PFS.PFSLLAVE2);
    brw_.AddLocator(by_description, locator_, PFS.PROFESION);
    brw_.InsertControl = InsertButton;
    brw_.ChangeControl = ChangeButton;
    brw_.DeleteControl = DeleteButton;
    brw_.SelectControl = select_;
    // Selecting is read after Init; without a select request the button stays in the window but
    // hidden.
    if (!brw_.Selecting) window_.Hide(select_);
    toolbar().SetTarget(list_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  classlib::BrowseClass brw_;
  int sheet_ = 0, list_ = 0, locator_ = 0, select_ = 0, help_ = 0;
};

}  // namespace

void KPER_BRWPFS() { RunProcedure<BrwPfs>(); }

KPER_EXPORT_MENU("KPER:BRWPFS", "Profesiones", [] { KPER_BRWPFS(); });

}  // namespace kper
