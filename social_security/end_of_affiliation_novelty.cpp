#include "social_security/end_of_affiliation_novelty.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/runtime/text.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"
#include "social_security/novelty_common.h"

namespace kper {
namespace {

// A day count covers at most a whole month of the self-liquidation.
constexpr long kMonthDays = 30;

// The working values of one run of the additional periods.
struct AdditionalPeriods {
  long month = 0, year = 0;
  long days = 0;        // the day count of the current month
  double salary = 0;    // the additional-period salary
};

std::string Digits(long value, int width) {
  // Room for any long: the optimiser checks the widest.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*ld", width, value);
  return buffer;
}

// The month's day count and NVS.F_INI: day 30, or the last day of February.
void ComputeAdditionalPeriodDates(AdditionalPeriods& p) {
  p.days = p.month == 2 ? DaysInMonth(2, p.year) : kMonthDays;
  NVS.F_INI = DATE(p.month, p.days, p.year);
}

int AddAdditionalPeriodNovelty(const AdditionalPeriods& p) {
  NVS.ANO = Digits(p.year, 4);
  NVS.MES = Digits(p.month, 2);
  NVS.COD_NOVEDAD = PSS.NOVED_CSA;
  NVS.DIAS = static_cast<int32_t>(p.days);
  // The value of each row is the salary of the row added before it.
  NVS.VALOR = NVS.SALARIO;
  NVS.CODIGO_CT = ESE.CODIGO_CT;
  NVS.SALARIO = p.salary;
  NVS.SAL_FIJO = ESE.SAL_FIJO;
  FillNoveltyCommonFields();
  return AddNovelty();
}

// The administrator's cap, when it has one, lowers the salary of the months after the period's own.
void CapAdditionalPeriodSalary(AdditionalPeriods& p) {
  ESS.Clear();
  ESS.EMP_SS = ESE.EMP_SS;
  if (ESS.TryFetch(ESS.ESSLLAVE) != 0 || ESS.TOPE_SALARIO.value() <= 0) return;
  p.salary = ESE.SAL_REP.value();
  if (ESS.TOPE_SALARIO.value() < ESE.SAL_REP.value()) p.salary = ESS.TOPE_SALARIO.value();
}

}  // namespace

int WriteNoveltyDateNovelty(Date novelty_date, Date count_start) {
  FillNoveltyAffiliationPart();
  long days = MONTH(CAT.F_INI) == 2 ? DAY(novelty_date) - DAY(count_start) + 1
                                    : novelty_date.day_number() - count_start.day_number() + 1;
  NVS.F_INI = novelty_date;
  NVS.SALARIO = ESE.SAL_REP;
  NVS.VALOR = ESE.SAL_REP;
  NVS.CODIGO_CT = ESE.CODIGO_CT;
  NVS.DIAS = static_cast<int32_t>(days > kMonthDays ? kMonthDays : days);
  NVS.SAL_FIJO = ESE.SAL_FIJO;
  FillNoveltyCommonFields();
  if (int rc = AddNovelty()) return rc;
  return GenerateAdditionalPeriodNovelties();
}

int GenerateAdditionalPeriodNovelties() {
  const std::string periods = CLIP(ESE.NPRDMAS.str());
  if (periods.empty() || periods == "0") return 0;
  AdditionalPeriods p;
  p.month = MONTH(CAT.F_INI);
  p.year = YEAR(CAT.F_INI);
  p.salary = ESE.SAL_REP.value();
  ComputeAdditionalPeriodDates(p);
  if (int rc = AddAdditionalPeriodNovelty(p)) return rc;
  CapAdditionalPeriodSalary(p);
  const double n = TextToNumber(periods);
  const long whole = static_cast<long>(std::trunc(n));
  for (long i = 1; i <= whole; ++i) {
    if (++p.month == 13) {
      p.month = 1;
      ++p.year;
    }
    ComputeAdditionalPeriodDates(p);
    if (static_cast<double>(i) < n) {
      if (int rc = AddAdditionalPeriodNovelty(p)) return rc;
      continue;
    }
    // The month N months after the period's is not reported: N rows in all.
    // The buffer is left as that month's row would start, which nothing reads.
    NVS.COD_NOVEDAD = PSS.NOVED_RET;
    NVS.ANO = Digits(p.year, 4);
    NVS.MES = Digits(p.month, 2);
    NVS.DIAS = static_cast<int32_t>(p.days);
    NVS.SALARIO = p.salary;
  }
  return 0;
}

}  // namespace kper
