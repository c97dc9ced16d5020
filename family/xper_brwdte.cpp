/*
 * Runs a browse window over the current employee's allotments, with a button that passes the
 * employee on to an assignment procedure. The constructor builds the controls and joins CDT to the
 * view for the descriptions; AfterOpen reads two parameters and hides the button if either is
 * blank; SetUpLists binds the fields and the employee range. For each row DteList works out an
 * icon number that travels as a hidden queue field, and CellIcon reads it back when the list is
 * drawn. The assignment ends in a forced reset, so the list shows its result.
 */
#include "family/xper_brwdte.h"

#include <string>

#include "family/current_employee.h"
#include "family/xper_frmdte.h"
#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/cdt.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/eqp.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

constexpr const char* kListFormat =
    "67L(2)|MI~Clase de Dotación~@s12@"
    "120L(2)|M~Descripción~@s30@"
    "56L(2)|M~Talla~@s12@"
    "36L(2)|M~Cantidad~L(1)@n6@"
    "40L(2)|M~Fecha de Ultima Entrega~L(1)@d6.@"
    "12L(2)|M~Activa~L(1)@n3@";
// The list's icon 1: an active allotment.
constexpr const char* kActiveIcon = "~BoxOn.ico";
// The queue field of the row's icon number, after the six shown.
constexpr std::size_t kIconField = 7;

// The list's rows: the first column shows the icon of an active allotment.
class DteList : public classlib::BrowseClass {
 public:
  // The icon number is set first because the base class builds the row from the bound fields, this
  // one among them. Only a state of exactly 1 gives 1.
  void SetQueueRecord() override {
    CLASE_DOTA_ICON = DTE.ESTADO == 1 ? 1 : 0;
    BrowseClass::SetQueueRecord();
  }
  // Rows count from 0 and columns from 1. Another column, a row past the end or a row with too few
  // cells gives no icon. Queue cells are text, so the number is compared with "1"; field 7 is
  // found at index 6.
  std::string CellIcon(std::size_t row, int column) const override {
    if (column != 1 || row >= Q().size() || Q()[row].cells.size() < kIconField) return {};
    return Q()[row].cells[kIconField - 1] == "1" ? kActiveIcon : "";
  }
  // Public because the window binds it as a list field.
  long CLASE_DOTA_ICON = 0;  // DTE:CLASE_DOTA_ICON
};

// ---- the window

class BrwDte : public ProcedureFrame {
 public:
  BrwDte() : ProcedureFrame(window_), view_(DTE) {
    ui::Window& w = window_;
    w.SetTitle("Dotación");
    w.AddString("?GLO:EMPLEADO", GLO.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    w.AddPrompt("?Kdot:MnjEstrucADM:PROMPT", "Indica si maneja dotacion por Estructura Administrativa ===> Kdot:MnjEstrucADM");
    w.AddString("?Kdot:MnjEstrucADM", mnj_estruc_adm_, "@s5");
    w.AddPrompt("?Kdot:EstrucADM:PROMPT", "Indica la Estructura Administrativa ===> Kdot:EstrucADM");
    w.AddString("?Kdot:EstrucADM", estruc_adm_, "@s20");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por &Empleado", sheet);
    list_ = w.AddList("?Browse:1", kListFormat, nullptr, tab);
    w[list_].tip = "Browsing Records";
    InsertButton = w.AddButton("?Insert:2", "&Insertar");
    ChangeButton = w.AddButton("?Change:2", "&Cambiar");
    DeleteButton = w.AddButton("?Delete:2", "&Borrar");
    assign_ = w.AddButton("?Button6", "Asignar");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");
    SecurityName = "Xper:BrwDTE";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_brw_;
    UseTable(DTE);
    UseTable(EQP);
    UseTable(VSV);
    UseTable(CDT);
    Controls = {"?Insert:2", "?Change:2", "?Delete:2", "?Button6", "?Close", "?Help"};
    UpdateForm = [] { XPER_FRMDTE(); };
    // The class record comes with each view row by its code, so the description needs no lookup of
    // its own as the rows are built.
    view_.Join(CDT, {{CDT.info().FieldIndex("CLASE_DOTA"), &DTE, DTE.info().FieldIndex("CLASE_DOTA")}});
  }

 protected:
  // The structure parameters, once the window is open: without both values
  // there is nothing to assign by.
  int AfterOpen() override {
    mnj_estruc_adm_ = Cut(LEERVSV("Kdot:MnjEstrucADM", 0, "Indica si maneja dotacion por Estructura Administrativa",
                                  "Alfanumerica", ""),
                          20);
    estruc_adm_ = Cut(LEERVSV("Kdot:EstrucADM", 0, "Indica la Estructura Administrativa", "Alfanumerica", ""), 20);
    // Only blankness counts, not what the values say: "N" with "ADM1" keeps the button, while an
    // empty first value with "ADM1" hides it. This runs after both values are read.
    if (CLIP(mnj_estruc_adm_).empty() || CLIP(estruc_adm_).empty()) window_.Hide(assign_);
    return 0;
  }

  int SetUpLists() override {
    list_brw_.Init(list_, view_, DTE, *this);
    list_brw_.AddField(DTE.CLASE_DOTA);
    list_brw_.AddField(CDT.DESCRIPCION);
    list_brw_.AddField(DTE.TALLA);
    list_brw_.AddField(DTE.CANTIDAD);
    list_brw_.AddField(DTE.ULT_ETG);
    list_brw_.AddField(DTE.ESTADO);
    // Must stay the seventh field bound, as kIconField says; a field put in ahead of it would make
    // CellIcon test the wrong cell. The two fields after it are not shown either.
    list_brw_.AddField(list_brw_.CLASE_DOTA_ICON);
    list_brw_.AddField(DTE.EMPLEADO);
    list_brw_.AddField(CDT.CLASE_DOTA);
    int order = list_brw_.AddSortOrder(DTE.DTELLAVE, 1);
    list_brw_.AddLocator(order, 0, DTE.CLASE_DOTA, classlib::BrowseClass::LocatorKind::kStep);
    RangeOnCurrentEmployee(list_brw_, DTE, "EMPLEADO");
    list_brw_.InsertControl = InsertButton;
    list_brw_.ChangeControl = ChangeButton;
    list_brw_.DeleteControl = DeleteButton;
    toolbar().SetTarget(list_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    // The button is dealt with here and never reaches the base class, which handles all other
    // controls.
    if (field() == assign_) {
      AssignAllotmentLot();
      return kLevelNotify;
    }
    return ProcedureFrame::TakeAccepted();
  }

 private:
  void AssignAllotmentLot();

  ui::Window window_;
  data::View view_;
  DteList list_brw_;
  int list_ = 0, assign_ = 0, help_ = 0;
  std::string mnj_estruc_adm_;  // Kdot:MnjEstrucADM, 20 characters
  std::string estruc_adm_;      // Kdot:EstrucADM, 20 characters
};

// ---- routines

// The employee's allotments by the administrative structure, then the list
// as the assignment left the table.
void BrwDte::AssignAllotmentLot() {
  window_.Update();
  // The structure goes first and the employee sixth, for example ADM1, 1, 1, 1, 1, 0001, 1. The
  // code is taken from the EMP buffer, not from GLO, so that buffer must still hold the employee
  // the window was opened for.
  CallSibling("KTB9:WINASIGLODTE", {estruc_adm_, "1", "1", "1", "1", EMP.EMPLEADO.str(), "1"});
  Reset(true);
}

}  // namespace

void XPER_BRWDTE() { RunProcedure<BrwDte>(); }

KPER_EXPORT("XPER:BRWDTE", "Dotación", [] { XPER_BRWDTE(); });

}  // namespace kper
