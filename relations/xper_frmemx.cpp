// XPER:FRMEMX, the update form of one additional relation.
#include "relations/xper_frmemx.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/data/errors.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emx.h"
#include "platform/suite/tables/work_tables.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "relations/derived_employee.h"
#include "relations/xper_slcnom.h"

namespace kper {
namespace {

// Edits one EMX row through entries bound straight to the EMX buffer, so lookups, checks and the
// write share that buffer. Ask sets whether the contract number shows, then hands over to the base
// loop; TakeAccepted reacts to a control after the base has handled it. The relation code is
// checked by priming NOM or CTB from it and fetching, with a lookup when the fetch fails.
// WriteRecord then fills in the derived code and, for an insert, tests that it is free before the
// base writes.
class FrmEmx : public ProcedureFrame {
 public:
  // The base receives window_ before that member is constructed, as bases are built first, so it
  // may keep the reference but not use the window until the body below runs.
  FrmEmx() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro Relaciones Nominas/Contratos");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?EMX:TIPO_REL:PROMPT", "Tipo de Relación :", tab);
    kind_ = w.AddDropList("?EMX:TIPO_REL", EMX.TIPO_REL, "Nomina|#N|Contrato|#C", tab);
    w.AddPrompt("?EMX:RELACION:PROMPT", "Relación :", tab);
    relation_ = w.AddEntry("?EMX:RELACION", EMX.RELACION, "@s16", tab);
    relation_lookup_ = w.AddButton("?Button4", "...", "", tab);
    w.AddPrompt("?EMX:F_INI:PROMPT", "Fecha Inicial :", tab);
    w.AddEntry("?EMX:F_INI", EMX.F_INI, "@d6.", tab);
    start_calendar_ = w.AddButton("?Button9", "C", "", tab);
    w.AddPrompt("?EMX:F_FIN:PROMPT", "Fecha Final :", tab);
    w.AddEntry("?EMX:F_FIN", EMX.F_FIN, "@d6.", tab);
    end_calendar_ = w.AddButton("?Button10", "C", "", tab);
    w.AddPrompt("?EMX:IDEMPLEADO:PROMPT", "Id Empleado :", tab);
    derived_ = w.AddEntry("?EMX:IDEMPLEADO", EMX.IDEMPLEADO, "@s20", tab);
    w.SetReadOnly(derived_, true);
    contract_prompt_ = w.AddPrompt("?EMX:N_CONTRATO:PROMPT", "Número de contrato :", tab);
    contract_ = w.AddEntry("?EMX:N_CONTRATO", EMX.N_CONTRATO, "@s12", tab);
    w.AddPrompt("?EMX:ESTADO:PROMPT", "Estado :", tab);
    w.AddEntry("?EMX:ESTADO", EMX.ESTADO, "@s1", tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "xper:FrmEMX";
    Kind = WindowKind::kForm;
    FormTable = &EMX;
    TableLabel = "EMX";
    UseTable(EMX);
    UseTable(EMP);
    UseTable(NOM);
    UseTable(CTB);
    // The derived code is checked against the employees and the other relations.
    UseTable(A_EMP);
    UseTable(WDUM);
    Fields = {"?EMX:RELACION", "?EMX:F_INI", "?EMX:F_FIN", "?EMX:N_CONTRATO", "?EMX:ESTADO"};
    Controls = {"?EMX:RELACION", "?Button4", "?EMX:F_INI", "?Button9",  "?EMX:F_FIN", "?Button10",
                "?EMX:N_CONTRATO", "?EMX:ESTADO", "?OK",   "?Cancel", "?Help"};
    InsertMessage = "Record Will Be Added";
    ChangeMessage = "Record Will Be Changed";
  }

  void Ask() override {
    ToggleContractNumber();
    window_.ShowValues();
    ProcedureFrame::Ask();
  }

 protected:
  void PrimeFields() override {
    EMX.TIPO_REL = "N";
    if (EMX.EMPLEADO.IsBlank()) EMX.EMPLEADO = EMP.EMPLEADO;
  }

  int AfterOpen() override {
    // The kind and the code of a saved relation name its derived employee:
    // they cannot change, from the entries or from the lookup.
    for (int feq : {derived_, kind_, relation_, relation_lookup_}) {
      // Only a change locks these controls; other requests enable them. The derived code still
      // takes no typing then, as the constructor made its entry read-only.
      if (Request == kChangeRecord)
        window_.Disable(feq);
      else
        window_.Enable(feq);
    }
    return 0;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    const int f = field();
    if (f == kind_) {
      ToggleContractNumber();
    } else if (f == relation_) {
      // A blank code is passed over unless the entry is required. When the check fails, the early
      // return skips AfterRelation and leaves the clerk on the entry.
      if (!EMX.RELACION.IsBlank() || window_[relation_].required) {
        if (!CheckRelation()) {
          window_.Select(relation_);
          return kLevelNotify;
        }
      }
      AfterRelation();
    } else if (f == relation_lookup_) {
      Update();
      const std::string kind = RelationKind();
      if (kind == "N") {
        // The answer is dropped because a cancelled lookup leaves EMX.RELACION as it was, and
        // AfterRelation runs either way.
        PrimePayroll();
        (void)ChoosePayroll();
      } else if (kind == "C") {
        PrimeContractType();
        (void)ChooseContractType();
      }
      AfterRelation();
    } else if (f == start_calendar_) {
      Update();
      EMX.F_INI = O_CALENDAR(EMX.F_INI);
      window_.ShowValues();
    } else if (f == end_calendar_) {
      Update();
      EMX.F_FIN = O_CALENDAR(EMX.F_FIN);
      window_.ShowValues();
    }
    return level;
  }

  // Completing, for every request: the derived employee's code, from what the
  // relation holds. A new relation may not bring a code that is taken.
  int WriteRecord() override {
    EMX.IDEMPLEADO = DerivedEmployeeCode(EMX.EMPLEADO.str(), EMX.TIPO_REL.str(), EMX.RELACION.str());
    // The test runs for inserts only: the count in DerivedCodeFree does not leave out the row
    // being edited, so a saved relation would find its own code and be refused.
    if (Request == kInsertRecord && !DerivedCodeFree()) {
      // The refused code is blanked so that it neither shows nor lingers in the buffer, and
      // returning before the base call means no row is written.
      EMX.IDEMPLEADO = "";
      window_.ShowValues();
      window_.Select(relation_);
      return data::kDuplicateKey;
    }
    return ProcedureFrame::WriteRecord();
  }

 private:
  // Trimmed and upper-cased, so a stored c followed by blanks still compares equal to C.
  std::string RelationKind() const { return UPPER(CLIP(EMX.TIPO_REL.str())); }

  // The contract number belongs to a contract relation only; what it holds is kept.
  void ToggleContractNumber() {
    window_.Hide(contract_prompt_);
    window_.Hide(contract_);
    if (RelationKind() == "C") {
      window_.Unhide(contract_prompt_);
      window_.Unhide(contract_);
    }
  }

  void AfterRelation() {
    ToggleContractNumber();
    // WriteRecord branches on Request, so the value the form was opened with is put back after a
    // lookup may have run.
    Request = OriginalRequest;
    window_.ShowValues();
  }

  void PrimePayroll() {
    // QNQ1 is split into type QN and class Q1, the two parts of the payroll key; the buffer is
    // cleared first so nothing of an earlier payroll remains.
    NOM.Clear();
    NOM.TIPO_NOM = PayrollTypeOf(EMX.RELACION.str());
    NOM.CLASE_NOM = PayrollClassOf(EMX.RELACION.str());
  }
  void PrimeContractType() {
    CTB.Clear();
    // SUB counts from 1, so ABCDE looks up ABCD; EMX.RELACION itself is not shortened.
    CTB.TP_CONTR = SUB(EMX.RELACION.str(), 1, 4);
  }
  bool ChoosePayroll() {
    GLOBALREQUEST = kSelectRecord;
    XPER_SLCNOM();
    // A cancelled choice returns before the assignment, so the typed code survives.
    if (GLOBALRESPONSE != kRequestCompleted) return false;
    EMX.RELACION = JoinPayrollCode(NOM.TIPO_NOM.str(), NOM.CLASE_NOM.str());
    return true;
  }
  bool ChooseContractType() {
    GLOBALREQUEST = kSelectRecord;
    if (CallSibling("DCM:BRWCTB") != kRequestCompleted) return false;
    EMX.RELACION = CTB.TP_CONTR;
    return true;
  }

  // A code that names a payroll or a contract type stays as typed (only its
  // first four characters were compared); a missing one opens the lookup.
  bool CheckRelation() {
    const std::string kind = RelationKind();
    if (kind == "N") {
      PrimePayroll();
      // The lookup opens on a nonzero fetch result, whether the payroll is missing or the read
      // failed; choosing one there replaces the typed code.
      return NOM.TryFetch(NOM.NOMLLAVE) == 0 || ChoosePayroll();
    }
    if (kind == "C") {
      PrimeContractType();
      return CTB.TryFetch(CTB.CTBLLAVE) == 0 || ChooseContractType();
    }
    return true;
  }

  // Whether no employee and no other relation has the code in EMX.IDEMPLEADO;
  // when one has, or it cannot be told, the clerk is told.
  bool DerivedCodeFree() {
    const std::string code = CLIP(EMX.IDEMPLEADO.str());
    const std::string advice = "|La relación daría ese código a su empleado derivado: revise el tipo de relación y la relación.";
    // A_EMP is read instead of EMP because EMP holds the employee the form shows and PrimeFields
    // copies from.
    A_EMP.Clear();
    A_EMP.EMPLEADO = code;
    int rc = A_EMP.TryFetch(A_EMP.EMPLLAVE);
    if (rc == 0) return Refuse("Ya existe el empleado " + code + "." + advice);
    // Only a definite not-found lets the check go on; a failed read also refuses, since it proves
    // nothing about the code.
    if (rc != data::kRecordNotFound) return Refuse("No se pudo revisar el empleado " + code + ": " + A_EMP.ErrorText());
    // COUNT returns one row even when nothing matches, so a failing Next is an error, not an empty
    // result.
    if (WDUM.SQL("SELECT COUNT(*) FROM EMX WHERE EMX.IDEMPLEADO = " + FNSQLFMT(code)) != 0 || WDUM.Next() != 0)
      return Refuse("No se pudo revisar el empleado " + code + ": " + WDUM.ErrorText());
    if (TextToLong(WDUM.CAMPO1.str()) > 0) return Refuse("Otra relación ya tiene el empleado " + code + "." + advice);
    return true;
  }
  static bool Refuse(const std::string& text) {
    ui::MESSAGE(text, "Revise", ui::Icon::kExclamation, ui::kButtonOk);
    return false;
  }

  ui::Window window_;
  int kind_ = 0, relation_ = 0, relation_lookup_ = 0, start_calendar_ = 0, end_calendar_ = 0;
  int derived_ = 0, contract_prompt_ = 0, contract_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMEMX() { RunProcedure<FrmEmx>(); }

KPER_EXPORT("XPER:FRMEMX", "Registro Relaciones Nominas/Contratos", [] { XPER_FRMEMX(); });

}  // namespace kper
