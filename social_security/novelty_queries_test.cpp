// The novelty queries and forms driven as the clerk drives them from the
// chooser, on a fresh database: what each query lists, what a new row is
// filed under, the forms' checks and lookups, and their audit log.
#include "social_security/novelty_queries.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/module_globals.h"
#include "frame/testing/audit_pair.h"
#include "platform/classlib/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "social_security/novelty_selects.h"
#include "social_security/xper_brwese.h"
#include "social_security/testing/novelty_fixture.h"
#include "social_security/xper_frmnvses.h"
#include "social_security/xper_frmnvspe.h"
#include "social_security/xper_winnvs.h"

namespace kper {
namespace {

using testing::AuditPairIs;
using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

constexpr const char* kChooser = "Novedades de Autoliquidacion por Empleado";
constexpr const char* kPeriodQuery = "Consulta de Novedades Periodo";
constexpr const char* kGeneralQuery = "Consulta de Novedades General";
constexpr const char* kSpecificQuery = "Consulta de Novedades Especificas";
constexpr const char* kEnrolmentQuery = "Consulta de Novedades de Ingreso";
constexpr const char* kPeriodForm = "Registro de Novedades por Periodo";
constexpr const char* kSpecificForm = "Registro de Novedades por Empleado Especificas";
constexpr const char* kPeriods = "Periodos de Autoliquidación";
constexpr const char* kCombinations = "Consulta de Administradoras Sucursales Servicios";
constexpr const char* kCodes = "Consultar Novedades por Servicio";

// The cells of a list's column, top to bottom, as the clerk reads them.
std::vector<std::string> Column(ui::Window& w, int column) {
  const ui::Control& c = *w.Find("?Browse:1");
  std::vector<std::string> out;
  for (std::size_t row = 0; c.source && row < c.source->Rows(); ++row)
    out.push_back(CLIP(ui::FormatCell(c, row, column)));
  return out;
}

// The affiliation browse's context: employee "0001" (document "79123456")
// with affiliations 01/11 (health) and 02/11 (pension), the health one
// selected, the period 2025-03 (id 3) and the parameter row.
class NoveltyQueryTest : public testing::NoveltyFixture {
 protected:
  void SetUp() override {
    NoveltyFixture::SetUp();
    for (const auto& [code, description] :
         {std::pair{"ING", "Ingreso"}, std::pair{"VSP", "Variación de salario"}}) {
      SNV.Clear();
      SNV.COD_NOVEDAD = code;
      SNV.DESCRIPCION = description;
      ASSERT_EQ(SNV.Insert(), 0) << SNV.FileError();
    }
    TCOT.Clear();
    TCOT.TIPO_COTIZANTE = "01";
    TCOT.DESCRIPCION = "Dependiente";
    ASSERT_EQ(TCOT.Insert(), 0) << TCOT.FileError();
    AddAffiliation("01", "01", "11");
    AddAffiliation("02", "02", "11");
    EMP.TIPO_NOM = "01";
    EMP.TIPO_COTIZANTE = "01";
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
    HoldPeriod("2025", "03");
    SelectedPeriodId = 3;
    GIN.TIPO_PLANILLA = "I";
    LoadParameters();
    ASSERT_TRUE(FetchAffiliation("01"));
    GLO.NV_AUT = "";
    GLOBALREQUEST = kNoRequest;
  }

  // A stored novelty; its start day tells rows apart.
  static void Novelty(const char* year, const char* month, const char* admin, const char* branch, const char* service,
                      const char* employee, const char* code, int day) {
    NVS.Clear();
    NVS.ANO = year;
    NVS.MES = month;
    NVS.EMP_SS = admin;
    NVS.SUCURSAL = branch;
    NVS.SERVICIO = service;
    NVS.EMPLEADO = employee;
    NVS.COD_NOVEDAD = code;
    NVS.F_INI = DATE(3, day, 2025);
    NVS.DOCTO_IDENT = "79123456";
    ASSERT_EQ(NVS.Insert(), 0) << NVS.FileError();
  }

  // Rows of every kind the queries tell apart.
  static void StoreNovelties() {
    Novelty("2025", "03", "01", "11", "01", "0001", "ING", 1);      // the period, the affiliation
    Novelty("2025", "03", "01", "11", "01", "0001", "XYZ", 2);      // a code the catalogue lacks
    Novelty("2025", "03", "02", "11", "02", "0001", "VSP", 3);      // another affiliation
    Novelty("2025", "02", "01", "11", "01", "0001", "VSP", 4);      // another period
    Novelty("2025", "03", "01", "11", "01", "79123456", "ING", 5);  // filed under the document
    Novelty("2025", "02", "02", "11", "02", "79123456", "ING", 6);
    Novelty("2025", "03", "01", "11", "01", "0002", "ING", 7);      // another employee
  }

  // The chooser opens a query; the script lists it and closes everything.
  static void Query(ScriptedDisplay& d, const char* choice, const char* title,
                    const std::function<void(ui::Window&)>& check) {
    d.In(kChooser).Choose("?GLO:NV_AUT", choice).Press("?Button2");
    d.In(title).Check(check).Press("?Close");
    d.In(kChooser).Press("?Cancel");
  }

  // The start days of a list's rows (column of the start date), in order.
  static std::vector<std::string> Days(ui::Window& w, int column) {
    std::vector<std::string> days;
    for (const std::string& date : Column(w, column)) days.push_back(date.substr(0, 2));
    return days;
  }
};

// Each query lists its own rows in its key's order: the period's of every
// affiliation, the affiliation's of the period, all of them filed under the
// code or the document, the enrolments; a code the catalogue lacks shows a
// blank description.
TEST_F(NoveltyQueryTest, EachQueryListsItsRangeInItsOrder) {
  StoreNovelties();
  const struct {
    const char *choice, *title;
    int code_column, date_column;
    std::vector<std::string> days;
  } cases[] = {
      // By service, code, administrator: 01 ING, 01 XYZ, 02 VSP; the document's row is not the code's.
      {"Periodo", kPeriodQuery, 1, 3, {"01", "02", "03"}},
      {"Especifica", kSpecificQuery, 1, 3, {"01", "02"}},
      // By administrator, branch, service, year, month, code: both codes mixed.
      {"General", kGeneralQuery, 4, 6, {"04", "01", "05", "02", "06", "03"}},
      {"Ultimo Ingreso", kEnrolmentQuery, 1, 3, {"01", "05", "06"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    ScriptedDisplay d;
    Query(d, c.choice, c.title, [&](ui::Window& w) {
      EXPECT_EQ(Days(w, c.date_column), c.days);
      std::vector<std::string> codes = Column(w, c.code_column), descriptions = Column(w, c.code_column + 1);
      for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(descriptions[i], codes[i] == "ING"   ? "Ingreso"
                                   : codes[i] == "VSP" ? "Variación de salario"
                                                       : "")
            << codes[i];
    });
    XPER_WINNVS();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// The headers show the period and the affiliation, or the document; an
// employee whose document is his code, and the period of another month, list
// only theirs; no affiliation selected leaves the specific list empty and
// without insert.
TEST_F(NoveltyQueryTest, HeadersAndTheContextTheyShow) {
  StoreNovelties();
  {
    ScriptedDisplay d;
    d.In(kPeriodQuery)
        .Expect("?GLO:ANO", "2025")
        .Expect("?GLO:MES", "03")
        .Expect("?ESE:EMP_SS", "01")
        .Expect("?ESE:SUCURSAL", "11")
        .Expect("?ESE:EMPLEADO", "0001")
        .Check([](ui::Window& w) {
          EXPECT_FALSE(w.IsVisible(w.Feq("?Select:2")));
          EXPECT_TRUE(w.IsUsable(w.Feq("?Insert")));
        })
        .Press("?Close");
    d.In(kGeneralQuery).Expect("?EMP:DOCTO_IDENT", "79123456").Expect("?EMP:APELLIDO", "PEÑA GÓMEZ").Press("?Close");
    XPER_SLCNVSPE();
    XPER_SLCNVSGE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  HoldPeriod("2025", "02");
  ESE.Clear();
  {
    ScriptedDisplay d;
    d.In(kPeriodQuery).Check([this](ui::Window& w) { EXPECT_EQ(Days(w, 3), std::vector<std::string>{"04"}); })
        .Press("?Close");
    d.In(kSpecificQuery)
        .Check([](ui::Window& w) {
          EXPECT_TRUE(Column(w, 1).empty());
          EXPECT_TRUE(w.IsVisible(w.Feq("?Insert")));
          EXPECT_FALSE(w.IsUsable(w.Feq("?Insert")));
        })
        .Press("?Close");
    XPER_SLCNVSPE();
    XPER_SLCNVSES();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  // His document as his code: one range, the same rows.
  EMP.DOCTO_IDENT = "0001";
  {
    ScriptedDisplay d;
    d.In(kGeneralQuery).Check([this](ui::Window& w) { EXPECT_EQ(Days(w, 6), (std::vector<std::string>{"04", "01", "02", "03"})); })
        .Press("?Close");
    XPER_SLCNVSGE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// The chooser opens on "Periodo" the first time and on the last choice
// after; "Consultar" twice opens the query twice; "Cancelar" answers cancelled.
TEST_F(NoveltyQueryTest, TheChooserRemembersTheLastChoice) {
  {
    ScriptedDisplay d;
    d.In(kChooser).Expect("?GLO:NV_AUT", "Periodo").Choose("?GLO:NV_AUT", "General").Press("?Button2");
    d.In(kGeneralQuery).Press("?Close");
    d.In(kChooser).Press("?Button2");
    d.In(kGeneralQuery).Press("?Close");
    d.In(kChooser).Press("?Cancel");
    XPER_WINNVS();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  }
  ScriptedDisplay d;
  d.In(kChooser).Expect("?GLO:NV_AUT", "General").Press("?Cancel");
  XPER_WINNVS();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLO.NV_AUT.str(), "General");
}

// A new row of the general query is filed under the employee's code with
// his document, the period's identifier and sheet type and his snapshot;
// the form shows its insert text cut to 39 characters.
TEST_F(NoveltyQueryTest, TheGeneralQueryFilesANewRowUnderTheCode) {
  Novelty("2025", "02", "01", "11", "01", "79123456", "ING", 6);
  ScriptedDisplay d;
  d.In(kGeneralQuery).Press("?Insert");
  d.In(kPeriodForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Insertando Novedades de Seg. Social por"); })
      .Expect("?NVS:ANO", "2025")
      .Expect("?NVS:MES", "03")
      .Type("?NVS:SUCURSAL", "11")
      .Type("?NVS:SERVICIO", "01")
      .Type("?NVS:EMP_SS", "01")
      .Type("?NVS:COD_NOVEDAD", "VSP")
      .Type("?NVS:DIAS", "-3")
      .Type("?NVS:SALARIO", "1234567.5")
      .Type("?NVS:VALOR", "99")
      .Press("?OK");
  d.In(kGeneralQuery).Check([this](ui::Window& w) { EXPECT_EQ(Column(w, 4), (std::vector<std::string>{"ING", "VSP"})); })
      .Press("?Close");
  XPER_SLCNVSGE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(NVS.SQL("SELECT * FROM NVS WHERE COD_NOVEDAD = 'VSP'"), 0);
  ASSERT_EQ(NVS.Next(), 0);
  EXPECT_EQ(NVS.EMPLEADO.str(), "0001");
  EXPECT_EQ(NVS.DOCTO_IDENT.str(), "79123456");
  EXPECT_EQ(NVS.IDPERIODO.value(), 3);
  EXPECT_EQ(NVS.TIPO_PLANILLA.str(), "I");
  EXPECT_EQ(NVS.TIPO_NOM.str(), "01");
  EXPECT_EQ(NVS.TIPO_COTIZANTE.str(), "01");
  EXPECT_EQ(NVS.USUARIO.str(), "ADMIN");
  EXPECT_EQ(NVS.DIAS.value(), -3);
  EXPECT_DOUBLE_EQ(NVS.SALARIO.value(), 1234567.5);
  EXPECT_EQ(NVS.SAL_FIJO.value(), 0);
}

// The period query files a new row under the employee's code even with no
// affiliation selected; the specific query's new row takes the affiliation
// and no period identifier.
TEST_F(NoveltyQueryTest, ThePeriodAndSpecificQueriesFileUnderTheirRanges) {
  ESE.Clear();
  {
    ScriptedDisplay d;
    d.In(kPeriodQuery).Press("?Insert");
    d.In(kPeriodForm).Type("?NVS:COD_NOVEDAD", "").Press("?OK");
    d.In(kPeriodQuery).Check([this](ui::Window& w) { EXPECT_EQ(Column(w, 1).size(), 1u); }).Press("?Close");
    XPER_SLCNVSPE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  EXPECT_EQ(CountRows("NVS WHERE EMPLEADO = '0001' AND ANO = '2025' AND MES = '03'"), 1);
  ASSERT_TRUE(FetchAffiliation("01"));
  {
    ScriptedDisplay d;
    d.In(kSpecificQuery).Press("?Insert");
    d.In(kSpecificForm)
        .Expect("?NVS:EMP_SS", "01")
        .Expect("?NVS:SUCURSAL", "11")
        .Expect("?NVS:SERVICIO", "01")
        .Expect("?NVS:SALARIO", "0.00")
        .Type("?NVS:CODIGO_CT", "CUALQUIERA")
        .Type("?NVS:COD_NOVEDAD", "ING")
        .Press("?OK");
    d.In(kSpecificQuery).Check([this](ui::Window& w) { EXPECT_EQ(Column(w, 1), std::vector<std::string>{"ING"}); })
        .Press("?Close");
    XPER_SLCNVSES();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  ASSERT_EQ(NVS.SQL("SELECT * FROM NVS WHERE EMP_SS = '01'"), 0);
  ASSERT_EQ(NVS.Next(), 0);
  EXPECT_EQ(NVS.EMPLEADO.str(), "0001");
  EXPECT_EQ(NVS.IDPERIODO.value(), 0);
  EXPECT_TRUE(NVS.TIPO_PLANILLA.IsBlank());
  EXPECT_EQ(NVS.CODIGO_CT.str(), "CUALQUIER");  // nine characters at most
}

// The month check: a month the catalogue lacks for the held year opens the
// period lookup, and the chosen period changes only the month. A triple ESV
// lacks opens the administrator lookup even though the administrator alone
// exists, and its choice sets the branch and the service, whose codes the
// code lookup then lists. The browse's period row is as it was afterwards.
TEST_F(NoveltyQueryTest, ThePeriodFormChecksMonthCombinationAndCode) {
  ScriptedDisplay d;
  d.In(kPeriodForm).Type("?NVS:MES", "07");
  d.In(kPeriods).ChooseRow("?Browse:1", 1).Press("?Select");  // 2026-03, the latest first
  d.In(kPeriodForm)
      .Expect("?NVS:MES", "03")
      .Expect("?NVS:ANO", "2025")
      .Type("?NVS:SUCURSAL", "11")
      .Type("?NVS:SERVICIO", "02")
      .Type("?NVS:EMP_SS", "01");
  d.In(kCombinations).ChooseRow("?Browse:1", 3).Press("?Select:2");  // 02/11/02
  d.In(kPeriodForm)
      .Expect("?NVS:EMP_SS", "02")
      .Expect("?NVS:SUCURSAL", "11")
      .Expect("?NVS:SERVICIO", "02")
      .Type("?NVS:COD_NOVEDAD", "VCT");  // not a pension code
  d.In(kCodes)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Column(w, 1), (std::vector<std::string>{"ING", "RET", "TAE", "TDE", "VSP"}));
      })
      .Press("?Close");
  d.In(kPeriodForm).Type("?NVS:COD_NOVEDAD", "VSP").Type("?NVS:TIPO_COTIZANTE", "01").Press("?OK");
  NVS.Clear();
  NVS.EMPLEADO = "0001";
  GLOBALREQUEST = kInsertRecord;
  XPER_FRMNVSPE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  ASSERT_EQ(NVS.SQL("SELECT * FROM NVS"), 0);
  ASSERT_EQ(NVS.Next(), 0);
  EXPECT_EQ(NVS.ANO.str() + "/" + NVS.MES.str() + " " + NVS.EMP_SS.str() + "/" + NVS.SUCURSAL.str() + "/" +
                NVS.SERVICIO.str() + " " + NVS.COD_NOVEDAD.str() + " " + std::to_string(NVS.IDPERIODO.value()),
            "2025/03 02/11/02 VSP 3");
  EXPECT_EQ(CAT.ANO.str() + "/" + CAT.MES.str() + " " + std::to_string(CAT.IDPERIODO.value()), "2025/03 3");
}

// Before any administrator is accepted the code lookup lists the service row
// the windows before left (none here: an empty list), and a cancelled lookup
// keeps the clerk on the code; a blank code is taken without a lookup.
TEST_F(NoveltyQueryTest, TheCodeLookupListsTheServiceHeldBefore) {
  SER.Clear();
  ScriptedDisplay d;
  d.In(kPeriodForm).Type("?NVS:SERVICIO", "01").Type("?NVS:COD_NOVEDAD", "ZZZ");
  d.In(kCodes).Check([](ui::Window& w) { EXPECT_TRUE(Column(w, 1).empty()); }).Press("?Close");
  d.In(kPeriodForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?NVS:COD_NOVEDAD")); })
      .Type("?NVS:COD_NOVEDAD", "")
      .Press("?OK");
  NVS.Clear();
  NVS.EMPLEADO = "0001";
  GLOBALREQUEST = kInsertRecord;
  XPER_FRMNVSPE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("NVS WHERE COD_NOVEDAD = ' '"), 1);
}

// Without any of the four rights every lookup of the period form opens for
// viewing: none offers "&Seleccionar".
TEST_F(NoveltyQueryTest, WithoutRightsEveryLookupOpensForViewing) {
  SecuritySetup s;
  s.User("ANA", "G1");
  for (const char* name : {"xper:FrmNvspe", "xper:slcESV", "xper:SlcNPS", "QA1:BRWCAT", "KTB3:BRWTCOT"})
    s.GrantGroup("G1", name, 0, 0, 0, 0);
  Novelty("2025", "03", "01", "11", "01", "0001", "ING", 1);
  const struct {
    const char *button, *title, *select;
  } lookups[] = {{"?CallLookup:3", kPeriods, "?Select"},
                 {"?CallLookup", kCombinations, "?Select:2"},
                 {"?CallLookup:2", kCodes, "?Select:2"},
                 {"?CallLookup:4", "Tipos de Cotizante", "?Select"}};
  ScriptedDisplay d;
  for (const auto& l : lookups) {
    d.In(kPeriodForm).Press(l.button);
    d.In(l.title).ExpectState(l.select, "hidden").Press("?Close");
  }
  d.In(kPeriodForm).Press("?Cancel");
  GLOBALREQUEST = kChangeRecord;
  XPER_FRMNVSPE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// With the table logged: a change that leaves the row as it was logs
// nothing, a delete always logs its pair; the change shows its text cut to
// 39 characters.
TEST_F(NoveltyQueryTest, AnUnchangedChangeLogsNothingADeleteAlwaysLogs) {
  SecuritySetup().TableSettings("NVS", "LOGNVS", ' ', ' ', ' ');
  Novelty("2025", "03", "01", "11", "01", "0001", "ING", 1);
  const std::string stored = NVS.Image();
  ScriptedDisplay d;
  d.In(kSpecificQuery).Press("?Change");
  d.In(kSpecificForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Cambiando Novedades de Seg. Social por "); })
      .Press("?OK");
  d.In(kSpecificQuery).Press("?Delete");
  d.AnswerMessage(ui::kButtonYes);
  d.In(kSpecificQuery).Check([](ui::Window& w) { EXPECT_TRUE(Column(w, 1).empty()); }).Press("?Close");
  XPER_SLCNVSES();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("NVS"), 0);
  EXPECT_TRUE(AuditPairIs("NVS", kDeleteRecord, stored, stored));
}

// The administrator select orders by the tab chosen and its locator moves to
// the first row at or after the code typed; without the select request it
// offers no "&Seleccionar".
TEST_F(NoveltyQueryTest, TheAdministratorSelectOrdersByItsTabs) {
  ScriptedDisplay d;
  d.In(kCombinations)
      .ExpectState("?Select:2", "hidden")
      .Check([](ui::Window& w) { EXPECT_EQ(Column(w, 1), (std::vector<std::string>{"01", "01", "02", "07", "07"})); })
      .Type("?ESV:EMP_SS", "03")
      .Check([](ui::Window& w) {
        const ui::Control& list = *w.Find("?Browse:1");
        EXPECT_EQ(CLIP(ui::FormatCell(list, static_cast<std::size_t>(list.selection - 1), 1)), "07");
      })
      .ChooseTab("?Tab:3")
      .Check([](ui::Window& w) { EXPECT_EQ(Column(w, 3), (std::vector<std::string>{"05", "05", "11", "11", "11"})); })
      .ChooseTab("?Tab:2")
      .Check([](ui::Window& w) { EXPECT_EQ(Column(w, 5), (std::vector<std::string>{"01", "01", "02", "03", "03"})); })
      .Press("?Close");
  XPER_SLCESV();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
}

// The code select lists the codes of the service in SER with their
// descriptions; a choice leaves NPS and SNV in the buffers.
TEST_F(NoveltyQueryTest, TheCodeSelectListsTheHeldServicesCodes) {
  SER.Clear();
  SER.SERVICIO = "03";
  ScriptedDisplay d;
  d.In(kCodes)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Column(w, 1), (std::vector<std::string>{"ING", "RET", "VCT", "VSP"}));
        EXPECT_EQ(Column(w, 2), (std::vector<std::string>{"Ingreso", "", "", "Variación de salario"}));
      })
      .ChooseRow("?Browse:1", 4)
      .Press("?Select:2");
  GLOBALREQUEST = kSelectRecord;
  XPER_SLCNPS();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  EXPECT_EQ(NPS.SERVICIO.str() + " " + NPS.COD_NOVEDAD.str() + " " + SNV.DESCRIPCION.str(),
            "03 VSP Variación de salario");
}

// A new specific novelty's code lookup lists its own service's codes, not
// those of the service row the windows before left.
TEST_F(NoveltyQueryTest, ANewSpecificNoveltysCodeLookupListsItsService) {
  SER.Clear();
  SER.SERVICIO = "03";
  ScriptedDisplay d;
  d.In(kSpecificForm).Type("?NVS:COD_NOVEDAD", "VCT");
  d.In(kCodes)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Column(w, 1), (std::vector<std::string>{"ING", "RET", "TAE", "TDE", "VSP"}));
      })
      .ChooseRow("?Browse:1", 5)
      .Press("?Select:2");
  d.In(kSpecificForm).Expect("?NVS:COD_NOVEDAD", "VSP").Type("?NVS:DIAS", "-2").Press("?OK");
  NVS.Clear();
  NVS.EMPLEADO = ESE.EMPLEADO;
  GLOBALREQUEST = kInsertRecord;
  XPER_FRMNVSES();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("NVS WHERE COD_NOVEDAD = 'VSP' AND SERVICIO = '01' AND DIAS = -2"), 1);
}

// From the affiliation browse's "Consultar Novedades " the clerk lists the
// selected affiliation's novelties of the period and adds one.
TEST_F(NoveltyQueryTest, FromTheAffiliationBrowseTheClerkAddsASpecificNovelty) {
  StorePeriod("2025", "03");
  ESE.Clear();
  CAT.Clear();
  ScriptedDisplay d;
  d.In("Empleado por Entidad Administradora").ChooseRow("?Browse:1", 2).Press("?Button9");  // 02/11/02, pension
  d.In(kChooser).Choose("?GLO:NV_AUT", "Especifica").Press("?Button2");
  d.In(kSpecificQuery).Expect("?ESE:EMP_SS", "02").Press("?Insert");
  d.In(kSpecificForm).Type("?NVS:COD_NOVEDAD", "TAE").Type("?NVS:DIAS", "15").Press("?OK");
  d.In(kSpecificQuery).Check([](ui::Window& w) { EXPECT_EQ(Column(w, 1), std::vector<std::string>{"TAE"}); })
      .Press("?Close");
  d.In(kChooser).Press("?Cancel");
  d.In("Empleado por Entidad Administradora").Press("?Close");
  GLOBALREQUEST = kNoRequest;
  XPER_BRWESE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("NVS WHERE ANO = '2025' AND MES = '03' AND EMP_SS = '02' AND SERVICIO = '02' AND "
                      "EMPLEADO = '0001' AND COD_NOVEDAD = 'TAE' AND DIAS = 15"),
            1);
}

}  // namespace
}  // namespace kper
