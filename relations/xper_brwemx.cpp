// XPER:BRWEMX, the additional relations of the current employee.
#include "relations/xper_brwemx.h"

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emx.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/tnm.h"
#include "platform/ui/window.h"
#include "relations/derived_employee.h"
#include "relations/xper_frmemx.h"

namespace kper {
namespace {

// None of these columns names a field by number, so they take the list's fields in the order
// SetUpLists adds them: a column moved here needs its AddField moved too.
constexpr const char* kListFormat =
    "87L(2)|M~Empleado~@s20@"
    "19L(2)|M~Tipo de Relación~@s1@"
    "69L(2)|M~Relación~@s16@"
    "[40L(2)|M~Inicial~@d6.@40L(2)|M~Fecha Final~@d6.@](80)|M~Fecha~"
    "4L(2)|M~Estado~@s1@";

class BrwEmx : public ProcedureFrame {
 public:
  // The base receives a reference to window_ before that member is constructed, so the controls
  // are added here in the body. The ids kept from these calls are what SetUpLists later hands to
  // the list.
  BrwEmx() : ProcedureFrame(window_), view_(EMX) {
    ui::Window& w = window_;
    w.SetTitle("Relaciones Nominas/Contratos");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por &Empleado", sheet);
    browse_ = w.AddList("?Browse:1", kListFormat, nullptr, tab);
    select_ = w.AddButton("?Select:2", "&Seleccionar");
    InsertButton = w.AddButton("?Insert:3", "&Insertar");
    ChangeButton = w.AddButton("?Change:3", "&Cambiar");
    DeleteButton = w.AddButton("?Delete:3", "&Borrar");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Xper:BrwEMX";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_;
    UseTable(EMP);
    UseTable(EMX);
    UseTable(HSL);
    UseTable(TNM);
    Controls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help"};
    UpdateForm = [] { XPER_FRMEMX(); };
  }

  using ProcedureFrame::Run;
  // After the form: a completed insert or delete brings or takes away the
  // relation's derived employee, before the list is read again.
  int Run(int number, int request) override {
    // A cancelled form leaves the derived employee alone. SyncDerivedEmployee gets only the
    // request, not the record, so the relation has to be still in the table buffers when it is
    // called.
    int response = ProcedureFrame::Run(number, request);
    if (response == kRequestCompleted) SyncDerivedEmployee(request);
    return response;
  }

 protected:
  int SetUpLists() override {
    list_.Init(browse_, view_, EMX, *this);
    list_.AddField(EMX.IDEMPLEADO);
    list_.AddField(EMX.TIPO_REL);
    list_.AddField(EMX.RELACION);
    list_.AddField(EMX.F_INI);
    list_.AddField(EMX.F_FIN);
    list_.AddField(EMX.ESTADO);
    // This seventh field has no column, as the format defines six; it is the one the range below
    // compares.
    list_.AddField(EMX.EMPLEADO);
    list_.AddSortOrder(EMX.EMXLLAVE);
    const int employee = EMP.info().FieldIndex("EMPLEADO");
    // The value is read from EMP through a function, not copied once, so the list follows the
    // employee in that buffer. The index is captured by value because the local is gone once
    // SetUpLists returns.
    list_.AddRange(EMX.info().FieldIndex("EMPLEADO"), [employee] { return EMP.GetValue(employee); });
    list_.InsertControl = InsertButton;
    list_.ChangeControl = ChangeButton;
    list_.DeleteControl = DeleteButton;
    list_.SelectControl = select_;
    if (!list_.Selecting) window_.Hide(select_);
    toolbar().SetTarget(browse_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  classlib::BrowseClass list_;
  int browse_ = 0, select_ = 0, help_ = 0;
};

}  // namespace

void XPER_BRWEMX() { RunProcedure<BrwEmx>(); }

KPER_EXPORT("XPER:BRWEMX", "Relaciones Nominas/Contratos", [] { XPER_BRWEMX(); });

}  // namespace kper
