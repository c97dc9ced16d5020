// XPER:FRMHLB, the update form of one labour-history entry.
#include "history/xper_frmhlb.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/labour_history.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/ui/event.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// The last entry saved in this form on this thread: the field-history key
// restores a field from it.
thread_local std::string t_last_saved;

// A motive holds two characters.
constexpr long kMotiveLength = 2;

class FrmHlb : public ProcedureFrame {
 public:
  FrmHlb() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Actualizar Historia laboral empleado");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?HLB:EMPLEADO:PROMPT", "Empleado :", tab);
    employee_ = w.AddEntry("?HLB:EMPLEADO", HLB.EMPLEADO, "@s20", tab);
    w.SetReadOnly(employee_, true);
    w.AddPrompt("?HLB:OFICIO:PROMPT", "Oficio:", tab);
    oficio_ = w.AddEntry("?HLB:OFICIO", HLB.OFICIO, "@s12", tab);
    oficio_lookup_ = w.AddButton("?CallLookup", "...", "", tab);
    w.AddPrompt("?HLB:AREA:PROMPT", "Area:", tab);
    area_ = w.AddEntry("?HLB:AREA", HLB.AREA, "@s4", tab);
    w.SetReadOnly(area_, true);
    w.AddPrompt("?HLB:FECHA:PROMPT", "Fecha Novedad :", tab);
    date_ = w.AddEntry("?HLB:FECHA", HLB.FECHA, "@d6.", tab);
    calendar_ = w.AddButton("?Button5", "C", "", tab);
    w.AddPrompt("?HLB:COD_MOTIVO:PROMPT", "Motivo de Cambio :", tab);
    motive_ = w.AddEntry("?HLB:COD_MOTIVO", HLB.COD_MOTIVO, "@s2", tab);
    motive_lookup_ = w.AddButton("?Button7", "...", "", tab);
    w.AddPrompt("?HLB:T_SERVICIO:PROMPT", "Tiempo de Servicio :", tab);
    service_ = w.AddEntry("?HLB:T_SERVICIO", HLB.T_SERVICIO, "@n6", tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "xper:FrmHLB";
    Kind = WindowKind::kForm;
    FormTable = &HLB;
    TableLabel = "HLB";
    UseTable(HLB);
    UseTable(TMT);
    // The motive's general table and its values, fetched when the motive
    // type is "W"; the oficio lookup's table.
    UseTable(OFI);
    UseTable(PLT);
    UseTable(WAD);
    Fields = {"?HLB:EMPLEADO", "?HLB:OFICIO", "?HLB:AREA", "?HLB:FECHA", "?HLB:COD_MOTIVO", "?HLB:T_SERVICIO"};
    Controls = {"?HLB:EMPLEADO", "?HLB:OFICIO", "?CallLookup", "?HLB:AREA",       "?HLB:FECHA", "?Button5",
                "?Button7",      "?HLB:COD_MOTIVO", "?HLB:T_SERVICIO", "?OK", "?Cancel",    "?Help"};
    InsertMessage = "Adding a HLB Record";
    ChangeMessage = "Changing a HLB Record";
    // Every number opens the oficio lookup.
    UpdateForm = [] { CallSibling("GEN:BRWOFI"); };

    AddHistoryFile(HLB, &t_last_saved);
    const std::pair<int, const char*> history[] = {{employee_, "EMPLEADO"}, {oficio_, "OFICIO"},
                                                   {area_, "AREA"},         {date_, "FECHA"},
                                                   {motive_, "COD_MOTIVO"}, {service_, "T_SERVICIO"}};
    for (const auto& [feq, name] : history) AddHistoryField(feq, HLB.info().FieldIndex(name) + 1);
  }

  // Read once, before the first event, for viewing as well.
  void Ask() override {
    tip_motivo_ = SUB(LEERVSV("Kper:TipMotivo", 0, "Tipo de Motivo para historia laboral ", "Alfanumerica", "N"), 1, 1);
    ToggleMotiveLookupButton();
    ProcedureFrame::Ask();
  }

 protected:
  void PrimeFields() override {
    HLB.EMPLEADO = EMP.EMPLEADO;
    HLB.AREA = EMP.AREA;
    HLB.FECHA = TODAY();
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    const int f = field();
    if (f == OkButton && Request == kViewRecord && !BatchProcessing) {
      window_.Post(ui::EventKind::kCloseWindow);
      return kLevelNotify;
    }
    if (f == oficio_) {
      if (!HLB.OFICIO.IsBlank() || window_[oficio_].required) {
        OFI.OFICIO = HLB.OFICIO;
        if (OFI.TryFetch(OFI.OFILLAVE) != 0) {
          if (Run(1, kSelectRecord) != kRequestCompleted) return Refocus(oficio_);
          HLB.OFICIO = OFI.OFICIO;
        }
      }
      window_.ShowValues();
    } else if (f == oficio_lookup_) {
      Update();
      LookupButton(1, [] { OFI.OFICIO = HLB.OFICIO; }, [] { HLB.OFICIO = OFI.OFICIO; });
    } else if (f == calendar_) {
      HLB.FECHA = O_CALENDAR(HLB.FECHA);
      window_.ShowValues();
    } else if (f == motive_) {
      if (!HLB.COD_MOTIVO.IsBlank() || window_[motive_].required) {
        if (!CheckMotive(true, event().accept_all)) return Refocus(motive_);
      }
      window_.ShowValues();
    } else if (f == motive_lookup_) {
      Update();
      CheckMotive(false, false);
      window_.ShowValues();
    }
    return level;
  }

  int TakeCompleted() override {
    int rc = ProcedureFrame::TakeCompleted();
    if (Response == kRequestCompleted && Request != kDeleteRecord) t_last_saved = HLB.Image();
    return rc;
  }

 private:
  std::string MotiveType() const { return UPPER(tip_motivo_); }

  void ToggleMotiveLookupButton() {
    if (MotiveType() != "W") return;
    mot_cam_ = SUB(VERTGE("Tge:MotCam", "", "", 0, 0), 1, 20);
    if (CLIP(mot_cam_).empty()) window_.Hide(motive_lookup_);
  }

  // The motive by the motive type: from the field (`typed`: an existing value
  // of the general table stands) or from its button. Answers false when the
  // clerk chose nothing, or chose a value the motive cannot hold.
  bool CheckMotive(bool typed, bool completing) {
    const std::string type = MotiveType();
    if (type == "N") {
      TMT.Clear();
      TMT.COD_MOTIVO = HLB.COD_MOTIVO;
      bool found = TMT.TryFetch(TMT.TMTLLAVE) == 0;
      if (!found) {
        TMT.Clear();
        TMT.COD_MOTIVO = HLB.COD_MOTIVO;
      }
      // The list opens whether the code exists or not: the clerk sees its
      // motive. Completing the form it opens only for a code TMT lacks: the
      // clerk saw the motive when he entered it.
      if (completing && found) return true;
      if (OpenMotiveList("TB2:BRWTMT") != kRequestCompleted) return false;
      HLB.COD_MOTIVO = TMT.COD_MOTIVO;
      return true;
    }
    if (type != "W" || CLIP(mot_cam_).empty()) return true;
    PLT.Clear();
    PLT.CODIGO = CLIP(mot_cam_);
    (void)PLT.TryFetch(PLT.PLTLLAVE);
    WAD.Clear();
    WAD.TABLA = CLIP(mot_cam_);
    WAD.CODIGO = HLB.COD_MOTIVO;
    if (typed && WAD.TryFetch(WAD.WADLLAVE) == 0) return true;
    if (OpenMotiveList("GEN:BRWWAD") != kRequestCompleted) return false;
    // A value cut to two characters would name another value, and recording
    // its text would overwrite that value's.
    std::string chosen = CLIP(WAD.CODIGO.str());
    if (LEN(chosen) > kMotiveLength) {
      ui::MESSAGE("El valor " + chosen + " tiene más de " + std::to_string(kMotiveLength) +
                      " caracteres: el motivo de cambio no lo puede guardar.|Escoja otro valor.",
                  "Revise", ui::Icon::kExclamation, ui::kButtonOk);
      return false;
    }
    HLB.COD_MOTIVO = chosen;
    O_CREARDTR("Motivo Retiro", HLB.COD_MOTIVO.str(), WAD.DESCRIPCION.str(), 1, 0);
    return true;
  }

  static int OpenMotiveList(const char* name) {
    GLOBALREQUEST = kSelectRecord;
    return CallSibling(name);
  }

  int Refocus(int feq) {
    window_.Select(feq);
    return kLevelNotify;
  }

  ui::Window window_;
  std::string tip_motivo_;  // LOC:TipMotivo
  std::string mot_cam_;     // LOC:MotCam
  int employee_ = 0, oficio_ = 0, oficio_lookup_ = 0, area_ = 0, date_ = 0, calendar_ = 0;
  int motive_ = 0, motive_lookup_ = 0, service_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMHLB() { RunProcedure<FrmHlb>(); }

KPER_EXPORT("XPER:FRMHLB", "Actualizar Historia laboral empleado", [] { XPER_FRMHLB(); });

}  // namespace kper
