// The sibling libraries' entries, their registry of windows and the generic
// lookup, driven through the scripted display.
#include "platform/suite/siblings/siblings.h"

#include <gtest/gtest.h>

#include "platform/classlib/error.h"
#include "platform/classlib/globals.h"
#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/agreements.h"
#include "platform/suite/tables/documents.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/labour_history.h"
#include "platform/suite/tables/structure.h"
#include "platform/ui/scripted_display.h"

// A coded table with a group: the lookups' fixture.
#define KPER_TLKP_FIELDS(F) \
  F(GRUPO, CSTRING, 4)      \
  F(CODIGO, CSTRING, 6)     \
  F(NOMBRE, CSTRING, 26)    \
  F(VALOR, LONG)
// TLKPLLAVE sorts by group and then code, so one group's rows lie together and a lookup can be
// confined to them; TLKPLLAVE1 sorts by name and admits repeated names.
#define KPER_TLKP_KEYS(K)             \
  K(TLKPLLAVE, UNIQUE, GRUPO, CODIGO) \
  K(TLKPLLAVE1, DUP, NOMBRE)
// 40 is the sum of the field sizes: 4 + 6 + 26 for the strings, their terminators included, and 4
// for the LONG. A change to the field list has to change it too.
KPER_DECLARE_TABLE(TLKP, 40)
KPER_DECLARE_BUFFER(TLKP, TLKP)

namespace kper {
namespace {

using testing::SecuritySetup;
using ui::ScriptedDisplay;

// Fixture giving the tests a registered lookup and four rows of TLKP. The call log and the table
// buffers are shared state that outlives a test, so tests compare against a starting mark and
// clear a buffer before filling it.
class SiblingsTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    calls_before_ = SiblingWindowCalls().size();
    // The last member names the range field: the lookup takes GRUPO from the TLKP buffer when it
    // is called and lists that group's rows alone. The filter and the condition, which the
    // TST:SLCTLKP test supplies, are left out here.
    RegisterLookup("TST:BRWTLKP",
                   {"Códigos",
                    "TLKP",
                    {{"Código", "CODIGO", "@s5"}, {"Nombre", "NOMBRE", "@s25"}, {"Valor", "VALOR", "@n6"}},
                    "TLKPLLAVE",
                    {"GRUPO"}});
    // Group B has a single row, so a list that ignored its range would show B1 beside the codes of
    // group A.
    for (const auto& [group, code, name] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"A", "A1", "ALFA"}, {"A", "A2", "BETA"}, {"A", "A3", "GAMA"}, {"B", "B1", "DELTA"}}) {
      TLKP.Clear();
      TLKP.GRUPO = group;
      TLKP.CODIGO = code;
      TLKP.NOMBRE = name;
      // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
      // half-filled table.
      ASSERT_EQ(TLKP.Insert(), 0) << TLKP.FileError();
    }
  }
  // Copies the part of the log written since SetUp. The cast is there because iterator arithmetic
  // takes a signed offset.
  std::vector<SiblingWindowCall> Calls() const {
    auto all = SiblingWindowCalls();
    return std::vector<SiblingWindowCall>(all.begin() + static_cast<long>(calls_before_), all.end());
  }
  // The first column of each row the window's list shows.
  static std::string Codes(ui::Window& w) {
    // A missing control or a list without a source gives an empty string, the same as a list with
    // no rows. Rows are counted from 0 here but columns from 1; three rows of group A give
    // "A1,A2,A3".
    const ui::Control* list = w.Find("?Browse:1");
    std::string out;
    for (std::size_t i = 0; list && list->source && i < list->source->Rows(); ++i)
      out += (out.empty() ? "" : ",") + list->source->Cell(i, 1);
    return out;
  }
  // Clearing first leaves code and name blank, so the group is all that the lookup receives from
  // the buffer.
  static void Prime(const char* group) {
    TLKP.Clear();
    TLKP.GRUPO = group;
  }
  std::size_t calls_before_ = 0;
};

TEST_F(SiblingsTest, EntriesAreRecordedWithTheirArgumentsAndKliqReachesItsLibrary) {
  classlib::ErrorClass errors;
  // Both counters may already hold calls from earlier tests, hence the checks on differences
  // instead of absolute values.
  int kliq_before = KliqRecorded().init_calls;
  std::size_t before = SiblingEntryCalls().size();
  KGEN::INIT(&errors, nullptr);
  KLIQ::INIT(nullptr, nullptr);
  KORG2::KILL();
  auto calls = SiblingEntryCalls();
  // Fatal on purpose: the lines below index up to before + 2 and would read past the end of a
  // shorter log.
  ASSERT_EQ(calls.size(), before + 3);
  EXPECT_EQ(calls[before].library, "KGEN");
  EXPECT_EQ(calls[before].entry, "INIT");
  EXPECT_EQ(calls[before].errors, &errors);
  EXPECT_EQ(calls[before].settings, nullptr);
  EXPECT_EQ(calls[before + 1].library, "KLIQ");
  EXPECT_EQ(calls[before + 2].library, "KORG2");
  EXPECT_EQ(calls[before + 2].entry, "KILL");
  EXPECT_EQ(KliqRecorded().init_calls, kliq_before + 1);
}

TEST_F(SiblingsTest, WindowsAreFoundWithoutRegardToCaseAndTheirCallsRecorded) {
  // A window reports its outcome through GLOBALRESPONSE; the handler returns nothing, and
  // CallSibling hands that value back.
  RegisterSibling("KDCM:FRMECNC", [](const SiblingArgs& args) {
    GLOBALRESPONSE = args.size() == 2 && args[0] == "EMP" ? kRequestCompleted : kRequestCancelled;
  });
  EXPECT_TRUE(HasSibling("kdcm:frmEcnc"));
  GLOBALREQUEST = kInsertRecord;
  EXPECT_EQ(CallSibling("Kdcm:FrmECNC", {"EMP", "1"}), kRequestCompleted);
  auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  // The log keeps the name as the caller spelled it, not as it was registered.
  EXPECT_EQ(calls[0].name, "Kdcm:FrmECNC");
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(calls[0].args, (SiblingArgs{"EMP", "1"}));
  EXPECT_EQ(calls[0].request, kInsertRecord);
  EXPECT_EQ(calls[0].response, kRequestCompleted);
}

TEST_F(SiblingsTest, AWindowTheInstallationLacksSaysSoAndAnswersCancelled) {
  ScriptedDisplay d;
  d.AnswerMessage(ui::kButtonOk, "La ventana KXYZ:BRWNADA no está disponible");
  // Starts from the opposite answer, so the cancelled result below cannot be a leftover of an
  // earlier call.
  GLOBALRESPONSE = kRequestCompleted;
  EXPECT_EQ(CallSibling("KXYZ:BRWNADA"), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(SiblingsTest, ALookupListsTheRangeItWasPrimedWithAndLeavesTheChoiceInTheBuffer) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  // The whole script is queued before the call, because CallSibling returns after the window has
  // closed. Typing A2 moves the list to start there, leaving A2 and A3; row 2, counted from 1, is
  // then A3.
  d.In("Códigos")
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "A1,A2,A3"); })
      .ExpectState("?Select", "visible")
      .Type("?LOC:BUSCAR", "A2")  // locates by the key within the range
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "A2,A3"); })
      .ChooseRow("?Browse:1", 2)
      .Press("?Select");
  Prime("A");
  GLOBALREQUEST = kSelectRecord;
  EXPECT_EQ(CallSibling("TST:BRWTLKP"), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(TLKP.CODIGO.str(), "A3");
  EXPECT_EQ(TLKP.NOMBRE.str(), "GAMA");
  // The lookup must give up its use of the table on closing, while the chosen row stays in the
  // buffer.
  EXPECT_EQ(TLKP.use_count(), 0);
}

TEST_F(SiblingsTest, ALookupOpenedForViewingOffersNoChoice) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  // The same window serves both requests; with a view request the select button is hidden and
  // closing is answered as cancelled.
  d.In("Códigos").ExpectState("?Select", "hidden").Press("?Close");
  Prime("B");
  GLOBALREQUEST = kViewRecord;
  EXPECT_EQ(CallSibling("TST:BRWTLKP"), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(SiblingsTest, ALookupRefusedByItsOwnRightsCheckNeverOpens) {
  SecuritySetup().User("ANA", "G1");
  ScriptedDisplay d;
  Prime("A");
  GLOBALREQUEST = kSelectRecord;
  EXPECT_NE(CallSibling("TST:BRWTLKP"), kRequestCompleted);
  // The script is still empty here: the refusal has to come before a window is opened.
  EXPECT_TRUE(d.windows().empty());
  // One right, the last of the four, is enough both to open the lookup and to choose from it.
  SecuritySetup().User("ANA", "G1").Grant("TST:BRWTLKP", 0, 0, 0, 1);
  d.In("Códigos").ChooseRow("?Browse:1", 1).Press("?Select");
  Prime("B");
  GLOBALREQUEST = kSelectRecord;
  EXPECT_EQ(CallSibling("TST:BRWTLKP"), kRequestCompleted);
  EXPECT_EQ(TLKP.CODIGO.str(), "B1");
}

TEST_F(SiblingsTest, ALookupTakesAFilterAndTheInstallationsCondition) {
  SecuritySetup().Admin("ADMIN");
  // Static because the registered function captures nothing and stays registered after the test
  // has ended.
  static std::string condition;
  RegisterLookup("TST:SLCTLKP",
                 {"Códigos", "TLKP", {{"Código", "CODIGO", "@s5"}}, "TLKPLLAVE1", {}, "(TLKP:GRUPO = 'A')", [] {
                    return condition;
                  }});
  // Assigned after the registration, so the list can reflect it only if the function is asked when
  // the lookup opens. By name the rows run ALFA, BETA, DELTA, GAMA; the filter drops DELTA and the
  // condition BETA, leaving A1 and A3.
  condition = "NOMBRE <> 'BETA'";
  ScriptedDisplay d;
  // Ordered by name, group A only, less what the installation excludes.
  d.In("Códigos").Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "A1,A3"); }).Press("?Close");
  GLOBALREQUEST = kSelectRecord;
  EXPECT_EQ(CallSibling("tst:slctlkp"), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(SiblingsTest, TheStructureLookupShowsTheValuesOfThePrimedLevel) {
  SecuritySetup().Admin("ADMIN");
  // Code 100 exists on two levels, so the key needs the level to tell the rows apart and the list
  // must not show it twice.
  for (const auto& [level, code, text] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"CCOSTO", "100", "Administración"}, {"CCOSTO", "200", "Ventas"}, {"AREA", "100", "Planta"}}) {
    DTS.Clear();
    DTS.INDICE = level;
    DTS.CODIGO = code;
    DTS.DESCRIPCION = text;
    ASSERT_EQ(DTS.Insert(), 0) << DTS.FileError();
  }
  ScriptedDisplay d;
  d.In("Valores de la Estructura")
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "100,200"); })
      .ChooseRow("?Browse:1", 2)
      .Press("?Select");
  DTS.Clear();
  DTS.INDICE = "CCOSTO";
  // No row has this code: it neither narrows the list nor survives the choice, which replaces it
  // with 200.
  DTS.CODIGO = "999";
  GLOBALREQUEST = kSelectRecord;
  EXPECT_EQ(CallSibling("KORG0:BRWDTS"), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(DTS.CODIGO.str(), "200");
  EXPECT_EQ(DTS.DESCRIPCION.str(), "Ventas");
}

// The employee's records that other libraries keep: each list shows only the
// rows of the employee (or document) it was opened for, and only to look at.
TEST_F(SiblingsTest, TheOtherLibrariesRecordListsShowOneEmployeesRowsWithoutAChoice) {
  SecuritySetup().Admin("ADMIN");
  for (const char* employee : {"1001", "1002"}) {
    ECNC.Clear();
    ECNC.EMPLEADO = employee;
    ECNC.TP_CONTR = "FIJ";
    ECNC.F_VCMT_CONTR = DATE(12, 31, 2025);
    // Values built from the employee number show whose row a list displays, as in V1001 against
    // V1002.
    ECNC.CODIGO = std::string("C-") + employee;
    ASSERT_EQ(ECNC.Insert(), 0) << ECNC.FileError();
    EMPV.Clear();
    EMPV.EMPLEADO = employee;
    EMPV.CONVENIO = std::string("V") + employee;
    ASSERT_EQ(EMPV.Insert(), 0) << EMPV.FileError();
    EMPZ.Clear();
    EMPZ.EMPLEADO = employee;
    EMPZ.CONVENIO = std::string("Z") + employee;
    ASSERT_EQ(EMPZ.Insert(), 0) << EMPZ.FileError();
  }
  for (const auto& [document, kind] : std::vector<std::pair<const char*, const char*>>{
           {"79123456", "C"}, {"79123456", "P"}, {"52987654", "C"}}) {
    EDCT.Clear();
    EDCT.DOCTO_IDENT = document;
    EDCT.CLASE_DOCTO = kind;
    ASSERT_EQ(EDCT.Insert(), 0) << EDCT.FileError();
  }
  // The first three lists take the employee from GLO.E_D and need no arguments. The documents list
  // takes its document as an argument, and the trailing blank in it must not prevent the match.
  // Both employees have a FIJ contract, so a single FIJ proves the restriction.
  const struct {
    const char* name;
    const char* title;
    SiblingArgs args;
    const char* rows;
  } cases[] = {
      {"KDCM:BRWECNC", "Contratos de Trabajo", {}, "FIJ"},
      {"KCNV:BRWEMPVCNV", "Convenios del Empleado", {}, "V1001"},
      {"KCNV:BRWEMPVEMPZ", "Convenios del Empleado por Detalle", {}, "Z1001"},
      {"KGEN:BRWEDCT", "Documentos de Identidad", {"E", "79123456 "}, "79123456,79123456"},
  };
  GLO.E_D = "1001";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDisplay d;
    // The check holds a reference to this string, which therefore has to live until CallSibling
    // has run the script.
    const std::string rows = c.rows;
    d.In(c.title)
        .ExpectState("?Select", "hidden")
        .Check([&rows](ui::Window& w) { EXPECT_EQ(Codes(w), rows); })
        .Press("?Close");
    // Asks for a selection on purpose: these lists hide the button even then and answer cancelled.
    GLOBALREQUEST = kSelectRecord;
    EXPECT_EQ(CallSibling(c.name, c.args), kRequestCancelled);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

TEST_F(SiblingsTest, TheDocumentAndGeneralTableLookupsOfferTheContractTypeOrTableTheCallerPrimed) {
  SecuritySetup().Admin("ADMIN");
  for (const auto& [document, type] : std::vector<std::pair<const char*, const char*>>{
           {"01", "IND"}, {"02", "IND"}, {"01", "FIJ"}}) {
    DOB.Clear();
    DOB.DOCTO = document;
    DOB.TP_CONTR = type;
    ASSERT_EQ(DOB.Insert(), 0) << DOB.FileError();
  }
  for (const auto& [table, code] : std::vector<std::pair<const char*, const char*>>{
           {"MOTRET", "01"}, {"MOTRET", "02"}, {"OTRA", "01"}}) {
    WAD.Clear();
    WAD.TABLA = table;
    WAD.CODIGO = code;
    ASSERT_EQ(WAD.Insert(), 0) << WAD.FileError();
  }
  ScriptedDisplay d;
  // Two windows are scripted in the order of the two calls below, and the final Done covers both.
  d.In("Documentos por Tipo de Contrato")
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "01,02"); })
      .ChooseRow("?Browse:1", 2)
      .Press("?Select");
  d.In("Valores de Tabla General")
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "01,02"); })
      .ChooseRow("?Browse:1", 1)
      .Press("?Select");
  DOB.Clear();
  DOB.TP_CONTR = "IND";
  GLOBALREQUEST = kSelectRecord;
  EXPECT_EQ(CallSibling("DCM:BRWDOB"), kRequestCompleted);
  EXPECT_EQ(DOB.DOCTO.str(), "02");
  WAD.Clear();
  WAD.TABLA = "MOTRET";
  // A code absent from the table, so MOTRET/01 at the end must come from the chosen row.
  WAD.CODIGO = "99";
  GLOBALREQUEST = kSelectRecord;
  EXPECT_EQ(CallSibling("GEN:BRWWAD"), kRequestCompleted);
  EXPECT_EQ(WAD.TABLA.str() + "/" + WAD.CODIGO.str(), "MOTRET/01");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// The windows of other libraries that this installation does not run say so,
// for the employee they were opened for.
TEST_F(SiblingsTest, AWindowOfAnotherLibrarySaysWhereItBelongs) {
  GLO.E_D = "1001";
  const struct {
    const char* name;
    const char* title;
    const char* library;
  } cases[] = {
      {"DCM:CERTIFICADOS", "Impresión de Certificaciones", "(KDCM)"},
      {"KPGO:BRWEMPT", "Multiples Cuentas Bancarias", "(KPGO)"},
      {"IMG:IMAGENES", "Imagenes del Empleado", "(KIMG)"},
      {"TB4:BRWESR", "Estudios Realizados", "(KTB4)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh display for each case keeps an unfinished script from spilling into the next one.
    ScriptedDisplay d;
    const std::string library = c.library;
    d.In(c.title)
        .Expect("?GLO:E_D", "1001")
        .Check([&library](ui::Window& w) {
          EXPECT_NE(w.Find("?TEXTO")->text.find("pertenece a la biblioteca"), std::string::npos);
          EXPECT_NE(w.Find("?TEXTO")->text.find(library), std::string::npos);
        })
        .Press("?Close");
    // Such a window has nothing to choose or save, so closing it counts as cancelled.
    EXPECT_EQ(CallSibling(c.name), kRequestCancelled);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

}  // namespace
}  // namespace kper
