// The salary-history browse on a fresh database: its computed columns, its
// select mode, and a raise added through it followed by the last-salary update.
#include "history/xper_brwhsl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/o_fecultsal.h"
#include "history/xper_frmhsl.h"
#include "history/testing/salary_fixture.h"
#include "platform/classlib/globals.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using ui::ScriptedDisplay;

constexpr const char* kBrowse = "Hístoria Salarial";

// Columns of the list, as the clerk reads them.
enum Column {
  kConsecutivo = 1, kFecha, kPorMes, kPorPeriodo, kPorHora, kTipoSalario, kSalario, kFactorPrestacional,
  kJornada, kTipoJornada, kCodigo, kDescripcion, kOtraMoneda, kMoneda, kPolitica, kAsignaturas, kPlantilla,
  kDesalarizacion, kPlus, kPorCiclo, kTipoNomina,
};

class BrwHslTest : public testing::SalaryFixture {
 protected:
  // The list's cells of a column, top to bottom.
  static std::vector<std::string> ColumnOf(ui::Window& w, int column) {
    const ui::Control& list = *w.Find("?Browse:1");
    std::vector<std::string> out;
    for (std::size_t row = 0; row < list.source->Rows(); ++row) out.push_back(ui::FormatCell(list, row, column));
    return out;
  }
  using Cells = std::vector<std::string>;
};

TEST_F(BrwHslTest, EachLineShowsItsRowsAmountsWorkedOutFromItsOwnPayrollType) {
  AddPayrollType("MEN", "Mensual", 240, 8, 30);
  TMT.Clear();
  TMT.COD_MOTIVO = "01";
  TMT.MOTIVO = "Aumento anual";
  ASSERT_EQ(TMT.Insert(), 0) << TMT.FileError();
  AddSalary(DATE(1, 1, 2023), 1200000);
  AddSalary(DATE(1, 1, 2024), 2400000, "0001", "MEN");
  HSL.FACT_PREST = 30;
  HSL.N_HRS_P = 4;
  HSL.COD_MOTIVO = "01";
  ASSERT_EQ(HSL.Update(), 0);
  AddSalary(DATE(1, 1, 2025), 999999, "0001", "ZZZ");  // a payroll type that does not exist
  AddSalary(DATE(1, 1, 2024), 5000000, "0002");        // another employee's
  ScriptedDisplay d;
  d.In(kBrowse)
      .Expect("?GLO:NOMBRE", "PEÑA GÓMEZ José")
      .ExpectState("?Select", "hidden")
      .Check([](ui::Window& w) {
        EXPECT_EQ(ColumnOf(w, kFecha), (Cells{"01.01.2023", "01.01.2024", "01.01.2025"}));
        EXPECT_EQ(ColumnOf(w, kPorHora), (Cells{"10,000.00000", "10,000.00000", "0.00000"}));
        EXPECT_EQ(ColumnOf(w, kPorPeriodo), (Cells{"1,200,000", "2,400,000", "0"}));
        EXPECT_EQ(ColumnOf(w, kPorMes), (Cells{"2,400,000.00", "2,400,000.00", "0.00"}));
        EXPECT_EQ(ColumnOf(w, kSalario), (Cells{"Normal", "Integral", "Normal"}));
        EXPECT_EQ(ColumnOf(w, kTipoJornada), (Cells{"Normal", "Parcial", "Normal"}));
        EXPECT_EQ(ColumnOf(w, kDescripcion), (Cells{"", "Aumento anual", ""}));
        EXPECT_EQ(ColumnOf(w, kPorCiclo), (Cells{"1,200,000.00", "2,400,000.00", "999,999.00"}));
        EXPECT_EQ(ColumnOf(w, kTipoNomina), (Cells{"QU", "ME", "ZZ"}));
        // the description under the list comes from the last line worked out
        EXPECT_EQ(w.Find("?TNM:DESCRIPCION")->contents, "");
      })
      .Press("?Close");
  GLOBALREQUEST = 0;
  XPER_BRWHSL();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLO.NOMBRE.str(), "PEÑA GÓMEZ José");
}

TEST_F(BrwHslTest, TheWorkingDayParameterChoosesWhoseHoursScaleThePeriodAmount) {
  EMP.JORNADA = "P";
  EMP.N_HRS_P = 4;  // half of the type's 8 hours a day
  AddSalary(DATE(1, 1, 2023), 1200000);
  AddSalary(DATE(1, 1, 2024), 1200000);
  HSL.N_HRS_P = 90;  // 90 of the period's 120 hours
  ASSERT_EQ(HSL.Update(), 0);
  const struct {
    const char* parameter;
    Cells period;
  } cases[] = {
      {"", {"600,000", "600,000"}},     // the employee's working day, whatever the row
      {"s", {"1,200,000", "900,000"}},  // each row's own hours; none: the factor is 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    VSV.Clear();
    VSV.VARIABLE = "Kper:JornadaHSL";
    if (VSV.TryFetch(VSV.VSVLLAVE) == 0) {
      ASSERT_EQ(VSV.Delete(), 0);
    }
    VSV.Clear();
    VSV.VARIABLE = "Kper:JornadaHSL";
    VSV.VALOR = c.parameter;
    ASSERT_EQ(VSV.Insert(), 0) << VSV.FileError();
    ScriptedDisplay d;
    d.In(kBrowse).Check([&c](ui::Window& w) { EXPECT_EQ(ColumnOf(w, kPorPeriodo), c.period); }).Press("?Close");
    GLOBALREQUEST = 0;
    XPER_BRWHSL();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

TEST_F(BrwHslTest, OpenedToSelectItLeavesTheChosenRowInTheBuffer) {
  AddSalary(DATE(1, 1, 2023), 1200000);
  int32_t chosen = AddSalary(DATE(1, 1, 2024), 1300000);
  AddSalary(DATE(1, 1, 2025), 1400000);
  ScriptedDisplay d;
  d.In(kBrowse).ExpectState("?Select", "visible").ChooseRow("?Browse:1", 2).Press("?Select");
  HSL.Clear();
  GLOBALREQUEST = kSelectRecord;
  XPER_BRWHSL();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  EXPECT_EQ(HSL.CNSHSL, chosen);
  EXPECT_EQ(HSL.SALARIO, 1300000);
  EXPECT_EQ(HSL.F_AUMENTO, DATE(1, 1, 2024));
}

TEST_F(BrwHslTest, WithoutTheEmployeesPayrollTypeTheWindowDoesNotOpen) {
  EMP.TIPO_NOM = "ZZZ";
  ScriptedDisplay d;
  d.AnswerMessage(ui::kButtonOk, "Defina NOMINA para empleado");
  GLOBALREQUEST = 0;
  XPER_BRWHSL();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(d.windows().empty());
  EXPECT_EQ(d.messages()[0].caption, "Atencion");
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kQuestion);
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
}

// The salary windows work on GLO.EMPLEADO: a code nobody is stored under
// opens nothing, so no row can be written under it; a stored one is shown
// with his own name whatever employee the buffer held.
TEST_F(BrwHslTest, OnlyAStoredEmployeesHistoryOpensAndShowsHisOwnName) {
  EMP.Clear();
  EMP.EMPLEADO = "0002";
  EMP.APELLIDO = "RUIZ";
  EMP.NOMBRE = "Ana";
  EMP.TIPO_NOM = "QUI";
  ASSERT_EQ(EMP.Insert(), 0) << EMP.FileError();
  EMP.Clear();
  EMP.EMPLEADO = "0001";
  ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0);
  GLO.EMPLEADO = "0002";
  {
    ScriptedDisplay d;
    d.In(kBrowse).Expect("?GLO:EMPLEADO", "0002").Expect("?GLO:NOMBRE", "RUIZ Ana").Press("?Close");
    GLOBALREQUEST = 0;
    XPER_BRWHSL();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  for (const char* code : {"9999", ""}) {
    for (auto window : {XPER_BRWHSL, XPER_FRMHSL}) {
      SCOPED_TRACE(std::string("GLO.EMPLEADO «") + code + "»");
      GLO.EMPLEADO = code;
      HSL.Clear();
      ScriptedDisplay d;
      d.AnswerMessage(ui::kButtonOk, "Empleado no encontrado");
      GLOBALREQUEST = window == XPER_FRMHSL ? kInsertRecord : 0;
      window();
      EXPECT_TRUE(d.Done()) << d.Remaining();
      EXPECT_TRUE(d.windows().empty());
      EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
    }
  }
  EXPECT_EQ(testing::CountRows("HSL"), 0);
}

// A clerk adds a raise from the browse and sees its monthly amount; when the
// employee form closes, the employee's last-salary date and consecutive follow.
TEST_F(BrwHslTest, ARaiseAddedFromTheBrowseBecomesTheEmployeesLastSalary) {
  int32_t first = AddSalary(DATE(1, 1, 2023), 1200000);
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:2");
  d.In("Registro de Historia Salarial")
      .Type("?HSL:F_AUMENTO", "01.03.2024")
      .Type("?MEM:SAL_H", "12345.68")
      .Expect("?LOC:VLRMES", "2,962,964.000000")
      .Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(ColumnOf(w, kFecha), (Cells{"01.01.2023", "01.03.2024"}));
        EXPECT_EQ(ColumnOf(w, kPorMes), (Cells{"2,400,000.00", "2,962,964.00"}));
        EXPECT_EQ(w.Find("?Browse:1")->selection, 2);  // the new row
      })
      .Press("?Close");
  GLOBALREQUEST = 0;
  XPER_BRWHSL();
  EXPECT_TRUE(d.Done()) << d.Remaining();

  for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{&EMP, &HSL, &EMPV, &EMPZ})
    ASSERT_EQ(t->Open(), 0);
  O_FECULTSAL();
  ReadEmployee();
  EXPECT_EQ(A_EMP.F_ULT_SALAR, DATE(3, 1, 2024));
  EXPECT_NE(A_EMP.CNSHSL, first);
  EXPECT_EQ(HSL.CNSHSL, A_EMP.CNSHSL);  // the current row, loaded
  EXPECT_EQ(HSL.F_AUMENTO, DATE(3, 1, 2024));
  EXPECT_EQ(HSL.SALARIO, 1481482);
}

}  // namespace
}  // namespace kper
