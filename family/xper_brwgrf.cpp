// XPER:BRWGRF, the family groups of the current employee and the dependants
// of the selected group.
#include "family/xper_brwgrf.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "family/current_employee.h"
#include "family/dependant_variables.h"
#include "family/kper_brwvgsddee.h"
#include "family/xper_frmdee.h"
#include "family/xper_frmgrf.h"
#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/family.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

constexpr const char* kGroupsFormat =
    "28L(2)|M~Grupo Familiar~@s2@"
    "55L(2)|M~Cabeza del Grupo~@s20@"
    "74L(2)|M~Clase de Documento~@s1@"
    "80L(2)|M~Apellidos~@s20@"
    "80L(2)|M~Nombre~@s20@"
    "80L(2)|M~Documento de identidad~@s20@"
    "40D(2)|M~Puntaje~L@n10.2@"
    "48L(2)|M~Empleado~@s20@";

constexpr const char* kDependantsFormat =
    "100L|M~Apellido~@s25@"
    "101L|M~Nombre~@s25@"
    "[13L|M~Parentesco~@s2@45L|M~Descripción~@s20@](59)|M~Parentesco~"
    "15L|M~Sexo~@s1@"
    "21L|M~Clase de Documento~L(1)@s1@"
    "19L|M~Subsidio Familiar~L(1)@s1@"
    "48L|M~Docto ident~@s12@"
    "80L|M~Empleado~@s20@"
    "40D|M~Puntaje~L@n10.2@"
    "4D|M~Discapacitado~L@s1@"
    "4D|M~Cabeza de Familia~L@s1@"
    "40D|M~Valor UPC~L@n10.2@"
    "80L|M~Documento de identidad~@s20@";

// The groups list: a group whose head has no surnames shows the employee as
// its head (the row only; nothing is written).
class GroupList : public classlib::BrowseClass {
 public:
  std::function<void()> on_selection;

  void SetQueueRecord() override {
    if (GRF.APL_CAB.IsBlank()) {
      GRF.APL_CAB = EMP.APELLIDO;
      GRF.NMB_CAB = EMP.NOMBRE;
    }
    BrowseClass::SetQueueRecord();
  }
  int TakeNewSelection() override {
    int rc = BrowseClass::TakeNewSelection();
    if (on_selection) on_selection();
    return rc;
  }
  bool HasSelection() const { return selection() >= 1 && !Q().empty(); }
};

// The dependants list: the dependants of the group selected in the groups
// list, which the GRF buffer then holds; none while no group is selected.
class DependantList : public classlib::BrowseClass {
 public:
  explicit DependantList(const GroupList& groups) : groups_(groups) {}

  int ApplyFilter() override {
    BrowseClass::ApplyFilter();
    if (!groups_.HasSelection()) view().AddCondition("1 = 0", {});
    return 0;
  }
  // A dependant is added to a group: without one there is nothing to link
  // him to, and a dependant outside every group would be listed nowhere.
  int Ask(int request) override {
    if (request == kInsertRecord && !groups_.HasSelection()) {
      ui::MESSAGE("Para agregar un dependiente escoja primero su grupo familiar", "Atención",
                  ui::Icon::kExclamation);
      return kRequestCancelled;
    }
    return BrowseClass::Ask(request);
  }
  bool HasSelection() const { return selection() >= 1 && !Q().empty(); }

 private:
  const GroupList& groups_;
};

class BrwGrf : public ProcedureFrame {
 public:
  BrwGrf() : ProcedureFrame(window_), groups_view_(GRF), dependants_view_(DEE), dependants_(groups_) {
    ui::Window& w = window_;
    w.SetTitle("Grupo Familiar");
    w.AddString("?GLO:EMPLEADO", GLO.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por Empleado", sheet);
    groups_feq_ = w.AddList("?Browse:1", kGroupsFormat, nullptr, tab);
    InsertButton = w.AddButton("?Insert:2", "&Insertar", "", tab);
    ChangeButton = w.AddButton("?Change:2", "&Cambiar", "", tab);
    DeleteButton = w.AddButton("?Delete:2", "&Borrar", "", tab);
    int sheet2 = w.AddSheet("?Sheet2");
    int tab2 = w.AddTab("?Tab2", "Dependientes", sheet2);
    dependants_feq_ = w.AddList("?List", kDependantsFormat, nullptr, tab2);
    variables_ = w.AddButton("?Button9", "Variables", "", tab2);
    dependant_insert_ = w.AddButton("?Insert", "&Insertar", "", tab2);
    dependant_change_ = w.AddButton("?Change", "&Cambiar", "", tab2);
    dependant_delete_ = w.AddButton("?Delete", "&Borrar", "", tab2);
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Xper:BrwGRF";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &groups_;
    UseTable(DCT);
    UseTable(VGS);
    UseTable(VGSD);
    UseTable(EMP);
    UseTable(RFM);
    UseTable(GRF);
    UseTable(DEE);
    Controls = {"?Insert:2", "?Change:2", "?Delete:2", "?Close",  "?Help",
                "?Button9",  "?Insert",   "?Change",   "?Delete"};
    Procedures[1] = [] { XPER_FRMGRF(); };
    Procedures[2] = [] { XPER_FRMDEE(); };
  }

 protected:
  // The frame shows the groups list's buttons by the rights; the dependants
  // list's own buttons follow the same rule.
  int AfterOpen() override {
    WithDependantButtons([this] { ApplyUpdateRights(); });
    return 0;
  }

  int SetUpLists() override {
    groups_.Init(groups_feq_, groups_view_, GRF, *this);
    groups_.AddField(GRF.GRP_FML);
    groups_.AddField(GRF.IDF_CAB);
    groups_.AddField(GRF.CLS_IDF);
    groups_.AddField(GRF.APL_CAB);
    groups_.AddField(GRF.NMB_CAB);
    groups_.AddField(GRF.DOCTO_IDENT);
    groups_.AddField(GRF.PUNTAJE);
    groups_.AddField(GRF.EMPLEADO);
    // The key's order within the employee's range: the step locator works on the group's code.
    int order = groups_.AddSortOrder(GRF.GRFLLAVE, 1);
    groups_.AddLocator(order, 0, GRF.GRP_FML, classlib::BrowseClass::LocatorKind::kStep);
    RangeOnCurrentEmployee(groups_, GRF, "EMPLEADO");
    groups_.InsertControl = InsertButton;
    groups_.ChangeControl = ChangeButton;
    groups_.DeleteControl = DeleteButton;
    groups_.FormNumber = 1;

    dependants_view_.Join(RFM, {{RFM.info().FieldIndex("PARENTESCO"), &DEE, DEE.info().FieldIndex("PARENTESCO")}});
    dependants_.Init(dependants_feq_, dependants_view_, DEE, *this);
    for (ui::UseVar field : std::vector<ui::UseVar>{DEE.APELLIDO, DEE.NOMBRE, DEE.PARENTESCO, RFM.DESCRIPCION,
                                                   DEE.SEXO, DEE.CLASE_DOCTO, DEE.RCB_SBF, DEE.DOCTO_IDENT,
                                                   DEE.EMPLEADO, DEE.PUNTAJE, DEE.DISCAPACITADO, DEE.CABEZAFMLIA,
                                                   DEE.VLRUPC, DEE.DOCTO_IDENTE, DEE.GRP_FML})
      dependants_.AddField(field);
    // Within the group, by document.
    order = dependants_.AddSortOrder(DEE.DEELLAVE, 2);
    dependants_.AddLocator(order, 0, DEE.DOCTO_IDENT, classlib::BrowseClass::LocatorKind::kStep);
    // The relation from the group to its dependants: its employee and code.
    for (const char* link : {"EMPLEADO", "GRP_FML"}) {
      const int from = GRF.info().FieldIndex(link);
      dependants_.AddRange(DEE.info().FieldIndex(link), [from] { return GRF.GetValue(from); });
    }
    dependants_.InsertControl = dependant_insert_;
    dependants_.ChangeControl = dependant_change_;
    dependants_.DeleteControl = dependant_delete_;
    dependants_.FormNumber = 2;
    groups_.on_selection = [this] { ReadDependants(); };
    dependants_ready_ = true;

    toolbar().SetTarget(groups_feq_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int AfterSetUp() override {
    WithDependantButtons([this] { DetachUpdateControls(); });
    return 0;
  }

  int TakeAccepted() override {
    if (field() != variables_) return ProcedureFrame::TakeAccepted();
    // Whatever the DEE buffer holds without a selected dependant belongs to
    // no row of this list (perhaps to another group).
    if (!dependants_.HasSelection()) return ProcedureFrame::TakeAccepted();
    dependants_.TakeNewSelection();
    const std::string document = DEE.DOCTO_IDENT.str();
    EnsureDependantVariable("Vgs:CiudadUPC", "Ciudad de la UPC ", "");
    CREARVGSD(kDependantsUse, document);
    EnsureDependantVariable("Vgs:PenCompartida", "Pension Compartida", "");
    CREARVGSD(kDependantsUse, document);
    int rc = ProcedureFrame::TakeAccepted();
    Update();
    KPER_BRWVGSDDEE();
    Reset(false);
    return rc;
  }

 private:
  // The selected group changed: its dependants are read again.
  void ReadDependants() {
    if (!dependants_ready_) return;
    dependants_.ResetSort(false);
    dependants_.ApplyFilter();
    dependants_.ResetQueue(false);
  }

  // Runs one of the frame's steps for a browse's update buttons on the
  // dependants list and its buttons.
  void WithDependantButtons(const std::function<void()>& step) {
    classlib::BrowseClass* browse = &dependants_;
    int insert = dependant_insert_, change = dependant_change_, erase = dependant_delete_;
    std::swap(UpdateBrowse, browse);
    std::swap(InsertButton, insert);
    std::swap(ChangeButton, change);
    std::swap(DeleteButton, erase);
    step();
    std::swap(UpdateBrowse, browse);
    std::swap(InsertButton, insert);
    std::swap(ChangeButton, change);
    std::swap(DeleteButton, erase);
  }

  ui::Window window_;
  data::View groups_view_, dependants_view_;
  GroupList groups_;
  DependantList dependants_;
  bool dependants_ready_ = false;
  int groups_feq_ = 0, dependants_feq_ = 0, variables_ = 0, help_ = 0;
  int dependant_insert_ = 0, dependant_change_ = 0, dependant_delete_ = 0;
};

}  // namespace

void XPER_BRWGRF() { RunProcedure<BrwGrf>(); }

KPER_EXPORT("XPER:BRWGRF", "Grupo Familiar", [] { XPER_BRWGRF(); });

}  // namespace kper
