// XPER:SLCESV and XPER:SLCNPS, the administrator and novelty-code selects.
#include "social_security/novelty_selects.h"

#include <vector>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/suite/tables/social_security.h"
#include "platform/ui/list_format.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// Builds two lookup windows, one over ESV and one over NPS, that callers open to pick a row. In
// both classes the constructor lays out the controls and names the tables used, and SetUpLists
// then joins the related tables and ties fields, sort orders and locators to the control numbers
// the constructor stored. It therefore depends on the constructor having filled those members. The
// sheet number is shared by reference with the list, which turns the chosen tab into a sort order.
// SLCNPS also limits its rows by the service held in the SER buffer.
int FieldOf(const data::TableBuffer& t, const char* name) { return t.info().FieldIndex(name); }

// A list whose order is the one of the tab chosen (tab N, order N).
class TabOrderList : public classlib::BrowseClass {
 public:
  // Keeps a reference, not a copy: the owner passes its sheet_ while it is still 0 and fills it
  // later through AddSheet. A copy would stay 0 and pin the list to order 1.
  explicit TabOrderList(const int& sheet) : sheet_(sheet) {}
  int ResetSort(bool force) override {
    int tab = sheet_ ? window_manager().window()[sheet_].selection : 1;
    // A selection outside the registered orders falls back to the first: with three orders, 0 or 4
    // becomes 1. Testing for less than 1 first keeps a negative number out of the unsigned cast.
    if (tab < 1 || static_cast<std::size_t>(tab) > order_count()) tab = 1;
    return SetSort(tab, force);
  }

 private:
  const int& sheet_;
};

// ---- XPER:SLCESV

class SlcEsv : public ProcedureFrame {
 public:
  SlcEsv() : ProcedureFrame(window_), view_(ESV), list_(sheet_) {
    ui::Window& w = window_;
    w.SetTitle("Consulta de Administradoras Sucursales Servicios");
    sheet_ = w.AddSheet("?CurrentTab");
    struct Tab {
      const char *name, *caption, *prompt, *tip, *picture;
      ui::UseVar use;
    };
    // The row position fixes the tab number and the index in locators_, so it must agree with the
    // orders array in SetUpLists. The second row, for example, becomes tab 2, locators_[1] and
    // order ESVLLAVE1.
    const Tab tabs[] = {
        {"?ESV:EMP_SS", "Por Administradora", "Entidad Administradora :", "Indique el Código para Buscar Por Entidad",
         "@s2", ESV.EMP_SS},
        {"?ESV:SERVICIO", "Por Servicio", "Servicio :", "Indique el Código para Buscar por Servicio", "@s2",
         ESV.SERVICIO},
        {"?ESV:SUCURSAL", "Por Sucursal", "Sucursal :", "Indique el Código para Buscar por Sucursal", "@s12",
         ESV.SUCURSAL},
    };
    int number = 0;
    for (const Tab& t : tabs) {
      int tab = w.AddTab("?Tab:" + std::to_string(++number), t.caption, sheet_);
      int entry = w.AddPromptedEntry(t.name, t.prompt, t.use, t.picture, tab);
      w[entry].tip = t.tip;
      locators_.push_back(entry);
    }
    // One list serves the three tabs, so it is added without a tab number; changing tab changes
    // its order, not the control.
    browse_ = w.AddList("?Browse:1",
                        ui::ListFormatText({{"Administradora", 40, 'L', "@s2"},
                                            {"Descripción", 100, 'L', "@s30"},
                                            {"Sucursal", 52, 'L', "@s12"},
                                            {"Nombre", 100, 'L', "@s30"},
                                            {"Servicio", 36, 'L', "@s2"},
                                            {"Descripción", 100, 'L', "@s30"},
                                            {"Banco", 28, 'L', "@s2"},
                                            {"Sucursal Bancaria", 40, 'L', "@s2"},
                                            {"Cuenta Banco", 64, 'L', "@s15"},
                                            {"Aporte", 36, 'D', "@n7.3"}},
                                           {{1, 2, "Administradora"}, {3, 4, "Sucursal"}, {5, 6, "Servicio"}}),
                        nullptr);
    w[browse_].tip = "Registro de las Sucursales y Servicios para la Entidad Administradora";
    select_ = w.AddButton("?Select:2", "&Seleccionar", "select.ico");
    CancelButton = w.AddButton("?Close", "Salir", "Exits.ico");
    help_ = w.AddButton("?Help", "Ayuda", "Ayuda.ico");

    SecurityName = "xper:slcESV";
    UseTable(ESV);
    UseTable(SER);
    UseTable(SUC);
    UseTable(ESS);
    Controls = {"?Select:2", "?ESV:EMP_SS", "?ESV:SERVICIO", "?ESV:SUCURSAL", "?Close", "?Help"};
  }

 protected:
  int SetUpLists() override {
    view_.Join(SER, {{FieldOf(SER, "SERVICIO"), &ESV, FieldOf(ESV, "SERVICIO")}});
    view_.Join(SUC, {{FieldOf(SUC, "SUCURSAL"), &ESV, FieldOf(ESV, "SUCURSAL")}});
    view_.Join(ESS, {{FieldOf(ESS, "EMP_SS"), &ESV, FieldOf(ESV, "EMP_SS")}});
    list_.Init(browse_, view_, ESV, *this);
    // The first ten fields follow the list's column order, so a column moved there must move here
    // too. The last three are the joined tables' own key fields and have no column.
    for (ui::UseVar f : std::vector<ui::UseVar>{ESV.EMP_SS, ESS.DESCRIPCION, ESV.SUCURSAL, SUC.NOMBRE_SUC,
                                                ESV.SERVICIO, SER.DESCRIPCION, ESV.BANCO, ESV.SUCURSAL_BCO,
                                                ESV.CTA_BCO, ESV.APORTE, SER.SERVICIO, SUC.SUCURSAL, ESS.EMP_SS})
      list_.AddField(f);
    const std::pair<data::KeyRef, ui::UseVar> orders[] = {
        {ESV.ESVLLAVE, ESV.EMP_SS}, {ESV.ESVLLAVE1, ESV.SERVICIO}, {ESV.ESVLLAVE2, ESV.SUCURSAL}};
    // Orders are registered in tab order because ResetSort passes the tab number straight to
    // SetSort. The bound 3 has to match both the orders array and the tabs the constructor added.
    for (std::size_t i = 0; i < 3; ++i) {
      int order = list_.AddSortOrder(orders[i].first);
      list_.AddLocator(order, locators_[i], orders[i].second);
    }
    list_.SelectControl = select_;
    // Without a selection request the window serves for consultation only, so the select button is
    // hidden.
    if (!list_.Selecting) window_.Hide(select_);
    toolbar().SetTarget(browse_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  int sheet_ = 0;
  TabOrderList list_;
  std::vector<int> locators_;
  int browse_ = 0, select_ = 0, help_ = 0;
};

// ---- XPER:SLCNPS

class SlcNps : public ProcedureFrame {
 public:
  SlcNps() : ProcedureFrame(window_), view_(NPS), list_(sheet_) {
    ui::Window& w = window_;
    w.SetTitle("Consultar Novedades por Servicio");
    sheet_ = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por Novedad", sheet_);
    locator_ = w.AddPromptedEntry("?NPS:COD_NOVEDAD", "Novedad :", NPS.COD_NOVEDAD, "@s3", tab);
    w[locator_].tip = "Código de la Novedad a Buscar";
    browse_ = w.AddList("?Browse:1",
                        ui::ListFormatText({{"Novedad", 36, 'L', "@s3"},
                                            {"Descripción", 104, 'L', "@s25"},
                                            {"Columna Medio Maganetico", 100, 'R', "@n2"}},
                                           {}),
                        nullptr, tab);
    select_ = w.AddButton("?Select:2", "&Seleccionar", "select.ico");
    CancelButton = w.AddButton("?Close", "Salir", "Exits.ico");
    help_ = w.AddButton("?Help", "Ayuda", "Ayuda.ico");

    SecurityName = "xper:SlcNPS";
    UseTable(NPS);
    // SER is not joined to the view; it is listed because its buffer supplies the service that
    // limits the rows.
    UseTable(SER);
    UseTable(SNV);
    Controls = {"?Select:2", "?NPS:COD_NOVEDAD", "?Close", "?Help"};
  }

 protected:
  int SetUpLists() override {
    view_.Join(SNV, {{FieldOf(SNV, "COD_NOVEDAD"), &NPS, FieldOf(NPS, "COD_NOVEDAD")}});
    list_.Init(browse_, view_, NPS, *this);
    // The first three fields fill the columns; NPS.SERVICIO and SNV.COD_NOVEDAD are bound without
    // one.
    for (ui::UseVar f : std::vector<ui::UseVar>{NPS.COD_NOVEDAD, SNV.DESCRIPCION, NPS.COLUMNA, NPS.SERVICIO,
                                                SNV.COD_NOVEDAD})
      list_.AddField(f);
    // Within the service the caller holds: by code.
    int order = list_.AddSortOrder(NPS.NPSLLAVE, 1);
    list_.AddLocator(order, locator_, NPS.COD_NOVEDAD);
    const int service = FieldOf(SER, "SERVICIO");
    // The limit is given as a function that reads SER when called, so the caller must load SER
    // before opening the window. The field index is captured by value because the local is gone
    // once SetUpLists returns. With "03" in SER and the affiliation fixture's data, the list holds
    // ING, RET, VSP and VCT, but not TAE or TDE.
    list_.AddRange(FieldOf(NPS, "SERVICIO"), [service] { return SER.GetValue(service); });
    list_.SelectControl = select_;
    if (!list_.Selecting) window_.Hide(select_);
    toolbar().SetTarget(browse_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  int sheet_ = 0;
  TabOrderList list_;
  int locator_ = 0, browse_ = 0, select_ = 0, help_ = 0;
};

}  // namespace

void XPER_SLCESV() { RunProcedure<SlcEsv>(); }
void XPER_SLCNPS() { RunProcedure<SlcNps>(); }

// The exported name contains a colon, which a C++ identifier cannot, so it is registered as text
// beside a lambda that calls the function.
KPER_EXPORT("XPER:SLCESV", "Consulta de Administradoras Sucursales Servicios", [] { XPER_SLCESV(); });
KPER_EXPORT("XPER:SLCNPS", "Consultar Novedades por Servicio", [] { XPER_SLCNPS(); });

}  // namespace kper
