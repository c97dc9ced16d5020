// XPER:SLREMR, the multiple retirements of the current employee.
#include "state_changes/xper_slremr.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/expression.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emr.h"
#include "platform/suite/tables/org_catalogs.h"
#include "platform/ui/window.h"
#include "state_changes/xqe_frmemr.h"

namespace kper {

// Calendar days with both ends counted, leap days included: 15 July 2015 to 20 March 2025 gives
// 3537, and a retirement on the seniority date itself gives 1.
long ServiceDays365(Date seniority, Date retirement) {
  return static_cast<long>(retirement.day_number()) - seniority.day_number() + 1;
}

// Years count 360 days and months 30, with both ends included: 15 July 2015 to 20 March 2025 gives
// 3600 - 120 + 5 + 1 = 3486. The days of the month are used as they stand, so 1 to 31 March counts
// 31.
long ServiceDays360(Date seniority, Date retirement) {
  return (YEAR(retirement) - YEAR(seniority)) * 360L + (MONTH(retirement) - MONTH(seniority)) * 30L +
         (DAY(retirement) - DAY(seniority)) + 1;
}

namespace {

// The columns are matched by position with the AddField calls in SetUpLists. Adding, removing or
// moving a column here needs the same change there, or values appear under the wrong heading.
constexpr const char* kListFormat =
    "[45R(2)|M~del Antigüedad~C(0)@d6.@45R(2)|M~Al Retiro~C(0)@d6.@](89)|M~Fechas~"
    "[28R(2)|M~Dias 360~C(0)@n-7@28R(2)|M~Dias 365~C(0)@n-7@](56)|M~Nro dias~"
    "[28L(2)|M~Centros de Costo~@s20@120L(2)|M~Nombre~@s30@](148)|M~Centros de Costo~"
    "44L(2)|M~Salario~@n11@"
    "23L(2)|M~Motivos de Retiro~@s2@"
    "32L(2)|M~Division~@s20@"
    "[13L(2)|M~Relación Sindical~@s2@120L(2)|M~Descripción~@s30@](87)|M~Relación Sindical~"
    "17L(2)|M~Relación Laboral~@s2@"
    "[13L(2)|M~Tipo de Contrato~@s2@120L(2)|M~Descripción~@s30@](92)|M~Tipo de Contrato~"
    "52L(2)|M~Oficio~@s12@"
    "52L(2)|M~Departamento~@s3@"
    "64L(2)|M~Subgrupo~@s16@"
    "64L(2)|M~Seccion~@s16@";

// Declared ahead because EmrList keeps a reference to the window that contains it. For the same
// reason SetQueueRecord is defined after SlrEmr, where ComputeRow is known.
class SlrEmr;

// The list's rows, each with its descriptions and day counts worked out first.
class EmrList : public classlib::BrowseClass {
 public:
  explicit EmrList(SlrEmr& owner) : owner_(owner) {}
  void SetQueueRecord() override;

 private:
  SlrEmr& owner_;
};

class SlrEmr : public ProcedureFrame {
 public:
  SlrEmr() : ProcedureFrame(window_), view_(EMR), list_(*this) {
    ui::Window& w = window_;
    w.SetTitle("Consulta de Múltiples Retiros por Empleado");
    w.SetHelpKeyword("xper:slrEMR");
    w.AddString("?GLO:E_D", GLO.E_D, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por &empleado", sheet);
    browse_ = w.AddList("?Browse:1", kListFormat, nullptr, tab);
    w[browse_].tip = "Consultando ";
    select_ = w.AddButton("?Select:2", "&Seleccionar");
    InsertButton = w.AddButton("?Insert", "&Insertar");
    ChangeButton = w.AddButton("?Change", "&Cambiar");
    DeleteButton = w.AddButton("?Delete", "&Borrar");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "xper:slrEMR";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_;
    UseTable(CTB);
    UseTable(EMP);
    UseTable(MTR);
    UseTable(RSI);
    UseTable(EMR);
    Controls = {"?Select:2", "?Insert", "?Change", "?Delete", "?Close", "?Help"};
    UpdateForm = [] { XQE_FRMEMR(); };
  }

  // The bound names refer to members of this object, so they are released before the base closes
  // down. The flag keeps a window that never reached AfterBaseInit, or a second Kill, from
  // unbinding names that are not bound.
  int Kill() override {
    if (bound_) {
      UNBIND("loc:dias360");
      UNBIND("loc:dias365");
      bound_ = false;
    }
    return ProcedureFrame::Kill();
  }

  // The descriptions and counts of the row in the EMR buffer.
  void ComputeRow() {
    RSI.Clear();
    RSI.REL_SINDICAL = EMR.REL_SINDICAL;
    if (RSI.TryFetch(RSI.RSILLAVE) != 0) RSI.Clear();
    CTB.Clear();
    CTB.TP_CONTR = EMR.TP_CONTR;
    if (CTB.TryFetch(CTB.CTBLLAVE) != 0) CTB.Clear();
    dias365_ = ServiceDays365(EMR.F_ANTIGUEDAD, EMR.F_RETIRO);
    dias360_ = ServiceDays360(EMR.F_ANTIGUEDAD, EMR.F_RETIRO);
  }

 protected:
  void AfterBaseInit() override {
    // The names stand for the members themselves, which hold the counts of the row computed last;
    // Kill undoes both bindings.
    BIND("loc:dias360", dias360_);
    BIND("loc:dias365", dias365_);
    bound_ = true;
  }

  // Fields, order, range and buttons are all attached to the list here, after Init has tied it to
  // its control and view.
  int SetUpLists() override {
    list_.Init(browse_, view_, EMR, *this);
    list_.AddField(EMR.F_ANTIGUEDAD);
    list_.AddField(EMR.F_RETIRO);
    // The counters are not columns of EMR: they are members that ComputeRow refills before each
    // row is copied.
    list_.AddField(dias360_);
    list_.AddField(dias365_);
    list_.AddField(EMR.CCOSTO);
    list_.AddField(EMR.NOMBRE);
    list_.AddField(EMR.SALARIO);
    list_.AddField(EMR.MOT_RETIRO);
    list_.AddField(EMR.DIVISION);
    list_.AddField(EMR.REL_SINDICAL);
    list_.AddField(RSI.DESCRIPCION);
    list_.AddField(EMR.REL_LABORAL);
    list_.AddField(EMR.TP_CONTR);
    list_.AddField(CTB.DESCRIPCION);
    list_.AddField(EMR.OFICIO);
    list_.AddField(EMR.DPTO);
    list_.AddField(EMR.SUBGRUPO);
    list_.AddField(EMR.SECCION);
    // This field and the next have no column in the list format. They travel with the row unseen,
    // and must stay after the displayed fields so as not to shift them.
    list_.AddField(EMR.CNSEMR);
    list_.AddField(EMR.EMPLEADO);
    // The key's order within the employee's range, so that the locator works on the date.
    int order = list_.AddSortOrder(std::vector<data::OrderTerm>{
        {data::ColumnSql(EMR, EMR.info().FieldIndex("F_RETIRO")), false, "?", data::Value::Type::kDate}});
    list_.AddLocator(order, 0, EMR.F_RETIRO, classlib::BrowseClass::LocatorKind::kStep);
    const int employee = EMP.info().FieldIndex("EMPLEADO");
    // The employee is read from the EMP buffer whenever the range is evaluated, so EMP must hold
    // the employee being consulted while the list is in use. The field index is captured by value
    // because the local is gone by then.
    list_.AddRange(EMR.info().FieldIndex("EMPLEADO"), [employee] { return EMP.GetValue(employee); });
    // Opened for viewing, the three buttons open nothing.
    if (Request != kViewRecord) {
      list_.InsertControl = InsertButton;
      list_.ChangeControl = ChangeButton;
      list_.DeleteControl = DeleteButton;
    }
    list_.SelectControl = select_;
    // The button makes sense only when the list was opened to choose a row.
    if (!list_.Selecting) window_.Hide(select_);
    toolbar().SetTarget(browse_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  // Members are destroyed in reverse order, so the list goes before the view and the window it was
  // set up with; keep it declared after them.
  ui::Window window_;
  data::View view_;
  EmrList list_;
  int browse_ = 0, select_ = 0, help_ = 0;
  long dias360_ = 0;  // loc:dias360
  long dias365_ = 0;  // loc:dias365
  bool bound_ = false;
};

void EmrList::SetQueueRecord() {
  // Must come before the base call, which fills the queue from the fields: the other way round,
  // each row would show the descriptions and day counts of the row computed before it.
  owner_.ComputeRow();
  BrowseClass::SetQueueRecord();
}

}  // namespace

// Takes no argument: the employee comes from the EMP buffer, and GLO.E_D and GLO.NOMBRE supply the
// heading, so the caller sets all three first.
void XPER_SLREMR() { RunProcedure<SlrEmr>(); }

KPER_EXPORT("XPER:SLREMR", "Consulta de Múltiples Retiros por Empleado", [] { XPER_SLREMR(); });

}  // namespace kper
