// XPER:FRMNVSPE, a novelty of the period with every field.
#include "social_security/xper_frmnvspe.h"

#include <optional>

#include "frame/exports.h"
#include "frame/module_globals.h"
#include "frame/procedure_frame.h"
#include "platform/data/table.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"
#include "platform/ui/window.h"
#include "social_security/novelty_common.h"
#include "social_security/novelty_form_parts.h"
#include "social_security/novelty_selects.h"

namespace kper {
namespace {

// Edits one NVS row in a window whose entries are bound straight to the NVS buffer, and checks its
// coded fields against their tables. The constructor lays out the window and fills the lists of
// the base form; the overrides then prime a new row, load the rows behind the codes of a changed
// one and answer each accepted control. Codes travel through the shared table buffers: one lambda
// copies a code from NVS into the table's buffer, a second copies the found one back. CAT is saved
// when the tables open and put back in Kill.
class FrmNvspe : public NoveltyForm {
 public:
  // The base class is constructed before window_, so its constructor may keep this reference but
  // must not use the window yet.
  FrmNvspe() : NoveltyForm(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Novedades por Periodo");
    AddNoveltyFormHeader(w);
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPromptedEntry("?NVS:ANO", "Periodo :", NVS.ANO, "@s4", tab);
    month_ = w.AddPromptedEntry("?NVS:MES", "Mes Proceso:", NVS.MES, "@s2", tab);
    month_lookup_ = w.AddButton("?CallLookup:3", "...", "", tab);
    administrator_ = w.AddPromptedEntry("?NVS:EMP_SS", "Entidad Administradora :", NVS.EMP_SS, "@s2", tab);
    w[administrator_].tip = "Código Empresa de Seguridad social";
    w.AddPromptedEntry("?NVS:SUCURSAL", "Sucursal :", NVS.SUCURSAL, "@s12", tab);
    w.AddPromptedEntry("?NVS:SERVICIO", "Servicio:", NVS.SERVICIO, "@s2", tab);
    administrator_lookup_ = w.AddButton("?CallLookup", "...", "", tab);
    code_ = w.AddPromptedEntry("?NVS:COD_NOVEDAD", "Novedad :", NVS.COD_NOVEDAD, "@s3", tab);
    w[code_].tip = "Código de la Novedad";
    code_lookup_ = w.AddButton("?CallLookup:2", "...", "", tab);
    centre_ = w.AddPromptedEntry("?NVS:CODIGO_CT", "Centro de Trabajo :", NVS.CODIGO_CT, "@s9", tab);
    w.AddPrompt("?NVS:F_INI:PROMPT", "Fecha de Iniciación :", tab);
    int start = w.AddSpin("?NVS:F_INI", NVS.F_INI, "@d6.", tab);
    w[start].tip = "Fecha de Inicio de la Novedad";
    calendar_ = w.AddButton("?Button6", "C", "", tab);
    w[w.AddPromptedEntry("?NVS:DIAS", "Numero de Dias :", NVS.DIAS, "@n-6", tab)].tip = "Numero de Dias de la Novedad";
    w[w.AddPromptedEntry("?NVS:N_INCEG", "Numero Incapacidad E.G. :", NVS.N_INCEG, "@s16", tab)].tip =
        "Numero Incapacidad de Enfermedad General";
    w[w.AddPromptedEntry("?NVS:N_LICMAT", "Numero Licencia Maternidad :", NVS.N_LICMAT, "@s16", tab)].tip =
        "Numero Licencia de Maternidad de la Administradora";
    w.AddPromptedEntry("?NVS:SALARIO", "Salario de la Novedad :", NVS.SALARIO, "@n13.2", tab);
    contributor_ = w.AddPromptedEntry("?NVS:TIPO_COTIZANTE", "Tipo de Cotizante :", NVS.TIPO_COTIZANTE, "@s20", tab);
    w[contributor_].tip = "Tipo de Cotizante";
    contributor_lookup_ = w.AddButton("?CallLookup:4", "...", "", tab);
    w[w.AddPromptedEntry("?NVS:VALOR", "Valor :", NVS.VALOR, "@n13.2", tab)].tip = "Valor de la Novedad";
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "xper:FrmNvspe";
    for (data::TableBuffer* t :
         std::initializer_list<data::TableBuffer*>{&NVS, &CAT, &CTR, &EMP, &TCOT, &ESE, &NPS, &SER, &ESV})
      UseTable(*t);
    Fields = {"?NVS:ANO",     "?NVS:MES",     "?NVS:EMP_SS",   "?NVS:SUCURSAL", "?NVS:SERVICIO",
              "?NVS:COD_NOVEDAD", "?NVS:CODIGO_CT", "?NVS:DIAS", "?NVS:N_INCEG", "?NVS:N_LICMAT",
              "?NVS:SALARIO", "?NVS:TIPO_COTIZANTE", "?NVS:VALOR"};
    Controls = {"?NVS:ANO",      "?NVS:MES",      "?CallLookup:3", "?NVS:EMP_SS",         "?NVS:SUCURSAL",
                "?NVS:SERVICIO", "?CallLookup",   "?NVS:COD_NOVEDAD", "?CallLookup:2",    "?NVS:CODIGO_CT",
                "?Button6",      "?NVS:DIAS",     "?NVS:N_INCEG",  "?NVS:N_LICMAT",       "?NVS:SALARIO",
                "?NVS:TIPO_COTIZANTE", "?CallLookup:4", "?NVS:VALOR", "?OK",              "?Cancel",
                "?Help"};
    // The index is the number that TakeAccepted passes to the checks and lookups: 1 month, 2
    // administrator, 3 novelty code, 4 work centre, 5 contributor type. Both places must change
    // together, or a field would open another field's list.
    Procedures[1] = [] { CallSibling("QA1:BRWCAT", {GinText()}); };
    Procedures[2] = [] { XPER_SLCESV(); };
    Procedures[3] = [] { XPER_SLCNPS(); };
    Procedures[4] = [] { CallSibling("QA1:BRWCTR"); };
    Procedures[5] = [] { CallSibling("KTB3:BRWTCOT"); };
  }

  // The base closes first and CAT is restored last, so nothing done while closing can move the
  // buffer again. When the tables were never opened there is no snapshot and CAT is left as it is.
  int Kill() override {
    int rc = ProcedureFrame::Kill();
    // The affiliation browse's period row, which the month check moved.
    if (period_row_) CAT.Restore(*period_row_);
    return rc;
  }

 protected:
  // The snapshot has to be taken before a month can be accepted, since that check already reads
  // other rows into CAT.
  int AfterTablesOpen() override {
    period_row_ = CAT.Snapshot();
    return 0;
  }

  // A new row: the query primed its range; the period, the document and the
  // employee's snapshot come from the windows opened before.
  void PrimeFields() override {
    // EMPLEADO is not set here, so it must already be in NVS when the form is opened for an
    // insert.
    NVS.ANO = GLO.ANO;
    NVS.MES = GLO.MES;
    NVS.DOCTO_IDENT = EMP.DOCTO_IDENT;
    FillNoveltyEmployeeSnapshot();
    NVS.IDPERIODO = static_cast<int32_t>(SelectedPeriodId);
    // SUB counts from 1, so the first three characters are kept: "ABCDE" would give "ABC".
    NVS.TIPO_PLANILLA = SUB(GIN.TIPO_PLANILLA.str(), 1, 3);
  }

  // A row opened for change already holds its codes, so the rows they refer to are read here as if
  // the codes had just been accepted. A new row has nothing to load yet.
  int AfterOpen() override {
    if (Request == kChangeRecord) {
      LoadNoveltyService();
      LoadNoveltyCode();
      if (!CLIP(NVS.TIPO_COTIZANTE.str()).empty()) {
        TCOT.Clear();
        TCOT.TIPO_COTIZANTE = NVS.TIPO_COTIZANTE;
        // After a failed fetch the buffer would still hold the code set above; clearing it keeps
        // that from passing for a row that was found.
        if (TCOT.TryFetch(TCOT.TCOTLLAVE) != 0) TCOT.Clear();
      }
    }
    return 0;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  // The order matters: first the parts of a key that the accepted control does not supply, then
  // the base's own handling, then the branch for the control. The checked entries return the level
  // of their check, while the buttons and the remaining controls return the base's level.
  int TakeAccepted() override {
    const int f = field();
    // The administrator's check and lookup copy only EMP_SS into ESV. Branch and service are put
    // beside it here, otherwise ESV would keep those of the row read last.
    if (f == administrator_ || f == administrator_lookup_) {
      ESV.SUCURSAL = NVS.SUCURSAL;
      ESV.SERVICIO = NVS.SERVICIO;
    }
    if (f == code_ || f == code_lookup_) NPS.SERVICIO = NVS.SERVICIO;
    int level = NoveltyForm::TakeAccepted();
    CloseViewOnOk();
    // Only MES goes into CAT, so the rest of that buffer stays as the row it holds. The argument 1
    // is the lookup to open when the month is not found.
    if (f == month_)
      return Checked(CheckCode(month_, NVS.MES.IsBlank(), 1, CAT, CAT.CATLLAVE, [] { CAT.MES = NVS.MES; },
                               [] { NVS.MES = CAT.MES; }));
    if (f == administrator_) {
      // This check does not go through Checked, because an administrator also brings a branch and
      // a service. A cancelled check returns before TakeCombination, so nothing is copied from a
      // row the clerk gave up.
      CodeCheck check = CheckCode(administrator_, NVS.EMP_SS.IsBlank(), 2, ESV, ESV.ESVLLAVE,
                                  [] { ESV.EMP_SS = NVS.EMP_SS; }, [] { NVS.EMP_SS = ESV.EMP_SS; });
      if (check == CodeCheck::kCancelled) return kLevelNotify;
      TakeCombination();
      return kLevelBenign;
    }
    if (f == code_) return CheckNoveltyCode(code_, 3);
    if (f == centre_)
      return Checked(CheckCode(centre_, NVS.CODIGO_CT.IsBlank(), 4, CTR, CTR.CTRLLAVE,
                               [] { CTR.CODIGO_CT = NVS.CODIGO_CT; }, [] { NVS.CODIGO_CT = CTR.CODIGO_CT; }));
    if (f == contributor_)
      return Checked(CheckCode(contributor_, NVS.TIPO_COTIZANTE.IsBlank(), 5, TCOT, TCOT.TCOTLLAVE,
                               [] { TCOT.TIPO_COTIZANTE = NVS.TIPO_COTIZANTE; },
                               [] { NVS.TIPO_COTIZANTE = TCOT.TIPO_COTIZANTE; }));
    if (f == month_lookup_) {
      // Update comes before the lookup because the first lambda reads NVS.MES, which must by then
      // hold what the entry shows.
      Update();
      LookupButton(1, [] { CAT.MES = NVS.MES; }, [] { NVS.MES = CAT.MES; });
    } else if (f == administrator_lookup_) {
      Update();
      LookupButton(2, [] { ESV.EMP_SS = NVS.EMP_SS; }, [] { NVS.EMP_SS = ESV.EMP_SS; });
      TakeCombination();
    } else if (f == code_lookup_) {
      NoveltyCodeLookup(3);
    } else if (f == contributor_lookup_) {
      Update();
      LookupButton(5, [] { TCOT.TIPO_COTIZANTE = NVS.TIPO_COTIZANTE; },
                   [] { NVS.TIPO_COTIZANTE = TCOT.TIPO_COTIZANTE; });
    } else if (f == calendar_) {
      PickStartDate();
    }
    return level;
  }

 private:
  // Turns the result of a check into the level to return. Unless the check was cancelled the
  // window is redrawn, since the copy back may have changed the field.
  int Checked(CodeCheck check) {
    if (check == CodeCheck::kCancelled) return kLevelNotify;
    window_.ShowValues();
    return kLevelBenign;
  }

  // The branch and service of the combination in ESV, and that service's row,
  // whose codes the code lookup lists.
  void TakeCombination() {
    // Both fields are copied before LoadNoveltyService, which takes no argument and works from the
    // shared buffers; the redraw comes last to show the result.
    NVS.SUCURSAL = ESV.SUCURSAL;
    NVS.SERVICIO = ESV.SERVICIO;
    LoadNoveltyService();
    window_.ShowValues();
  }

  ui::Window window_;
  // Empty until AfterTablesOpen has run, which is how Kill knows whether there is anything to
  // restore.
  std::optional<data::BufferSnapshot> period_row_;
  // Control numbers given out by the window in the constructor; TakeAccepted compares field() with
  // them.
  int month_ = 0, month_lookup_ = 0, administrator_ = 0, administrator_lookup_ = 0, code_ = 0, code_lookup_ = 0;
  int centre_ = 0, calendar_ = 0, contributor_ = 0, contributor_lookup_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMNVSPE() { RunProcedure<FrmNvspe>(); }

KPER_EXPORT("XPER:FRMNVSPE", "Registro de Novedades por Periodo", [] { XPER_FRMNVSPE(); });

}  // namespace kper
