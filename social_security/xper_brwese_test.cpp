// The affiliation browse driven as the clerk drives it, on a fresh database:
// its opening checks, the period it keeps and the one the clerk chooses, the
// buttons each row and period allow, and the operations it starts.
#include "social_security/xper_brwese.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/runtime/picture.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/xpre_mnudatos.h"
#include "social_security/testing/affiliation_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

constexpr const char* kBrowse = "Empleado por Entidad Administradora";
constexpr const char* kPeriods = "Periodos de Autoliquidación";
constexpr const char* kDateWindow = "Fecha";
constexpr const char* kQueries = "Novedades de Autoliquidacion por Empleado";
constexpr const char* kFormWithNovelties = "Registro de Empleados en Seguridad Social";
constexpr const char* kForm = "Registro de Empleados en Seguridad Social sin Novedades";
constexpr const char* kCombinations = "Administradoras, Sucursales y Servicios";

// The buttons whose states the browse sets, as the clerk reads them.
const std::vector<std::pair<const char*, const char*>> kButtons = {
    {"?Insert:3", "Matricular"}, {"?Change:3", "CambiarSalario"}, {"?Delete:3", "Borrar"},
    {"?Button7", "Traslado"},    {"?Button8", "Retiro"},          {"?Button13", "CambiosCT"},
    {"?Button9", "Consultar"},   {"?Button11", "Cambiar"},        {"?Button12", "Insertar"}};

std::string Usable(ui::Window& w) {
  std::string out;
  for (const auto& [name, label] : kButtons)
    if (w.IsUsable(w.Feq(name))) out += (out.empty() ? "" : " ") + std::string(label);
  return out;
}

class BrwEseTest : public testing::AffiliationFixture {
 protected:
  static void RunBrowse() {
    GLOBALREQUEST = 0;
    XPER_BRWESE();
  }
  static void ClearAffiliations() { ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM ESE")); }
};

// Missing novelty codes and a missing employee: each says so, in that order,
// and the browse ends before its window opens; the transfer-in and
// work-centre codes are not required.
TEST_F(BrwEseTest, MissingParametersOrEmployeeEndTheBrowse) {
  const struct {
    const char* name;
    std::vector<const char*> codes;  // the parameter row; empty: none
    const char* employee;
    std::vector<const char*> messages;
  } cases[] = {
      {"no parameter row", {}, "0001", {"Diligencie Parámetros de Seguridad Social"}},
      {"no retirement code", {"ING", "", "TAE", "TDE", "VSP", "VCT"}, "0001",
       {"Diligencie Parámetros de Seguridad Social"}},
      {"no salary-change code", {"ING", "RET", "TAE", "TDE", "", "VCT"}, "0001",
       {"Diligencie Parámetros de Seguridad Social"}},
      {"no employee", {"ING", "RET", "TAE", "TDE", "VSP", "VCT"}, "9999", {"Empleado no encontrado"}},
      {"neither", {"", "RET", "TAE", "TDE", "VSP", "VCT"}, "9999",
       {"Diligencie Parámetros de Seguridad Social", "Empleado no encontrado"}},
      {"only the transfer-in and work-centre codes missing", {"ING", "RET", "TAE", "", "VSP", ""}, "0001", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM PSS"));
    if (!c.codes.empty()) SetParameters(c.codes);
    GLO.E_D = c.employee;
    ScriptedDisplay d;
    for (const char* m : c.messages) d.AnswerMessage(ui::kButtonOk, m);
    if (c.messages.empty()) d.In(kBrowse).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
    EXPECT_EQ(d.windows().size(), c.messages.empty() ? 1u : 0u);
    ASSERT_EQ(d.messages().size(), c.messages.size());
    for (const auto& m : d.messages()) {
      EXPECT_EQ(m.caption, m.text == "Empleado no encontrado" ? "Atencion" : "Revise PSS");
      EXPECT_EQ(m.icon, ui::Icon::kQuestion);
    }
  }
}

// The period kept from the last opening stands only while it is open; the
// group of the period lookup is set at every opening.
TEST_F(BrwEseTest, TheStoredPeriodIsKeptOnlyWhileItIsOpen) {
  AddAffiliation("03", "07", "11", " ", "11");
  {
    StorePeriod("2025", "01");  // closed
    SelectedPeriodId = 7;
    ScriptedDisplay d;
    d.In(kBrowse)
        .Expect("?GLO:ANO", "")
        .Expect("?GLO:MES", "")
        .Check([](ui::Window& w) {
          EXPECT_EQ(SelectedPeriodId, 0);
          EXPECT_TRUE(CAT.ANO.IsBlank());
          EXPECT_EQ(Usable(w), "Borrar Consultar Cambiar Insertar");
        })
        .Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  {
    StorePeriod("2025", "03");
    ScriptedDisplay d;
    d.In(kBrowse)
        .Expect("?GLO:ANO", "2025")
        .Expect("?GLO:MES", "03")
        .Check([](ui::Window& w) {
          EXPECT_EQ(SelectedPeriodId, 3);
          EXPECT_EQ(FORMAT(CAT.F_INI, "@d6."), "01.03.2025");
          EXPECT_EQ(GinText(), "I  21");
          EXPECT_EQ(Usable(w), "Matricular CambiarSalario Borrar Traslado Retiro CambiosCT Consultar Cambiar Insertar");
        })
        .Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  EXPECT_EQ(GLO.ANO.str(), "2025");  // kept for the next opening
  EXPECT_EQ(GLO.EMPLEADO.str(), "0001");
}

// The buttons by the selected row, the period and the restriction.
TEST_F(BrwEseTest, TheButtonsFollowTheRowThePeriodAndTheRestriction) {
  const struct {
    const char* name;
    const char* service;  // the employee's one affiliation; nullptr: none
    const char* state;
    bool period;
    int restriction;
    const char* usable;
  } cases[] = {
      {"no affiliation", nullptr, " ", true, 0, "Matricular Consultar Insertar"},
      {"no affiliation, no period", nullptr, " ", false, 0, "Consultar Insertar"},
      {"an active health affiliation", "01", " ", true, 0,
       "Matricular CambiarSalario Borrar Traslado Retiro Consultar Cambiar Insertar"},
      {"an active risks affiliation", "03", " ", true, 0,
       "Matricular CambiarSalario Borrar Traslado Retiro CambiosCT Consultar Cambiar Insertar"},
      {"no period", "03", " ", false, 0, "Borrar Consultar Cambiar Insertar"},
      {"a retired affiliation", "03", "R", true, 0, "Borrar Consultar Cambiar Insertar"},
      {"retirement barred", "03", " ", true, 2,
       "Matricular CambiarSalario Borrar Traslado CambiosCT Consultar Cambiar Insertar"},
      {"a restricted employee", "03", " ", true, 1,
       "Matricular CambiarSalario Borrar Traslado Retiro CambiosCT Consultar Cambiar Insertar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAffiliations();
    if (c.service) AddAffiliation(c.service, std::string(c.service) == "01" ? "01" : "07", "11", c.state, "11");
    if (c.period)
      StorePeriod("2025", "03");
    else
      StorePeriod("", "");
    SetRestriction(c.restriction);
    ScriptedDisplay d;
    d.In(kBrowse).Check([&c](ui::Window& w) { EXPECT_EQ(Usable(w), c.usable); }).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// The states follow the selection; a button the control rights disabled
// stays so whatever the row allows.
TEST_F(BrwEseTest, TheButtonsFollowTheSelectionAndKeepTheControlRights) {
  AddAffiliation("01", "01", "11");
  AddAffiliation("03", "07", "11", "R", "11");
  StorePeriod("2025", "03");
  SecuritySetup().ControlRight("Xper:BrwESE", "?Button12", "", "1D");
  ScriptedDisplay d;
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Usable(w), "Matricular CambiarSalario Borrar Traslado Retiro Consultar Cambiar");
      })
      .ChooseRow("?Browse:1", 2)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Usable(w), "Borrar Consultar Cambiar");
        EXPECT_EQ(ESE.SERVICIO.str(), "03");
      })
      .Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// A year typed: with the month the period row holds it is taken without the
// lookup; otherwise the lookup (open periods only) chooses it; cancelled, the
// focus goes back to the year; a blank year leaves no period.
TEST_F(BrwEseTest, AYearTypedIsTakenWithTheHeldMonthOrChosenInTheLookup) {
  StorePeriod("2025", "03");
  {
    ScriptedDisplay d;
    d.In(kBrowse)
        .Type("?GLO:ANO", "2026")
        .Expect("?GLO:MES", "03")
        .Check([](ui::Window&) { EXPECT_EQ(SelectedPeriodId, 15); })
        .Type("?GLO:ANO", "")
        .Check([](ui::Window& w) {
          EXPECT_TRUE(GLO.ANO.IsBlank());
          EXPECT_EQ(Usable(w), "Consultar Insertar");
        })
        .Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  StorePeriod("", "");
  {
    ScriptedDisplay d;
    d.In(kBrowse).Type("?GLO:ANO", "2024");
    d.In(kPeriods).Press("?Close");
    d.In(kBrowse)
        .Check([](ui::Window& w) {
          EXPECT_EQ(w[w.focus()].name, "?GLO:ANO");
          EXPECT_TRUE(GLO.MES.IsBlank());
          EXPECT_EQ(Usable(w), "Consultar Insertar");
        })
        .Type("?GLO:ANO", "2025");
    d.In(kPeriods)
        .Check([](ui::Window& w) {
          // The open periods of sheet type "I", the latest first.
          const ui::Control& list = *w.Find("?Browse:1");
          std::vector<std::string> rows;
          for (std::size_t r = 0; r < list.source->Rows(); ++r)
            rows.push_back(ui::FormatCell(list, r, 1) + "-" + ui::FormatCell(list, r, 2));
          EXPECT_EQ(rows, (std::vector<std::string>{"2026-03", "2025-03", "2025-02"}));
        })
        .ChooseRow("?Browse:1", 3)
        .Press("?Select");
    d.In(kBrowse)
        .Expect("?GLO:ANO", "2025")
        .Expect("?GLO:MES", "02")
        .Check([](ui::Window& w) {
          EXPECT_EQ(SelectedPeriodId, 2);
          EXPECT_EQ(Usable(w), "Matricular Consultar Insertar");
        })
        .Press("?CallLookup");
    d.In(kPeriods).ChooseRow("?Browse:1", 1).Press("?Close");
    d.In(kBrowse)
        .Expect("?GLO:MES", "02")
        .Check([](ui::Window&) { EXPECT_EQ(SelectedPeriodId, 2); })
        .Press("?CallLookup");
    d.In(kPeriods).ChooseRow("?Browse:1", 1).Press("?Select");
    d.In(kBrowse).Expect("?GLO:ANO", "2026").Expect("?GLO:MES", "03").Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(SelectedPeriodId, 15);
  }
}

// "Traslado" asks the service for the transfer-out code first; the date
// window cancelled, no affiliation form follows. "Retiro de Empresa" opens the
// date window, "Consultar Novedades " the queries. The kind is blank again
// after each.
TEST_F(BrwEseTest, ATransferNeedsTheServicesCodeAndACancelledDateEndsIt) {
  AddAffiliation("01", "01", "11");
  AddAffiliation("03", "07", "11", " ", "11");
  StorePeriod("2025", "03");
  ScriptedDisplay d;
  d.In(kBrowse).ChooseRow("?Browse:1", 2).Press("?Button7");
  d.AnswerMessage(ui::kButtonOk, "Novedad no definida para servicio");
  d.In(kBrowse).Check([](ui::Window&) { EXPECT_TRUE(TIPO_NOVEDAD.IsBlank()); }).ChooseRow("?Browse:1", 1)
      .Press("?Button7");
  d.In(kDateWindow).Press("?Close");
  d.In(kBrowse).Check([](ui::Window&) { EXPECT_TRUE(TIPO_NOVEDAD.IsBlank()); }).Press("?Button8");
  d.In(kDateWindow).Press("?Close");
  d.In(kBrowse).Check([](ui::Window&) { EXPECT_TRUE(TIPO_NOVEDAD.IsBlank()); }).Press("?Button9");
  d.In(kQueries).Press("?Cancel");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption, "");
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kQuestion);
  // Only the date windows and the queries opened besides the browse.
  std::vector<std::string> titles;
  for (const auto& w : d.windows()) titles.push_back(w.title);
  EXPECT_EQ(titles, (std::vector<std::string>{kBrowse, kDateWindow, kDateWindow, kQueries}));
  EXPECT_EQ(CountRows("ESE"), 2);
}

// "Cambios Centros de Trabajo" checks, in this order, that the service
// handles work centres, that the parameters name the novelty and that the
// service allows it; then the affiliation form opens on the affiliation.
TEST_F(BrwEseTest, AWorkCentreChangeChecksServiceParametersAndAllowedNovelty) {
  const struct {
    const char* name;
    bool service_without_centres;  // changed after the list was read
    bool no_code;
    bool not_allowed;
    const char* message;  // nullptr: the form opens
    const char* caption;
  } cases[] = {
      {"the service no longer handles work centres", true, true, true, "Servicio No Maneja Centro de Trabajo",
       "! Atencion"},
      {"no code in the parameters", false, true, true, "Novedad no definida en Parametros", "!Atencion"},
      {"the service does not allow the code", false, false, true, "Novedad no definida para servicio", "!Atencion"},
      {"every check passed", false, false, false, nullptr, nullptr},
  };
  AddAffiliation("03", "07", "11", " ", "11");
  StorePeriod("2025", "03");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetParameters({"ING", "RET", "TAE", "TDE", "VSP", c.no_code ? "" : "VCT"});
    ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM NPS WHERE SERVICIO = '03' AND COD_NOVEDAD = 'VCT'"));
    if (!c.not_allowed) AllowNovelty("03", "VCT");
    ASSERT_TRUE(data::Connection::Main().Execute("UPDATE SER SET IND_CT = 1 WHERE SERVICIO = '03'"));
    ScriptedDisplay d;
    d.In(kBrowse)
        .Check([&c](ui::Window&) {
          if (c.service_without_centres) {
            ASSERT_TRUE(data::Connection::Main().Execute("UPDATE SER SET IND_CT = 0 WHERE SERVICIO = '03'"));
          }
        })
        .Press("?Button13");
    if (c.message) {
      d.AnswerMessage(ui::kButtonOk, c.message);
    } else {
      d.In(kFormWithNovelties)
          .Check([](ui::Window& w) {
            EXPECT_EQ(w.title(), kFormWithNovelties);
            EXPECT_EQ(TIPO_NOVEDAD.str(), "C");
            // A change: the administrator stays.
            EXPECT_FALSE(w.IsUsable(w.Feq("?ESE:EMP_SS")));
            EXPECT_EQ(ESE.SERVICIO.str(), "03");
          })
          .Press("?Cancel");
    }
    d.In(kBrowse).Check([](ui::Window&) { EXPECT_TRUE(TIPO_NOVEDAD.IsBlank()); }).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    if (c.message) {
      ASSERT_EQ(d.messages().size(), 1u);
      EXPECT_EQ(d.messages()[0].caption, c.caption);
      EXPECT_EQ(d.messages()[0].icon, ui::Icon::kQuestion);
    }
  }
}

// From the employee's complementary data the clerk chooses a period, enters
// an affiliation without novelties and corrects its reported salary.
TEST_F(BrwEseTest, FromTheMenuAnAffiliationIsInsertedAndCorrected) {
  ScriptedDisplay d;
  d.In("Datos Complementarios para Empleado").Press("?Button4");
  d.In(kBrowse).Type("?GLO:ANO", "2025");
  d.In(kPeriods).ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kBrowse).Expect("?GLO:MES", "03").Press("?Button12");
  d.In(kForm)
      .Expect("?ESE:F_VIGENCIA", "01.03.2025")  // the period's start, after the seniority date
      .Expect("?ESE:SAL_REP", "3,000,000.00")
      .Expect("?ESE:SAL_ANT", "3,000,000.00")
      .Type("?ESE:EMP_SS", "07");
  d.In(kCombinations).Expect("?ESV:EMP_SS", "07").ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kForm)
      .Expect("?ESE:SUCURSAL", "11")
      .Expect("?ESE:SERVICIO", "03")
      .Expect("?ESE:CODIGO_CT", "11")
      .ExpectState("?ESE:CODIGO_CT", "required")
      .Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        const ui::Control& list = *w.Find("?Browse:1");
        ASSERT_EQ(list.source->Rows(), 1u);
        EXPECT_EQ(ui::FormatCell(list, 0, 2), "ARL Siete");
        EXPECT_EQ(ui::FormatCell(list, 0, 4), "Bogotá");
      })
      .Press("?Button11");
  d.In(kForm)
      .Type("?ESE:SAL_REP", "3500000")
      .Type("?ESE:SAL_REP", "3600000")
      .Expect("?ESE:SAL_ANT", "3,000,000.00")
      .Press("?OK");
  d.In(kBrowse).Press("?Close");
  d.In("Datos Complementarios para Empleado").Press("?Close");
  GLOBALREQUEST = 0;
  XPRE_MNUDATOS();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_TRUE(FetchAffiliation("03"));
  EXPECT_EQ(ESE.EMP_SS.str() + "/" + ESE.SUCURSAL.str() + "/" + ESE.CODIGO_CT.str(), "07/11/11");
  EXPECT_EQ(FORMAT(ESE.F_VIGENCIA, "@d6."), "01.03.2025");
  EXPECT_EQ(ESE.SAL_REP.value(), 3600000);
  EXPECT_EQ(ESE.SAL_ANT.value(), 3000000);
  EXPECT_EQ(ESE.SAL_INT.str(), "N");
  EXPECT_EQ(CountRows("ESE WHERE ESTADO = ' '"), 1);
  EXPECT_EQ(ESE.DOCTO_IDENT.str() + "/" + ESE.NROCONTRATO.str(), "79123456/C-77");
  EXPECT_EQ(CountRows("ESE"), 1);
}

}  // namespace
}  // namespace kper
