// XPER:FRMNVSES, a novelty of one affiliation in the period.
#include "social_security/xper_frmnvses.h"

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/data/table.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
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

// Edits one novelty row in NVS through a single-tab window. On an insert, PrimeFields copies the
// period from GLO and the affiliation from ESE, so both must be set before the form runs.
// AfterOpen then loads the rows that belong to the novelty, and TakeAccepted routes the code
// entry, its lookup button and the calendar button to the shared novelty helpers. The controls are
// bound directly to the NVS buffer, which is therefore the state that all these steps share.
class FrmNvses : public NoveltyForm {
 public:
  FrmNvses() : NoveltyForm(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Novedades por Empleado Especificas");
    AddNoveltyFormHeader(w);
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    // The affiliation and the salary are only shown.
    w.AddPrompt("?NVS:EMP_SS:PROMPT", "Entidad Administradora :", tab);
    w.AddString("?NVS:EMP_SS", NVS.EMP_SS, "@s2", tab);
    w.AddPrompt("?NVS:SUCURSAL:PROMPT", "Sucursal :", tab);
    w.AddString("?NVS:SUCURSAL", NVS.SUCURSAL, "@s12", tab);
    w.AddPrompt("?NVS:SERVICIO:PROMPT", "Servicio :", tab);
    w.AddString("?NVS:SERVICIO", NVS.SERVICIO, "@s2", tab);
    // Unlike the administrator, branch and service above, the work centre is an entry and can be
    // typed over.
    w.AddPromptedEntry("?NVS:CODIGO_CT", "Centro de Trabajo :", NVS.CODIGO_CT, "@s9", tab);
    w.AddPrompt("?NVS:SALARIO:PROMPT", "Salario de la Novedad :", tab);
    w.AddString("?NVS:SALARIO", NVS.SALARIO, "@n13.2", tab);
    code_ = w.AddPromptedEntry("?NVS:COD_NOVEDAD", "Novedad :", NVS.COD_NOVEDAD, "@s3", tab);
    w[code_].tip = "Código de la Novedad";
    code_lookup_ = w.AddButton("?CallLookup:2", "...", "", tab);
    w.AddPrompt("?NVS:F_INI:PROMPT", "Fecha de Iniciación :", tab);
    int start = w.AddSpin("?NVS:F_INI", NVS.F_INI, "@d6.", tab);
    w[start].tip = "Fecha de Inicio de la Novedad";
    calendar_ = w.AddButton("?Button6", "C", "", tab);
    w[w.AddPromptedEntry("?NVS:DIAS", "Numero de Dias :", NVS.DIAS, "@n-6", tab)].tip = "Numero de Dias de la Novedad";
    w[w.AddPromptedEntry("?NVS:N_INCEG", "Numero Incapacidad E.G. :", NVS.N_INCEG, "@s16", tab)].tip =
        "Numero Incapacidad de Enfermedad General";
    w[w.AddPromptedEntry("?NVS:N_LICMAT", "Numero Licencia Maternidad :", NVS.N_LICMAT, "@s16", tab)].tip =
        "Numero Licencia de Maternidad de la Administradora";
    w[w.AddPromptedEntry("?NVS:VALOR", "Valor :", NVS.VALOR, "@n13.2", tab)].tip = "Valor de la Novedad";
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "xper:FrmNvses";
    for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{&NVS, &CAT, &EMP, &ESE, &NPS, &SER, &ESV})
      UseTable(*t);
    // These names repeat those given to the controls above, so renaming a control means changing
    // it here too.
    Fields = {"?NVS:CODIGO_CT", "?NVS:COD_NOVEDAD", "?NVS:DIAS", "?NVS:N_INCEG", "?NVS:N_LICMAT", "?NVS:VALOR"};
    Controls = {"?NVS:CODIGO_CT", "?NVS:COD_NOVEDAD", "?CallLookup:2", "?Button6", "?NVS:DIAS", "?NVS:N_INCEG",
                "?NVS:N_LICMAT",  "?NVS:VALOR",       "?OK",           "?Cancel",  "?Help"};
    // Slot 1 is the number TakeAccepted passes to CheckNoveltyCode and NoveltyCodeLookup, so a
    // typed code and the button share this selection window.
    Procedures[1] = [] { XPER_SLCNPS(); };
  }

 protected:
  // A new row: the query primed the employee; the period, the affiliation and
  // the employee's snapshot come from the windows opened before. No period
  // identifier and no sheet type: the row has none.
  void PrimeFields() override {
    NVS.ANO = GLO.ANO;
    NVS.MES = GLO.MES;
    NVS.EMP_SS = ESE.EMP_SS;
    NVS.SUCURSAL = ESE.SUCURSAL;
    NVS.SERVICIO = ESE.SERVICIO;
    // The document comes from the affiliation row, not from EMP.
    NVS.DOCTO_IDENT = ESE.DOCTO_IDENT;
    FillNoveltyEmployeeSnapshot();
  }

  // The code lookup lists the novelty's own service, a new novelty's too.
  int AfterOpen() override {
    // An insert already has its service from PrimeFields but no code chosen yet, so only a change
    // loads the code as well. A view loads neither.
    if (Request == kChangeRecord || Request == kInsertRecord) LoadNoveltyService();
    if (Request == kChangeRecord) LoadNoveltyCode();
    return 0;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    const int f = field();
    // Set before the base class handles the event, so that code handling there and below finds the
    // novelty's service in NPS. For a novelty of service "02", NPS.SERVICIO is "02" whether the
    // code is typed or looked up.
    if (f == code_ || f == code_lookup_) NPS.SERVICIO = NVS.SERVICIO;
    int level = NoveltyForm::TakeAccepted();
    CloseViewOnOk();
    // A typed code returns the check's own level in place of the base class's; the lookup and the
    // calendar keep the base level.
    if (f == code_) return CheckNoveltyCode(code_, 1);
    if (f == code_lookup_) {
      NoveltyCodeLookup(1);
    } else if (f == calendar_) {
      PickStartDate();
    }
    return level;
  }

 private:
  ui::Window window_;
  // Control numbers handed out by the window in the constructor; TakeAccepted compares field()
  // with them.
  int code_ = 0, code_lookup_ = 0, calendar_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMNVSES() { RunProcedure<FrmNvses>(); }

// The exported name runs the same function that C++ callers use, so both routes open the same
// form.
KPER_EXPORT("XPER:FRMNVSES", "Registro de Novedades por Empleado Especificas", [] { XPER_FRMNVSES(); });

}  // namespace kper
