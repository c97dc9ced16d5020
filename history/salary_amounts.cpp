#include "history/salary_amounts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/runtime/text.h"

namespace kper {
namespace {

// Powers of ten of the rounding steps: units, tens, hundreds, thousands.
int StepExponent(char mode) {
  switch (mode) {
    case 'D': return 1;
    case 'C': return 2;
    case 'M': return 3;
    default: return 0;  // "U", blank and any other character
  }
}

// Rounds |value| to a multiple of 10^exponent, a half up, on the value's
// decimal text of 15 significant digits (as much as a double holds): a binary
// product such as 267.49999999999997 rounds as the 267.5 it stands for.
double RoundDecimal(double value, int exponent) {
  double magnitude = std::fabs(value);
  // Past 15 digits a double holds no fraction to speak of: plain rounding is exact enough.
  if (magnitude >= 1e15) {
    double step = std::pow(10.0, exponent);
    return std::round(value / step) * step;
  }
  int whole_digits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", std::max(0, 15 - whole_digits), magnitude);
  std::string_view digits(text);
  std::size_t point = digits.find('.');
  std::string_view whole = digits.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  // The whole part split at the step: the digits kept and the first one dropped.
  std::size_t step_digits = static_cast<std::size_t>(exponent);
  std::size_t keep = whole.size() > step_digits ? whole.size() - step_digits : 0;
  int64_t kept = 0;
  for (std::size_t i = 0; i < keep; ++i) kept = kept * 10 + (whole[i] - '0');
  char dropped = '0';
  if (step_digits == 0)
    dropped = fraction.empty() ? '0' : fraction[0];
  else if (whole.size() >= step_digits)
    dropped = whole[keep];
  if (dropped >= '5') ++kept;
  double rounded = static_cast<double>(kept) * std::pow(10.0, exponent);
  return value < 0 ? -rounded : rounded;
}

}  // namespace

double DivideOrZero(double a, double b) {
  if (b == 0) return 0;
  double q = a / b;
  return std::isfinite(q) ? q : 0;
}

double RoundSalary(double raw, const std::string& mode) {
  if (!std::isfinite(raw)) return 0;
  std::string m = UPPER(SUB(mode, 1, 1));
  char c = m.empty() ? ' ' : m[0];
  if (c == 'N') return raw;
  return RoundDecimal(raw, StepExponent(c));
}

void AmountsOfStoredRow(SalaryAmounts& a, const PayrollHours& tnm, double factor) {
  double p = tnm.period_hours();
  a.hourly = DivideOrZero(a.salary, p);
  a.period = a.salary * factor;
  a.monthly = DivideOrZero(a.period, p) * tnm.hours_per_month;
}

void SalaryFromHourly(SalaryAmounts& a, const PayrollHours& tnm, double factor, const std::string& mode) {
  if (!(a.hourly > 0)) return;
  double raw = a.hourly * tnm.hours_per_day * tnm.days_per_period;
  a.salary = RoundSalary(raw, mode);
  a.period = a.salary * factor;
  a.monthly = DivideOrZero(a.period, tnm.period_hours()) * tnm.hours_per_month;
}

void SalaryFromMonthly(SalaryAmounts& a, const PayrollHours& tnm, double factor) {
  if (factor != 1 || !(a.monthly > 0)) return;
  a.salary = DivideOrZero(a.monthly, tnm.hours_per_month) * tnm.hours_per_day * tnm.days_per_period;
  a.hourly = DivideOrZero(a.monthly, tnm.hours_per_month);
  a.period = a.salary * factor;
}

void SalaryFromPeriod(SalaryAmounts& a, const PayrollHours& tnm, double factor) {
  double p = tnm.period_hours();
  if (a.hourly <= 0) a.hourly = DivideOrZero(a.salary, p);
  if (a.monthly <= 0) {
    a.period = a.salary * factor;
    a.monthly = DivideOrZero(a.period, p) * tnm.hours_per_month;
  }
}

double CarrySalary(double salary, const PayrollHours& from, const PayrollHours& to) {
  // The same period hours keep the salary to the last cent (a division and a
  // product would not always give it back).
  if (from.period_hours() == to.period_hours() && from.period_hours() > 0) return salary;
  return DivideOrZero(salary, from.period_hours()) * to.period_hours();
}

}  // namespace kper
