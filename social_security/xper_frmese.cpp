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
#include "social_security/affiliation_novelties.h"
#include "social_security/kper_salarioese.h"
#include "social_security/xper_fecha.h"

namespace kper {
namespace {

// The last affiliation saved in this form on this thread: the field-history
// key restores a field from it.
thread_local std::string t_last_saved;
const bool kLastSavedReset = AddStateReset([] { t_last_saved.clear(); });

constexpr const char* kSalaryTypes =
    "0 Normal|#0|1 Fijo|#1|2 Variable|#2|3 SemiFijo|#3|4 Compensacion|#4|5 Variable Esp.|#5|"
    "6 Semifijo Act|#6|7.Pensionado Especial|#7";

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
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    administrator_prompt_ = w.AddPrompt("?ESE:EMP_SS:PROMPT", "Entidad Administradora :", tab);
    administrator_ = w.AddEntry("?ESE:EMP_SS", ESE.EMP_SS, "@s2", tab);
    administrator_lookup_ = w.AddButton("?CallLookup", "...", "", tab);
    w.AddPrompt("?ESE:SUCURSAL:PROMPT", "Sucursal :", tab);
    branch_ = w.AddEntry("?ESE:SUCURSAL", ESE.SUCURSAL, "@s12", tab);
    w.AddPrompt("?ESE:SERVICIO:PROMPT", "Servicio :", tab);
    service_ = w.AddEntry("?ESE:SERVICIO", ESE.SERVICIO, "@s2", tab);
    validity_prompt_ = w.AddPrompt("?ESE:F_VIGENCIA:PROMPT", "Fecha de vigencia :", tab);
    validity_ = w.AddEntry("?ESE:F_VIGENCIA", ESE.F_VIGENCIA, "@d6.", tab);
    check_date_ = w.AddButton("?Button5", "C", "", tab);
    centre_prompt_ = w.AddPrompt("?ESE:CODIGO_CT:PROMPT", "Centro de Trabajo :", tab);
    centre_ = w.AddEntry("?ESE:CODIGO_CT", ESE.CODIGO_CT, "@s7", tab);
    centre_lookup_ = w.AddButton("?CallLookup:2", "...", "", tab);
    reported_prompt_ = w.AddPrompt("?ESE:SAL_REP:PROMPT", "Salario Reportado :", tab);
    reported_ = w.AddEntry("?ESE:SAL_REP", ESE.SAL_REP, "@n13.2", tab);
    w.AddPrompt("?ESE:SAL_FIJO:PROMPT", "Tipo Salario :", tab);
    salary_type_ = w.AddDropList("?ESE:SAL_FIJO", ESE.SAL_FIJO, kSalaryTypes, tab);
    w.AddText("?String1",
              "Tipo 2: requiere la variable de usuario que nombra la agrupación de conceptos de su cálculo.|"
              "Tipo 7: pago al fondo del pensionado inactivo.",
              tab);
    integral_ = w.AddOption("?ESE:SAL_INT", "Salario Integral", ESE.SAL_INT, tab);
    w.AddRadio("?ESE:SAL_INT:RADIO1", "No", "N", integral_);
    w.AddRadio("?ESE:SAL_INT:RADIO2", "Si", "S", integral_);
    w.AddPrompt("?ESE:SAL_ANT:PROMPT", "Salario Anterior :", tab);
    previous_ = w.AddEntry("?ESE:SAL_ANT", ESE.SAL_ANT, "@n13.2", tab);
    w.AddPrompt("?ESE:NPRDMAS:PROMPT", "Periodos Adicionales :", tab);
    periods_ = w.AddEntry("?ESE:NPRDMAS", ESE.NPRDMAS, "@s4", tab);
    contributions_ = w.AddGroup("?GROUP1", "Cotizaciones Voluntarias", tab);
    w.AddPrompt("?ESE:COT_VOLAF:PROMPT", "del Afiliado :", contributions_);
    affiliate_ = w.AddEntry("?ESE:COT_VOLAF", ESE.COT_VOLAF, "@n14", contributions_);
    contributor_prompt_ = w.AddPrompt("?ESE:COT_VOLAP:PROMPT", "Del Aportante :", contributions_);
    contributor_ = w.AddEntry("?ESE:COT_VOLAP", ESE.COT_VOLAP, "@n14", contributions_);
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
    const std::pair<int, const char*> history[] = {
        {administrator_, "EMP_SS"}, {branch_, "SUCURSAL"},  {service_, "SERVICIO"},     {validity_, "F_VIGENCIA"},
        {centre_, "CODIGO_CT"},     {reported_, "SAL_REP"}, {salary_type_, "SAL_FIJO"}, {integral_, "SAL_INT"},
        {previous_, "SAL_ANT"},     {periods_, "NPRDMAS"},  {affiliate_, "COT_VOLAF"},  {contributor_, "COT_VOLAP"}};
    for (const auto& [feq, name] : history) AddHistoryField(feq, ESE.info().FieldIndex(name) + 1);
  }

 protected:
  int AfterTablesOpen() override {
    AuditPreparation();
    return 0;
  }

  void PrimeFields() override {
    ESE.Clear();
    if (NoveltyKind() == "T") {
      // The new administrator's affiliation starts with the month after the period.
      long month = TextToLong(GLO.MES.str()) + 1, year = TextToLong(GLO.ANO.str());
      if (month == 13) {
        month = 1;
        ++year;
      }
      ESE.F_VIGENCIA = DATE(month, 1, year);
    } else {
      ESE.F_VIGENCIA = EMP.F_ANTIGUEDAD;
      if (EMP.F_ANTIGUEDAD.day_number() < CAT.F_INI.day_number()) ESE.F_VIGENCIA = CAT.F_INI;
    }
    ESE.DOCTO_IDENT = EMP.DOCTO_IDENT;
    ESE.SAL_REP = KPER_SALARIOESE();  // also ESE.SAL_INT
    ESE.SAL_ANT = ESE.SAL_REP;
    GLO.SALARIO = ESE.SAL_REP.value();
    ESE.ESTADO = " ";
    ESE.SetNonNull(ESE.info().FieldIndex("ESTADO"));
    ESE.SAL_FIJO = 0;
    ESE.NROCONTRATO = EMP.NROCONTRATO;
    ESE.EMPLEADO = EMP.EMPLEADO;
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
    if (f == OkButton && Request == kViewRecord && !BatchProcessing) {
      window_.Post(ui::EventKind::kCloseWindow);
      return kLevelNotify;
    }
    if (f == administrator_) {
      CodeCheck found = CheckCode(
          administrator_, ESE.EMP_SS.IsBlank(), 1, ESV, ESV.ESVLLAVE, [] { PrimeCombination(); }, [] { TakeCombination(); });
      if (found == CodeCheck::kCancelled) {
        ESE.SUCURSAL = "";
        ESE.SERVICIO = "";
        window_.ShowValues();
        return kLevelNotify;
      }
      if (found == CodeCheck::kFound) TakeCombination();
      AfterCombination();
    } else if (f == administrator_lookup_) {
      Update();
      LookupOnAccept(1, [] { PrimeCombination(); }, [] { TakeCombination(); });
      AfterCombination();
    } else if (f == validity_ || f == check_date_) {
      if (f == check_date_) Update();
      if (!CheckValidityDate()) return Refocus(validity_);
    } else if (f == centre_) {
      CodeCheck found = CheckCode(
          centre_, ESE.CODIGO_CT.IsBlank(), 2, CTR, CTR.CTRLLAVE, [] { PrimeCentre(); },
          [] { ESE.CODIGO_CT = CTR.CODIGO_CT; });
      if (found == CodeCheck::kCancelled) return kLevelNotify;
      window_.ShowValues();
    } else if (f == centre_lookup_) {
      Update();
      LookupButton(2, [] { PrimeCentre(); }, [] { ESE.CODIGO_CT = CTR.CODIGO_CT; });
    } else if (f == reported_) {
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
    for (int feq : {salary_type_, integral_, administrator_prompt_, administrator_, administrator_lookup_,
                    validity_prompt_, validity_, check_date_, reported_prompt_, reported_})
      window_.Enable(feq);
    // The administrator, branch and service of an existing affiliation stay.
    if (Request == kChangeRecord)
      for (int feq : {administrator_prompt_, administrator_, administrator_lookup_}) window_.Disable(feq);
    SER.Clear();
    SER.SERVICIO = ESE.SERVICIO;
    if (SER.TryFetch(SER.SERLLAVE) != 0) SER.Clear();
    for (int feq : {centre_, centre_lookup_, centre_prompt_}) window_.Hide(feq);
    window_.SetRequired(centre_, false);
    if (SER.IND_CT == 1) {
      window_.SetRequired(centre_, true);
      for (int feq : {centre_, centre_lookup_, centre_prompt_}) window_.Unhide(feq);
      // The affiliation's own branch, whatever branch a list left in the buffer.
      if (ESE.CODIGO_CT.IsBlank()) {
        SUC.Clear();
        SUC.SUCURSAL = ESE.SUCURSAL;
        if (SUC.TryFetch(SUC.SUCLLAVE) != 0) SUC.Clear();
        ESE.CODIGO_CT = SUC.SUCURSAL;
      }
    }
    window_.Hide(contributions_);
    window_.Hide(contributor_);
    window_.Hide(contributor_prompt_);
    if (NoveltyKind() == "C") {
      // A work-centre change keeps the salary as it is.
      for (int feq : {reported_prompt_, reported_, salary_type_, integral_}) window_.Disable(feq);
      window_.ShowValues();
      return;
    }
    const std::string service_class = UPPER(CLIP(SER.CLASE.str()));
    if (service_class == "P") {
      window_.Unhide(contributions_);
      window_.SetText(contributions_, "Cotizaciones Voluntarias");
      window_.Unhide(contributor_);
      window_.Unhide(contributor_prompt_);
    } else if (service_class == "S") {
      window_.Unhide(contributions_);
      window_.SetText(contributions_, "Upc Adicional ");
    }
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
  AffiliationNoveltyState novelties_;
  bool validity_error_ = false;
  int administrator_prompt_ = 0, administrator_ = 0, administrator_lookup_ = 0, branch_ = 0, service_ = 0;
  int validity_prompt_ = 0, validity_ = 0, check_date_ = 0, centre_prompt_ = 0, centre_ = 0, centre_lookup_ = 0;
  int reported_prompt_ = 0, reported_ = 0, salary_type_ = 0, integral_ = 0, previous_ = 0, periods_ = 0;
  int contributions_ = 0, affiliate_ = 0, contributor_prompt_ = 0, contributor_ = 0, help_ = 0;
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
