// XPER:SLCNOM, the payrolls to choose one from.
#include "relations/xper_slcnom.h"

#include <cstdint>
#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

constexpr const char* kListFormat =
    "[20L(2)|M~Tipo~@s2@24L(2)|M~Clase~@s2@](44)|M~Nomina~"
    "123L(2)|M~Descripcion~@s30@";

class SlcNom : public ProcedureFrame {
 public:
  SlcNom() : ProcedureFrame(window_), view_(NOM) {
    ui::Window& w = window_;
    w.SetTitle("Consulta Nominas");
    browse_ = w.AddList("?Browse:1", kListFormat, nullptr);
    select_ = w.AddButton("?Select:2", "&Seleccionar");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Nomina ", sheet);
    w.AddPrompt("?NOM:TIPO_NOM:PROMPT", "Nomina :", tab);
    type_ = w.AddEntry("?NOM:TIPO_NOM", NOM.TIPO_NOM, "@s2", tab);
    w.AddEntry("?NOM:CLASE_NOM", NOM.CLASE_NOM, "@s2", tab);
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Xper:SlcNom";
    UseTable(NOM);
    Controls = {"?Select:2", "?NOM:CLASE_NOM", "?NOM:TIPO_NOM", "?Close", "?Help"};
  }

 protected:
  int SetUpLists() override {
    list_.Init(browse_, view_, NOM, *this);
    list_.AddField(NOM.TIPO_NOM);
    list_.AddField(NOM.CLASE_NOM);
    list_.AddField(NOM.DESCRIPCION);
    // The unique key keeps the byte order: the locator compares case and all.
    int order = list_.AddSortOrder(NOM.NOMLLAVE);
    list_.AddLocator(order, type_, NOM.TIPO_NOM);
    list_.SelectControl = select_;
    if (!list_.Selecting) window_.Hide(select_);
    toolbar().SetTarget(browse_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int AfterSetUp() override {
    ApplySelfServiceFilter();
    return 0;
  }

 private:
  // The user's data filter on the payrolls. A filter the database refuses
  // comes back from O_VERSELFSV as "(1 = 0)": the list then shows no payroll,
  // never every one.
  void ApplySelfServiceFilter() {
    KVF.SELFSV.Clear();
    KVF.SELFSV = "NOM";
    self_service_ = O_VERSELFSV(0, 9);
    const std::string filter = CLIP(GLO.FILTRO_SELF.str());
    if (self_service_ == 0 && !filter.empty()) list_.SetSqlFilter(filter);
  }

  ui::Window window_;
  data::View view_;
  classlib::BrowseClass list_;
  int32_t self_service_ = 0;  // LOC:VerSelfSV
  int browse_ = 0, select_ = 0, type_ = 0, help_ = 0;
};

}  // namespace

void XPER_SLCNOM() { RunProcedure<SlcNom>(); }

KPER_EXPORT_MENU("XPER:SLCNOM", "Consulta Nominas", [] { XPER_SLCNOM(); });

}  // namespace kper
