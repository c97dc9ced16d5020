/*
 * Checks the salary arithmetic through tables of cases run in a loop: rounding by mode, the four
 * ways of deriving one set of amounts from a known one, and carrying a salary between payroll
 * types. The conversions change a SalaryAmounts in place, so a case gives the amounts before and
 * after. Payroll hours drive the results: hours a day times days gives the hours of a period, and
 * hours a month over those gives the periods in a month. Cases with zero hours or days pin that
 * such quotients come out as 0.
 */
#include "history/salary_amounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kper {
namespace {

// The fields are hours a month, hours a day and days a period. P is 8 x 15 = 120 hours, so a month
// holds 240 / 120 = 2 periods and a monthly amount is twice the period amount.
const PayrollHours kFortnight{240, 8, 15};  // P = 120

// D rounds to tens, C to hundreds, M to thousands, and N leaves the value alone. Rounding goes to
// the unit in one step: 499.9 in M gives 0, whereas going through units first would make it 500
// and then 1000.
TEST(SalaryAmountsTest, RoundingModes) {
  const struct {
    const char* mode;
    double raw, expected;
  } cases[] = {
      // the worked example: 12,345.68 an hour over 120 hours
      {"U", 1481481.6, 1481482},
      {"", 1481481.6, 1481482},
      {"X", 1481481.6, 1481482},  // any other letter: units
      {"D", 1481481.6, 1481480},
      {"d", 1481481.6, 1481480},  // compared in upper case
      {"C", 1481481.6, 1481500},
      {"M", 1481481.6, 1481000},
      {"N", 1481481.6, 1481481.6},
      {"Mil", 1481481.6, 1481000},  // only the first character counts
      // a half goes away from zero, on the value as written
      {"U", 2.5, 3},
      {"U", -2.5, -3},
      {"U", 1481481.5, 1481482},
      {"D", 15, 20},
      {"C", 1234567.4999, 1234600},
      {"M", 499.9, 0},
      {"M", 500, 1000},
      {"M", 40, 0},
      {"U", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.raw));
    EXPECT_DOUBLE_EQ(RoundSalary(c.raw, c.mode), c.expected);
  }
  // A binary product a hair below the half rounds as the decimal it stands for.
  EXPECT_DOUBLE_EQ(RoundSalary(2.675 * 100, "U"), 268);     // 267.49999999999997
  EXPECT_DOUBLE_EQ(RoundSalary(148148.25 * 10, "D"), 1481480);  // 1481482.5 exactly: tens
  // Doubles near 1e16 are 2 apart, so 1e16 + 6 is held exactly. Cut to 15 significant digits it
  // would become 1e16 and lose the 6, so the nearest ten has to come from the full value.
  EXPECT_DOUBLE_EQ(RoundSalary(1e16 + 6, "D"), 1e16 + 10);  // past 15 digits
  // NaN compares unequal to everything, itself included, so this fails if the input is merely
  // passed through.
  EXPECT_EQ(RoundSalary(std::nan(""), "U"), 0);
}

// Each rule from a starting set of amounts; "—" fields keep their value.
TEST(SalaryAmountsTest, Conversions) {
  // Names the function under test in a case; the switch in the loop below maps each value to its
  // call.
  enum Rule { kStored, kHourly, kMonthly, kPeriod };
  const struct {
    const char* name;
    Rule rule;
    PayrollHours tnm;
    double factor;
    const char* mode;
    // Both sets read hourly, salary, period, monthly. The salary is before the factor and the
    // period amount after it: 10000 an hour x 120 = 1200000, x 0.5 = 600000, and two periods make
    // 1200000 a month. In mode U the month is built from the rounded period, 2 x 1481482 =
    // 2962964, where rounding 2962963.2 directly would give 2962963.
    SalaryAmounts start, expected;
  } cases[] = {
      {"worked example, hourly in mode U", kHourly, kFortnight, 1, "U", {12345.68, 0, 0, 0},
       {12345.68, 1481482, 1481482, 2962964}},
      {"worked example, hourly in mode N", kHourly, kFortnight, 1, "N", {12345.68, 0, 0, 0},
       {12345.68, 1481481.6, 1481481.6, 2962963.2}},
      {"worked example, monthly", kMonthly, kFortnight, 1, "", {0, 0, 0, 3000000}, {12500, 1500000, 1500000, 3000000}},
      {"an hourly amount of 0 changes nothing", kHourly, kFortnight, 1, "U", {0, 900000, 900000, 1800000},
       {0, 900000, 900000, 1800000}},
      {"a negative hourly amount changes nothing", kHourly, kFortnight, 1, "U", {-5, 900000, 900000, 1800000},
       {-5, 900000, 900000, 1800000}},
      {"the factor scales the period and monthly amounts", kHourly, kFortnight, 0.5, "U", {10000, 0, 0, 0},
       {10000, 1200000, 600000, 1200000}},
      {"a monthly amount with a factor other than 1 changes nothing", kMonthly, kFortnight, 0.5, "",
       {0, 700000, 350000, 3000000}, {0, 700000, 350000, 3000000}},
      {"a monthly amount of 0 changes nothing", kMonthly, kFortnight, 1, "", {1, 2, 3, 0}, {1, 2, 3, 0}},
      {"on insert a period salary fills hourly and monthly", kPeriod, kFortnight, 1, "", {0, 1500000, 0, 0},
       {12500, 1500000, 1500000, 3000000}},
      {"a period salary leaves positive hourly and monthly amounts", kPeriod, kFortnight, 1, "",
       {12500, 1800000, 1500000, 3000000}, {12500, 1800000, 1500000, 3000000}},
      {"a period salary fills only the monthly side when the hourly is set", kPeriod, kFortnight, 1, "",
       {12500, 1800000, 0, 0}, {12500, 1800000, 1800000, 3600000}},
      {"a stored row", kStored, kFortnight, 0.5, "", {0, 1200000, 0, 0}, {10000, 1200000, 600000, 1200000}},
      // payroll types without hours: every quotient is 0, never infinite
      {"no hours per day, stored row", kStored, {240, 0, 15}, 1, "", {7, 1500000, 0, 0}, {0, 1500000, 1500000, 0}},
      {"no days per period, hourly", kHourly, {240, 8, 0}, 1, "U", {12500, 0, 0, 0}, {12500, 0, 0, 0}},
      {"no hours per month, monthly", kMonthly, {0, 8, 15}, 1, "", {0, 0, 0, 3000000}, {0, 0, 0, 3000000}},
      {"no hours per day, period", kPeriod, {240, 0, 15}, 1, "", {0, 1500000, 0, 0}, {0, 1500000, 1500000, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rules write into their argument, so they work on a copy and the table stays constant.
    SalaryAmounts a = c.start;
    switch (c.rule) {
      case kStored: AmountsOfStoredRow(a, c.tnm, c.factor); break;
      case kHourly: SalaryFromHourly(a, c.tnm, c.factor, c.mode); break;
      case kMonthly: SalaryFromMonthly(a, c.tnm, c.factor); break;
      case kPeriod: SalaryFromPeriod(a, c.tnm, c.factor); break;
    }
    // Tested apart from the expected values, so a division by zero hours is reported as such and
    // not just as a wrong amount.
    for (double v : {a.hourly, a.salary, a.period, a.monthly}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(a.hourly, c.expected.hourly, 1e-6);
    EXPECT_NEAR(a.salary, c.expected.salary, 1e-6);
    EXPECT_NEAR(a.period, c.expected.period, 1e-6);
    EXPECT_NEAR(a.monthly, c.expected.monthly, 1e-6);
  }
}

// The salary is divided by the hours of the old period and multiplied by those of the new one:
// 1500000 / (8 x 30) = 6250 an hour, and 6250 x (8 x 15) = 750000. Nothing is rounded, so a third
// of a million keeps its fraction.
TEST(SalaryAmountsTest, CarrySalaryKeepsTheHourlyPay) {
  const struct {
    const char* name;
    double salary;
    PayrollHours from, to;
    double expected;
  } cases[] = {
      {"monthly to fortnightly", 1500000, {240, 8, 30}, {240, 8, 15}, 750000},
      {"fortnightly to monthly", 750000, {240, 8, 15}, {240, 8, 30}, 1500000},
      {"the same hours: unchanged", 1234567.89, {240, 8, 15}, {240, 8, 15}, 1234567.89},
      {"fewer hours a day", 1500000, {240, 8, 30}, {180, 6, 30}, 1125000},
      {"not rounded", 1000000, {240, 8, 30}, {240, 8, 10}, 1000000.0 / 3},
      {"a type without days: 0, never infinite", 1500000, {240, 8, 0}, {240, 8, 15}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(CarrySalary(c.salary, c.from, c.to), c.expected, 1e-6);
    // With equal hours the salary must come back bit for bit. Dividing and multiplying again could
    // change its last digit, which the tolerance above would let pass.
    if (c.from.period_hours() == c.to.period_hours()) {
      EXPECT_EQ(CarrySalary(c.salary, c.from, c.to), c.salary);
    }
  }
}

}  // namespace
}  // namespace kper
