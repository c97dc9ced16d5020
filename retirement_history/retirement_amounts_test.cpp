// The amounts a retirement row shows: the flight bonus of an association and
// the monthly salary of a salary row, over a payroll type's hours.
#include <gtest/gtest.h>

#include "retirement_history/kper_frmmeft_emr_form.h"

namespace kper {
namespace {

const PayrollTypeHours kFortnight{240, 8, 15};  // 120 hours a period, two periods a month
const PayrollTypeHours kNoHours{240, 0, 15};    // a payroll type without hours per day

TEST(RetirementAmounts, FlightBonus) {
  struct Case {
    const char* name;
    double fixed;
    long conditioner;
    PayrollTypeHours tnm;
    double bonus;
  };
  const Case cases[] = {
      {"paid every period: a month of periods", 100, 0, kFortnight, 200},
      {"paid once", 100, 1, kFortnight, 100},
      {"a negative conditioner counts as every period", 100, -1, kFortnight, 200},
      {"no hours in the period: 0, never a division by zero", 100, 0, kNoHours, 0},
      {"no fixed value", 0, 0, kFortnight, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FlightBonus(c.fixed, c.conditioner, c.tnm), c.bonus) << c.name;
}

TEST(RetirementAmounts, MonthlySalary) {
  struct Case {
    const char* name;
    double salary, hours, factor;
    PayrollTypeHours tnm;
    double monthly;
  };
  const Case cases[] = {
      {"the whole period", 1000000, 0, 1, kFortnight, 2000000},
      {"half the period's hours", 1000000, 60, 1, kFortnight, 1000000},
      {"a factor", 1000000, 0, 1.5, kFortnight, 3000000},
      {"no hours in the period: 0", 1000000, 60, 1, kNoHours, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(MonthlySalary(c.salary, c.hours, c.factor, c.tnm), c.monthly) << c.name;
}

}  // namespace
}  // namespace kper
