#include "family/xper_frmdte.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/globals.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/cdt.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/eqp.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// The equipment record holds this much of an employee code.
constexpr std::size_t kHolderSize = 12;

// Whether the class in the CDT buffer stands for an item of equipment.
bool IsAutomaticClass() { return CDT.IND_AUTOMATICA == 1 && UPPER(CLIP(CDT.MODO.str())) == "AUTOMATICA"; }

// The row's class in the CDT buffer; a missing class leaves it clear.
void ReadClass() {
  CDT.Clear();
  CDT.CLASE_DOTA = DTE.CLASE_DOTA;
  if (CDT.TryFetch(CDT.CDTLLAVE) != 0) CDT.Clear();
}

// An employee code as the equipment record holds it.
std::string Holder(const std::string& employee) { return Cut(CLIP(employee), kHolderSize); }

// ---- the window

class FrmDte : public ProcedureFrame {
 public:
  FrmDte() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro Dotación");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?DTE:EMPLEADO:PROMPT", "Empleado:", tab);
    int employee = w.AddEntry("?DTE:EMPLEADO", DTE.EMPLEADO, "@s20", tab);
    w.SetReadOnly(employee, true);
    w[employee].tip = "Código de Empleado";
    w.AddPrompt("?DTE:CLASE_DOTA:PROMPT", "Clase de Dotación :", tab);
    class_ = w.AddEntry("?DTE:CLASE_DOTA", DTE.CLASE_DOTA, "@s12", tab);
    w[class_].tip = "Clase de Dotación";
    class_lookup_ = w.AddButton("?CallLookup", "...", "", tab);
    size_prompt_ = w.AddPrompt("?DTE:TALLA:PROMPT", "Talla :", tab);
    size_ = w.AddEntry("?DTE:TALLA", DTE.TALLA, "@s12", tab);
    w[size_].tip = "Talla";
    equipment_ = w.AddButton("?Button5", "...", "", tab);
    w.AddPrompt("?DTE:CANTIDAD:PROMPT", "Cantidad :", tab);
    w[w.AddEntry("?DTE:CANTIDAD", DTE.CANTIDAD, "@n6", tab)].tip = "Cantidad";
    int state = w.AddCheck("?DTE:ESTADO", "Activa", DTE.ESTADO, "1", "0", tab);
    w[state].tip = "ESTADO DE LA DOTACION";
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");
    SecurityName = "xper:FrmDTE";
    Kind = WindowKind::kForm;
    FormTable = &DTE;
    TableLabel = "DTE";
    UseTable(CDT);
    UseTable(DTE);
    UseTable(EQP);
    Fields = {"?DTE:EMPLEADO", "?DTE:CLASE_DOTA", "?DTE:TALLA", "?DTE:CANTIDAD"};
    Controls = {"?DTE:EMPLEADO", "?DTE:CLASE_DOTA", "?CallLookup", "?DTE:TALLA", "?Button5",
                "?DTE:CANTIDAD", "?OK",             "?Cancel",     "?Help"};
    InsertMessage = "Adding a DTE Record";
    ChangeMessage = "Changing a DTE Record";
    Procedures[1] = [] { CallSibling("KTB9:BRWCDT"); };
  }

 protected:
  void PrimeFields() override { DTE.ESTADO = 1; }

  // Before the field settings, which may give the size a prompt of their own.
  int AfterOpen() override {
    AdjustSizePromptByClass();
    // The item the row held when the form opened: a change away from it frees it.
    former_automatic_ = IsAutomaticClass();
    former_item_ = DTE.TALLA.str();
    return 0;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    CloseViewOnOk();
    int f = field();
    if (f == class_) {
      if (CheckCode(class_, DTE.CLASE_DOTA.IsBlank(), 1, CDT, CDT.CDTLLAVE, [] { CDT.CLASE_DOTA = DTE.CLASE_DOTA; },
                    [] { DTE.CLASE_DOTA = CDT.CLASE_DOTA; }) == CodeCheck::kCancelled)
        return kLevelNotify;
      window_.ShowValues();
      return kLevelBenign;
    }
    if (f == class_lookup_) {
      window_.Update();
      LookupButton(1, [] { CDT.CLASE_DOTA = DTE.CLASE_DOTA; }, [] { DTE.CLASE_DOTA = CDT.CLASE_DOTA; });
      AdjustSizePromptByClass();
      return kLevelBenign;
    }
    if (f == size_) {
      if (!DTE.TALLA.IsBlank() || window_[size_].required) {
        ReadClass();
        if (IsAutomaticClass()) {
          EQP.EQUIPO = DTE.TALLA;
          if (EQP.TryFetch(EQP.EQPLLAVE) != 0) {
            if (SelectEquipment() != kRequestCompleted) {
              window_.Select(size_);
              return kLevelNotify;
            }
            DTE.TALLA = EQP.EQUIPO;
          }
        }
      }
      window_.ShowValues();
      return kLevelBenign;
    }
    if (f == equipment_) {
      window_.Update();
      GLOBALREQUEST = kSelectRecord;
      ReadClass();
      if (IsAutomaticClass() && SelectEquipment() == kRequestCompleted) DTE.TALLA = EQP.EQUIPO;
      window_.ShowValues();
      return kLevelBenign;
    }
    return ProcedureFrame::TakeAccepted();
  }

  // The allotment and its item of equipment are written together: a new or
  // changed allotment of an automatic class is refused, before anything is
  // written, when its item is missing or held by another employee.
  int WriteRecord() override {
    if ((Request == kInsertRecord || Request == kChangeRecord) && !EquipmentAvailable()) {
      window_.Select(size_);
      return data::kRecordNotFound;
    }
    data::BufferSnapshot clerks = DTE.Snapshot();
    data::Transaction tx(DTE.connection());
    if (!tx.ok()) {
      ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
      return data::kFileSystemError;
    }
    int rc = ProcedureFrame::WriteRecord();
    if (rc != 0) return rc;
    if (AssignAllotmentEquipment()) {
      if (tx.Commit()) return 0;
      ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
    }
    tx.Rollback();
    DTE.Restore(clerks);
    return data::kFileSystemError;
  }

 private:
  void AdjustSizePromptByClass();
  bool EquipmentAvailable();
  bool AssignAllotmentEquipment();
  bool PutHolder(const std::string& holder);

  // KTB9:SLCEQPSEX, the equipment select; answers its response.
  static int SelectEquipment() {
    GLOBALREQUEST = kSelectRecord;
    return CallSibling("KTB9:SLCEQPSEX");
  }

  ui::Window window_;
  int class_ = 0, class_lookup_ = 0, size_prompt_ = 0, size_ = 0, equipment_ = 0, help_ = 0;
  bool former_automatic_ = false;
  std::string former_item_;
};

// ---- routines

// The size's prompt and the equipment button follow the row's class.
void FrmDte::AdjustSizePromptByClass() {
  window_.Hide(equipment_);
  window_.SetText(size_prompt_, "Talla :");
  ReadClass();
  if (IsAutomaticClass()) {
    window_.Unhide(equipment_);
    window_.SetText(size_prompt_, "Equipo :");
  }
}

// For an automatic class: the item exists and is free or this employee's
// already; otherwise says why.
bool FrmDte::EquipmentAvailable() {
  ReadClass();
  if (!IsAutomaticClass()) return true;
  EQP.Clear();
  EQP.EQUIPO = DTE.TALLA;
  if (EQP.TryFetch(EQP.EQPLLAVE) != 0) {
    ui::MESSAGE("Equipo no existente ", "Revise", ui::Icon::kInformation);
    return false;
  }
  std::string holder = CLIP(EQP.EMPLEADO.str());
  if (!holder.empty() && holder != Holder(DTE.EMPLEADO.str())) {
    ui::MESSAGE("Equipo asignado a otro empleado: " + holder, "Revise", ui::Icon::kInformation);
    return false;
  }
  return true;
}

// The items of the write just made: a change frees the item it left, then
// an automatic class's item takes the employee (a delete, blank). An item
// that reads another employee stays his. False when an item could not be
// written.
bool FrmDte::AssignAllotmentEquipment() {
  std::string employee = Holder(DTE.EMPLEADO.str());
  bool automatic = IsAutomaticClass();
  if (Request == kChangeRecord && former_automatic_ && (!automatic || CLIP(former_item_) != CLIP(DTE.TALLA.str()))) {
    EQP.Clear();
    EQP.EQUIPO = former_item_;
    if (EQP.TryFetch(EQP.EQPLLAVE) == 0 && CLIP(EQP.EMPLEADO.str()) == employee && !PutHolder("")) return false;
  }
  if (!automatic) return true;
  EQP.Clear();
  EQP.EQUIPO = DTE.TALLA;
  if (EQP.TryFetch(EQP.EQPLLAVE) != 0) {
    // Only a delete gets here: a new or changed row was refused before its write.
    ui::MESSAGE("Equipo no existente ", "Revise", ui::Icon::kInformation);
    return true;
  }
  if (Request == kDeleteRecord) {
    if (CLIP(EQP.EMPLEADO.str()) != employee) return true;
    return PutHolder("");
  }
  return PutHolder(employee);
}

// The item in the EQP buffer takes `holder` (blank: free); false, after
// saying why, when the write fails.
bool FrmDte::PutHolder(const std::string& holder) {
  if (CLIP(EQP.EMPLEADO.str()) == holder) return true;
  EQP.EMPLEADO = holder;
  if (EQP.TryUpdate() == 0) return true;
  ui::MESSAGE("No se pudo actualizar el equipo " + CLIP(EQP.EQUIPO.str()) + ": " + EQP.ErrorText() + "|" +
                  EQP.FileError(),
              "Atención", ui::Icon::kExclamation);
  return false;
}

}  // namespace

void XPER_FRMDTE() { RunProcedure<FrmDte>(); }

KPER_EXPORT("XPER:FRMDTE", "Registro Dotación", [] { XPER_FRMDTE(); });

}  // namespace kper
