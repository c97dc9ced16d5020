// The salary form driven as the clerk drives it, on a fresh database.
#include "history/xper_frmhsl.h"

#include <gtest/gtest.h>

#include "history/testing/salary_fixture.h"
#include "platform/classlib/globals.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

// Must match the title the form sets, since the script picks the window it acts on by this text.
constexpr const char* kForm = "Registro de Historia Salarial";

// Each test queues the clerk's steps in a ScriptedDisplay and then calls RunForm, which plays them
// and returns once the form has closed; Done() proves that no step was left over. The script
// therefore has to be complete before the run. The numbers rest on the fixture's employee "0001",
// paid by type "QUI" with 15 days of 8 hours: 120 hours per period, and a monthly amount twice
// that of the period.
class FrmHslTest : public testing::SalaryFixture {
 protected:
  // Runs the form with a request; the row (for a change, a delete or a view) is in HSL.
  static int RunForm(int request) {
    // An insert starts from an empty buffer, so nothing left by an earlier run can pass for a
    // primed value. For other requests the caller must have loaded the row.
    if (request == kInsertRecord) HSL.Clear();
    GLOBALREQUEST = request;
    XPER_FRMHSL();
    return GLOBALRESPONSE;
  }
  // The stored row of a consecutive, in A_HSL.
  static void ReadSalary(int32_t cns) {
    // Reads into the second buffer, so HSL stays as the form left it and both can be compared.
    A_HSL.Clear();
    A_HSL.CNSHSL = cns;
    // A failed assertion here ends the helper, not the test that called it.
    ASSERT_EQ(A_HSL.TryFetch(A_HSL.HSLLLAVE0), 0);
  }
  // Loads into HSL, the buffer the form edits, so it belongs right before a run that changes or
  // views the row.
  static void LoadSalary(int32_t cns) {
    HSL.Clear();
    HSL.CNSHSL = cns;
    ASSERT_EQ(HSL.TryFetch(HSL.HSLLLAVE0), 0);
  }
  // To be called before RunForm, because the form reads its parameter once, on opening.
  static void SetParameter(const char* key, const char* value) {
    VSV.Clear();
    VSV.VARIABLE = key;
    VSV.VALOR = value;
    ASSERT_EQ(VSV.Insert(), 0) << VSV.FileError();
  }
};

// 12,345.68 for 120 hours is 1,481,481.6, which mode "d" brings to 1,481,480; the month is twice
// that, 2,962,960. The remaining expectations separate what PrimeFields copies from the employee
// from what TakeCompleted stamps just before the write.
TEST_F(FrmHslTest, AnInsertPrimesTheRowConvertsTheHourlyAmountAndStampsTheRow) {
  SetParameter("Xper:RedondeoHSL", "d");
  ScriptedDisplay d;
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Adding a HSL Record"); })
      .Expect("?EMP:APELLIDO", "PEÑA GÓMEZ")
      .Expect("?TNM:DESCRIPCION", "Quincenal")
      .Expect("?HSL:TPSALARIO", "N-Normal")
      .Expect("?MEM:SAL_H", "0.00000000")
      .Type("?HSL:F_AUMENTO", "01.03.2024")
      .Type("?MEM:SAL_H", "12345.68")
      .Expect("?HSL:SALARIO", "1,481,480.000000")  // mode d: to tens
      .Expect("?LOC:SALARIOPER", "1,481,480.00")
      .Expect("?LOC:VLRMES", "2,962,960.000000")
      .Press("?OK");
  EXPECT_EQ(RunForm(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_GT(HSL.CNSHSL, 0);  // numbered by the database and read back
  ReadSalary(HSL.CNSHSL);
  EXPECT_EQ(A_HSL.EMPLEADO.str(), "0001");
  EXPECT_EQ(A_HSL.F_AUMENTO, DATE(3, 1, 2024));
  // The row stores the rounded period salary. The hourly amount has no column of its own and is
  // worked out again whenever the row is opened.
  EXPECT_EQ(A_HSL.SALARIO, 1481480);
  // The payroll type and, below, the contract number were not typed: they come from the employee's
  // row.
  EXPECT_EQ(A_HSL.TIPO_NOM.str(), "QUI");
  EXPECT_EQ(A_HSL.TPSALARIO.str(), "N");
  EXPECT_EQ(A_HSL.NROCONTRATO.str(), "C-77");
  EXPECT_EQ(A_HSL.USUARIO.str(), "ADMIN");
  EXPECT_EQ(A_HSL.F_ACTUALIZA, TODAY());
  EXPECT_EQ(A_HSL.H_ACTUALIZA, Time(0));
  EXPECT_EQ(A_HSL.HRS_DIA, 8);
  EXPECT_EQ(A_HSL.N_HRS_P, 0);     // a full working day has no hours per period
  EXPECT_EQ(A_HSL.FACT_PREST, 0);  // not the integral relation
}

// 1,234,567.8 over 120 hours is 10,288.065. OK accepts each field again, and if the conversions
// ran then, the hourly amount would bring back 1,234,567.8 over the 1,300,000 typed last.
TEST_F(FrmHslTest, APeriodSalaryTypedOnInsertFillsTheOtherAmountsAndIsKeptOnCompletion) {
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?HSL:F_AUMENTO", "01.03.2024")
      .Type("?HSL:SALARIO", "1234567.8")
      .Expect("?MEM:SAL_H", "10,288.06500000")
      .Expect("?LOC:VLRMES", "2,469,135.600000")
      // a later period salary leaves the amounts already shown as they are
      .Type("?HSL:SALARIO", "1300000")
      .Expect("?MEM:SAL_H", "10,288.06500000")
      .Press("?OK");
  EXPECT_EQ(RunForm(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ReadSalary(HSL.CNSHSL);
  EXPECT_EQ(A_HSL.SALARIO, 1300000);  // what the clerk typed last, not rebuilt from the hourly amount
}

// The month is twice the period, so 3,000,001 gives 1,500,000.5, and over 120 hours
// 12,500.00416667. A rounding mode is set on purpose, to show that it does not reach a salary
// taken from the monthly amount.
TEST_F(FrmHslTest, AMonthlyAmountGivesThePeriodSalaryUnrounded) {
  SetParameter("Xper:RedondeoHSL", "M");
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?HSL:F_AUMENTO", "01.03.2024")
      .Type("?LOC:VLRMES", "3000001")
      .Expect("?HSL:SALARIO", "1,500,000.500000")
      .Expect("?MEM:SAL_H", "12,500.00416667")
      .Press("?OK");
  EXPECT_EQ(RunForm(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ReadSalary(HSL.CNSHSL);
  EXPECT_DOUBLE_EQ(A_HSL.SALARIO, 1500000.5);
}

// The message appears twice: once when the date is typed and once when OK accepts the fields
// again. The second time also proves that a duplicate cannot be saved by ignoring the first
// warning.
TEST_F(FrmHslTest, ASecondSalaryOnTheSameDateIsRefusedOutsideAgreementMode) {
  AddSalary(DATE(3, 1, 2024), 1000000);
  ScriptedDisplay d;
  d.In(kForm).Type("?HSL:F_AUMENTO", "01.03.2024");
  d.AnswerMessage(ui::kButtonOk, " En esa fecha 01.03.2024");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?HSL:F_AUMENTO")); })
      .Type("?HSL:SALARIO", "1500000")
      .Press("?OK");  // the completion checks the date again and stops there
  d.AnswerMessage(ui::kButtonOk, " En esa fecha 01.03.2024");
  d.In(kForm).Press("?CANCEL");
  EXPECT_EQ(RunForm(kInsertRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // The date stands in the text and the sentence about the existing salary in the caption, so both
  // are checked.
  ASSERT_EQ(d.messages().size(), 2u);
  EXPECT_EQ(d.messages()[0].text, " En esa fecha 01.03.2024");
  EXPECT_EQ(d.messages()[0].caption, " Ya existe un salario ");
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kInformation);
  // The one row left is the one added at the start of the test.
  EXPECT_EQ(CountRows("HSL"), 1);
}

// Same data as the test before, but no message is queued: the date check must return before it
// looks for a duplicate.
TEST_F(FrmHslTest, InAgreementModeASecondSalaryOnTheSameDateIsAdded) {
  AddSalary(DATE(3, 1, 2024), 1000000);
  GLO.IND_CONVENIO = 1;
  ScriptedDisplay d;
  d.In(kForm).Type("?HSL:F_AUMENTO", "01.03.2024").Type("?HSL:SALARIO", "1500000").Press("?OK");
  EXPECT_EQ(RunForm(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("HSL WHERE EMPLEADO = '0001'"), 2);
}

TEST_F(FrmHslTest, TheSalaryTypeDecidesWhichFieldsShowAndWhichAreRequired) {
  // One row per type, with what must be visible. The template and subjects flags also stand for
  // "required", and a null caption means that it is not checked.
  struct Step {
    const char* type;
    bool salary, subjects, templ, factor;
    const char* template_prompt;
    const char* factor_prompt;
  };
  // The order matters. "F" after "I" shows that the period salary is hidden again and both
  // captions are replaced, and the closing "N" shows that everything the other types opened is put
  // away.
  const Step steps[] = {
      {"I", true, false, true, true, "Plantilla de Indicadores:", "Porcentaje Cumplimiento :"},
      {"F", false, false, true, true, "Plantilla de Beneficios :", "Factor de Desalarizacion :"},
      {"H", false, true, false, false, nullptr, nullptr},
      {"C", false, true, false, false, nullptr, nullptr},
      {"N", true, false, false, false, nullptr, nullptr},
  };
  ScriptedDisplay d;
  auto& form = d.In(kForm);
  for (const Step& s : steps) {
    // The step is captured by value because the check runs later, inside RunForm, when this loop
    // has already finished.
    form.Choose("?HSL:TPSALARIO", s.type).Check([s](ui::Window& w) {
      SCOPED_TRACE(s.type);
      auto visible = [&w](const char* name) { return w.IsVisible(w.Feq(name)); };
      EXPECT_EQ(visible("?HSL:SALARIO"), s.salary);
      EXPECT_EQ(visible("?HSL:SALARIO:PROMPT"), s.salary);
      EXPECT_EQ(visible("?HSL:CNSEMD"), s.subjects);
      EXPECT_EQ(visible("?CALLLOOKUP:4"), s.subjects);
      EXPECT_EQ(w.Find("?HSL:CNSEMD")->required, s.subjects);
      EXPECT_EQ(visible("?HSL:CNSEMPB"), s.templ);
      EXPECT_EQ(visible("?BUTTON9"), s.templ);
      EXPECT_EQ(w.Find("?HSL:CNSEMPB")->required, s.templ);
      EXPECT_EQ(visible("?HSL:PORCDESAL"), s.factor);
      EXPECT_EQ(visible("?HSL:PLUS"), s.factor);
      if (s.template_prompt) {
        EXPECT_EQ(w.Find("?HSL:CNSEMPB:PROMPT")->text, s.template_prompt);
      }
      if (s.factor_prompt) {
        EXPECT_EQ(w.Find("?HSL:PORCDESAL:PROMPT")->text, s.factor_prompt);
      }
      // the amounts are there for every type
      EXPECT_TRUE(visible("?MEM:SAL_H") && visible("?LOC:VLRMES"));
    });
  }
  form.Press("?CANCEL");
  EXPECT_EQ(RunForm(kInsertRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// The hourly amount works although the period salary is hidden for type "H": 20,000 for 120 hours
// gives 2,400,000, and 4,800,000 for the month.
TEST_F(FrmHslTest, ASubjectsTypeTakesTheHourlyAmountAndLooksUpItsRequiredSubjects) {
  EMPH.Clear();
  EMPH.CNSEMD = "ASG-1";
  EMPH.EMPLEADO = "0001";
  EMPH.DESCRIPCION = "Cálculo I";
  ASSERT_EQ(EMPH.Insert(), 0) << EMPH.FileError();
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?HSL:F_AUMENTO", "01.03.2024")
      .Choose("?HSL:TPSALARIO", "H")
      .Type("?MEM:SAL_H", "20000")
      .Expect("?LOC:VLRMES", "4,800,000.000000")  // the hidden period salary is set all the same
      .Press("?OK");  // the blank required subjects open their lookup
  // The list opens from within the completion. After the choice the save carries on by itself, so
  // no second OK is scripted.
  d.In("Asignaturas").ChooseRow("?Browse:1", 1).Press("?Select");
  EXPECT_EQ(RunForm(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ReadSalary(HSL.CNSHSL);
  EXPECT_EQ(A_HSL.TPSALARIO.str(), "H");
  EXPECT_EQ(A_HSL.CNSEMD.str(), "ASG-1");
  // The hidden period salary is stored like a visible one.
  EXPECT_EQ(A_HSL.SALARIO, 2400000);
}

// Of the three templates one belongs to another employee and the other two differ in type, so each
// list must offer exactly one row. That proves both filters at once.
TEST_F(FrmHslTest, TheTemplateIsLookedUpAmongTheEmployeesTemplatesOfItsType) {
  auto add_template = [](const char* code, const char* employee, const char* kind) {
    EMPB.Clear();
    EMPB.CNSEMPB = code;
    EMPB.EMPLEADO = employee;
    EMPB.CLASE = kind;
    ASSERT_EQ(EMPB.Insert(), 0) << EMPB.FileError();
  };
  add_template("BEN-1", "0001", "F");
  add_template("IND-1", "0001", "I");
  add_template("BEN-9", "0002", "F");
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?HSL:F_AUMENTO", "01.03.2024")
      .Choose("?HSL:TPSALARIO", "F")
      .Type("?HSL:PLUS", "150000")
      .Press("?BUTTON9");
  d.In("Plantillas de Beneficios")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?Browse:1")->source->Rows(), 1u); })
      .ChooseRow("?Browse:1", 1)
      .Press("?Select");
  // Changing the type from "F" to "I" also changes the list: the unknown code "XXX" now opens the
  // one for indicators.
  d.In(kForm).Expect("?HSL:CNSEMPB", "BEN-1").Choose("?HSL:TPSALARIO", "I").Type("?HSL:CNSEMPB", "XXX");
  d.In("Plantillas de Indicadores")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?Browse:1")->source->Rows(), 1u); })
      .Press("?Close");
  // Closing the list without a choice returns the focus to the field. "IND-1" exists, so typing it
  // opens nothing.
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?HSL:CNSEMPB")); })
      .Type("?HSL:CNSEMPB", "IND-1")
      .Type("?HSL:SALARIO", "1000000")
      .Press("?OK");
  EXPECT_EQ(RunForm(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ReadSalary(HSL.CNSHSL);
  EXPECT_EQ(A_HSL.TPSALARIO.str(), "I");
  EXPECT_EQ(A_HSL.CNSEMPB.str(), "IND-1");
  // Typed while the type was "F" and still there under "I": a change of type hides and shows
  // fields but does not clear them.
  EXPECT_EQ(A_HSL.PLUS, 150000);
}

// Covers the three ways through a coded field: an unknown code opens the list and a cancel returns
// to the field, the button opens the list directly, and a code that exists is accepted without
// one.
TEST_F(FrmHslTest, AMissingMotiveOpensItsLookupAndACancelledLookupKeepsTheFocus) {
  TMT.Clear();
  TMT.COD_MOTIVO = "01";
  TMT.MOTIVO = "Aumento por desempeño";
  ASSERT_EQ(TMT.Insert(), 0) << TMT.FileError();
  ScriptedDisplay d;
  d.In(kForm).Type("?HSL:COD_MOTIVO", "99");
  d.In("Motivos de Cambio").Press("?Close");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?HSL:COD_MOTIVO")); })
      .Press("?CALLLOOKUP");
  d.In("Motivos de Cambio").ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm).Expect("?HSL:COD_MOTIVO", "01").Type("?HSL:COD_MOTIVO", "01").Press("?CANCEL");  // found: no lookup
  EXPECT_EQ(RunForm(kInsertRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// The stored 1,200,000 over 120 hours shows 10,000 per hour and 2,400,000 per month. Turning the
// flag on makes both codes required; turning it off hides them but leaves their values in the row
// until OK blanks them.
TEST_F(FrmHslTest, TheCurrencyFieldsFollowTheFlagAndOkBlanksThemWhenItIsOff) {
  auto add_plt = [](const char* code, const char* kind) {
    PLT.Clear();
    PLT.CODIGO = code;
    PLT.TIPO = kind;
    PLT.DESCRIPCION = code;
    ASSERT_EQ(PLT.Insert(), 0) << PLT.FileError();
  };
  add_plt("PROM", "Politica");
  // A template of another kind, there to prove that the policies' list leaves it out.
  add_plt("CERT", "Documento");
  MND.Clear();
  MND.MONEDA = "USD";
  MND.DESCRIPCION = "Dólar";
  ASSERT_EQ(MND.Insert(), 0) << MND.FileError();
  int32_t cns = AddSalary(DATE(3, 1, 2024), 1200000);
  ScriptedDisplay d;
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Changing a HSL Record"); })
      .ExpectState("?HSL:MONEDA", "hidden")
      .ExpectState("?CALLLOOKUP:3", "hidden")
      // a stored row's amounts
      .Expect("?MEM:SAL_H", "10,000.00000000")
      .Expect("?LOC:VLRMES", "2,400,000.000000")
      .Choose("?HSL:OTRAMND", "1")
      .ExpectState("?HSL:MONEDA", "required")
      .ExpectState("?HSL:POLITICA", "required")
      .Type("?HSL:MONEDA", "USD")
      .Type("?HSL:POLITICA", "XX");
  // the policies lookup offers only the policies
  d.In("Plantillas")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?Browse:1")->source->Rows(), 1u); })
      .ChooseRow("?Browse:1", 1)
      .Press("?Select");
  d.In(kForm).Expect("?HSL:POLITICA", "PROM").Choose("?HSL:OTRAMND", "0").ExpectState("?HSL:MONEDA", "hidden").Press(
      "?OK");
  // The change works on whatever row is in HSL, so it is loaded last, after the other tables have
  // been filled.
  LoadSalary(cns);
  EXPECT_EQ(RunForm(kChangeRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // The filter set for the lookups remains in GLO after the form has closed.
  EXPECT_EQ(GLO.TIPOPLT.str(), "Politica");
  ReadSalary(cns);
  EXPECT_TRUE(A_HSL.MONEDA.IsBlank());
  EXPECT_TRUE(A_HSL.POLITICA.IsBlank());
  EXPECT_EQ(A_HSL.OTRAMND, 0);
}

// AfterOpen first takes the row's type "MEN", with 10 hours a day, and Ask then replaces it with
// the employee's "QUI", with 8. Hence 3,000,000 / 120 = 25,000; the row's own type, with 30 days
// of 10 hours, would have given 10,000.
TEST_F(FrmHslTest, AnOldRowOfAnotherPayrollTypeIsShownAndStampedWithTheEmployeesCurrentType) {
  AddPayrollType("MEN", "Mensual", 300, 10, 30);
  int32_t cns = AddSalary(DATE(1, 1, 2020), 3000000, "0001", "MEN");
  ScriptedDisplay d;
  d.In(kForm)
      .Expect("?TNM:DIAS_P", "15")
      .Expect("?TNM:HRS_DIA", "8")
      .Expect("?MEM:SAL_H", "25,000.00000000")  // over the employee's 120 hours
      .Press("?OK");
  LoadSalary(cns);
  EXPECT_EQ(RunForm(kChangeRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ReadSalary(cns);
  // The stamp follows the employee's type, while TIPO_NOM is primed on an insert and left alone on
  // a change.
  EXPECT_EQ(A_HSL.HRS_DIA, 8);
  EXPECT_EQ(A_HSL.TIPO_NOM.str(), "MEN");  // the row keeps its own type
}

// The two comparisons differ on purpose in the expectations: hours per period need an exact "P",
// while full time is "C" in either case. So "p" gets the part-time factor, 10,000 x 120 x 4/8 =
// 600,000, but no hours field.
TEST_F(FrmHslTest, TheWorkingDayKindDecidesTheFactorAndTheHoursPerPeriod) {
  const struct {
    const char* jornada;
    bool hours_enabled, amounts_enabled;
    double primed_hours;
  } cases[] = {
      {"P", true, false, 4},
      {"p", false, false, 0},  // compared as stored: neither primes nor enables
      {"c", false, true, 0},   // full time in any case
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jornada);
    // Changes the EMP buffer, which is where the form reads the working day from.
    EMP.JORNADA = c.jornada;
    EMP.N_HRS_P = 4;
    ScriptedDisplay d;
    d.In(kForm)
        .ExpectState("?HSL:N_HRS_P", c.hours_enabled ? "enabled" : "disabled")
        .ExpectState("?HSL:SALARIO", c.amounts_enabled ? "enabled" : "disabled")
        .ExpectState("?LOC:VLRMES", c.amounts_enabled ? "enabled" : "disabled")
        .Check([&c](ui::Window&) { EXPECT_EQ(HSL.N_HRS_P, c.primed_hours); })
        .Type("?MEM:SAL_H", "10000")
        // a part-time factor of 4 of 8 hours halves the period amount
        .Expect("?LOC:SALARIOPER", c.amounts_enabled ? "1,200,000.00" : "600,000.00")
        .Press("?CANCEL");
    // The answer is not looked at, since each script ends with Cancel.
    RunForm(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// The order of the messages shows the order of the steps: AfterOpen complains about the row's
// type, which the insert copied from the employee, and goes on; Ask then finds no hours for the
// employee and closes the form before its event loop.
TEST_F(FrmHslTest, WithoutHoursPerDayTheFormSaysSoAndClosesWritingNothing) {
  EMP.TIPO_NOM = "XXX";
  MEM.SAL_H = 777;  // left by the browse's last line
  ScriptedDisplay d;
  d.AnswerMessage(ui::kButtonOk, "Tipo de NOMINA XXX para empleado NO existe");
  d.AnswerMessage(ui::kButtonOk, "Defina NOMINA para empleado");
  EXPECT_EQ(RunForm(kInsertRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 2u);
  EXPECT_EQ(d.messages()[1].caption, "Atencion");
  EXPECT_EQ(d.messages()[1].icon, ui::Icon::kQuestion);
  EXPECT_EQ(CountRows("HSL"), 0);
  EXPECT_EQ(MEM.SAL_H, 0);  // the amounts start at 0 with the form
}

// In a view the lookup button must do nothing and OK must not save. The row is loaded and
// unchanged, and the answer is still the cancelled one.
TEST_F(FrmHslTest, AViewOpensNoLookupAndOkAnswersCancelled) {
  int32_t cns = AddSalary(DATE(3, 1, 2024), 1200000);
  ScriptedDisplay d;
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "View Record"); })
      .Press("?CALLLOOKUP")
      .Press("?OK");
  LoadSalary(cns);
  EXPECT_EQ(RunForm(kViewRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // A single window was opened, so the lookup button brought up no list.
  EXPECT_EQ(d.windows().size(), 1u);
}

// Each write leaves two log entries: 9 and 1 for the insert, 9 and 3 for the delete. The delete
// runs on the row that the insert left in HSL.
TEST_F(FrmHslTest, InsertAndDeleteWriteTheirAuditPairs) {
  SecuritySetup().TableSettings("HSL", "LOGHSL", ' ', ' ', ' ');
  ScriptedDisplay d;
  d.In(kForm).Type("?HSL:F_AUMENTO", "01.03.2024").Type("?HSL:SALARIO", "1500000").Press("?OK");
  // The delete shows no form window in this script, just the question, which is answered with yes.
  d.AnswerMessage(ui::kButtonYes, "borrar");
  ASSERT_EQ(RunForm(kInsertRecord), kRequestCompleted);
  // Copied before the delete, so that the logged image can be compared with the row as it was
  // inserted.
  std::string inserted = HSL.Image();
  EXPECT_EQ(RunForm(kDeleteRecord), kRequestCompleted);  // the row still in HSL
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("HSL"), 0);
  auto log = Log();
  ASSERT_EQ(log.size(), 4u);
  const int actions[] = {9, 1, 9, 3};
  for (std::size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].action, actions[i]);
    EXPECT_EQ(log[i].table, "HSL");
    EXPECT_EQ(log[i].user, "ADMIN");
    EXPECT_EQ(log[i].image.size(), 1500u);
  }
  // Before an insert there is no row, so the first entry of the pair is blank over its full
  // length.
  EXPECT_EQ(log[0].image, std::string(1500, ' '));
  EXPECT_EQ(log[1].image, Padded(inserted, 1500));
  EXPECT_EQ(log[3].image, Padded(inserted, 1500));
}

// The form's rules call Enable and Unhide on these same controls: AfterOpen enables the period
// salary for a full-time employee, and types "F" and "I" show the template. The test goes through
// both types to prove that such calls do not undo a restriction.
TEST_F(FrmHslTest, WhatTheSecurityPassesHidOrDisabledStaysSoWhateverTheRulesAsk) {
  SecuritySetup()
      .User("ANA", "G1")
      .Grant("Xper:FrmHSL", 1, 1, 1, 0)
      .ControlRight("Xper:FrmHSL", "?HSL:SALARIO", "G1", "1D")
      .TableSettings("HSL", "", '1', ' ', ' ')
      .FieldSetting("HSL", "?HSL:CNSEMPB", "", "", "00010");
  // Set after the rights are stored and before the form opens under this user.
  GLO.USUARIO = "ANA";
  ScriptedDisplay d;
  d.In(kForm)
      .ExpectState("?HSL:SALARIO", "disabled")
      .Choose("?HSL:TPSALARIO", "F")
      .ExpectState("?HSL:CNSEMPB", "hidden")
      .ExpectState("?BUTTON9", "visible")  // only the field was hidden
      .Choose("?HSL:TPSALARIO", "I")
      .ExpectState("?HSL:SALARIO", "disabled")
      .ExpectState("?HSL:CNSEMPB", "hidden")
      .Press("?CANCEL");
  RunForm(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// Needs two runs in a row on the same thread, because the last saved row outlives the form. The
// first saves 1,500,000; in the second the history key puts it back over the 1 just typed.
TEST_F(FrmHslTest, TheHistoryKeyRestoresAFieldFromTheLastRowSaved) {
  ScriptedDisplay d;
  d.In(kForm).Type("?HSL:F_AUMENTO", "01.03.2024").Type("?HSL:SALARIO", "1500000").Press("?OK");
  d.In(kForm)
      .Type("?HSL:SALARIO", "1")
      .Key(ui::kHistoryKey, "?HSL:SALARIO")
      .Expect("?HSL:SALARIO", "1,500,000.000000")
      .Press("?CANCEL");
  // The first call plays the steps up to OK, the second those up to Cancel.
  RunForm(kInsertRecord);
  RunForm(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

}  // namespace
}  // namespace kper
