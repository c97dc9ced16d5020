// KPER:FRMVGSDDEE, the change form of one value of a dependant's variable.
#include "family/kper_frmvgsddee.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/error.h"
#include "platform/data/transaction.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/family.h"
#include "platform/suite/tables/pro.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// The last value saved in this form on this thread: the field-history key
// restores a field from it.
thread_local std::string t_last_saved;

bool IsDateVariable() { return VGS.TIPO == "Fecha"; }
Date StoredDate() { return Date(static_cast<int32_t>(TextToLong(CLIP(VGSD.DATO.str())))); }

class FrmVgsdDee : public ProcedureFrame {
 public:
  FrmVgsdDee() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Variables para Dependientes");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddString("?DEE:APELLIDO", DEE.APELLIDO, "@s25", tab);
    w.AddPrompt("?VGSD:IDVARIABLE:PROMPT", "Nombre de Variable :", tab);
    int name = w.AddEntry("?VGSD:IDVARIABLE", VGSD.IDVARIABLE, "@s20", tab);
    w[name].tip = "Nombre de Variable";
    w.AddString("?VGS:DESCRIPCION", VGS.DESCRIPCION, "@s45", tab);
    w.AddPrompt("?VGSD:IDENTIFICADOR:PROMPT", "Dependiente :", tab);
    int identifier = w.AddEntry("?VGSD:IDENTIFICADOR", VGSD.IDENTIFICADOR, "@s20", tab);
    w[identifier].tip = "Identificador";
    w.AddPrompt("?VGSD:DATO:PROMPT", "Dato :", tab);
    value_ = w.AddEntry("?VGSD:DATO", VGSD.DATO, "@s60", tab);
    w[value_].tip = "Dato";
    calendar_ = w.AddButton("?Button4", "C", "", tab);
    w.AddString("?LOC:FECHA", loc_fecha_, "@d6.", tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Kper:FrmVGSDDEE";
    Kind = WindowKind::kForm;
    FormTable = &VGSD;
    TableLabel = "VGSD";
    // No table or field settings and no audit log.
    ReadsTableSettings = false;
    LogsChanges = false;
    UseTable(DEE);
    UseTable(VGS);
    UseTable(PRO);
    UseTable(VGSD);
    Controls = {"?VGSD:IDVARIABLE", "?VGSD:IDENTIFICADOR", "?VGSD:DATO", "?Button4", "?OK", "?Cancel", "?Help"};
    ChangeMessage = "Cambiando Moneda";

    AddHistoryFile(VGSD, &t_last_saved);
    AddHistoryField(name, VGSD.info().FieldIndex("IDVARIABLE") + 1);
    AddHistoryField(identifier, VGSD.info().FieldIndex("IDENTIFICADOR") + 1);
    AddHistoryField(value_, VGSD.info().FieldIndex("DATO") + 1);
  }

  void Ask() override {
    // The definition of the row's name and use: its type decides how the value is kept.
    VGS.Clear();
    VGS.IDVARIABLE = VGSD.IDVARIABLE;
    VGS.USO = VGSD.USO;
    if (VGS.TryFetch(VGS.VGSIDVARIABLE) != 0) VGS.Clear();
    if (IsDateVariable()) loc_fecha_ = StoredDate();
    ShowCalendarForDateVariable();
    ProcedureFrame::Ask();
  }

 protected:
  // A value row belongs to its definition and its dependant: none is added here.
  int BeforeOpen() override {
    if (Request != kInsertRecord) return 0;
    if (Errors) Errors->Throw(classlib::kMsgInsertIllegal);
    return kLevelFatal;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    CloseViewOnOk();
    const int f = field();
    if (f == value_) {
      // Read through the picture, so that a value already written with its
      // thousands commas reads as the same number.
      if (VGS.TIPO == "Numerica") VGSD.DATO = FORMAT(TextToNumber(DEFORMAT(VGSD.DATO.str(), "@n12")), "@n12");
      window_.ShowValues();
    } else if (f == calendar_) {
      Update();
      if (IsDateVariable()) {
        Date chosen = O_CALENDAR(StoredDate());
        VGSD.DATO = std::to_string(chosen.day_number());
        loc_fecha_ = chosen;
      }
      window_.ShowValues();
    }
    return level;
  }

  int TakeCompleted() override {
    int rc = ProcedureFrame::TakeCompleted();
    if (Response == kRequestCompleted && Request == kChangeRecord) t_last_saved = VGSD.Image();
    return rc;
  }

  // The value, and the third party's account it names, are written together or not at all.
  int WriteRecord() override {
    if (Request != kChangeRecord) return ProcedureFrame::WriteRecord();
    data::BufferSnapshot clerks = VGSD.Snapshot();
    data::Transaction tx(VGSD.connection());
    if (!tx.ok()) {
      ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
      return data::kFileSystemError;
    }
    int rc = ProcedureFrame::WriteRecord();
    if (rc == 0) rc = SyncThirdPartyAccountVariable();
    if (rc == 0 && tx.Commit()) return 0;
    if (rc == 0) {
      ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
      rc = data::kFileSystemError;
    }
    tx.Rollback();
    VGSD.Restore(clerks);
    return rc;
  }

 private:
  // The calendar is offered only for a date variable (a button the control
  // rights hid stays hidden).
  void ShowCalendarForDateVariable() {
    window_.Unhide(calendar_);
    if (!IsDateVariable()) window_.Hide(calendar_);
    window_.ShowValues();
  }

  // A value of "PRO:CXP" or "PRO:CXC" is also that account of the third party
  // whose code is the identifier; one that is no third party's code changes
  // nothing. Answers 0, or the error of the third party's write after telling
  // the clerk.
  static int SyncThirdPartyAccountVariable() {
    const std::string name = UPPER(CLIP(VGSD.IDVARIABLE.str()));
    if (name != "PRO:CXP" && name != "PRO:CXC") return 0;
    PRO.Clear();
    PRO.CODIGO = CLIP(VGSD.IDENTIFICADOR.str());
    if (PRO.TryFetch(PRO.PROLLAVE) != 0) return 0;
    const std::string account = CLIP(VGSD.DATO.str());
    if (name == "PRO:CXP")
      PRO.CXP = account;
    else
      PRO.CXC = account;
    int rc = PRO.TryUpdate();
    if (rc != 0)
      ui::MESSAGE("No se pudo grabar la cuenta del tercero " + CLIP(PRO.CODIGO.str()) + ": " + PRO.ErrorText() +
                      (PRO.FileError().empty() ? "" : " - " + PRO.FileError()),
                  "Atención", ui::Icon::kExclamation);
    return rc;
  }

  ui::Window window_;
  Date loc_fecha_ = Date(0);  // LOC:FECHA: 0 unless the variable is a date
  int value_ = 0, calendar_ = 0, help_ = 0;
};

}  // namespace

void KPER_FRMVGSDDEE() { RunProcedure<FrmVgsdDee>(); }

KPER_EXPORT("KPER:FRMVGSDDEE", "Registro de Variables para Dependientes", [] { KPER_FRMVGSDDEE(); });

}  // namespace kper
