/*
 * Lists the current employee's severance fund and holds him to one fund when an insert is asked
 * for. The list joins each FEM row to its FNC description, while Run stands between the browse
 * buttons and the form. For an insert, Run has the database count the employee's rows through WDUM
 * and turns the request into a view if there are any. The list is limited by the EMP buffer but
 * the count uses GLO.EMPLEADO, so both must name the same employee when the window opens.
 */
#include "family/xper_brwfem.h"

#include <string>

#include "family/current_employee.h"
#include "family/xper_frmfem.h"
#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/fem.h"
#include "platform/suite/tables/work_tables.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// ---- the window

class BrwFem : public ProcedureFrame {
 public:
  BrwFem() : ProcedureFrame(window_), view_(FEM) {
    ui::Window& w = window_;
    w.SetTitle("Fondos de Cesantias");
    w.AddString("?GLO:EMPLEADO", GLO.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por &Empleado", sheet);
    list_ = w.AddList("?Browse:1", "24L(2)|M~Fondo~@s2@120L(2)|M~Descripción~@s30@", nullptr, tab);
    InsertButton = w.AddButton("?Insert:2", "&Insertar");
    ChangeButton = w.AddButton("?Change:2", "&Cambiar");
    DeleteButton = w.AddButton("?Delete:2", "&Borrar");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");
    SecurityName = "Xper:BrwFEM";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_brw_;
    UseTable(EMP);
    UseTable(FEM);
    UseTable(FNC);
    UseTable(WDUM);
    Controls = {"?Insert:2", "?Change:2", "?Delete:2", "?Close", "?Help"};
    UpdateForm = [] { XPER_FRMFEM(); };
    // Matches FNC.FONDO to FEM.FONDO, so the description arrives with each row and needs no
    // separate read as the list fills.
    view_.Join(FNC, {{FNC.info().FieldIndex("FONDO"), &FEM, FEM.info().FieldIndex("FONDO")}});
  }

  using ProcedureFrame::Run;
  // The one-fund rule: an insert is counted first, and an employee who has a
  // fund already gets the form only for viewing.
  int Run(int number, int request) override {
    // The request is settled before it is tested, so the count depends on the request that will
    // really be opened.
    request = LookupRequest(number, request);
    if (request == kInsertRecord) {
      // CountEmployeeFunds assigns count_ only when it reads a result row, so a figure from an
      // earlier insert must be cleared here.
      count_ = 0;
      CountEmployeeFunds();
      if (count_ > 0) {
        // FEM.FONDO is the fund of the row being inserted, not the one the employee already has,
        // so on a new row the caption ends in a blank.
        ui::MESSAGE("Empleado Ya Tiene fondo " + CLIP(GLO.EMPLEADO.str()), "Atencion " + FEM.FONDO.str(),
                    ui::Icon::kInformation);
        request = kViewRecord;
      }
    }
    return OpenNumbered(number, request);
  }

 protected:
  int SetUpLists() override {
    list_brw_.Init(list_, view_, FEM, *this);
    // The first two fields fill the two columns of the list format; the employee and the
    // catalogue's own code follow without a column.
    list_brw_.AddField(FEM.FONDO);
    list_brw_.AddField(FNC.DESCRIPCION);
    list_brw_.AddField(FEM.EMPLEADO);
    list_brw_.AddField(FNC.FONDO);
    int order = list_brw_.AddSortOrder(FEM.FEMLLAVE, 1);
    list_brw_.AddLocator(order, 0, FEM.FONDO, classlib::BrowseClass::LocatorKind::kStep);
    RangeOnCurrentEmployee(list_brw_, FEM, "EMPLEADO");
    list_brw_.InsertControl = InsertButton;
    list_brw_.ChangeControl = ChangeButton;
    list_brw_.DeleteControl = DeleteButton;
    toolbar().SetTarget(list_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  void CountEmployeeFunds();

  ui::Window window_;
  data::View view_;
  classlib::BrowseClass list_brw_;
  int list_ = 0, help_ = 0;
  long count_ = 0;  // the current employee's fund rows
};

// ---- routines

// The funds of GLO.EMPLEADO, counted by the database.
void BrwFem::CountEmployeeFunds() {
  // For employee "0001" the condition ends in = '0001', the quotes coming from FNSQLFMT.
  std::string statement = " SELECT COUNT(*) FROM FEM  WHERE  FEM.EMPLEADO  = " + FNSQLFMT(GLO.EMPLEADO.str());
  if (WDUM.SQL(CLIP(statement)) != 0) {
    // The clipboard is filled before STOP, which can end the procedure by throwing ProgramStop.
    // Without a display there is no clipboard to fill.
    if (ui::HasDisplay()) ui::CurrentDisplay().SetClipboard(CLIP(statement));
    STOP(WDUM.ErrorText() + "  " + CLIP(statement) + " " + std::to_string(WDUM.ErrorCode()));
    return;
  }
  // The count comes back as text in CAMPO1 and is converted to a number; a result of 1 is enough
  // for Run to switch to viewing.
  if (WDUM.Next() == 0) count_ = static_cast<long>(TextToNumber(DEFORMAT(WDUM.CAMPO1.str(), "@n06")));
}

}  // namespace

void XPER_BRWFEM() { RunProcedure<BrwFem>(); }

KPER_EXPORT("XPER:BRWFEM", "Fondos de Cesantias", [] { XPER_BRWFEM(); });

}  // namespace kper
