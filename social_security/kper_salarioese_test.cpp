// The reported salary, computed on the buffers the affiliation forms prepare,
// against a fresh database.
#include "social_security/kper_salarioese.h"

#include <gtest/gtest.h>

#include <string>

#include "history/testing/salary_fixture.h"
#include "platform/runtime/text.h"
#include "platform/suite/tables/ese.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

// Adds two incomplete payroll types to the fixture's: CERO has no hours, which triggers the
// fallback of 8 hours and 15 days, and SIND has hours but 0 days per period, which makes the
// divisor 0.
class SalarioEseTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    AddPayrollType("CERO", "Sin horas", 0, 0, 10);
    AddPayrollType("SIND", "Sin días", 240, 8, 0);
  }
};

// 1,500,000 / (15 × 8) is 12,500 an hour, and 240 hours make 3,000,000; the factor 30 raises that
// to 3,900,000. For the decimals, 1,000,000.5 gives 2,000,001 when rounded, and × 1.15 leaves
// 2,300,001.15 because nothing rounds after the factor. 1,000,000.25 gives 2,000,000.5, which goes
// up to 2,000,001.
TEST_F(SalarioEseTest, ReportsTheMonthlySalaryAndDecidesTheIntegralSalary) {
  const struct {
    const char* name;
    double salary;  // the current row's period salary
    const char* type;
    const char* jornada;
    double part_time_hours;
    const char* relation;
    const char* integral_relation;  // the settings'
    const char* flag;               // VSY.FACT_INTEGRAL
    double factor;                  // EMP.FACT_PREST
    double reported;
    const char* integral;
    double hours_per_day, days_per_period;  // TNM afterwards
  } cases[] = {
      {"1,500,000 on 15 days of 8 hours", 1500000, "QUI", "C", 0, "ORDINARIA", "INTEGRAL", "S", 30, 3000000, "N", 8,
       15},
      {"integral, raised by the factor", 1500000, "QUI", "C", 0, "INTEGRAL", "INTEGRAL", "S", 30, 3900000, "S", 8, 15},
      {"case and trailing blanks ignored, flag in lower case", 1500000, "QUI", "C", 0, "integral ", "INTEGRAL", "s",
       30, 3900000, "S", 8, 15},
      {"integral without the flag", 1500000, "QUI", "C", 0, "INTEGRAL", "INTEGRAL", "N", 30, 3000000, "S", 8, 15},
      {"integral with factor 0", 1500000, "QUI", "C", 0, "INTEGRAL", "INTEGRAL", "S", 0, 3000000, "S", 8, 15},
      {"integral with a negative factor", 1500000, "QUI", "C", 0, "INTEGRAL", "INTEGRAL", "S", -10, 3000000, "S", 8,
       15},
      {"a blank relation is not the blank integral one", 1500000, "QUI", "C", 0, "", "", "S", 30, 3000000, "N", 8, 15},
      {"the factor's product keeps its decimals", 1000000.5, "QUI", "C", 0, "INTEGRAL", "INTEGRAL", "S", 15,
       2300001.15, "S", 8, 15},
      {"a half rounds away from zero", 1000000.25, "QUI", "C", 0, "ORDINARIA", "INTEGRAL", "S", 0, 2000001, "N", 8,
       15},
      {"a part-time day of 4 hours", 1500000, "QUI", "P", 4, "ORDINARIA", "INTEGRAL", "S", 0, 1500000, "N", 8, 15},
      {"a type without hours per day", 1500000, "CERO", "C", 0, "INTEGRAL", "INTEGRAL", "S", 30, 0, "S", 8, 15},
      {"a type without days per period", 1500000, "SIND", "C", 0, "ORDINARIA", "INTEGRAL", "S", 0, 0, "N", 8, 0},
      {"a type without a row", 1500000, "NOHAY", "C", 0, "ORDINARIA", "INTEGRAL", "S", 0, 0, "N", 8, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // EMP.CNSHSL picks the row read as current, so the rows piling up from earlier cases do not
    // matter.
    EMP.CNSHSL = AddSalary(DATE(1, 1, 2025), c.salary, "0001", c.type);
    EMP.TIPO_NOM = c.type;
    EMP.JORNADA = c.jornada;
    EMP.N_HRS_P = c.part_time_hours;
    EMP.REL_LABORAL = c.relation;
    EMP.FACT_PREST = c.factor;
    VSY.REL_INTEGRAL = c.integral_relation;
    VSY.FACT_INTEGRAL = c.flag;
    // Emptied so that ESE.SAL_INT can only come from this call, not from the case before.
    ESE.Clear();
    EXPECT_DOUBLE_EQ(KPER_SALARIOESE(), c.reported);
    EXPECT_EQ(ESE.SAL_INT.str(), c.integral);
    // CERO expects 8 and 15 here although its row says 0 and 10: the fallback clears TNM first,
    // which also empties the hours per month and so gives salary 0.
    EXPECT_EQ(TNM.HRS_DIA.value(), c.hours_per_day);
    EXPECT_EQ(TNM.DIAS_P.value(), c.days_per_period);
    EXPECT_EQ(HSL.SALARIO.value(), c.salary);  // the current row is left in the buffer
  }
}

// Going on past the stop, the salary is that of an empty row; the integral
// salary is still decided.
TEST_F(SalarioEseTest, NoCurrentSalaryRowStopsAndGoingOnReportsZero) {
  AddSalary(DATE(1, 1, 2025), 1500000);
  // A salary row exists, but with no number in EMP.CNSHSL it is not found.
  EMP.CNSHSL = 0;
  EMP.REL_LABORAL = "INTEGRAL";
  VSY.FACT_INTEGRAL = "S";
  EMP.FACT_PREST = 30;
  ui::ScriptedDisplay d;
  // False lets the program go on past the stop instead of ending it.
  d.AnswerStop(false);
  EXPECT_EQ(KPER_SALARIOESE(), 0);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.stops().size(), 1u);
  EXPECT_EQ(d.stops()[0], "ERROR HSL");
  EXPECT_EQ(ESE.SAL_INT.str(), "S");
  EXPECT_TRUE(HSL.EMPLEADO.IsBlank());
}

// Reached without the employee browse, the settings row is read once and
// then kept in the buffer.
TEST_F(SalarioEseTest, AnEmptySettingsBufferIsReadOnce) {
  VSY.FACT_INTEGRAL = "S";
  // The flag has to be in the table, because the buffer is cleared below and the call must read it
  // back.
  ASSERT_EQ(VSY.Update(), 0) << VSY.FileError();
  EMP.CNSHSL = AddSalary(DATE(1, 1, 2025), 1500000);
  EMP.REL_LABORAL = "INTEGRAL";
  EMP.FACT_PREST = 30;
  VSY.Clear();
  EXPECT_EQ(KPER_SALARIOESE(), 3900000);
  EXPECT_EQ(VSY.REL_INTEGRAL.str(), "INTEGRAL");
  // Changed in the table but not in the buffer: if the row were read again, INTEGRAL would no
  // longer match OTRA and the answer would be 3,000,000.
  ASSERT_EQ(data::Connection::Main().Execute("UPDATE VSY SET REL_INTEGRAL = 'OTRA'"), true);
  EXPECT_EQ(KPER_SALARIOESE(), 3900000);
}

}  // namespace
}  // namespace kper
