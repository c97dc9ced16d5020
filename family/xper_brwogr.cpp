/*
 * Shows the groupings of the employee held in the EMP buffer and opens XPER_FRMOGR to add, change
 * or delete one. The constructor lays out the window and joins the catalogue tables AGD and AGR to
 * the OGR rows; SetUpLists then binds the list to that view and gives it its key, range, filter
 * and buttons. The table buffers are global and shared with the other procedures, so the employee
 * must be in EMP before the browse starts.
 */
#include "family/xper_brwogr.h"

#include "family/current_employee.h"
#include "family/xper_frmogr.h"
#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/ogr.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// ---- the window

class BrwOgr : public ProcedureFrame {
 public:
  BrwOgr() : ProcedureFrame(window_), view_(OGR) {
    ui::Window& w = window_;
    w.SetTitle("Agrupaciones del Empleado");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Agrupaciones ", sheet);
    list_ = w.AddList("?Browse:1",
                      "44L(2)|M~Agrupación~@s20@?107L(2)|M~Descripción~@s30@31L(2)|M~Dato~@s20@"
                      "80L(2)|M~Descripción~@s30@",
                      nullptr, tab);
    w.AddPrompt("?OGR:AGRUPACION:PROMPT", "Agrupación:", tab);
    locator_ = w.AddEntry("?OGR:AGRUPACION", OGR.AGRUPACION, "@s20", tab);
    w[locator_].tip = "Código de la Agrupación";
    InsertButton = w.AddButton("?Insert:2", "&Insertar");
    ChangeButton = w.AddButton("?Change:2", "&Cambiar");
    DeleteButton = w.AddButton("?Delete:2", "&Borrar");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");
    SecurityName = "Xper:BrwOGR";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_brw_;
    UseTable(EMP);
    UseTable(OGR);
    UseTable(AGD);
    UseTable(AGR);
    UseTable(OFI);
    Controls = {"?Insert:2", "?Change:2", "?Delete:2", "?OGR:AGRUPACION", "?Close", "?Help"};
    UpdateForm = [] { XPER_FRMOGR(); };
    const auto& ogr = OGR.info();
    const auto& agd = AGD.info();
    view_.Join(AGD, {{agd.FieldIndex("AGRUPACION"), &OGR, ogr.FieldIndex("AGRUPACION")},
                     {agd.FieldIndex("DATO"), &OGR, ogr.FieldIndex("DATO")}});
    // AGR is reached through AGD and not from OGR directly, so a grouping's name depends on the
    // AGD row for that grouping and value.
    view_.Join(AGR, {{AGR.info().FieldIndex("AGRUPACION"), &AGD, agd.FieldIndex("AGRUPACION")}});
  }

 protected:
  int SetUpLists() override {
    list_brw_.Init(list_, view_, OGR, *this);
    // The first four fields follow the order of the four columns in the list's format string; the
    // other four have no column there. A new column needs its field at the matching place.
    list_brw_.AddField(OGR.AGRUPACION);
    list_brw_.AddField(AGR.DESCRIPCION);
    list_brw_.AddField(OGR.DATO);
    list_brw_.AddField(OGR.DESCRIPCION);
    list_brw_.AddField(OGR.OFICIO);
    list_brw_.AddField(AGD.AGRUPACION);
    list_brw_.AddField(AGD.DATO);
    list_brw_.AddField(AGR.AGRUPACION);
    int order = list_brw_.AddSortOrder(OGR.OGRLLAVE, 1);
    list_brw_.AddLocator(order, locator_, OGR.AGRUPACION);
    RangeOnCurrentEmployee(list_brw_, OGR, "OFICIO");
    // The range on OFICIO is not enough by itself: a row of another type can carry the same code
    // there, and the type keeps it out.
    list_brw_.SetFilter("(ogr:tipo = 'E')");
    list_brw_.InsertControl = InsertButton;
    list_brw_.ChangeControl = ChangeButton;
    list_brw_.DeleteControl = DeleteButton;
    toolbar().SetTarget(list_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  classlib::BrowseClass list_brw_;
  int list_ = 0, locator_ = 0, help_ = 0;
};

}  // namespace

void XPER_BRWOGR() { RunProcedure<BrwOgr>(); }

KPER_EXPORT("XPER:BRWOGR", "Agrupaciones del Empleado", [] { XPER_BRWOGR(); });

}  // namespace kper
