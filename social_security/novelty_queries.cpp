// XPER:SLCNVSPE, XPER:SLCNVSGE, XPER:SLCNVSES and XPER:SLCNVSUL: one family
// of lists of the employee's novelties that differ in header, key, range,
// locator, columns and the form their rows open.
#include "social_security/novelty_queries.h"

#include <string>
#include <vector>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/data/value.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"
#include "platform/ui/list_format.h"
#include "platform/ui/window.h"
#include "social_security/novelty_common.h"
#include "social_security/novelty_list.h"
#include "social_security/xper_frmnvses.h"
#include "social_security/xper_frmnvspe.h"

namespace kper {
namespace {

// The values index kTitles and kNames in the constructor, so the order is fixed: kSpecific is 2
// and picks "Consulta de Novedades Especificas" and "xper:slcNvses". A new query needs an entry in
// both arrays and a case in SetUpLists, ListFormat and Columns.
enum class Query { kPeriod, kGeneral, kSpecific, kEnrolment };

constexpr const char* kPeriodFormat =
    "40L(2)|M~Novedad~@s3@80L(2)|M~Descripción~@s20@48L(2)|M~Fecha de Iniciación~L(0)@d6.@60L(2)|M~Numero de "
    "Dias~L(0)@n4@52L(2)|M~Salario de la Novedad~L(0)@n13.2@52L(2)|M~Valor~@n13.2@";
constexpr const char* kGeneralFormat =
    "13L(2)|M~Entidad Administradora~L(0)@s2@53L(2)|M~Sucursal~L(0)@s12@14L(2)|M~Servicio~L(0)@s2@[17L(2)|M~"
    "Novedad~@s3@80L(2)|M~Descripción~@s20@48L(2)|M~Iniciación~L(0)@d6.@](141)|M~Novedad~[21L(2)|M~Año "
    "Proceso~L(0)@s4@8L(2)|M~Mes Proceso~L(0)@s2@](35)|M~Periodo~19L(2)|M~Dias~L(0)@n4@51L(2)|M~Salario de la "
    "Novedad~L(0)@n13.2@52L(2)|M~Valor~@n13.2@";

int NvsField(const char* name) { return NVS.info().FieldIndex(name); }

// The key values a query puts in the NVS buffer as it opens, in key order.
constexpr const char* kHeld[] = {"ANO", "MES", "EMP_SS", "SUCURSAL", "SERVICIO", "EMPLEADO"};

// One window serves the four queries: query_ picks the controls in the constructor, the key,
// ranges and locator in SetUpLists, and the columns in ListFormat and Columns. AfterTablesOpen has
// to come before SetUpLists, which reads held_, and AfterSetUp after it, because it undoes the
// insert control set there.
class NoveltyQuery : public ProcedureFrame {
 public:
  explicit NoveltyQuery(Query query) : ProcedureFrame(window_), query_(query), view_(NVS) {
    ui::Window& w = window_;
    const bool period = query == Query::kPeriod || query == Query::kSpecific;
    const bool updates = query != Query::kEnrolment;
    static const char* const kTitles[] = {"Consulta de Novedades Periodo", "Consulta de Novedades General",
                                          "Consulta de Novedades Especificas", "Consulta de Novedades de Ingreso"};
    static const char* const kNames[] = {"xper:slcNvspe", "xper:slcNvsge", "xper:slcNvses", "xper:slcNvsul"};
    w.SetTitle(kTitles[static_cast<int>(query)]);
    SecurityName = kNames[static_cast<int>(query)];
    if (period) {
      w.AddPrompt("?PeriodPrompt", "Período :");
      w.AddString("?GLO:ANO", GLO.ANO, "@s4");
      w.AddString("?GLO:MES", GLO.MES, "@s2");
      w.AddPrompt("?AdministratorPrompt", "Administradora :");
      w.AddString("?ESE:EMP_SS", ESE.EMP_SS, "@s2");
      w.AddPrompt("?BranchPrompt", "Sucursal :");
      w.AddString("?ESE:SUCURSAL", ESE.SUCURSAL, "@s12");
      w.AddPrompt("?ServicePrompt", "Servicio :");
      w.AddString("?ESE:SERVICIO", ESE.SERVICIO, "@s2");
      w.AddPrompt("?EmployeePrompt", "Empleado :");
      w.AddString("?ESE:EMPLEADO", ESE.EMPLEADO, "@s20");
    } else {
      w.AddPrompt("?EmployeePrompt", "Empleado :");
      w.AddString("?EMP:DOCTO_IDENT", EMP.DOCTO_IDENT, "@s20");
      w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
      w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
    }
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    browse_ = w.AddList("?Browse:1", ListFormat(), nullptr, tab);
    if (query == Query::kEnrolment) w[browse_].text = "Consulta de Novedades";
    if (query != Query::kSpecific) select_ = w.AddButton("?Select:2", "&Seleccionar", "select.ico");
    if (updates) {
      InsertButton = w.AddButton("?Insert", "&Insertar", "A.ICO");
      ChangeButton = w.AddButton("?Change", "&Cambiar", "c.ico");
      DeleteButton = w.AddButton("?Delete", "&Borrar", "b.ico");
    }
    CancelButton = w.AddButton("?Close", "Salir", "Exits.ico");
    help_ = w.AddButton("?Help", "Ayuda", "Ayuda.ico");
    if (query == Query::kSpecific) select_ = w.AddButton("?Select:2", "&Seleccionar", "select.ico");

    if (updates) {
      Kind = WindowKind::kBrowse;
      UpdateBrowse = &list_;
      Controls = {"?Select:2", "?Insert", "?Change", "?Delete", "?Close", "?Help"};
      if (query == Query::kSpecific)
        UpdateForm = [] { XPER_FRMNVSES(); };
      else
        UpdateForm = [] { XPER_FRMNVSPE(); };
    } else {
      Controls = {"?Select:2", "?Close", "?Help"};
    }
    UseTable(NVS);
    UseTable(CAT);
    if (!period) UseTable(EMP);
    if (query == Query::kEnrolment) UseTable(PSS);
    UseTable(ESE);
    UseTable(SNV);
  }

  using ProcedureFrame::Run;
  // A new row of the general query is filed under the employee's code: the
  // list itself ranges on his code and document both.
  int Run(int number, int request) override {
    // Only an insert sets the field here, so changing or deleting an older row leaves it under the
    // document it was stored with.
    if (request == kInsertRecord && query_ == Query::kGeneral) NVS.EMPLEADO = EMP.EMPLEADO;
    return ProcedureFrame::Run(number, request);
  }

 protected:
  // The list's key values, read once: the period and the affiliation.
  int AfterTablesOpen() override {
    // The fill comes first because held_ copies what it leaves in NVS. The copy is needed since
    // the list's rows are read into NVS too, so its fields stop being the opening values once the
    // list loads.
    FillNoveltyAffiliationPart();
    for (const char* name : kHeld) held_.push_back(NVS.GetValue(NvsField(name)));
    return 0;
  }

  int SetUpLists() override {
    list_.Init(browse_, view_, NVS, *this);
    for (ui::UseVar f : Columns()) list_.AddField(f);
    // Ranges the field kHeld[i] on held_[i]. The closure keeps its own copy of the value, so the
    // range stays at what the query opened with while NVS changes. hold(0) gives ANO and hold(1)
    // MES, for instance 2025 and 03.
    auto hold = [this](std::size_t i) {
      data::Value v = held_[i];
      list_.AddRange(NvsField(kHeld[i]), [v] { return v; });
    };
    const int employee = EMP.info().FieldIndex("EMPLEADO");
    int order = 0;
    switch (query_) {
      case Query::kPeriod:
        // The 3 agrees with the three ranges that follow: ANO, MES and EMPLEADO. Unlike the two
        // held values, EMPLEADO is read from the EMP buffer whenever the range is evaluated.
        order = list_.AddSortOrder(NVS.NVSLLAVE1, 3);
        list_.AddLocator(order, 0, NVS.SERVICIO, classlib::BrowseClass::LocatorKind::kStep);
        hold(0);
        hold(1);
        // The employee of the browse, selected affiliation or not.
        list_.AddRange(NvsField("EMPLEADO"), [employee] { return EMP.GetValue(employee); });
        break;
      case Query::kSpecific:
        // All six held values become ranges, matching the 6, which leaves one period of one
        // affiliation. The locator steps on the novelty code, which still varies between those
        // rows.
        order = list_.AddSortOrder(NVS.NVSLLAVE, 6);
        list_.AddLocator(order, 0, NVS.COD_NOVEDAD, classlib::BrowseClass::LocatorKind::kStep);
        for (std::size_t i = 0; i < held_.size(); ++i) hold(i);
        break;
      case Query::kGeneral:
      case Query::kEnrolment:
        // No AddRange here: the employee may stand under two values, which
        // NoveltyList::ApplyFilter turns into a condition of its own. The locator steps on EMP_SS,
        // which leads the order, with rows of both values mixed.
        order = list_.AddSortOrder(NVS.NVSLLAVE3, 1);
        list_.AddLocator(order, 0, NVS.EMP_SS, classlib::BrowseClass::LocatorKind::kStep);
        list_.RangeOnEmployeeAndDocument();
        // Applies together with the employee condition. With PSS.NOVED_ING as ING, code 0001 and
        // document 79123456, the ING rows under either value show, and a VSP row under 0001 does
        // not.
        if (query_ == Query::kEnrolment) list_.SetFilter("(nvs:cod_novedad = pss:noved_ing)");
        break;
    }
    // The enrolment query adds no update buttons in the constructor, so its list gets no insert,
    // change or delete control.
    if (InsertButton) {
      list_.InsertControl = InsertButton;
      list_.ChangeControl = ChangeButton;
      list_.DeleteControl = DeleteButton;
    }
    list_.SelectControl = select_;
    // The specific query hides the button even when it is opened to select.
    if (!list_.Selecting || query_ == Query::kSpecific) window_.Hide(select_);
    toolbar().SetTarget(browse_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int AfterSetUp() override {
    // Without a selected affiliation a new row would belong to none.
    if (query_ == Query::kSpecific && ESE.EMPLEADO.IsBlank()) {
      window_.Disable(InsertButton);
      // The button stays visible but disabled; zeroing the list's control number as well leaves
      // the list no insert control to act on.
      list_.InsertControl = 0;
    }
    return 0;
  }

 private:
  // Called in the constructor body, where query_ is set but list_ has not had its Init, so the
  // layout may depend on the query alone.
  std::string ListFormat() const {
    switch (query_) {
      case Query::kPeriod: return kPeriodFormat;
      case Query::kGeneral: return kGeneralFormat;
      case Query::kSpecific:
        return ui::ListFormatText({{"Novedad", 40, 'L', "@s4"},
                                   {"Descripción", 80, 'L', "@s20"},
                                   {"Fecha de Iniciación", 80, 'L', "@d6."},
                                   {"Numero de Dias", 64, 'R', "@n3"},
                                   {"Salario de la Novedad", 88, 'R', "@n13.2"},
                                   {"Valor", 60, 'R', "@n13.2"}},
                                  {});
      // The trailing entries group columns, counted from 1: 1 to 3 are code, description and start
      // date under Novedad, 7 and 8 year and month under Periodo. A column inserted before a group
      // shifts its numbers.
      case Query::kEnrolment:
        return ui::ListFormatText({{"Novedad", 17, 'L', "@s3"},
                                   {"Descripción", 80, 'L', "@s20"},
                                   {"Iniciación", 48, 'L', "@d6."},
                                   {"Entidad Administradora", 13, 'L', "@s2"},
                                   {"Sucursal", 53, 'L', "@s12"},
                                   {"Servicio", 14, 'L', "@s2"},
                                   {"Año Proceso", 21, 'L', "@s4"},
                                   {"Mes Proceso", 8, 'L', "@s2"},
                                   {"Dias", 19, 'L', "@n4"},
                                   {"Salario de la Novedad", 51, 'L', "@n13.2"},
                                   {"Valor", 52, 'L', "@n13.2"}},
                                  {{1, 3, "Novedad", 141}, {7, 8, "Periodo", 35}});
    }
    return {};
  }

  // The queue: the shown columns, then what reads the row again.
  std::vector<ui::UseVar> Columns() {
    // Each list begins with the fields its format shows, in the same order, or values would land
    // under the wrong heading. The rest stay undisplayed: kPeriod has 13 fields for 6 columns, so
    // the 7 from CNSNVS on are hidden. All four lists carry the six kHeld fields, COD_NOVEDAD and
    // CNSNVS.
    switch (query_) {
      case Query::kPeriod:
        return {NVS.COD_NOVEDAD, list_.description, NVS.F_INI,   NVS.DIAS,     NVS.SALARIO,
                NVS.VALOR,       NVS.CNSNVS,        NVS.ANO,     NVS.MES,      NVS.EMPLEADO,
                NVS.SERVICIO,    NVS.EMP_SS,        NVS.SUCURSAL};
      case Query::kSpecific:
        return {NVS.COD_NOVEDAD, list_.description, NVS.F_INI, NVS.DIAS,     NVS.SALARIO, NVS.VALOR,   NVS.CNSNVS,
                NVS.ANO,         NVS.MES,           NVS.EMP_SS, NVS.SUCURSAL, NVS.SERVICIO, NVS.EMPLEADO};
      case Query::kGeneral:
        return {NVS.EMP_SS, NVS.SUCURSAL, NVS.SERVICIO, NVS.COD_NOVEDAD, list_.description, NVS.F_INI, NVS.ANO,
                NVS.MES,    NVS.DIAS,     NVS.SALARIO,  NVS.VALOR,       NVS.CNSNVS,        NVS.EMPLEADO};
      case Query::kEnrolment:
        return {NVS.COD_NOVEDAD, list_.description, NVS.F_INI, NVS.EMP_SS,    NVS.SUCURSAL,
                NVS.SERVICIO,    NVS.ANO,           NVS.MES,   NVS.DIAS,      NVS.SALARIO,
                NVS.VALOR,       PSS.NOVED_ING,     NVS.CNSNVS, NVS.EMPLEADO};
    }
    return {};
  }

  ui::Window window_;
  Query query_;
  // Declared before list_, which is initialised with it, so the view outlives the list on
  // destruction.
  data::View view_;
  NoveltyList list_;
  // Parallel to kHeld, index by index, and empty until AfterTablesOpen, which appends without
  // clearing and so is to run once per object.
  std::vector<data::Value> held_;
  int browse_ = 0, select_ = 0, help_ = 0;
};

}  // namespace

void XPER_SLCNVSPE() { RunProcedure<NoveltyQuery>(Query::kPeriod); }
void XPER_SLCNVSGE() { RunProcedure<NoveltyQuery>(Query::kGeneral); }
void XPER_SLCNVSES() { RunProcedure<NoveltyQuery>(Query::kSpecific); }
void XPER_SLCNVSUL() { RunProcedure<NoveltyQuery>(Query::kEnrolment); }

// The second text repeats the window title in kTitles; keep both alike when one is reworded.
KPER_EXPORT("XPER:SLCNVSPE", "Consulta de Novedades Periodo", [] { XPER_SLCNVSPE(); });
KPER_EXPORT("XPER:SLCNVSGE", "Consulta de Novedades General", [] { XPER_SLCNVSGE(); });
KPER_EXPORT("XPER:SLCNVSES", "Consulta de Novedades Especificas", [] { XPER_SLCNVSES(); });
KPER_EXPORT("XPER:SLCNVSUL", "Consulta de Novedades de Ingreso", [] { XPER_SLCNVSUL(); });

}  // namespace kper
