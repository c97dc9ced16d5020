/*
 * Provides two select windows, one over the payroll periods in CAT and one over the administrator,
 * branch and service combinations in ESV. Each window builds its controls in its constructor and
 * binds its list in SetUpLists. Arguments, primed values and the chosen row travel through the
 * text argument and the shared table buffers. Both are started through a wrapper that saves those
 * buffers first and restores them unless a row was chosen.
 */
#include "platform/suite/siblings/qa1_windows.h"

#include <utility>

#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/classlib/globals.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/social_security.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

int FieldOf(const data::TableBuffer& t, const char* name) { return t.info().FieldIndex(name); }

// Runs a select window and, unless the clerk chose a row, puts the listed
// buffers back as the caller had them.
template <typename Procedure, typename... Args>
void RunKeepingBuffersOnCancel(std::initializer_list<data::TableBuffer*> buffers, Args&&... args) {
  // The snapshots must be taken before the window runs, because its list reads rows into these
  // same buffers.
  std::vector<std::pair<data::TableBuffer*, data::BufferSnapshot>> saved;
  for (data::TableBuffer* b : buffers) saved.emplace_back(b, b->Snapshot());
  RunProcedure<Procedure>(std::forward<Args>(args)...);
  // A completed request means a row was chosen, and the buffers holding it are the result, so they
  // are left alone.
  if (GLOBALRESPONSE == kRequestCompleted) return;
  for (auto& [buffer, snapshot] : saved) buffer->Restore(snapshot);
}

// ---- QA1:BRWCAT

constexpr const char* kPeriodFormat =
    "24L(2)|M~Año~@s4@"
    "20L(2)|M~Mes~@s2@"
    "44R(2)|M~Desde~C(0)@d6.@"
    "44R(2)|M~Hasta~C(0)@d6.@"
    "28L(2)|M~Estado~@s1@"
    "28L(2)|M~Planilla~@s3@"
    "40R(2)|M~Id~C(0)@n8@";

class PeriodLookup : public ProcedureFrame {
 public:
  // Opened without the group (from the program's list of windows), every period.
  explicit PeriodLookup(const SiblingArgs& args) : ProcedureFrame(window_), view_(CAT) {
    // It is the presence of an argument that sets the range, not its content: an argument with a
    // blank type still restricts the list to that blank type.
    ranged_ = !args.empty();
    std::string gin = ranged_ ? args[0] : std::string();
    // Positions count from 1. "I  21" gives type "I" from characters 1 to 3 and state "2" from
    // character 4, so only open periods are listed.
    sheet_type_ = CLIP(SUB(gin, 1, 3));
    open_only_ = SUB(gin, 4, 1) == "2";
    window_.SetTitle("Periodos de Autoliquidación");
    browse_ = window_.AddList("?Browse:1", kPeriodFormat, nullptr);
    select_ = window_.AddButton("?Select", "&Seleccionar");
    close_ = window_.AddButton("?Close", "&Cerrar");
    SecurityName = "QA1:BRWCAT";
    CancelButton = close_;
    UseTable(CAT);
    Controls = {"?Browse:1", "?Select", "?Close"};
  }

 protected:
  int SetUpLists() override {
    list_.Init(browse_, view_, CAT, *this);
    // The fields fill the list by position, so their order must match the columns of
    // kPeriodFormat. Changing one means changing the other.
    list_.AddField(CAT.ANO);
    list_.AddField(CAT.MES);
    list_.AddField(CAT.F_INI);
    list_.AddField(CAT.F_FIN);
    list_.AddField(CAT.ESTADO);
    list_.AddField(CAT.TIPO_PLANILLA);
    list_.AddField(CAT.IDPERIODO);
    // The latest period first: the clerk mostly wants the current one.
    list_.AddSortOrder(std::vector<data::OrderTerm>{{data::ColumnSql(CAT, FieldOf(CAT, "ANO")), true},
                                                    {data::ColumnSql(CAT, FieldOf(CAT, "MES")), true}});
    if (ranged_) {
      // The type is converted to code page 1252 before it is compared with the column. The
      // function below captures it by value, so it stays valid after this method returns.
      data::Value type = data::Value::Text(Utf8ToCp1252(sheet_type_));
      list_.AddRange(FieldOf(CAT, "TIPO_PLANILLA"), [type] { return type; });
    }
    // Both tests are needed, since in SQL a NULL state is not equal to a blank. The parentheses
    // hold the OR together if other conditions are joined to it.
    if (open_only_) list_.SetSqlFilter("(CAT.ESTADO = " + FNSQLFMT(" ") + " OR CAT.ESTADO IS NULL)");
    list_.SelectControl = select_;
    // When the window is opened only for viewing there is nothing to choose, so the button is
    // hidden.
    if (!list_.Selecting) window_.Hide(select_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  classlib::BrowseClass list_;
  std::string sheet_type_;
  bool ranged_ = false;
  bool open_only_ = false;
  int browse_ = 0, select_ = 0, close_ = 0;
};

// ---- QA1:SLCESV

constexpr const char* kCombinationFormat =
    "[40L(2)|M~Código~@s6@130L(2)|M~Descripción~@s30@](170)|M~Administradora~"
    "[50L(2)|M~Sucursal~@s12@130L(2)|M~Nombre~@s30@](180)|M~Sucursal~"
    "[36L(2)|M~Servicio~@s2@130L(2)|M~Descripción~@s30@](166)|M~Servicio~";

// Takes no arguments: its only input is the administrator code already in the ESV buffer.
class CombinationSelect : public ProcedureFrame {
 public:
  // The code is copied here because the list later reads its own rows into ESV and would overwrite
  // it.
  CombinationSelect() : ProcedureFrame(window_), view_(ESV) {
    // The administrator the caller primed: the list opens at it.
    locate_ = CLIP(ESV.EMP_SS.str());
    window_.SetTitle("Administradoras, Sucursales y Servicios");
    window_.AddPrompt("?ESV:EMP_SS:PROMPT", "Entidad Administradora :");
    locator_ = window_.AddEntry("?ESV:EMP_SS", locate_, "@s6");
    browse_ = window_.AddList("?Browse:1", kCombinationFormat, nullptr);
    select_ = window_.AddButton("?Select", "&Seleccionar");
    close_ = window_.AddButton("?Close", "&Cerrar");
    SecurityName = "QA1:SLCESV";
    CancelButton = close_;
    UseTable(ESV);
    UseTable(ESS);
    UseTable(SUC);
    UseTable(SER);
    Controls = {"?ESV:EMP_SS", "?Browse:1", "?Select", "?Close"};
  }

 protected:
  int SetUpLists() override {
    // ESV holds only codes; the three joins bring in the descriptions for the administrator, the
    // branch and the service.
    view_.Join(ESS, {{FieldOf(ESS, "EMP_SS"), &ESV, FieldOf(ESV, "EMP_SS")}});
    view_.Join(SUC, {{FieldOf(SUC, "SUCURSAL"), &ESV, FieldOf(ESV, "SUCURSAL")}});
    view_.Join(SER, {{FieldOf(SER, "SERVICIO"), &ESV, FieldOf(ESV, "SERVICIO")}});
    list_.Init(browse_, view_, ESV, *this);
    // Code and description alternate, in the order of the three column groups of
    // kCombinationFormat.
    list_.AddField(ESV.EMP_SS);
    list_.AddField(ESS.DESCRIPCION);
    list_.AddField(ESV.SUCURSAL);
    list_.AddField(SUC.NOMBRE_SUC);
    list_.AddField(ESV.SERVICIO);
    list_.AddField(SER.DESCRIPCION);
    int order = list_.AddSortOrder(ESV.ESVLLAVE);
    // Ties the entry field to the key order, with locate_ as the text shared by both.
    list_.AddLocator(order, locator_, locate_);
    list_.SelectControl = select_;
    if (!list_.Selecting) window_.Hide(select_);
    return 0;
  }

  int AfterSetUp() override {
    // Taken after the list's first reading.
    if (!locate_.empty()) window_.Post(ui::EventKind::kAccepted, locator_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  classlib::BrowseClass list_;
  std::string locate_;
  int locator_ = 0, browse_ = 0, select_ = 0, close_ = 0;
};

}  // namespace

// Each entry names the buffers to be put back on cancel. That list must cover every table the
// window's view reads, or a row merely looked at would remain in the one left out.
std::vector<NamedSiblingWindow> Qa1SocialSecurityWindows() {
  return {
      {"QA1:BRWCAT",
       [](const SiblingArgs& args) {
         RunKeepingBuffersOnCancel<PeriodLookup>({&CAT}, args);
       }},
      {"QA1:SLCESV",
       [](const SiblingArgs&) { RunKeepingBuffersOnCancel<CombinationSelect>({&ESV, &ESS, &SUC, &SER}); }},
  };
}

}  // namespace kper
