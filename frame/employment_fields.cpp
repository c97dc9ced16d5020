/*
 * Holds entry rules and table loads that employment forms can share, as free functions working on
 * the form passed in and on the global table buffers. A rule that refuses a value tells the clerk,
 * moves the focus through Stop and returns kLevelNotify; otherwise it returns kLevelBenign. The
 * dates in EmploymentDates are written through, so a rule can change the caller's values.
 */
#include "frame/employment_fields.h"

#include "frame/procedure_frame.h"
#include "platform/classlib/globals.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

int Stop(ProcedureFrame& form, int feq) {
  form.window().Select(feq);
  return kLevelNotify;
}

}  // namespace

int EntryDateRules(ProcedureFrame& form, const EmploymentDates& d, const std::string& seniority_control) {
  if (form.Request != kInsertRecord) {
    form.Reset(false);
    return kLevelBenign;
  }
  // OK accepts every field again to check it; the seniority date follows the
  // entry date only when the clerk enters it, so one typed after it stays.
  if (!form.event().accept_all) {
    d.seniority = d.entry;
    if (!d.vacation.IsSet()) d.vacation = d.seniority;
  }
  // The comparison is strict, so today's date passes. Case and trailing blanks in the flag do not
  // matter here, unlike the bank flag below.
  if (UPPER(CLIP(seniority_control)) == "S" && d.entry < TODAY()) {
    ui::MESSAGE("Fecha de Ingreso no puede ser anterior a la fecha Actual", "Revise0", ui::Icon::kInformation,
                ui::kButtonOk);
    d.entry = TODAY();
    d.seniority = TODAY();
    return Stop(form, d.entry_control);
  }
  form.Reset(false);
  return kLevelBenign;
}

// A refused seniority date stays as typed for the clerk to correct, whereas EntryDateRules puts
// today's date in place of a refused one.
int SeniorityDateRules(ProcedureFrame& form, const EmploymentDates& d, const std::string& seniority_control,
                       bool from_button) {
  if (form.Request != kInsertRecord) {
    if (from_button) form.Reset(false);
    return kLevelBenign;
  }
  if (!d.vacation.IsSet()) d.vacation = d.seniority;
  if (UPPER(CLIP(seniority_control)) == "S" && d.seniority < TODAY()) {
    ui::MESSAGE("Fecha de antiguedad no puede ser anterior a la fecha Actual", "Revise0", ui::Icon::kInformation,
                ui::kButtonOk);
    return Stop(form, d.seniority_control);
  }
  if (from_button) form.Reset(false);
  return kLevelBenign;
}

void LoadCityRows(const CString<6>& city, const CString<21>& barrio) {
  CIU.Clear();
  CIU.CIUDAD = city;
  // A failed fetch would leave the searched key in the buffer, so it is cleared to show no row.
  // With an unknown city the department is then blank, and DEP and BRR are searched with that
  // blank.
  if (CIU.TryFetch(CIU.CIULLAVE) != 0) CIU.Clear();
  std::string department = CIU.DEPARTAMENTO.str();
  DEP.Clear();
  DEP.DEPARTAMENTO = department;
  if (DEP.TryFetch(DEP.DEPLLAVE) != 0) DEP.Clear();
  BRR.Clear();
  BRR.DEPARTAMENTO = department;
  BRR.CIUDAD = city;
  BRR.BARRIO = barrio;
  if (BRR.TryFetch(BRR.BRRLLAVE) != 0) BRR.Clear();
}

int CheckCompanyBankAccount(ProcedureFrame& form, const CString<5>& bank, const CString<21>& branch,
                            const CString<21>& account, int bank_control) {
  // Only the flag exactly "S": a small s asks for neither.
  if (FPF.IND_BANCO.raw() != "S") return kLevelBenign;
  // Collects the result instead of returning at once, so one pass can report both the branch and
  // the account.
  bool failed = false;
  if (branch.IsBlank()) {
    BCU.Clear();
    BCU.BANCO = bank;
    BCU.SUCURSAL = branch;
    if (BCU.TryFetch(BCU.BCULLAVE) != 0) {
      ui::MESSAGE("Sucursal No definida", "", ui::Icon::kInformation, ui::kButtonOk);
      failed = true;
    }
  }
  if (account.IsBlank()) {
    ui::MESSAGE("Cuenta No definida", "", ui::Icon::kInformation, ui::kButtonOk);
    failed = true;
  }
  return failed ? Stop(form, bank_control) : kLevelBenign;
}

// The missing salary is only a warning: the focus moves to the salary, but the result is
// kLevelBenign all the same. Update comes first so that the salary is read after the window's
// values are in the record.
int AcceptOkWithSalary(ProcedureFrame& form, int salary_control, const std::function<long()>& salary,
                       bool reduced_entry) {
  form.Update();
  // A form opened for viewing saves nothing, so it has nothing to warn about.
  if (form.Request != kViewRecord && !reduced_entry && form.window()[salary_control].required &&
      salary() <= 0) {
    ui::MESSAGE("Empleado sin Salario", "Revise", ui::Icon::kInformation, ui::kButtonOk);
    form.window().Select(salary_control);
  }
  // A form opened for viewing has no OK control of the class library: its OK closes it.
  if (form.Request == kViewRecord && !form.BatchProcessing) form.window().Post(ui::EventKind::kCloseWindow);
  return kLevelBenign;
}

void LoadPaymentForm(const CString<17>& payment) {
  FPF.Clear();
  FPF.FORMAPAGO = payment;
  if (FPF.TryFetch(FPF.FPFLLAVE) != 0) {
    // The code survives a miss but the rest of the row is blank, so IND_BANCO is not "S" and
    // CheckCompanyBankAccount asks for nothing.
    FPF.Clear();
    FPF.FORMAPAGO = payment;
  }
}

void ShowVariableLabels(ui::Window& window, const int (&variables)[11]) {
  const CString<16>* labels[] = {&DVT.ETIQUETA_01, &DVT.ETIQUETA_02, &DVT.ETIQUETA_03, &DVT.ETIQUETA_04,
                                 &DVT.ETIQUETA_05, &DVT.ETIQUETA_06, &DVT.ETIQUETA_07, &DVT.ETIQUETA_08,
                                 &DVT.ETIQUETA_09, &DVT.ETIQUETA_10};
  // The controls count from 1 and the labels from 0: for i = 3, ETIQUETA_03 (labels[2]) goes to
  // the prompt of variables[3]. Element 0 of variables is not read, and a blank label leaves the
  // prompt's text as it was.
  for (int i = 1; i <= 10; ++i)
    if (!labels[i - 1]->IsBlank()) window.SetText(window.Feq(window[variables[i]].name + ":PROMPT"), labels[i - 1]->str());
}

}  // namespace kper
