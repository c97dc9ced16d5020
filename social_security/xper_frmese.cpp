// XPER:FRMESE, an affiliation of the current employee and the novelty it
// reports for the chosen period.
#include "social_security/xper_frmese.h"

#include <string>

#include "frame/exports.h"
#include "frame/module_globals.h"
#include "frame/procedure_frame.h"
#include "platform/data/transaction.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"
#include "platform/suite/tables/tnm.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "social_security/affiliation_entries.h"
#include "social_security/affiliation_novelties.h"
#include "social_security/xper_fecha.h"

namespace kper {
namespace {

// The last affiliation saved in this form on this thread: the field-history
// key restores a field from it.
thread_local std::string t_last_saved;
const bool kLastSavedReset = AddStateReset([] { t_last_saved.clear(); });

// A validity date of the 31st is compared as the 30th.
constexpr int kLastComparedDay = 30;

// A record image as the audit log takes it: 1,500 bytes, blanks after the record.
std::string LogImageOf(const data::TableBuffer& table) {
  std::string image = table.Image().substr(0, kLogImageSize);
  image.resize(kLogImageSize, ' ');
  return image;
}

std::string NoveltyKind() { return UPPER(CLIP(TIPO_NOVEDAD.str())); }

class FrmEse : public ProcedureFrame {
 public:
  FrmEse() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Empleados en Seguridad Social");
    e_.Add(w, {"C", "Tipo Salario :",
               "Tipo 2: requiere la variable de usuario con la agrupación\nde conceptos de su cálculo.\n"
               "Tipo 7: pago al fondo del pensionado inactivo.",
               "@n14"});
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Xper:FrmESE";
    Kind = WindowKind::kForm;
    FormTable = &ESE;
    // The form writes its audit pairs itself, with the record and after the
    // novelty's, in the transaction of its completion.
    LogsChanges = false;
    for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{&CTR, &EMP, &PSS, &ESE, &ESS, &ESV, &NVS,
                                                                          &SER, &SUC, &HSL, &TNM})
      UseTable(*t);
    Fields = {"?ESE:EMP_SS", "?ESE:SUCURSAL", "?ESE:SERVICIO", "?ESE:CODIGO_CT", "?ESE:SAL_REP",
              "?ESE:SAL_ANT", "?ESE:NPRDMAS", "?ESE:COT_VOLAF", "?ESE:COT_VOLAP"};
    Controls = {"?ESE:EMP_SS", "?CallLookup",    "?ESE:SUCURSAL", "?ESE:SERVICIO", "?Button5",
                "?ESE:CODIGO_CT", "?CallLookup:2", "?ESE:SAL_REP",  "?ESE:SAL_ANT",  "?ESE:NPRDMAS",
                "?ESE:COT_VOLAF", "?ESE:COT_VOLAP", "?OK",           "?Cancel",       "?Help"};
    InsertMessage = "Record Will Be Added";
    ChangeMessage = "Record Will Be Changed";
    Procedures[1] = [] { CallSibling("QA1:SLCESV"); };
    Procedures[2] = [] { CallSibling("QA1:BRWCTR"); };
    Procedures[3] = {};

    AddHistoryFile(ESE, &t_last_saved);
    e_.AddHistory(*this);
  }

 protected:
  int AfterTablesOpen() override {
    AuditPreparation();
    return 0;
  }

  void PrimeFields() override {
    ESE.Clear();
    PrimeNewAffiliation();
    if (NoveltyKind() == "T") {
      // The new administrator's affiliation starts with the month after the period.
      long month = TextToLong(GLO.MES.str()) + 1, year = TextToLong(GLO.ANO.str());
      if (month == 13) {
        month = 1;
        ++year;
      }
      ESE.F_VIGENCIA = DATE(month, 1, year);
    }
  }

  int BeforeOpen() override {
    novelties_.former_work_centre = ESE.CODIGO_CT.str();
    return 0;
  }

  int AfterOpen() override {
    GLO.SALARIO = ESE.SAL_REP.value();
    novelties_.saved_work_centre = ESE.CODIGO_CT.str();
    ApplyServiceLayout();
    return 0;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    const int f = field();
    const bool completing = event().accept_all;
    CloseViewOnOk();
    if (f == e_.administrator) {
      CodeCheck found = CheckCode(
          e_.administrator, ESE.EMP_SS.IsBlank(), 1, ESV, ESV.ESVLLAVE, [] { PrimeCombination(); }, [] { TakeCombination(); });
      if (found == CodeCheck::kCancelled) {
        ESE.SUCURSAL = "";
        ESE.SERVICIO = "";
        window_.ShowValues();
        return kLevelNotify;
      }
      if (found == CodeCheck::kFound) TakeCombination();
      AfterCombination();
    } else if (f == e_.administrator_lookup) {
      Update();
      LookupOnAccept(1, [] { PrimeCombination(); }, [] { TakeCombination(); });
      AfterCombination();
    } else if (f == e_.validity || f == e_.date_button) {
      if (f == e_.date_button) Update();
      if (!CheckValidityDate()) return Refocus(e_.validity);
    } else if (f == e_.centre) {
      CodeCheck found = CheckCode(
          e_.centre, ESE.CODIGO_CT.IsBlank(), 2, CTR, CTR.CTRLLAVE, [] { PrimeCentre(); },
          [] { ESE.CODIGO_CT = CTR.CODIGO_CT; });
      if (found == CodeCheck::kCancelled) return kLevelNotify;
      window_.ShowValues();
    } else if (f == e_.centre_lookup) {
      Update();
      LookupButton(2, [] { PrimeCentre(); }, [] { ESE.CODIGO_CT = CTR.CODIGO_CT; });
    } else if (f == e_.reported) {
      if (Request == kInsertRecord) {
        // The transfer-in reports the salary as entered.
        GLO.SALARIO = ESE.SAL_REP.value();
        if (!completing) ESE.SAL_ANT = ESE.SAL_REP;
      } else if (Request == kChangeRecord && NoveltyKind() != "C") {
        // The previous salary is the one the affiliation had when the form opened.
        ESE.SAL_ANT = GLO.SALARIO;
      }
      window_.ShowValues();
    }
    return level;
  }

  // The affiliation, the novelty it causes, the novelty's audit pair and the
  // affiliation's, in that order and in one transaction; a transfer first
  // ends the old affiliation. Anything refused leaves everything as it was
  // and the form open with the clerk's values.
  int WriteRecord() override {
    ESE.SetNonNull(ESE.info().FieldIndex("ESTADO"));
    if (ESE.ESTADO.IsBlank()) ESE.ESTADO = " ";
    const data::BufferSnapshot clerks = ESE.Snapshot();
    data::Transaction tx(ESE.connection());
    if (!tx.ok()) {
      ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
      return data::kFileSystemError;
    }
    int rc = 0;
    const PendingTransfer* transfer =
        Request == kInsertRecord && NoveltyKind() == "T" ? WaitingTransfer() : nullptr;
    if (transfer) {
      rc = EndAffiliationByTransfer(*transfer);
      ESE.Restore(clerks);
    }
    if (rc == 0) rc = classlib::WindowManager::WriteRecord();
    if (rc == 0) rc = CompleteAffiliationNovelties();
    if (rc == 0) {
      AfterImage = ESE.Image();
      if (!CLIP(LogSetting).empty() && !WriteAuditPair()) rc = data::kFileSystemError;
    }
    if (rc == 0 && tx.Commit()) return 0;
    if (rc == 0) {
      ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
      rc = data::kFileSystemError;
    }
    tx.Rollback();
    ESE.Restore(clerks);
    return rc;
  }

  int TakeCompleted() override {
    int rc = ProcedureFrame::TakeCompleted();
    if (Response == kRequestCompleted) t_last_saved = ESE.Image();
    return rc;
  }

 private:
  static void PrimeCombination() {
    ESV.Clear();
    ESV.EMP_SS = ESE.EMP_SS;
    ESV.SUCURSAL = ESE.SUCURSAL;
    ESV.SERVICIO = ESE.SERVICIO;
  }
  static void TakeCombination() {
    ESE.EMP_SS = ESV.EMP_SS;
    ESE.SUCURSAL = ESV.SUCURSAL;
    ESE.SERVICIO = ESV.SERVICIO;
  }
  static void PrimeCentre() {
    CTR.Clear();
    CTR.CODIGO_CT = ESE.CODIGO_CT;
  }

  void AfterCombination() {
    window_.ShowValues();
    ApplyServiceLayout();
  }

  // Which entries the affiliation's service and the novelty kind allow.
  void ApplyServiceLayout() {
    for (int feq : {e_.salary_type, e_.integral, e_.administrator_prompt, e_.administrator, e_.administrator_lookup,
                    e_.validity_prompt, e_.validity, e_.date_button, e_.reported_prompt, e_.reported})
      window_.Enable(feq);
    // The administrator, branch and service of an existing affiliation stay.
    if (Request == kChangeRecord)
      for (int feq : {e_.administrator_prompt, e_.administrator, e_.administrator_lookup}) window_.Disable(feq);
    e_.ShowWorkCentre(window_);
    const bool work_centre_change = NoveltyKind() == "C";
    e_.ShowContributions(window_, !work_centre_change);
    // A work-centre change keeps the salary as it is.
    if (work_centre_change)
      for (int feq : {e_.reported_prompt, e_.reported, e_.salary_type, e_.integral}) window_.Disable(feq);
    window_.ShowValues();
  }

  // The validity date against the period; false (after saying why) when it is refused.
  bool CheckValidityDate() {
    validity_error_ = false;
    const std::string kind = NoveltyKind();
    if (kind == "C") return true;
    Date check = ESE.F_VIGENCIA;
    if (DAY(check) == 31) check = DATE(MONTH(check), kLastComparedDay, YEAR(check));
    if (check.day_number() < CAT.F_INI.day_number()) {
      ui::MESSAGE("Fecha de vigencia menor al periodo", "", ui::Icon::kQuestion);
      validity_error_ = true;
    }
    if (kind != "T" && check.day_number() > CAT.F_FIN.day_number()) {
      ui::MESSAGE("Fecha de vigencia mayor " + FORMAT(check, "@d6.") + " al periodo " + FORMAT(CAT.F_FIN, "@d6."),
                  "atenciom", ui::Icon::kQuestion);
      validity_error_ = true;
    }
    return !validity_error_;
  }

  // The novelty of the operation and its audit pair, after the affiliation
  // was written; the affiliation's own pair then uses this log setting too.
  int CompleteAffiliationNovelties() {
    LogSetting = PadRight(SUB(LEERSFL("ese", 0), 1, 18), 18);
    novelties_.novelty_added = false;
    novelties_.request = Request;
    if (int rc = GenerateAffiliationNovelties(novelties_)) return rc;
    if (CLIP(LogSetting).empty() || !novelties_.novelty_added) return 0;
    const std::string image = LogImageOf(NVS);
    const int action = NoveltyKind() == "C" ? kChangeRecord : kInsertRecord;
    const std::string user = GLO.USUARIO.str();
    if (!MAKELOG(LogSetting, "NVS", image, 9, user, TODAY(), CLOCK()) ||
        !MAKELOG(LogSetting, "NVS", image, action, user, TODAY(), CLOCK()))
      return data::kFileSystemError;
    return 0;
  }

  int Refocus(int feq) {
    window_.Select(feq);
    return kLevelNotify;
  }

  ui::Window window_;
  AffiliationEntries e_;
  AffiliationNoveltyState novelties_;
  bool validity_error_ = false;
  int help_ = 0;
};

}  // namespace

void XPER_FRMESE() {
  // A waiting transfer belongs to this one form, however it ends.
  struct DropTransferOnExit {
    ~DropTransferOnExit() { DropPendingTransfer(); }
  } drop;
  RunProcedure<FrmEse>();
}

KPER_EXPORT("XPER:FRMESE", "Registro de Empleados en Seguridad Social", [] { XPER_FRMESE(); });

}  // namespace kper
