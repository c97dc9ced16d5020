// The rules two forms of an employee's record share (the employee form and the
// retirement-history form, each over its own record): the entry and seniority
// dates of a new record under the per-user seniority control, the city rows a
// barrio is checked against, the company's bank of a bank payment, and the
// salary OK requires.
//
//   EmploymentDates dates{MEFT.F_INGRESO, MEFT.F_ANTIGUEDAD, MEFT.FINGRVAC, f_ingreso_, f_antiguedad_};
//   handlers_[f_ingreso_] = [this, dates] { return EntryDateRules(*this, dates, CtrolAnt); };
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"

namespace kper {

class ProcedureFrame;
namespace ui {
class Window;
}

struct EmploymentDates {
  Date& entry;      // F_INGRESO
  Date& seniority;  // F_ANTIGUEDAD
  Date& vacation;   // FINGRVAC
  int entry_control = 0, seniority_control = 0;
};

// The entry date accepted: on a new record the seniority date follows it (not
// at OK's pass, so one typed after it stays) and a missing vacation date takes
// the seniority date; under the control "S" a date before today is refused
// ("Fecha de Ingreso no puede ser anterior a la fecha Actual"), both dates
// become today and the focus goes back (kLevelNotify).
int EntryDateRules(ProcedureFrame& form, const EmploymentDates& d, const std::string& seniority_control);
// The seniority date accepted (or chosen in its calendar, `from_button`): a
// missing vacation date takes it; under the control a date before today is
// refused and kept as typed, the focus back on it.
int SeniorityDateRules(ProcedureFrame& form, const EmploymentDates& d, const std::string& seniority_control,
                       bool from_button);

// The city of `city` in CIU, its department in DEP and the barrio in BRR, each
// buffer cleared when its row is missing.
void LoadCityRows(const CString<6>& city, const CString<21>& barrio);

// The payment form `payment` in FPF; a missing row leaves FPF cleared but for
// its code.
void LoadPaymentForm(const CString<17>& payment);
// The prompts of the ten variable controls `variables[1..10]` take DVT's
// labels; a blank label keeps its prompt.
void ShowVariableLabels(ui::Window& window, const int (&variables)[11]);

// A payment through a bank (FPF's flag exactly "S") needs the company's branch
// (or the bank's row for no branch) and account: "Sucursal No definida",
// "Cuenta No definida", then the focus on the company's bank (kLevelNotify).
int CheckCompanyBankAccount(ProcedureFrame& form, const CString<5>& bank, const CString<21>& branch,
                            const CString<21>& account, int bank_control);

// OK's salary check: a record to be saved whose salary control is required
// needs a salary row ("Empleado sin Salario", the focus on the control, which
// ends OK's pass). A form opened for viewing is closed instead.
int AcceptOkWithSalary(ProcedureFrame& form, int salary_control, const std::function<long()>& salary,
                       bool reduced_entry);

}  // namespace kper
