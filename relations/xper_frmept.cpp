// XPER:FRMEPT, the assignment of a template to an employee.
#include "relations/xper_frmept.h"

#include <cstdint>
#include <string>
#include <vector>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/data/errors.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/suite/tables/templates.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "relations/template_values.h"

namespace kper {
namespace {

class FrmEpt : public ProcedureFrame {
 public:
  FrmEpt() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de  Plantillas");
    w.SetHelpKeyword("xper:FrmEPT");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddString("?EPT:CNS", EPT.CNS, "@s12", tab);
    w.AddPrompt("?EPT:FECHA:PROMPT", "Fecha :", tab);
    w.AddEntry("?EPT:FECHA", EPT.FECHA, "@d6.", tab);
    calendar_ = w.AddButton("?BUTTON4", "C", "", tab);
    w.AddPrompt("?EPT:POLITICA:PROMPT", "Plantilla :", tab);
    template_ = w.AddEntry("?EPT:POLITICA", EPT.POLITICA, "@s8", tab);
    lookup_ = w.AddButton("?CALLLOOKUP", "...", "", tab);
    w.AddPrompt("?EPT:DESCRIPCION:PROMPT", "Descripcion :", tab);
    w.AddEntry("?EPT:DESCRIPCION", EPT.DESCRIPCION, "@s225", tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?CANCEL", "Cancelar");
    help_ = w.AddButton("?HELP", "Ayuda");

    SecurityName = "xper:FrmEPT";
    Kind = WindowKind::kForm;
    FormTable = &EPT;
    TableLabel = "EPT";
    UseTable(EMP);
    UseTable(PLT);
    UseTable(PLX);
    UseTable(EPX);
    UseTable(EPT);
    Fields = {"?EPT:FECHA", "?EPT:POLITICA", "?EPT:DESCRIPCION"};
    Controls = {"?EPT:FECHA", "?Button4", "?EPT:POLITICA", "?CallLookup", "?EPT:DESCRIPCION", "?OK", "?Cancel",
                "?Help"};
    InsertMessage = "Insertando Variables por Empleado";
    ChangeMessage = "Cambiando Variables por Empleado";
    Procedures[1] = [] { CallSibling("VAL:BRWPLT"); };
  }

 protected:
  void PrimeFields() override { EPT.FECHA = EMP.F_ANTIGUEDAD; }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    CloseViewOnOk();
    const int f = field();
    if (f == calendar_) {
      Update();
      EPT.FECHA = O_CALENDAR(EPT.FECHA);
      window_.ShowValues();
    } else if (f == template_) {
      GLO.TIPOPLT = "Plantilla";
      // The code is checked by key alone, whatever the entry's kind.
      CodeCheck check = CheckCode(template_, EPT.POLITICA.IsBlank(), 1, PLT, PLT.PLTLLAVE, PrimeTemplate, TakeTemplate);
      if (check == CodeCheck::kCancelled) return kLevelNotify;
      // Only a template read here describes the assignment: with none (a blank
      // code) the PLT buffer holds whatever was read last.
      if (check != CodeCheck::kSkipped) DefaultDescription();
      window_.ShowValues();
    } else if (f == lookup_) {
      Update();
      GLO.TIPOPLT = "Plantilla";
      if (LookupButton(1, PrimeTemplate, TakeTemplate) == kRequestCompleted) DefaultDescription();
      window_.ShowValues();
    }
    return level;
  }

  // An assignment and its value rows are one record for the clerk: written,
  // after the form's checks, in one transaction with the audit pair; when
  // anything is refused none of it stays, and the form shows the assignment as
  // the clerk left it (the number drawn is lost). A delete takes the value
  // rows, which belong to no other record, with the assignment.
  int WriteRecord() override {
    std::string why;
    int rc = 0;
    if (Request == kInsertRecord) {
      data::BufferSnapshot clerks = EPT.Snapshot();
      rc = CreateTemplateValueRows([this] { return ProcedureFrame::WriteRecord(); }, &why);
      if (rc != 0) {
        EPT.Restore(clerks);
        window_.ShowValues();
      }
    } else if (Request == kDeleteRecord) {
      data::Transaction tx(EPT.connection());
      if (!tx.ok()) {
        why = "No se pudo borrar el registro: " + tx.error().message;
        rc = data::kFileSystemError;
      } else if ((rc = DeleteValueRows(&why)) == 0 && (rc = ProcedureFrame::WriteRecord()) == 0 && !tx.Commit()) {
        why = "No se pudo borrar el registro: " + tx.error().message;
        rc = data::kFileSystemError;
      }
    } else {
      return ProcedureFrame::WriteRecord();
    }
    if (!why.empty()) ui::MESSAGE(why, "Atención", ui::Icon::kExclamation);
    return rc;
  }

 private:
  static void PrimeTemplate() {
    PLT.Clear();
    PLT.CODIGO = EPT.POLITICA;
  }
  static void TakeTemplate() { EPT.POLITICA = PLT.CODIGO; }

  // A blank description takes the template's; the pass that accepts every
  // field again on completion copies nothing.
  void DefaultDescription() {
    if (!event().accept_all && EPT.DESCRIPCION.IsBlank()) EPT.DESCRIPCION = PLT.DESCRIPCION;
  }

  // Every value row of the assignment, by its employee and number: also the
  // rows kept under a template code changed since.
  static int DeleteValueRows(std::string* why) {
    struct Row {
      std::string policy;
      int32_t field;
    };
    std::vector<Row> rows;
    int rc = EPX.SQL("SELECT * FROM EPX WHERE EPX.EMPLEADO = " + FNSQLFMT(EPT.EMPLEADO.str()) +
                     " AND EPX.CNS = " + FNSQLFMT(EPT.CNS.str()));
    if (rc == 0)
      while (EPX.Next() == 0) rows.push_back({EPX.POLITICA.str(), EPX.CNS_PLX});
    for (const Row& row : rows) {
      if (rc != 0) break;
      EPX.Clear();
      EPX.EMPLEADO = EPT.EMPLEADO;
      EPX.CNS = EPT.CNS;
      EPX.POLITICA = row.policy;
      EPX.CNS_PLX = row.field;
      rc = EPX.TryFetch(EPX.EPXLLAVE);
      if (rc == data::kRecordNotFound) {
        rc = 0;  // gone already
        continue;
      }
      if (rc == 0) rc = EPX.TryDelete();
    }
    if (rc != 0)
      *why = "No se pudieron borrar los valores de la plantilla: " + EPX.ErrorText() +
             (EPX.FileError().empty() ? "" : " " + EPX.FileError()) + "|La plantilla no se borró.";
    return rc;
  }

  ui::Window window_;
  int calendar_ = 0, template_ = 0, lookup_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMEPT() { RunProcedure<FrmEpt>(); }

KPER_EXPORT("XPER:FRMEPT", "Registro de  Plantillas", [] { XPER_FRMEPT(); });

}  // namespace kper
