// The affiliation form without novelties, opened as the affiliation browse
// opens it, on a fresh database.
#include "social_security/xper_frmesen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/globals.h"
#include "platform/runtime/picture.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/ui/scripted_display.h"
#include "social_security/testing/affiliation_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using ui::ScriptedDisplay;

constexpr const char* kForm = "Registro de Empleados en Seguridad Social sin Novedades";
constexpr const char* kCombinations = "Administradoras, Sucursales y Servicios";
constexpr const char* kCentres = "Centros de Trabajo";

class FrmEsenTest : public testing::AffiliationFixture {
 protected:
  // The period row in CAT, as the browse leaves it.
  static void HoldPeriod(const char* year, const char* month) {
    CAT.Clear();
    CAT.TIPO_PLANILLA = "I";
    CAT.ANO = year;
    CAT.MES = month;
    ASSERT_EQ(CAT.TryFetch(CAT.CATLLAVE), 0);
  }
  static void RunForm(int request, const char* service = nullptr) {
    if (service) {
      ASSERT_TRUE(FetchAffiliation(service));
    }
    GLOBALREQUEST = request;
    XPER_FRMESEN();
  }
};

// What the service shows: the work centre (required) only with work centres,
// the contributions by its class; what it hides keeps its stored value.
TEST_F(FrmEsenTest, TheServiceDecidesTheWorkCentreAndTheContributions) {
  const struct {
    const char* service;
    const char* admin;
    bool centre;
    const char* group;  // nullptr: hidden
    bool affiliate, contributor;
  } cases[] = {
      {"01", "01", false, "Upc Adicional ", true, false},
      {"02", "02", false, "Cotizaciones Voluntarias", true, true},
      {"03", "07", true, nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.service);
    AddAffiliation(c.service, c.admin, "11", " ", "VIEJO");
    ASSERT_TRUE(data::Connection::Main().Execute("UPDATE ESE SET COT_VOLAF = 1000, COT_VOLAP = 2000 WHERE SERVICIO = " +
                                                 FNSQLFMT(c.service)));
    ScriptedDisplay d;
    d.In(kForm).Check([&c](ui::Window& w) {
      auto visible = [&w](const char* name) { return w.IsVisible(w.Feq(name)); };
      EXPECT_EQ(visible("?ESE:CODIGO_CT"), c.centre);
      EXPECT_EQ(visible("?ESE:CODIGO_CT:PROMPT"), c.centre);
      EXPECT_EQ(visible("?CallLookup:2"), c.centre);
      EXPECT_EQ(w.Find("?ESE:CODIGO_CT")->required, c.centre);
      EXPECT_EQ(visible("?GROUP1"), c.group != nullptr);
      if (c.group) {
        EXPECT_EQ(w.Find("?GROUP1")->text, c.group);
      }
      EXPECT_EQ(visible("?ESE:COT_VOLAF"), c.affiliate);
      EXPECT_EQ(visible("?ESE:COT_VOLAP"), c.contributor);
      EXPECT_EQ(visible("?ESE:COT_VOLAP:PROMPT"), c.contributor);
    });
    if (c.centre) {
      // A centre the table lacks is looked up when the form completes.
      d.In(kForm).Press("?OK");
      d.In(kCentres).ChooseRow("?Browse:1", 3).Press("?Select");
    } else {
      d.In(kForm).Press("?OK");
    }
    RunForm(kChangeRecord, c.service);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
    ASSERT_TRUE(FetchAffiliation(c.service));
    EXPECT_EQ(ESE.CODIGO_CT.str(), c.centre ? "11-R3" : "VIEJO");
    EXPECT_EQ(ESE.COT_VOLAF.value(), 1000);
    EXPECT_EQ(ESE.COT_VOLAP.value(), 2000);
  }
}

// A blank work centre defaults to the code of the affiliation's own branch,
// whatever branch row another window left in the buffer.
TEST_F(FrmEsenTest, ABlankWorkCentreTakesTheAffiliationsOwnBranch) {
  AddAffiliation("03", "07", "05");
  SUC.Clear();
  SUC.SUCURSAL = "11";
  ASSERT_EQ(SUC.TryFetch(SUC.SUCLLAVE), 0);
  ScriptedDisplay d;
  d.In(kForm).Expect("?ESE:CODIGO_CT", "05").Press("?OK");
  RunForm(kChangeRecord, "03");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("ESE WHERE CODIGO_CT = '05'"), 1);
}

// A new affiliation is valid from the later of the seniority date and the
// period's start (the seniority date when no period is held), reports the
// reported salary twice, and carries the employee's document and contract.
TEST_F(FrmEsenTest, ANewAffiliationIsPrimedFromTheEmployeeAndThePeriod) {
  const struct {
    const char* name;
    const char* year;  // the period held; nullptr: none
    const char* month;
    const char* validity;
  } cases[] = {
      {"seniority before the period", "2025", "03", "01.03.2025"},
      {"seniority after the period's start", "2025", "02", "15.02.2025"},
      {"no period", nullptr, nullptr, "15.02.2025"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CAT.Clear();
    if (c.year) HoldPeriod(c.year, c.month);
    ESE.Clear();
    ESE.EMP_SS = "99";  // what the browse's selected row left
    ScriptedDisplay d;
    d.In(kForm)
        .Expect("?ESE:F_VIGENCIA", c.validity)
        .Expect("?ESE:EMP_SS", "")
        .Expect("?ESE:SAL_REP", "3,000,000.00")
        .Expect("?ESE:SAL_ANT", "3,000,000.00")
        .Expect("?ESE:SAL_INT", "N")
        .Expect("?ESE:SAL_FIJO", "0 Normal")
        .Check([](ui::Window& w) {
          EXPECT_EQ(ESE.DOCTO_IDENT.str(), "79123456");
          EXPECT_EQ(ESE.NROCONTRATO.str(), "C-77");
          EXPECT_EQ(ESE.EMPLEADO.str(), "0001");
          EXPECT_EQ(ESE.ESTADO.str(), " ");
          EXPECT_EQ(GLO.SALARIO, 3000000);
          EXPECT_EQ(w.title(), kForm);
          EXPECT_EQ(w.Status(2), "Record Will Be Added");
        })
        .Press("?Cancel");
    RunForm(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  }
  EXPECT_EQ(CountRows("ESE"), 0);
}

// The administrator chosen fills the branch and the service, and the layout
// follows; cancelled from the entry, the focus goes back to it and nothing
// else changes. On an insert the previous salary follows the reported one.
TEST_F(FrmEsenTest, TheAdministratorsCombinationFillsBranchAndService) {
  HoldPeriod("2025", "03");
  ScriptedDisplay d;
  d.In(kForm).Type("?ESE:EMP_SS", "02");
  d.In(kCombinations).Press("?Close");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w[w.focus()].name, "?ESE:EMP_SS"); })
      .Expect("?ESE:SUCURSAL", "")
      .Expect("?ESE:SERVICIO", "")
      .Press("?CallLookup");
  d.In(kCombinations).Expect("?ESV:EMP_SS", "02").ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm)
      .Expect("?ESE:EMP_SS", "02")
      .Expect("?ESE:SUCURSAL", "11")
      .Expect("?ESE:SERVICIO", "02")
      .ExpectState("?GROUP1", "visible")
      .ExpectState("?ESE:CODIGO_CT", "hidden")
      .Type("?ESE:SAL_REP", "3200000")
      .Expect("?ESE:SAL_ANT", "3,200,000.00")
      .Type("?ESE:SAL_ANT", "2900000")
      .Choose("?ESE:SAL_FIJO", "2 Variable")
      .Choose("?ESE:SAL_INT:RADIO2")
      .Type("?ESE:COT_VOLAP", "50000")
      .Press("?OK");
  RunForm(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_TRUE(FetchAffiliation("02"));
  EXPECT_EQ(ESE.EMP_SS.str() + "/" + ESE.SUCURSAL.str(), "02/11");
  // Completing accepts the reported salary again: the previous one typed after it stays.
  EXPECT_EQ(ESE.SAL_REP.value(), 3200000);
  EXPECT_EQ(ESE.SAL_ANT.value(), 2900000);
  EXPECT_EQ(ESE.SAL_FIJO.value(), 2);
  EXPECT_EQ(ESE.SAL_INT.str(), "S");
  EXPECT_EQ(ESE.COT_VOLAP.value(), 50000);
  EXPECT_EQ(GLO.SALARIO, 3200000);
}

// On a change the previous salary is the one the row had as the form opened,
// however often the reported salary changes; a state cleared is stored as one
// blank.
TEST_F(FrmEsenTest, AChangeKeepsThePreviousSalaryAndStoresAClearedStateAsBlank) {
  AddAffiliation("01", "01", "11", "R", "", 2500000);
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?ESE:SAL_REP", "2700000")
      .Expect("?ESE:SAL_ANT", "2,500,000.00")
      .Type("?ESE:SAL_REP", "2800000")
      .Expect("?ESE:SAL_ANT", "2,500,000.00")
      .Type("?ESE:ESTADO", "")
      .Press("?OK");
  RunForm(kChangeRecord, "01");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("ESE WHERE SERVICIO = '01' AND ESTADO = ' ' AND SAL_REP = 2800000 AND SAL_ANT = 2500000"), 1);
}

// A restriction answer of 2 locks the state; any other leaves it editable.
TEST_F(FrmEsenTest, ARetirementBarLocksTheState) {
  AddAffiliation("01", "01", "11");
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    SetRestriction(level);
    ScriptedDisplay d;
    d.In(kForm)
        .ExpectState("?ESE:ESTADO", level == 2 ? "disabled" : "enabled")
        .ExpectState("?ESE:ESTADO:PROMPT", level == 2 ? "disabled" : "enabled")
        .Press("?Cancel");
    RunForm(kChangeRecord, "01");
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

}  // namespace
}  // namespace kper
