// XPER:BRWHLB, the labour history of the current employee.
#include "history/xper_brwhlb.h"

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "history/xper_frmhlb.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/labour_history.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// Seven columns, in the order of the AddField calls in SetUpLists. The brackets put the motive's
// code and description under a shared heading; the group is no column of its own, so the code is
// the fifth, its description the sixth and the time of service the seventh.
constexpr const char* kListFormat =
    "48L(2)|M~Oficio~@s12@"
    "145L(2)|M~Descripción~@s40@"
    "20L(2)|M~Area~@s4@"
    "36R(2)|M~Fecha Novedad~C(0)@d6.@"
    "[15L(2)|M~Motivo~@s2@30L(2)|M~Descripcion~@s120@](45)|M~Motivo de Cambio~"
    "76R(2)|M~Tiempo de Servicio~C(0)@n6@";

// The list's rows, each with its motive's description (blank for a code TMT lacks).
class HlbList : public classlib::BrowseClass {
 public:
  // The oficio's description comes with the view's join, but the motive's is fetched here, row by
  // row. It must be in the TMT buffer before the base call fills the row.
  void SetQueueRecord() override {
    TMT.Clear();
    TMT.COD_MOTIVO = HLB.COD_MOTIVO;
    // Without this a failed fetch would leave the code sought in the buffer. An entry with motive
    // 99, which TMT lacks, is listed with its code and a blank description.
    if (TMT.TryFetch(TMT.TMTLLAVE) != 0) TMT.Clear();
    BrowseClass::SetQueueRecord();
  }
};

// The employee comes from the EMP buffer, which feeds both the heading and the list's range. The
// caller must have fetched him before the window opens.
class BrwHlb : public ProcedureFrame {
 public:
  BrwHlb() : ProcedureFrame(window_), view_(HLB) {
    ui::Window& w = window_;
    w.SetTitle("Historia Laboral");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por Empleado", sheet);
    browse_ = w.AddList("?Browse:1", kListFormat, nullptr, tab);
    select_ = w.AddButton("?Select:2", "&Seleccionar");
    InsertButton = w.AddButton("?Insert:3", "&Insertar");
    ChangeButton = w.AddButton("?Change:3", "&Cambiar");
    DeleteButton = w.AddButton("?Delete:3", "&Borrar");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "xper:BrwHLB";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_;
    UseTable(EMP);
    UseTable(HLB);
    UseTable(OFI);
    UseTable(TMT);
    // Must match the names given to AddButton above.
    Controls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help"};
    UpdateForm = [] { XPER_FRMHLB(); };
  }

 protected:
  int SetUpLists() override {
    // Matches OFI's OFICIO to that of the HLB row, which gives the second column its text without
    // a fetch of its own.
    view_.Join(OFI, {{OFI.info().FieldIndex("OFICIO"), &HLB, HLB.info().FieldIndex("OFICIO")}});
    list_.Init(browse_, view_, HLB, *this);
    // The calls follow the columns of kListFormat from left to right.
    list_.AddField(HLB.OFICIO);
    list_.AddField(OFI.DESCRIPCION);
    list_.AddField(HLB.AREA);
    list_.AddField(HLB.FECHA);
    list_.AddField(HLB.COD_MOTIVO);
    list_.AddField(TMT.MOTIVO);
    list_.AddField(HLB.T_SERVICIO);
    // The key's order within the employee's range: the step locator works on the oficio.
    int order = list_.AddSortOrder(std::vector<data::OrderTerm>{
        {data::ColumnSql(HLB, HLB.info().FieldIndex("OFICIO"))},
        {data::ColumnSql(HLB, HLB.info().FieldIndex("FECHA")), false, "?", data::Value::Type::kDate}});
    // The locator works on term 0 of this order, the oficio. Putting the date first would leave
    // the locator on a field the list is not sorted by.
    list_.AddLocator(order, 0, HLB.OFICIO, classlib::BrowseClass::LocatorKind::kStep);
    const int employee = EMP.info().FieldIndex("EMPLEADO");
    // Read from EMP when the list asks, not fixed at this point; the field index is copied into
    // the function because it must outlive this call.
    list_.AddRange(HLB.info().FieldIndex("EMPLEADO"), [employee] { return EMP.GetValue(employee); });
    list_.InsertControl = InsertButton;
    list_.ChangeControl = ChangeButton;
    list_.DeleteControl = DeleteButton;
    list_.SelectControl = select_;
    // Opened just to browse, with GLOBALREQUEST 0, there is no caller waiting for an entry, so the
    // button is not offered.
    if (!list_.Selecting) window_.Hide(select_);
    toolbar().SetTarget(browse_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  // Destroyed before the window and the view, which are declared above it and which Init hands to
  // it.
  HlbList list_;
  int browse_ = 0, select_ = 0, help_ = 0;
};

}  // namespace

void XPER_BRWHLB() { RunProcedure<BrwHlb>(); }

KPER_EXPORT("XPER:BRWHLB", "Historia Laboral", [] { XPER_BRWHLB(); });

}  // namespace kper
