// The amounts of a salary-history row: the salary form turns an hourly, a
// period or a monthly amount into the stored period salary (HSL.SALARIO) and
// back. Pure functions over the four amounts, the payroll type's hours and
// the working-day factor.
//
//   PayrollHours tnm{240, 8, 15};         // hours per month, per day, days per period: P = 120
//   SalaryAmounts a;                      // all 0, as on an insert
//   a.hourly = 12345.68;
//   SalaryFromHourly(a, tnm, 1.0, "U");   // a.salary 1,481,482; a.period 1,481,482; a.monthly 2,962,964
//   a.monthly = 3000000;
//   SalaryFromMonthly(a, tnm, 1.0);       // a.salary 1,500,000; a.hourly 12,500
//   RoundSalary(1481481.6, "c");          // 1,481,500: the mode counts in upper case
//   CarrySalary(1500000, {240, 8, 30}, tnm);  // 750,000: the same hourly pay over a fortnight
//
// Every quotient whose divisor is 0 (a payroll type without hours per month,
// hours per day or days per period) is 0: an amount is never infinite.
#pragma once

#include <string>

namespace kper {

// The payroll type's hours, as O_CALCHRSDIA leaves its TNM row (hours per day
// as it answered).
struct PayrollHours {
  double hours_per_month = 0;  // TNM.HORS_POR_MES
  double hours_per_day = 0;    // TNM.HRS_DIA
  double days_per_period = 0;  // TNM.DIAS_P
  // P: the hours of one payroll period (hours per day × days per period).
  double period_hours() const { return hours_per_day * days_per_period; }
};

// The amounts of one row: only `salary` is stored.
struct SalaryAmounts {
  double hourly = 0;   // MEM.SAL_H
  double salary = 0;   // HSL.SALARIO: the period salary
  double period = 0;   // LOC:SALARIOPER: the period salary scaled by the working-day factor
  double monthly = 0;  // LOC:VLRMES
};

// a / b, or 0 when b is 0 or the quotient is not finite.
double DivideOrZero(double a, double b);

// The raw period salary rounded by the rounding mode (the first character of
// "Xper:RedondeoHSL", taken in upper case): "U" to units, "D" tens, "C"
// hundreds, "M" thousands, "N" not rounded; blank or any other character
// rounds to units. To the nearest multiple in decimal arithmetic (the value as
// it is written, so 2.675 is two and 675 thousandths), a half away from zero.
double RoundSalary(double raw, const std::string& mode);

// The amounts shown when the form opens a stored row: hourly, period and
// monthly from the salary.
void AmountsOfStoredRow(SalaryAmounts& a, const PayrollHours& tnm, double factor);

// The clerk typed an hourly amount: nothing unless it is above 0; then the
// salary is hourly × hours per day × days per period, rounded by the mode, and
// the period and monthly amounts follow. The hourly amount keeps its value.
void SalaryFromHourly(SalaryAmounts& a, const PayrollHours& tnm, double factor, const std::string& mode);

// The clerk typed a monthly amount: nothing unless the factor is 1 and the
// monthly amount is above 0; then salary, hourly and period follow, not
// rounded. The monthly amount keeps its value.
void SalaryFromMonthly(SalaryAmounts& a, const PayrollHours& tnm, double factor);

// The clerk typed the period salary: only the amounts still empty follow (an
// hourly amount not above 0; the period and monthly amounts when the monthly
// one is not above 0).
void SalaryFromPeriod(SalaryAmounts& a, const PayrollHours& tnm, double factor);

// The period salary of one payroll type carried to another at the same hourly
// pay: salary / (hours per day × days per period of `from`) × (hours per day ×
// days per period of `to`), not rounded; the same salary, exactly, when both
// have the same period hours. 0 when `from` has no period hours.
// A derived employee's salary row takes the principal's salary so.
double CarrySalary(double salary, const PayrollHours& from, const PayrollHours& to);

}  // namespace kper
