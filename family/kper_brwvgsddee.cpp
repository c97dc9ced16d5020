// KPER:BRWVGSDDEE, the variables of one dependant.
#include "family/kper_brwvgsddee.h"

#include <string>
#include <vector>

#include "family/dependant_variables.h"
#include "family/kper_frmvgsddee.h"
#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/family.h"
#include "platform/suite/tables/pro.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

constexpr const char* kListFormat =
    "80L(3)|M~Dependiente~@s20@"
    "80L(3)|M~Nombre de Variable~@s20@"
    "101L(3)|M~Descripción~@s45@"
    "158L(3)|M~Dato~@s60@"
    "240L(3)|M~Dato~@s60@"
    "80L(3)|M~Uso~@s20@";

// The rows, each with its value as the clerk reads it: a date variable's day
// number shown as a date.
class VariableList : public classlib::BrowseClass {
 public:
  explicit VariableList(std::string& shown) : shown_(shown) {}

  void SetQueueRecord() override {
    if (VGS.TIPO == "Fecha")
      shown_ = FORMAT(Date(static_cast<int32_t>(TextToLong(CLIP(VGSD.DATO.str())))), "@d6.");
    else
      shown_ = VGSD.DATO.str();
    BrowseClass::SetQueueRecord();
  }
  // The locator finds a variable by its name among the dependants' ones.
  std::vector<data::Value> LocatorStart(const data::Value& typed) override {
    return {data::Value::Text(kDependantsUse), typed};
  }

 private:
  std::string& shown_;
};

class BrwVgsdDee : public ProcedureFrame {
 public:
  BrwVgsdDee() : ProcedureFrame(window_), view_(VGSD), list_(loc_dato_) {
    locate_.Clear();
    ui::Window& w = window_;
    w.SetTitle("  Variables de Dependientes");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por Nombres de Variables", sheet);
    w.AddPrompt("?VGSD:IDVARIABLE:PROMPT", "Nombre de Variable :", tab);
    locator_ = w.AddEntry("?VGSD:IDVARIABLE", locate_, "@s20", tab);
    w[locator_].tip = "Nombre de Variable";
    browse_ = w.AddList("?Browse:1", kListFormat, nullptr, tab);
    select_ = w.AddButton("?Select:2", "&Seleccionar");
    ChangeButton = w.AddButton("?Change:3", "&Cambiar");
    DeleteButton = w.AddButton("?Delete:3", "&Borrar");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Kper:BrwVGSDDEE";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_;
    UseTable(DEE);
    UseTable(VGS);
    UseTable(VGSD);
    UseTable(PRO);
    Controls = {"?Select:2", "?Change:3", "?Delete:3", "?VGSD:IDVARIABLE", "?Close", "?Help"};
    UpdateForm = [] { KPER_FRMVGSDDEE(); };
    // The dependant whose values these are, as the DEE buffer held him when the window opened.
    document_ = DEE.GetValue(DEE.info().FieldIndex("DOCTO_IDENT"));
  }

  int Kill() override {
    if (bound_) UNBIND("loc:dato");
    bound_ = false;
    return ProcedureFrame::Kill();
  }

 protected:
  int SetUpLists() override {
    BIND("loc:dato", loc_dato_);
    bound_ = true;
    // A value is listed with its definition of the same name and use; one
    // without a definition of the dependants' use (in any capitals) is not.
    view_.Join(VGS, {{VGS.info().FieldIndex("IDVARIABLE"), &VGSD, VGSD.info().FieldIndex("IDVARIABLE")},
                     {VGS.info().FieldIndex("USO"), &VGSD, VGSD.info().FieldIndex("USO")}});
    list_.Init(browse_, view_, VGSD, *this);
    list_.AddField(VGSD.IDENTIFICADOR);
    list_.AddField(VGSD.IDVARIABLE);
    list_.AddField(VGS.DESCRIPCION);
    list_.AddField(loc_dato_);
    list_.AddField(VGSD.DATO);
    list_.AddField(VGSD.USO);
    list_.AddField(VGSD.COMPLEMENTO);
    // The key's order within the dependant's range: by use, then by name.
    int order = list_.AddSortOrder(VGSD.VGSDIDENTIFICADOR, 1);
    list_.AddLocator(order, locator_, locate_);
    data::Value document = document_;
    list_.AddRange(VGSD.info().FieldIndex("IDENTIFICADOR"), [document] { return document; });
    list_.SetSqlFilter("UPPER(" + data::ColumnSql(VGS, VGS.info().FieldIndex("USO")) +
                       ") = " + FNSQLFMT(UPPER(kDependantsUse)));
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
  std::string loc_dato_;  // LOC:DATO
  VariableList list_;
  CString<21> locate_;
  data::Value document_;
  bool bound_ = false;
  int locator_ = 0, browse_ = 0, select_ = 0, help_ = 0;
};

}  // namespace

void KPER_BRWVGSDDEE() { RunProcedure<BrwVgsdDee>(); }

KPER_EXPORT("KPER:BRWVGSDDEE", "  Variables de Dependientes", [] { KPER_BRWVGSDDEE(); });

}  // namespace kper
