#include "family/xper_frmemv.h"

#include <optional>
#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/data/table.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/ui/display.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

constexpr const char* kImageFilter = "*.Bmp|*.Bmp|*.GIF|*.GIF|*.pcx|*.PCX|*.JPG|*.JPG|*.WMF|*.WMF|Todos|*.*";
// The file dialog takes and gives back at most this much of a path.
constexpr std::size_t kFileNameSize = 79;

// The last value saved in this form on this thread: the field-history key
// restores the name or the value from it.
thread_local std::string t_last_saved;

// The definition's type as the form tells it: exactly, trailing blanks aside.
std::string DefinitionType() { return CLIP(VEP.TIPO.str()); }

// ---- the window

class FrmEmv : public ProcedureFrame {
 public:
  FrmEmv() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Variables para el Empleado");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?EMV:VARIABLE_:PROMPT", "Nombre de Variable :", tab);
    variable_ = w.AddEntry("?EMV:VARIABLE_", EMV.VARIABLE_, "@s20", tab);
    w[variable_].tip = "Nombre de Variable";
    lookup_ = w.AddButton("?CallLookup", "...", "", tab);
    w.AddPrompt("?EMV:DATO:PROMPT", "Dato :", tab);
    value_ = w.AddEntry("?EMV:DATO", EMV.DATO, "@s255", tab);
    w[value_].tip = "Dato";
    value_button_ = w.AddButton("?Button5", "...", "", tab);
    w.AddString("?LOC:FECHA", fecha_, "@d6.", tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");
    SecurityName = "xper:FrmEMV";
    Kind = WindowKind::kForm;
    FormTable = &EMV;
    TableLabel = "EMV";
    UseTable(EMP);
    UseTable(EMV);
    UseTable(VEP);
    Fields = {"?EMV:VARIABLE_", "?EMV:DATO"};
    Controls = {"?EMV:VARIABLE_", "?CallLookup", "?EMV:DATO", "?Button5", "?OK", "?Cancel", "?Help"};
    InsertMessage = "Insertando Variables por Empleado";
    ChangeMessage = "Cambiando Variables por Empleado";
    Procedures[1] = [] { CallSibling("TB3:BRWVEP"); };
    AddHistoryFile(EMV, &t_last_saved);
    AddHistoryField(variable_, 2);
    AddHistoryField(value_, 3);
  }

 protected:
  // Once the security passes have set the controls up, and before the clerk acts.
  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    ReadVariableDefinition();
    AdjustValueControlsByType();
    return 0;
  }

  int TakeAccepted() override {
    CloseViewOnOk();
    int f = field();
    if (f == variable_) {
      if (CheckCode(variable_, EMV.VARIABLE_.IsBlank(), 1, VEP, VEP.VEPLLAVE, [] { VEP.VARIABLE_ = EMV.VARIABLE_; },
                    [] { EMV.VARIABLE_ = VEP.VARIABLE_; }) == CodeCheck::kCancelled)
        return kLevelNotify;
      window_.ShowValues();
      AdjustValueControlsByType();
      return kLevelBenign;
    }
    if (f == lookup_) {
      window_.Update();
      // A cancelled lookup leaves the definition the controls follow as it was.
      data::BufferSnapshot definition = VEP.Snapshot();
      if (LookupButton(1, [] { VEP.VARIABLE_ = EMV.VARIABLE_; }, [] { EMV.VARIABLE_ = VEP.VARIABLE_; }) !=
          kRequestCompleted)
        VEP.Restore(definition);
      AdjustValueControlsByType();
      return kLevelBenign;
    }
    if (f == value_button_) {
      window_.Update();
      TakeValueByType();
      window_.ShowValues();
      return kLevelBenign;
    }
    return ProcedureFrame::TakeAccepted();
  }

  // The employee's identity document for a value that has none, the class
  // library's checks and write, then the employee's export, whatever the
  // write answered.
  int TakeCompleted() override {
    bool updating = Request == kInsertRecord || Request == kChangeRecord;
    if (updating && CLIP(EMV.DOCTO_IDENT.str()).empty()) EMV.DOCTO_IDENT = EMP.DOCTO_IDENT;
    int level = ProcedureFrame::TakeCompleted();
    if (!updating) return level;
    if (Response == kRequestCompleted) t_last_saved = EMV.Image();
    FN_DAT_EMP_XML(EMV.EMPLEADO.str(), kChangeRecord, 1);
    return level;
  }

 private:
  void AdjustValueControlsByType();
  void TakeValueByType();

  ui::Window window_;
  int variable_ = 0, lookup_ = 0, value_ = 0, value_button_ = 0, help_ = 0;
  Date fecha_ = Date(0);  // LOC:FECHA: no date until the calendar is used
};

// ---- routines

// The value field and its button follow the definition in the VEP buffer;
// what the security passes hid or disabled stays so.
void FrmEmv::AdjustValueControlsByType() {
  window_.SetRequired(value_, true);
  window_.Enable(value_);
  window_.Hide(value_button_);
  std::string type = DefinitionType();
  if (type == "Fecha") {
    window_.Unhide(value_button_);
    window_.SetText(value_button_, "C");
    window_.Disable(value_);  // a date comes only from the calendar
  } else if (type == "Imagen") {
    window_.Unhide(value_button_);
    window_.SetText(value_button_, "...");
    window_.SetRequired(value_, false);
  }
}

// The value button: the calendar for a date, the file dialog for an image.
void FrmEmv::TakeValueByType() {
  std::string type = DefinitionType();
  if (type == "Fecha") {
    Date chosen = O_CALENDAR(StoredDay(EMV.DATO.str()));
    EMV.DATO = std::to_string(chosen.day_number());
    fecha_ = chosen;
  } else if (type == "Imagen") {
    if (!ui::HasDisplay()) return;
    ui::FileRequest request;
    request.title = "Buscar Imagen";
    request.filters = kImageFilter;
    request.initial = Cut(EMV.DATO.str(), kFileNameSize);
    request.keep_directory = true;
    std::optional<std::string> path = ui::CurrentDisplay().PickFile(request);
    if (path) EMV.DATO = Cut(*path, kFileNameSize);
  }
}

}  // namespace

void ReadVariableDefinition() {
  VEP.Clear();
  VEP.VARIABLE_ = EMV.VARIABLE_;
  if (VEP.TryFetch(VEP.VEPLLAVE) != 0) VEP.Clear();
}

Date StoredDay(const std::string& text) {
  std::string t = CLIP(LEFT(text));
  return Date(static_cast<int32_t>(IsNumeric(t) ? TextToLong(t) : 0));
}

void XPER_FRMEMV() { RunProcedure<FrmEmv>(); }

KPER_EXPORT("XPER:FRMEMV", "Registro de Variables para el Empleado", [] { XPER_FRMEMV(); });

}  // namespace kper
