// XPER:FRMHSL, the update form of one salary-history row.
#include "history/xper_frmhsl.h"

#include <functional>
#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "history/salary_amounts.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/suite/tables/tnm.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// The list alternates the text shown with the value stored after "#": choosing "H-Hora Catedra"
// puts "H" in HSL.TPSALARIO. SalaryTypeRule and TemplateLookup test these letters. A letter that
// SalaryTypeRule does not name, such as "M" or "D", takes its last branch and asks for subjects.
constexpr const char* kSalaryTypes =
    "N-Normal|#N|H-Hora Catedra|#H|F-Flexible|#F|M-Valor Mes|#M|D-Valor Dia|#D|C-Honorarios|#C|I-Indicadores|#I";

// The last row saved in this form on this thread: the field-history key
// restores a field from it.
thread_local std::string t_last_saved;
// Exists for its initializer, which registers the reset. The lambda clears the copy that belongs
// to the thread running it, since the string is thread_local.
const bool kLastSavedReset = AddStateReset([] { t_last_saved.clear(); });

// The salary type as the rules read it: trailing blanks removed, upper case.
std::string SalaryType() { return UPPER(CLIP(HSL.TPSALARIO.str())); }

// The buffers HSL, EMP, TNM and MEM are the form's working state: the controls are bound to them,
// and the rules read and write them in place. The constructor builds the window, AfterOpen works
// out the day factor, and Ask fills in the amounts and applies the display rules before the event
// loop. TakeAccepted then reacts to each field, and TakeCompleted stamps the row before the base
// class writes it. AfterOpen has to come before Ask, because Ask's amounts use fact_ and its TNM
// figures must be the ones left standing.
class FrmHsl : public ProcedureFrame {
 public:
  // The base is constructed before the member window_, so it receives a reference to a window that
  // does not exist yet and may only keep it. Controls can be added from the constructor's body on.
  FrmHsl() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Historia Salarial");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20", tab);
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25", tab);
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25", tab);
    w.AddPrompt("?HSL:F_AUMENTO:PROMPT", "Fecha Aumento :", tab);
    date_ = w.AddEntry("?HSL:F_AUMENTO", HSL.F_AUMENTO, "@d6.", tab);
    calendar_ = w.AddButton("?BUTTON5", "...", "", tab);
    w.AddPrompt("?HSL:COD_MOTIVO:PROMPT", "Motivo de Aumento :", tab);
    motive_ = w.AddEntry("?HSL:COD_MOTIVO", HSL.COD_MOTIVO, "@s2", tab);
    motive_lookup_ = w.AddButton("?CALLLOOKUP", "...", "", tab);
    w.AddPrompt("?TNM:TIPO_NOM:PROMPT", "Ciclo de Nomina :", tab);
    w.AddString("?TNM:TIPO_NOM", TNM.TIPO_NOM, "@s2", tab);
    w.AddString("?TNM:DESCRIPCION", TNM.DESCRIPCION, "@s30", tab);
    w.AddPrompt("?HSL:TPSALARIO:PROMPT", "Tipo de Salario :", tab);
    type_ = w.AddDropList("?HSL:TPSALARIO", HSL.TPSALARIO, kSalaryTypes, tab);
    w.AddString("?TNM:HORS_POR_MES", TNM.HORS_POR_MES, "@n10.2", tab);
    w.AddString("?TNM:HRS_DIA", TNM.HRS_DIA, "@n5", tab);
    w.AddString("?TNM:DIAS_P", TNM.DIAS_P, "@n5", tab);
    w.AddString("?LOC:FACT", fact_, "@n12.6", tab);
    int group = w.AddGroup("?GROUP1", "Salario ", tab);
    w.AddPrompt("?MEM:SAL_H:PROMPT", "Por Hora :", group);
    hourly_ = w.AddEntry("?MEM:SAL_H", MEM.SAL_H, "@n-22.8", group);
    salary_prompt_ = w.AddPrompt("?HSL:SALARIO:PROMPT", "HSL Período :", group);
    salary_ = w.AddEntry("?HSL:SALARIO", HSL.SALARIO, "@n-22.6", group);
    w.AddPrompt("?LOC:SALARIOPER:PROMPT", "Periodo :", group);
    // The period amount is shown as a string, not an entry: it changes through SetAmounts when one
    // of the three typed amounts is converted.
    w.AddString("?LOC:SALARIOPER", period_, "@n20.2", group);
    w.AddPrompt("?LOC:VLRMES:PROMPT", "Por Mes :", group);
    monthly_ = w.AddEntry("?LOC:VLRMES", monthly_value_, "@n-22.6", group);
    hours_prompt_ = w.AddPrompt("?HSL:N_HRS_P:PROMPT", "Horas por Jornada :", tab);
    hours_ = w.AddEntry("?HSL:N_HRS_P", HSL.N_HRS_P, "@n8.2", tab);
    benefit_prompt_ = w.AddPrompt("?HSL:FACT_PREST:PROMPT", "Factor Prestacional :", tab);
    benefit_ = w.AddEntry("?HSL:FACT_PREST", HSL.FACT_PREST, "@n8.2", tab);
    other_currency_ = w.AddCheck("?HSL:OTRAMND", "Otra Moneda ?", HSL.OTRAMND, "1", "0", tab);
    currency_prompt_ = w.AddPrompt("?HSL:MONEDA:PROMPT", "Moneda :", tab);
    currency_ = w.AddEntry("?HSL:MONEDA", HSL.MONEDA, "@s3", tab);
    currency_lookup_ = w.AddButton("?CALLLOOKUP:2", "...", "", tab);
    policy_prompt_ = w.AddPrompt("?HSL:POLITICA:PROMPT", "Politica :", tab);
    policy_ = w.AddEntry("?HSL:POLITICA", HSL.POLITICA, "@s5", tab);
    policy_lookup_ = w.AddButton("?CALLLOOKUP:3", "...", "", tab);
    subjects_prompt_ = w.AddPrompt("?HSL:CNSEMD:PROMPT", "Asignaturas :", tab);
    subjects_ = w.AddEntry("?HSL:CNSEMD", HSL.CNSEMD, "@s12", tab);
    subjects_lookup_ = w.AddButton("?CALLLOOKUP:4", "...", "", tab);
    template_prompt_ = w.AddPrompt("?HSL:CNSEMPB:PROMPT", "Plantilla de Beneficios :", tab);
    template_ = w.AddEntry("?HSL:CNSEMPB", HSL.CNSEMPB, "@s12", tab);
    template_lookup_ = w.AddButton("?BUTTON9", "...", "", tab);
    factor_prompt_ = w.AddPrompt("?HSL:PORCDESAL:PROMPT", "Factor de Desalarizacion :", tab);
    factor_ = w.AddEntry("?HSL:PORCDESAL", HSL.PORCDESAL, "@n15.6", tab);
    plus_prompt_ = w.AddPrompt("?HSL:PLUS:PROMPT", "Plus :", tab);
    plus_ = w.AddEntry("?HSL:PLUS", HSL.PLUS, "@n15.6", tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?CANCEL", "Cancelar");
    w.AddButton("?HELP", "Ayuda");

    SecurityName = "Xper:FrmHSL";
    Kind = WindowKind::kForm;
    WorksOnCurrentEmployee = true;  // a row of GLO.EMPLEADO's
    FormTable = &HSL;
    TableLabel = "HSL";
    UseTable(HSL);
    UseTable(A_HSL);
    UseTable(EMP);
    UseTable(MND);
    UseTable(TMT);
    Fields = {"?HSL:F_AUMENTO", "?HSL:COD_MOTIVO", "?mem:sal_h",     "?HSL:SALARIO",   "?LOC:VLRMES",
              "?HSL:N_HRS_P",   "?HSL:FACT_PREST", "?HSL:MONEDA",    "?HSL:POLITICA",  "?HSL:CNSEMD",
              "?HSL:CNSEMPB",   "?HSL:PORCDESAL",  "?HSL:PLUS"};
    Controls = {"?HSL:F_AUMENTO", "?Button5",       "?HSL:COD_MOTIVO", "?CallLookup",    "?mem:sal_h",
                "?HSL:SALARIO",   "?LOC:VLRMES",    "?HSL:N_HRS_P",    "?HSL:FACT_PREST", "?CallLookup:2",
                "?HSL:MONEDA",    "?HSL:POLITICA",  "?CallLookup:3",   "?HSL:CNSEMD",    "?CallLookup:4",
                "?HSL:CNSEMPB",   "?Button9",       "?HSL:PORCDESAL",  "?HSL:PLUS",      "?OK",
                "?Cancel",        "?Help"};
    InsertMessage = "Adding a HSL Record";
    ChangeMessage = "Changing a HSL Record";
    // These numbers are the ones AcceptCode and LookupButton are given below: 1 motives, 2
    // currencies, 3 policies, 4 subjects. The template has no number, because its list depends on
    // the salary type; OpenTemplateLookup calls it by name.
    Procedures[1] = [] { CallSibling("TB2:BRWTMT"); };
    Procedures[2] = [] { CallSibling("TB2:BRWMND"); };
    Procedures[3] = [] { CallSibling("VAL:BRWPLT"); };
    Procedures[4] = [] { CallSibling("KTB2:BRWEMPH"); };

    // The field-history key restores these fields from the last row saved here.
    AddHistoryFile(HSL, &t_last_saved);
    // The pairs join a control to a column of HSL. The hourly and monthly amounts are left out
    // because they live in MEM.SAL_H and monthly_value_, not in the row, so a saved image has
    // nothing to restore them from.
    const std::pair<int, const char*> history[] = {
        {date_, "F_AUMENTO"}, {motive_, "COD_MOTIVO"},  {type_, "TPSALARIO"},   {salary_, "SALARIO"},
        {hours_, "N_HRS_P"},  {benefit_, "FACT_PREST"}, {other_currency_, "OTRAMND"}, {currency_, "MONEDA"},
        {policy_, "POLITICA"}, {subjects_, "CNSEMD"},   {template_, "CNSEMPB"}, {factor_, "PORCDESAL"},
        {plus_, "PLUS"}};
    // The position is looked up by column name and passed one higher, so the pairs above need no
    // change when the order of the columns does.
    for (const auto& [feq, name] : history) AddHistoryField(feq, HSL.info().FieldIndex(name) + 1);

    // The amounts start at 0 with the form; the hourly one is the module's
    // and still holds the last line the salary-history browse worked out.
    MEM.SAL_H = 0;
  }

  using ProcedureFrame::Run;
  // Every lookup by number offers the policies among the templates.
  int Run(int number, int request) override {
    // The value stays in GLO after the lookup and after the form has closed. The benefit and
    // indicator templates do not pass here, since they are opened through OpenTemplateLookup.
    GLO.TIPOPLT = "Politica";
    return ProcedureFrame::Run(number, request);
  }

  // What the form does once it is open and before its event loop: the
  // rounding mode, the employee's payroll type (without it the form closes,
  // writing nothing), the amounts, and the rules that show and enable fields.
  void Ask() override {
    // Just the first character of the parameter counts. It is handed to SalaryFromHourly alone;
    // salaries worked out from a period or monthly amount are not rounded by it.
    rounding_mode_ = SUB(LEERVSV("Xper:RedondeoHSL", 0, "Redondeo del HSL", "Alfanumerica", ""), 1, 1);
    // This second calculation, now with the employee's current payroll type, replaces what
    // AfterOpen got for the row's own type. The conversions and the HRS_DIA stamp therefore follow
    // the employee, even on an old row saved under another type.
    TNM.HRS_DIA = O_CALCHRSDIA(EMP.TIPO_NOM.str(), "1", "XPER:FRMHSL", 0);
    // Written as "not greater than 0" so that zero and negative hours both stop here. Returning
    // before ProcedureFrame::Ask means the event loop does not start, and the caller gets the
    // cancelled answer.
    if (!(TNM.HRS_DIA > 0)) {
      ui::MESSAGE("Defina NOMINA para empleado", "Atencion", ui::Icon::kQuestion, ui::kButtonOk);
      Response = kRequestCancelled;
      Dead = true;
      return;
    }
    SalaryAmounts a;
    // On an insert the amounts stay as SalaryAmounts creates them. For any stored row its period
    // salary is the source, and the hourly and monthly amounts are derived from it: 1,200,000 over
    // 120 hours shows 10,000 per hour.
    if (Request != kInsertRecord) {
      a.salary = HSL.SALARIO;
      AmountsOfStoredRow(a, Hours(), fact_);
    }
    SetAmounts(a);

    // Disabled first and enabled again on a match, so the state depends on the employee alone. The
    // letter is compared as stored: "p" does not enable the hours, although AfterOpen treats it as
    // part-time.
    window_.Disable(hours_);
    window_.Disable(hours_prompt_);
    if (EMP.JORNADA == "P") {
      window_.Enable(hours_);
      window_.Enable(hours_prompt_);
      // A row without hours borrows the employee's only when its date is that of his last salary.
      // An older row keeps its empty value, because the employee's present hours need not be those
      // of that time.
      if (!(HSL.N_HRS_P > 0) && HSL.F_AUMENTO == EMP.F_ULT_SALAR) HSL.N_HRS_P = EMP.N_HRS_P.value();
    }
    window_.Disable(benefit_);
    window_.Disable(benefit_prompt_);
    if (EMP.REL_LABORAL == VSY.REL_INTEGRAL) {
      window_.Enable(benefit_);
      window_.Enable(benefit_prompt_);
      // Same rule as for the hours: the employee's present factor fills a gap in the row of his
      // last salary, not in an older one.
      if (!(HSL.FACT_PREST > 0) && HSL.F_AUMENTO == EMP.F_ULT_SALAR) HSL.FACT_PREST = EMP.FACT_PREST.value();
    }
    // Both rules must run before the loop: the window is built with every field visible, and it is
    // these calls that hide what the loaded row does not use.
    CurrencyRule();
    SalaryTypeRule();
    window_.ShowValues();
    ProcedureFrame::Ask();
  }

 protected:
  // Gives a new row its starting values from the employee in EMP. Copying TIPO_NOM here is what
  // lets AfterOpen look up a payroll type on an insert. The amounts are not set here but in Ask.
  void PrimeFields() override {
    HSL.EMPLEADO = GLO.EMPLEADO;
    HSL.TIPO_NOM = EMP.TIPO_NOM;
    if (EMP.JORNADA == "P") HSL.N_HRS_P = EMP.N_HRS_P.value();
    if (EMP.REL_LABORAL == VSY.REL_INTEGRAL) HSL.FACT_PREST = EMP.FACT_PREST.value();
    HSL.TPSALARIO = "N";
    HSL.NROCONTRATO = EMP.NROCONTRATO;
  }

  // The row's payroll type and the working-day factor, once the window is open.
  int AfterOpen() override {
    // Uses the row's own payroll type, which on a change can differ from the employee's. An
    // unknown type is reported but does not close the form; that decision is Ask's, taken on the
    // employee's type.
    TNM.HRS_DIA = O_CALCHRSDIA(HSL.TIPO_NOM.str(), "1", "XPER:FRMHSL", 0);
    if (!(TNM.HRS_DIA > 0))
      ui::MESSAGE("Tipo de NOMINA " + CLIP(HSL.TIPO_NOM.str()) + " para empleado NO existe", "Atencion",
                  ui::Icon::kQuestion, ui::kButtonOk);
    fact_ = 1;
    window_.Enable(salary_);
    window_.Enable(monthly_);
    // Blanks and case are ignored here, so "c" is full time and keeps factor 1 with the amounts
    // enabled. Any other value, blank included, counts as part-time.
    if (UPPER(CLIP(EMP.JORNADA.str())) != "C") {
      // Part-time: only the hourly amount can be typed.
      fact_ = O_FACTOR(EMP.JORNADA.str());
      window_.Disable(salary_);
      window_.Disable(monthly_);
    }
    return 0;
  }

  // Dispatches on the accepted control. The coded fields return their own level from AcceptCode or
  // AcceptTemplate; fields that are merely checked or converted fall through to the base class at
  // the end.
  int TakeAccepted() override {
    int f = field();
    // The completion accepts every field again: the conversions ran when the
    // clerk typed, and running them again would put an earlier hourly or
    // monthly amount over a period salary typed after it.
    bool completing = event().accept_all;
    // In a view, OK closes with the cancelled answer before Update, so neither the blanking below
    // nor a write can touch the row.
    if (f == OkButton) {
      if (Request == kViewRecord) {
        Close(kRequestCancelled);
        return kLevelNotify;
      }
      window_.Update();
      // Without another currency the two codes are cleared before the completion accepts the
      // fields again. CurrencyRule has made them optional by then, so AcceptCode lets the blanks
      // pass without opening a list.
      if (HSL.OTRAMND == 0) {
        HSL.MONEDA = "";
        HSL.POLITICA = "";
      }
      // SalaryTypeRule already treats a blank type as "N", so storing "N" here changes nothing the
      // clerk sees.
      if (HSL.TPSALARIO.IsBlank()) HSL.TPSALARIO = "N";
      return ProcedureFrame::TakeAccepted();
    }
    if (f == date_) {
      if (CheckDuplicateSalaryDate()) return Refocus(date_);
    } else if (f == calendar_) {
      HSL.F_AUMENTO = O_CALENDAR(HSL.F_AUMENTO);
      // A date picked from the calendar gets the same duplicate check as a typed one, and the
      // focus goes to the date field, not to the button.
      if (CheckDuplicateSalaryDate()) return Refocus(date_);
      window_.ShowValues();
    } else if (f == motive_) {
      return AcceptCode(motive_, 1, HSL.COD_MOTIVO.IsBlank(), TMT, TMT.TMTLLAVE,
                        [] { TMT.COD_MOTIVO = HSL.COD_MOTIVO; }, [] { HSL.COD_MOTIVO = TMT.COD_MOTIVO; });
    } else if (f == motive_lookup_) {
      LookupButton(1, [] { TMT.COD_MOTIVO = HSL.COD_MOTIVO; }, [] { HSL.COD_MOTIVO = TMT.COD_MOTIVO; });
    } else if (f == type_) {
      SalaryTypeRule();
    } else if (f == hourly_) {
      // The one conversion that takes the rounding mode. With mode "d", 12,345.68 for 120 hours is
      // 1,481,481.6 and becomes 1,481,480.
      if (!completing) Convert([this](SalaryAmounts& a) { SalaryFromHourly(a, Hours(), fact_, rounding_mode_); });
    } else if (f == salary_) {
      // SalaryFromPeriod leaves amounts that are already shown as they are. Typing 1,234,567.8
      // first gives 10,288.065 per hour; typing 1,300,000 afterwards changes the period salary but
      // not that hourly amount.
      if (!completing) Convert([this](SalaryAmounts& a) { SalaryFromPeriod(a, Hours(), fact_); });
    } else if (f == monthly_) {
      if (!completing) Convert([this](SalaryAmounts& a) { SalaryFromMonthly(a, Hours(), fact_); });
    } else if (f == other_currency_) {
      CurrencyRule();
    } else if (f == currency_) {
      return AcceptCode(currency_, 2, HSL.MONEDA.IsBlank(), MND, MND.MNDLLAVE, [] { MND.MONEDA = HSL.MONEDA; },
                        [] { HSL.MONEDA = MND.MONEDA; });
    } else if (f == currency_lookup_) {
      LookupButton(2, [] { MND.MONEDA = HSL.MONEDA; }, [] { HSL.MONEDA = MND.MONEDA; });
    } else if (f == policy_) {
      return AcceptCode(policy_, 3, HSL.POLITICA.IsBlank(), PLT, PLT.PLTLLAVE, [] { PLT.CODIGO = HSL.POLITICA; },
                        [] { HSL.POLITICA = PLT.CODIGO; });
    } else if (f == policy_lookup_) {
      LookupButton(3, [] { PLT.CODIGO = HSL.POLITICA; }, [] { HSL.POLITICA = PLT.CODIGO; });
    } else if (f == subjects_) {
      return AcceptCode(subjects_, 4, HSL.CNSEMD.IsBlank(), EMPH, EMPH.EMPHLLAVE, [] { EMPH.CNSEMD = HSL.CNSEMD; },
                        [] { HSL.CNSEMD = EMPH.CNSEMD; });
    } else if (f == subjects_lookup_) {
      LookupButton(4, [] { EMPH.CNSEMD = HSL.CNSEMD; }, [] { HSL.CNSEMD = EMPH.CNSEMD; });
    } else if (f == template_) {
      return AcceptTemplate();
    } else if (f == template_lookup_) {
      std::string lookup = TemplateLookup();
      // An empty name means the type has no templates, and the button then does nothing. A
      // cancelled list leaves the row's code unchanged.
      if (!lookup.empty()) {
        EMPB.CNSEMPB = HSL.CNSEMPB;
        if (OpenTemplateLookup(lookup) == kRequestCompleted) HSL.CNSEMPB = EMPB.CNSEMPB;
        window_.ShowValues();
      }
    }
    return ProcedureFrame::TakeAccepted();
  }

  // The stamps of the row, then the class library's checks and write.
  int TakeCompleted() override {
    // The stamps must be set before the base call, which writes the row. A delete is left
    // unstamped, so the row goes out as it was loaded.
    if (Request == kInsertRecord || Request == kChangeRecord) {
      HSL.USUARIO = GLO.USUARIO;
      HSL.F_ACTUALIZA = TODAY();
      HSL.H_ACTUALIZA = Time(0);
      HSL.HRS_DIA = TNM.HRS_DIA.value();
    }
    int rc = ProcedureFrame::TakeCompleted();
    // Taken after the write, so the image also holds the number the database gave the row. A
    // deleted, cancelled or refused row does not replace the last one saved.
    if (Response == kRequestCompleted && Request != kDeleteRecord) t_last_saved = HSL.Image();
    // A row of a new employee not stored yet: his form takes it back if he is not saved.
    if (Response == kRequestCompleted && Request == kInsertRecord)
      EmployeeBeingInserted::NoteSalaryRow(HSL.EMPLEADO.str(), HSL.CNSHSL);
    return rc;
  }

 private:
  // The three values are passed by position, so their order has to follow the members of
  // PayrollHours; swapping two of them could still compile.
  PayrollHours Hours() const { return PayrollHours{TNM.HORS_POR_MES, TNM.HRS_DIA, TNM.DIAS_P}; }

  // Gathers the amounts from the module, the row and this form into one value for the conversion
  // rules; SetAmounts puts them back in the same places.
  SalaryAmounts Amounts() const {
    return SalaryAmounts{MEM.SAL_H, HSL.SALARIO, period_, monthly_value_};
  }
  void SetAmounts(const SalaryAmounts& a) {
    MEM.SAL_H = a.hourly;
    HSL.SALARIO = a.salary;
    period_ = a.period;
    monthly_value_ = a.monthly;
  }
  // The rule works on a copy that is written back as a whole, and the window is refreshed
  // afterwards because typing one amount changes others.
  void Convert(const std::function<void(SalaryAmounts&)>& rule) {
    SalaryAmounts a = Amounts();
    rule(a);
    SetAmounts(a);
    window_.ShowValues();
  }

  // The notify level is what stops a completion: when OK accepts the date again and it is a
  // duplicate, the form stays open on that field and the row is not written.
  int Refocus(int feq) {
    window_.Select(feq);
    return kLevelNotify;
  }

  // A coded field: fetched by key when it is not blank or is required; a
  // missing code opens the lookup numbered `number` and takes its choice; a
  // cancelled lookup puts the focus back on the field.
  int AcceptCode(int feq, int number, bool blank, data::TableBuffer& table, data::KeyRef key,
                 const std::function<void()>& prime, const std::function<void()>& take) {
    // A blank field that is required goes on to the fetch. The blank code is not found, so
    // pressing OK with type "H" and no subjects opens their list instead of saving.
    if (blank && !window_[feq].required) return kLevelBenign;
    prime();
    if (table.TryFetch(key) != 0) {
      // Goes through this class's Run, which sets the kind of template first; calling the lookup
      // directly would leave the policies' list unfiltered.
      if (Run(number, kSelectRecord) != kRequestCompleted) return Refocus(feq);
      // The choice is read from the lookup table's buffer, where the list leaves the chosen row. A
      // code that was found needs no copy.
      take();
    }
    window_.ShowValues();
    return kLevelBenign;
  }

  // The template's lookup by salary type: "" for a type without templates.
  static std::string TemplateLookup() {
    std::string type = SalaryType();
    if (type == "I") return "KTB2:BRWEMPB_I";
    if (type == "F") return "KTB2:BRWEMPB";
    return "";
  }
  static int OpenTemplateLookup(const std::string& name) {
    // The request is set immediately before the call and the answer read immediately after it,
    // because both globals are shared by every procedure.
    GLOBALREQUEST = kSelectRecord;
    CallSibling(name);
    return GLOBALRESPONSE;
  }

  // Follows the steps of AcceptCode, but the list depends on the salary type and so cannot be one
  // of the numbered procedures.
  int AcceptTemplate() {
    if (HSL.CNSEMPB.IsBlank() && !window_[template_].required) return kLevelBenign;
    std::string lookup = TemplateLookup();
    // For a type without templates the field is hidden, and a code left from an earlier choice of
    // type must not open a list.
    if (lookup.empty()) return kLevelBenign;
    EMPB.CNSEMPB = HSL.CNSEMPB;
    if (EMPB.TryFetch(EMPB.EMPBLLAVE) != 0) {
      if (OpenTemplateLookup(lookup) != kRequestCompleted) return Refocus(template_);
      HSL.CNSEMPB = EMPB.CNSEMPB;
    }
    window_.ShowValues();
    return kLevelBenign;
  }

  // On an insert outside agreement mode: whether the employee already has a
  // salary on the row's date (told in a message).
  bool CheckDuplicateSalaryDate() {
    duplicate_ = 0;
    // A change is not checked, since the row's own date would be found in the table. In agreement
    // mode several salaries may share a date.
    if (Request != kInsertRecord || GLO.IND_CONVENIO == 1) return false;
    // The search uses the second buffer A_HSL, so the row being typed in HSL is not disturbed.
    A_HSL.Clear();
    A_HSL.EMPLEADO = HSL.EMPLEADO;
    A_HSL.F_AUMENTO = HSL.F_AUMENTO;
    A_HSL.SetFrom(A_HSL.HSLLLAVE);
    // The read starts at the wanted employee and date but may land on a later row, or on another
    // employee's, so both are compared again before it counts as a duplicate.
    if (A_HSL.Next() == 0 && A_HSL.EMPLEADO == HSL.EMPLEADO && A_HSL.F_AUMENTO == HSL.F_AUMENTO) {
      duplicate_ = 1;
      ui::MESSAGE(" En esa fecha " + FORMAT(HSL.F_AUMENTO, "@d6."), " Ya existe un salario ", ui::Icon::kInformation,
                  ui::kButtonOk);
    }
    return duplicate_ != 0;
  }

  void CurrencyRule() {
    const int controls[] = {currency_, currency_prompt_, policy_, policy_prompt_, currency_lookup_, policy_lookup_};
    // Everything is hidden and made optional first, then shown again if the flag is on, so the
    // outcome does not depend on the previous state. A hidden field must not stay required: the
    // completion would open a lookup for it when blank.
    for (int feq : controls) window_.Hide(feq);
    window_.SetRequired(currency_, false);
    window_.SetRequired(policy_, false);
    if (HSL.OTRAMND != 0) {
      for (int feq : controls) window_.Unhide(feq);
      window_.SetRequired(currency_, true);
      window_.SetRequired(policy_, true);
    }
  }

  // Starts from everything hidden and optional, then shows what the type needs. Nothing is enabled
  // or disabled here, so a part-time employee's period salary can be visible and still closed to
  // typing. The hourly and monthly amounts are not in the list and stay visible for each type.
  void SalaryTypeRule() {
    const int all[] = {salary_,         salary_prompt_, subjects_, subjects_prompt_, subjects_lookup_, template_,
                       template_prompt_, template_lookup_, factor_, factor_prompt_,  plus_,            plus_prompt_};
    for (int feq : all) window_.Hide(feq);
    window_.SetRequired(subjects_, false);
    window_.SetRequired(template_, false);
    std::string type = SalaryType();
    if (type == "N" || type.empty()) {
      window_.Unhide(salary_);
      window_.Unhide(salary_prompt_);
    } else if (type == "F" || type == "I") {
      for (int feq : {template_, template_prompt_, template_lookup_, factor_, factor_prompt_, plus_, plus_prompt_})
        window_.Unhide(feq);
      window_.SetRequired(template_, true);
      // Types "F" and "I" share the same controls and columns under different captions, so both
      // captions are set on each change. "I" also shows the period salary, which "F" leaves
      // hidden.
      if (type == "F") {
        window_.SetText(template_prompt_, "Plantilla de Beneficios :");
        window_.SetText(factor_prompt_, "Factor de Desalarizacion :");
      } else {
        window_.Unhide(salary_);
        window_.Unhide(salary_prompt_);
        window_.SetText(template_prompt_, "Plantilla de Indicadores:");
        window_.SetText(factor_prompt_, "Porcentaje Cumplimiento :");
      }
    } else {
      for (int feq : {subjects_, subjects_prompt_, subjects_lookup_}) window_.Unhide(feq);
      window_.SetRequired(subjects_, true);
    }
  }

  ui::Window window_;
  // 1 for a full working day, otherwise what O_FACTOR answers: 4 hours of an 8-hour day give 0.5,
  // which halves the period amount.
  double fact_ = 0;           // LOC:FACT, the working-day factor
  double period_ = 0;         // LOC:SALARIOPER
  double monthly_value_ = 0;  // LOC:VLRMES
  std::string rounding_mode_;
  // Answer of the latest duplicate check, set back to 0 at the start of each one.
  uint8_t duplicate_ = 0;
  // Control numbers handed out by the window's Add calls; TakeAccepted compares them with field()
  // to tell which control was used.
  int date_ = 0, calendar_ = 0, motive_ = 0, motive_lookup_ = 0, type_ = 0;
  int hourly_ = 0, salary_ = 0, salary_prompt_ = 0, monthly_ = 0;
  int hours_ = 0, hours_prompt_ = 0, benefit_ = 0, benefit_prompt_ = 0, other_currency_ = 0;
  int currency_ = 0, currency_prompt_ = 0, currency_lookup_ = 0, policy_ = 0, policy_prompt_ = 0, policy_lookup_ = 0;
  int subjects_ = 0, subjects_prompt_ = 0, subjects_lookup_ = 0, template_ = 0, template_prompt_ = 0,
      template_lookup_ = 0;
  int factor_ = 0, factor_prompt_ = 0, plus_ = 0, plus_prompt_ = 0;
};

}  // namespace

void XPER_FRMHSL() { RunProcedure<FrmHsl>(); }

KPER_EXPORT_FORM("XPER:FRMHSL", "Registro de Historia Salarial", [] { XPER_FRMHSL(); });

}  // namespace kper
