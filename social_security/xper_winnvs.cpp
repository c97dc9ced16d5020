// XPER:WINNVS, the chooser of the novelty queries.
#include "social_security/xper_winnvs.h"

#include <functional>
#include <string>
#include <utility>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/social_security.h"
#include "platform/ui/window.h"
#include "social_security/novelty_queries.h"

namespace kper {
namespace {

// Shows the employee held in EMP and runs the novelty query whose name is chosen in a list bound
// to GLO.NV_AUT. As the choice lives in that global, AfterSetUp gives it a default only when it is
// blank. TakeAccepted answers the query button itself and leaves the other controls to the base.
class WinNvs : public ProcedureFrame {
 public:
  WinNvs() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Novedades de Autoliquidacion por Empleado");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
    choice_ = w.AddPromptedDropList("?GLO:NV_AUT", "Consultar Novedad Por :", GLO.NV_AUT,
                                    "Periodo|Especifica|General|Ultimo Ingreso");
    w[choice_].tip = "Consultar Novedad Por :";
    query_ = w.AddButton("?Button2", "Consultar");
    CancelButton = w.AddButton("?Cancel", "Cancelar", "cancelar.ico");

    SecurityName = "Xper:winNVS";
    UseTable(EMP);
    UseTable(PSS);
    Controls = {"?Button2", "?Cancel"};
  }

 protected:
  int AfterSetUp() override {
    if (GLO.NV_AUT.IsBlank()) GLO.NV_AUT = "Periodo";
    return 0;
  }

  int TakeAccepted() override {
    if (field() != query_) return ProcedureFrame::TakeAccepted();
    // Update has to run before the comparison, so that GLO.NV_AUT holds the item now chosen.
    Update();
    // These texts must match the items of the drop list letter for letter. Renaming "Ultimo
    // Ingreso" in one place only would leave an item that opens no query.
    static const std::pair<const char*, void (*)()> kQueries[] = {{"Periodo", XPER_SLCNVSPE},
                                                                    {"Especifica", XPER_SLCNVSES},
                                                                    {"General", XPER_SLCNVSGE},
                                                                    {"Ultimo Ingreso", XPER_SLCNVSUL}};
    // Compared as stored: any other value opens nothing.
    for (const auto& [choice, query] : kQueries)
      if (GLO.NV_AUT.str() == choice) query();
    // The queries work on the same global buffers that this window displays, so its values are
    // drawn again when one returns.
    window_.ShowValues();
    return kLevelNotify;
  }

 private:
  ui::Window window_;
  int choice_ = 0, query_ = 0;
};

}  // namespace

void XPER_WINNVS() { RunProcedure<WinNvs>(); }

KPER_EXPORT("XPER:WINNVS", "Novedades de Autoliquidacion por Empleado", [] { XPER_WINNVS(); });

}  // namespace kper
