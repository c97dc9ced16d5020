/*
 * Lists the variable values of the current employee and passes Insert, Change and Delete on to the
 * form. The constructor lays out the window and registers the tables; SetUpLists then ties the
 * list to the EMV rows and limits them to that employee. For each row, EmvList calls back into the
 * window, which reads the row's definition and works out dato_ before the base class records the
 * row. The EMV and VEP buffers and dato_ are shared by these steps, so they hold whichever row was
 * handled last.
 */
#include "family/xper_brwemv.h"

#include "family/current_employee.h"
#include "family/xper_frmemv.h"
#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

constexpr const char* kListFormat =
    "87L(2)|M~Nombre de Variable~@s20@"
    "115L(2)|M~Descripción~@s40@"
    "160L(2)|M~Dato~@s40@"
    "160L(2)|M~Dato~@s40@"
    "80L(2)|M~Documento de Identidad~@s20@";

class BrwEmv;

// The list's rows: each value as its definition's type shows it.
class EmvList : public classlib::BrowseClass {
 public:
  explicit EmvList(BrwEmv& owner) : owner_(owner) {}
  void SetQueueRecord() override;

 private:
  BrwEmv& owner_;
};

// ---- the window

class BrwEmv : public ProcedureFrame {
 public:
  BrwEmv() : ProcedureFrame(window_), view_(EMV), list_brw_(*this) {
    ui::Window& w = window_;
    w.SetTitle("Variables para Empleado");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por Nombre de Variable", sheet);
    list_ = w.AddList("?Browse:1", kListFormat, nullptr, tab);
    w.AddPrompt("?EMV:VARIABLE_:PROMPT", "Nombre de Variable :", tab);
    locator_ = w.AddEntry("?EMV:VARIABLE_", EMV.VARIABLE_, "@s20", tab);
    w[locator_].tip = "Nombre de Variable";
    select_ = w.AddButton("?Select:2", "&Seleccionar");
    InsertButton = w.AddButton("?Insert:3", "&Insertar");
    ChangeButton = w.AddButton("?Change:3", "&Cambiar");
    DeleteButton = w.AddButton("?Delete:3", "&Borrar");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");
    SecurityName = "xper:BrwEMV";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_brw_;
    UseTable(EMP);
    UseTable(EMV);
    UseTable(VEP);
    Controls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?EMV:VARIABLE_", "?Close", "?Help"};
    UpdateForm = [] { XPER_FRMEMV(); };
  }

  int Kill() override {
    UNBIND("loc:dato");
    return ProcedureFrame::Kill();
  }

  // The value of the row in the EMV buffer as the list shows it.
  void ShowRowValue() {
    // Must come first: TIPO has to belong to this row's variable, or the previous row's type would
    // decide the format.
    ReadVariableDefinition();
    // The match is exact once trailing blanks are cut, so a type written "FECHA" takes the else
    // branch. With "Fecha", a stored "80000" is listed as "09.01.2020"; other values keep their
    // first 40 characters, the room dato_ has.
    if (CLIP(VEP.TIPO.str()) == "Fecha")
      dato_ = FORMAT(StoredDay(EMV.DATO.str()), "@d6.");
    else
      dato_ = Cut(EMV.DATO.str(), 40);
  }

 protected:
  int SetUpLists() override {
    // The name is bound to a member of this object, so Kill unbinds it before the object goes
    // away.
    BIND("loc:dato", dato_);
    list_brw_.Init(list_, view_, EMV, *this);
    // Fields follow the column order of kListFormat: dato_ fills the first "Dato" column and the
    // raw EMV.DATO the second. EMPLEADO comes sixth, after the five columns described there.
    list_brw_.AddField(EMV.VARIABLE_);
    list_brw_.AddField(VEP.DESCRIPCION);
    list_brw_.AddField(dato_);
    list_brw_.AddField(EMV.DATO);
    list_brw_.AddField(EMV.DOCTO_IDENT);
    list_brw_.AddField(EMV.EMPLEADO);
    int order = list_brw_.AddSortOrder(EMV.EMVLLAVE, 1);
    list_brw_.AddLocator(order, locator_, EMV.VARIABLE_);
    RangeOnCurrentEmployee(list_brw_, EMV, "EMPLEADO");
    list_brw_.InsertControl = InsertButton;
    list_brw_.ChangeControl = ChangeButton;
    list_brw_.DeleteControl = DeleteButton;
    list_brw_.SelectControl = select_;
    if (!list_brw_.Selecting) window_.Hide(select_);
    toolbar().SetTarget(list_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  EmvList list_brw_;
  int list_ = 0, locator_ = 0, select_ = 0, help_ = 0;
  CString<41> dato_{};  // LOC:DATO
};

void EmvList::SetQueueRecord() {
  owner_.ShowRowValue();
  BrowseClass::SetQueueRecord();
}

}  // namespace

void XPER_BRWEMV() { RunProcedure<BrwEmv>(); }

KPER_EXPORT("XPER:BRWEMV", "Variables para Empleado", [] { XPER_BRWEMV(); });

}  // namespace kper
