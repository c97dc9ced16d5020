/*
 * Runs a browse window over the association rows of the current employee, as a procedure frame
 * that owns its window, view and list. The constructor lays out the controls and names the tables;
 * SetUpLists then binds the list to its fields, sort order and employee range. As the list fills,
 * AseList::SetQueueRecord has the window look up the row's two descriptions into members that are
 * themselves bound as list fields. Insert, Change and Delete go to the form through UpdateForm.
 */
#include "family/xper_brwase.h"

#include "family/current_employee.h"
#include "family/xper_frmase.h"
#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/ase.h"
#include "platform/suite/tables/aso.h"
#include "platform/suite/tables/emp.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// The seven columns show the first seven fields bound in SetUpLists, in the same order. The
// eighth, EMPLEADO, has no column, so a new column needs its AddField call ahead of that one.
constexpr const char* kListFormat =
    "36L(2)|M~Asociación~@s4@"
    "80L(2)|M~Descripción~@s30@"
    "25L(2)|M~Concepto~@s4@"
    "84L(2)|M~Descripción~@s30@"
    "34D(2)|M~Porcentaje~C(0)@n6.2@"
    "48R(2)|M~Valor Fijo~C(0)@n14.2@"
    "8L(2)|M~Condicionador Periodo~@n2@";

class BrwAse;

// The list's rows: each with the descriptions of its association and concept.
class AseList : public classlib::BrowseClass {
 public:
  explicit AseList(BrwAse& owner) : owner_(owner) {}
  void SetQueueRecord() override;

 private:
  BrwAse& owner_;
};

// ---- the window

class BrwAse : public ProcedureFrame {
 public:
  BrwAse() : ProcedureFrame(window_), view_(ASE), list_brw_(*this) {
    ui::Window& w = window_;
    w.SetTitle("Asociaciones por Empleado");
    w.AddString("?GLO:EMPLEADO", GLO.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por Empleado", sheet);
    list_ = w.AddList("?Browse:1", kListFormat, nullptr, tab);
    InsertButton = w.AddButton("?Insert:2", "&Insertar");
    ChangeButton = w.AddButton("?Change:2", "&Cambiar");
    DeleteButton = w.AddButton("?Delete:2", "&Borrar");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");
    SecurityName = "Xper:BrwASE";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_brw_;
    UseTable(ASCP);
    UseTable(EMP);
    UseTable(CPT);
    UseTable(ASO);
    UseTable(ASE);
    Controls = {"?Insert:2", "?Change:2", "?Delete:2", "?Close", "?Help"};
    UpdateForm = [] { XPER_FRMASE(); };
  }

  // The descriptions of the row in the ASE buffer.
  void DescribeRow() {
    // Both outcomes of a fetch assign the member, so a failed lookup cannot leave the previous
    // row's text. For a row GONE / D310 whose association is not in ASO, association_ becomes "No
    // existe" while concept_ still gets the description of D310.
    ASO.Clear();
    ASO.ASOCIACION = ASE.ASOCIACION;
    association_ = ASO.TryFetch(ASO.ASOLLAVE) == 0 ? ASO.DESCRIPCION.str() : "No existe";
    CPT.Clear();
    CPT.CONCEPTO = ASE.CONCEPTO;
    concept_ = CPT.TryFetch(CPT.CPTLLAVE) == 0 ? CPT.DESCRIPCION.str() : "No existe";
  }

 protected:
  int SetUpLists() override {
    list_brw_.Init(list_, view_, ASE, *this);
    list_brw_.AddField(ASE.ASOCIACION);
    // The member is bound, not a table field: it has a row's text only after DescribeRow has run
    // for that row. The same goes for concept_.
    list_brw_.AddField(association_);
    list_brw_.AddField(ASE.CONCEPTO);
    list_brw_.AddField(concept_);
    list_brw_.AddField(ASE.PORCENT);
    list_brw_.AddField(ASE.VR_FIJO);
    list_brw_.AddField(ASE.COND_PER);
    list_brw_.AddField(ASE.EMPLEADO);
    int order = list_brw_.AddSortOrder(ASE.ASELLAVE, 1);
    list_brw_.AddLocator(order, 0, ASE.ASOCIACION, classlib::BrowseClass::LocatorKind::kStep);
    RangeOnCurrentEmployee(list_brw_, ASE, "EMPLEADO");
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
  AseList list_brw_;
  int list_ = 0, help_ = 0;
  CString<31> association_{};  // ASO:DESCRIPCION, or "No existe"
  CString<61> concept_{};      // CPT:DESCRIPCION, or "No existe"
};

// The descriptions must be fetched before the base class builds the row from the bound fields; in
// the other order a row would show the text of the one before. The body stands here because BrwAse
// is only declared where AseList is defined.
void AseList::SetQueueRecord() {
  owner_.DescribeRow();
  BrowseClass::SetQueueRecord();
}

}  // namespace

void XPER_BRWASE() { RunProcedure<BrwAse>(); }

KPER_EXPORT("XPER:BRWASE", "Asociaciones por Empleado", [] { XPER_BRWASE(); });

}  // namespace kper
