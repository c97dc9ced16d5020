// The generated novelties as tables of cases over the record buffers, on a
// fresh database: the affiliation form's day counts, the employee snapshot,
// the end of an affiliation with its additional periods, and the check of the
// related employee codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/module_globals.h"
#include "platform/classlib/globals.h"
#include "platform/data/connection.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/stop.h"
#include "platform/suite/tables/emx.h"
#include "platform/suite/tables/work_tables.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "social_security/affiliation_novelties.h"
#include "social_security/alias_affiliation_check.h"
#include "social_security/end_of_affiliation_novelty.h"
#include "social_security/novelty_common.h"
#include "social_security/testing/novelty_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using Rows = std::vector<std::string>;

// Runs the generators on the fixture's database and parameters, with the affiliation put in the
// ESE buffer by hand; the cases then compare the NVS rows as text. HoldPeriod must come before a
// generator, which takes the year and month from GLO and the period row from CAT.
class NoveltyGenerationTest : public testing::NoveltyFixture {
 protected:
  void SetUp() override {
    NoveltyFixture::SetUp();
    LoadParameters();
  }

  // The affiliation in the ESE buffer as a form or window leaves it.
  static void HoldAffiliation(const char* admin, const char* branch, const char* service, const char* centre,
                              double reported, const char* periods = "") {
    // Nothing is inserted into ESE: the novelty generators work from the buffer.
    ESE.Clear();
    ESE.EMP_SS = admin;
    ESE.SUCURSAL = branch;
    ESE.SERVICIO = service;
    ESE.EMPLEADO = "0001";
    ESE.DOCTO_IDENT = "79123456";
    ESE.SAL_REP = reported;
    ESE.CODIGO_CT = centre;
    ESE.SAL_FIJO = 3;
    ESE.NPRDMAS = periods;
    ESE.ESTADO = " ";
  }
  // ASSERT_TRUE returns from this helper alone, so after a refused statement the test itself goes
  // on, already marked as failed.
  static void Exec(const std::string& sql) { ASSERT_TRUE(data::Connection::Main().Execute(sql)) << sql; }
  static void ClearNovelties() { Exec("DELETE FROM NVS"); }
};

// Each novelty of the affiliation form: its period, start, days and salary.
// A February period counts 30 days; the transfer-in goes to the month after
// the period, written as the period's month is written.
TEST_F(NoveltyGenerationTest, TheAffiliationFormsNoveltiesCountTheirDays) {
  // The rates make 11 the cheaper centre and 11-R3 the dearer one. The work-centre cases depend on
  // this order, since a change after the 1st reports the centre with the higher rate.
  Exec("UPDATE CTR SET TARIFA = 0.522 WHERE CODIGO_CT = '11'");
  Exec("UPDATE CTR SET TARIFA = 2.436 WHERE CODIGO_CT = '11-R3'");
  // An expected row reads: code, year/month, start date, days, salary, value,
  // administrator/branch/service and work centre. Enrolment days run from the start to the
  // period's end, both counted: 20 March gives 31 - 20 + 1 = 12, and 28 February gives 30 - 28 + 1
  // = 3; a start after the period still gives 1. A salary change counts the days before it, so 20
  // March gives 19 and the 1st gives 0.
  const struct {
    const char* name;
    const char *year, *month;  // the period; the month as GLO.MES holds it
    const char* kind;
    int request;
    Date validity;
    const char *former_centre, *centre;
    Rows expected;
  } cases[] = {
      {"an enrolment on the last day of a 30-day period", "2025", "04", " ", kInsertRecord, DATE(4, 30, 2025), "",
       "11", {"ING 2025/04 30.04.2025 1 3500000 3500000 07/11/03 11"}},
      {"an enrolment after the period", "2025", "04", " ", kInsertRecord, DATE(5, 6, 2025), "", "11",
       {"ING 2025/04 06.05.2025 1 3500000 3500000 07/11/03 11"}},
      {"an enrolment within the period", "2025", "03", " ", kInsertRecord, DATE(3, 20, 2025), "", "11",
       {"ING 2025/03 20.03.2025 12 3500000 3500000 07/11/03 11"}},
      {"a February enrolment on the 28th", "2025", "02", " ", kInsertRecord, DATE(2, 28, 2025), "", "11",
       {"ING 2025/02 28.02.2025 3 3500000 3500000 07/11/03 11"}},
      {"a February enrolment on the 1st", "2025", "02", " ", kInsertRecord, DATE(2, 1, 2025), "", "11",
       {"ING 2025/02 01.02.2025 30 3500000 3500000 07/11/03 11"}},
      {"a salary change on the period's first day: the salary before it", "2025", "03", " ", kChangeRecord,
       DATE(3, 1, 2025), "11", "11", {"VSP 2025/03 01.03.2025 0 3000000 3000000 07/11/03 11"}},
      {"a salary change within the period", "2025", "03", " ", kChangeRecord, DATE(3, 20, 2025), "11", "11",
       {"VSP 2025/03 20.03.2025 19 3000000 3000000 07/11/03 11"}},
      {"a February salary change on the 15th", "2025", "02", " ", kChangeRecord, DATE(2, 15, 2025), "11", "11",
       {"VSP 2025/02 15.02.2025 14 3000000 3000000 07/11/03 11"}},
      {"a transfer-in across December", "2025", "12", "T", kInsertRecord, DATE(1, 1, 2026), "", "11",
       {"TDE 2026/01 01.01.2026 30 3000000 3000000 07/11/03 11"}},
      {"a transfer-in, month with a leading zero", "2025", "03", "T", kInsertRecord, DATE(4, 1, 2025), "", "11",
       {"TDE 2025/04 01.04.2025 30 3000000 3000000 07/11/03 11"}},
      {"a transfer-in, month as a blank and a digit", "2025", " 3", "T", kInsertRecord, DATE(4, 1, 2025), "", "11",
       {"TDE 2025/ 4 01.04.2025 30 3000000 3000000 07/11/03 11"}},
      {"a transfer-in, month as one digit", "2025", "9", "T", kInsertRecord, DATE(10, 1, 2025), "", "11",
       {"TDE 2025/10 01.10.2025 30 3000000 3000000 07/11/03 11"}},
      {"a work-centre change on the 1st: the new centre", "2025", "03", "C", kChangeRecord, DATE(3, 1, 2025),
       "11-R3", "11", {"VCT 2025/03 01.03.2025 31 3500000 3500000 07/11/03 11"}},
      {"later in the month, to a lower rate: the former centre", "2025", "03", "C", kChangeRecord,
       DATE(3, 15, 2025), "11-R3", "11", {"VCT 2025/03 15.03.2025 17 3500000 3500000 07/11/03 11-R3"}},
      {"later in the month, to a higher rate: the new centre", "2025", "03", "C", kChangeRecord, DATE(3, 15, 2025),
       "11", "11-R3", {"VCT 2025/03 15.03.2025 17 3500000 3500000 07/11/03 11-R3"}},
      {"a new centre missing from the table rates 0", "2025", "03", "C", kChangeRecord, DATE(3, 15, 2025), "11",
       "99", {"VCT 2025/03 15.03.2025 17 3500000 3500000 07/11/03 11"}},
      {"a work-centre change after the period: no lower bound", "2025", "03", "C", kChangeRecord,
       DATE(4, 5, 2025), "11", "11-R3", {"VCT 2025/03 05.04.2025 -4 3500000 3500000 07/11/03 11-R3"}},
      {"a February work-centre change", "2025", "02", "C", kChangeRecord, DATE(2, 15, 2025), "11", "11-R3",
       {"VCT 2025/02 15.02.2025 16 3500000 3500000 07/11/03 11-R3"}},
      {"a deletion", "2025", "03", " ", kDeleteRecord, DATE(3, 20, 2025), "11", "11", {}},
      {"a kind the form does not know", "2025", "03", "X", kInsertRecord, DATE(3, 20, 2025), "", "11", {}},
  };
  // Work-centre days also run to the end of the period, but with no floor: 15 March gives 31 - 15
  // + 1 = 17, the 1st gives 31, and 5 April, five days past 31 March, gives -5 + 1 = -4. A
  // February period ends on day 30, so the 15th gives 16. The transfers-in here have 30 days each.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearNovelties();
    // The month is passed on as written, blank or zero included, because the transfer-in must
    // write the next month in the same style: " 3" becomes " 4", while "9" becomes "10".
    HoldPeriod(c.year, c.month);
    HoldAffiliation("07", "11", "03", c.centre, 3500000);
    ESE.F_VIGENCIA = c.validity;
    // The former salary, kept apart from the 3,500,000 reported so that a row shows its source:
    // salary changes and transfers-in carry 3,000,000, enrolments and work-centre changes
    // 3,500,000.
    GLO.SALARIO = 3000000;
    // A blank kind stands for an enrolment or a salary change, told apart by the request; T is a
    // transfer-in and C a work-centre change.
    TIPO_NOVEDAD = c.kind;
    AffiliationNoveltyState s;
    s.request = c.request;
    s.former_work_centre = c.former_centre;
    s.saved_work_centre = c.former_centre;
    ASSERT_EQ(GenerateAffiliationNovelties(s), 0);
    EXPECT_EQ(Novelties(), c.expected);
    EXPECT_EQ(s.novelty_added, !c.expected.empty());
    EXPECT_EQ(s.february_period, TextToLong(c.month) == 2);
    // Without a row, NVS may still hold the case before, so the buffer is looked at only after an
    // add.
    if (!c.expected.empty()) {
      EXPECT_EQ(NVS.SAL_FIJO.value(), 3);
    }
  }
}

// A centre that did not change, in another case or with trailing blanks,
// only says so: the affiliation itself was written already.
TEST_F(NoveltyGenerationTest, AWorkCentreChangeToTheSameCentreAddsNothing) {
  HoldPeriod("2025", "03");
  TIPO_NOVEDAD = "C";
  // Both spellings mean the centre 11-R3 that ESE holds, so case and trailing blanks must not
  // count as a change.
  for (const char* former : {"11-r3", "11-R3  "}) {
    SCOPED_TRACE(former);
    HoldAffiliation("07", "11", "03", "11-R3", 3500000);
    ESE.F_VIGENCIA = DATE(3, 15, 2025);
    ui::ScriptedDisplay d;
    // The generator opens a message box; the scripted answer presses its button, and Done() below
    // proves that the box did appear.
    d.AnswerMessage(ui::kButtonOk, "No cambio de Centro de Trabajo");
    AffiliationNoveltyState s;
    s.request = kChangeRecord;
    s.former_work_centre = former;
    s.saved_work_centre = former;
    ASSERT_EQ(GenerateAffiliationNovelties(s), 0);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages()[0].caption, "Novedad No generada");
    EXPECT_EQ(d.messages()[0].icon, ui::Icon::kInformation);
    EXPECT_FALSE(s.novelty_added);
    EXPECT_EQ(CountRows("NVS"), 0);
  }
}

// The snapshot: each field of the employee as it stands, blanks stored
// blank, the user of the suite and the period row held in CAT; the
// novelty's own fields are left alone.
TEST_F(NoveltyGenerationTest, TheSnapshotCopiesTheEmployeeTheUserAndThePeriodRow) {
  const char* const fields[] = {"TIPO_NOM", "CLASE_NOM", "REL_LABORAL", "REL_SINDICAL", "GRUPO",   "SUBGRUPO",
                                "AREA",     "OFICIO",    "DPTO",        "CCOSTO",       "CDG_CCF", "UBICACION",
                                "NIVEL",    "SECCION",   "SUC_CIA",     "CLASE_EMP",    "DIVISION", "SUBDIVISION",
                                "PROYECTO", "PRODUCTO",  "TP_CONTR",    "TIPO_COTIZANTE", "NROCONTRATO"};
  int n = 0;
  for (const char* name : fields) {
    // Every field a value of its own, as wide as it holds; one left blank.
    const int f = EMP.info().FieldIndex(name);
    const std::size_t width = EMP.info().fields[static_cast<std::size_t>(f)].size - 1;
    // The text is longer than a short field, so the cut really happens. It is converted to cp1252
    // before the cut because ñ is two bytes in UTF-8 and a cut there could split it.
    std::string value = std::string(name) == "PROYECTO" ? "" : (std::to_string(++n) + "ñ" + std::string(30, 'x'));
    EMP.SetValue(f, data::Value::Text(Utf8ToCp1252(value).substr(0, width)));
  }
  // Two different users, so that a snapshot taken from KVF instead of GLO would show.
  GLO.USUARIO = "ANA";
  KVF.USUARIO = "OTRO";
  HoldPeriod("2025", "03", 7);
  NVS.Clear();
  NVS.COD_NOVEDAD = "ING";
  FillNoveltyCommonFields();
  for (const char* name : fields) {
    SCOPED_TRACE(name);
    EXPECT_EQ(NVS.FieldText(NVS.info().FieldIndex(name)), EMP.FieldText(EMP.info().FieldIndex(name)));
  }
  EXPECT_TRUE(NVS.PROYECTO.IsBlank());
  EXPECT_EQ(NVS.USUARIO.str(), "ANA");
  EXPECT_EQ(NVS.IDPERIODO.value(), 7);
  EXPECT_EQ(NVS.TIPO_PLANILLA.str(), "I");
  EXPECT_EQ(NVS.COD_NOVEDAD.str(), "ING");
  EXPECT_TRUE(NVS.N_INCEG.IsBlank());
  EXPECT_EQ(NVS.CNSNVS.value(), 0);
}

// The end of an affiliation: its days from the start of the count, at most
// 30, then N rows of additional periods, the later ones at the capped salary,
// each valued at the salary of the row before.
TEST_F(NoveltyGenerationTest, TheEndOfAnAffiliationCountsItsDaysAndItsAdditionalPeriods) {
  // Days run from the start to the date, both counted: 10 to 20 March gives 11, and 25 February
  // against a start of 1 March 2025 gives -4 + 1 = -3. From 1 to 31 March would give 31 and is cut
  // to 30, while 1 to 29 February 2024 keeps 29.
  const struct {
    const char* name;
    const char *year, *month;
    const char* periods;  // ESE.NPRDMAS
    const char* admin;
    double cap;
    Date start, date;
    const char* code;
    Rows expected;
  } cases[] = {
      {"a retirement on the 31st of a 31-day month", "2025", "03", "", "07", 0, DATE(3, 1, 2025), DATE(3, 31, 2025),
       "RET", {"RET 2025/03 31.03.2025 30 1500000 1500000 07/11/03 11"}},
      {"a transfer out on 29 February 2024", "2024", "02", "", "07", 0, DATE(2, 1, 2024), DATE(2, 29, 2024), "TAE",
       {"TAE 2024/02 29.02.2024 29 1500000 1500000 07/11/03 11"}},
      {"seniority within the period", "2025", "03", "0", "07", 0, DATE(3, 10, 2025), DATE(3, 20, 2025), "RET",
       {"RET 2025/03 20.03.2025 11 1500000 1500000 07/11/03 11"}},
      {"a date before the start of the count", "2025", "03", "", "07", 0, DATE(3, 1, 2025), DATE(2, 25, 2025), "RET",
       {"RET 2025/03 25.02.2025 -3 1500000 1500000 07/11/03 11"}},
      {"three additional periods under a cap", "2024", "03", "3", "07", 1000000, DATE(3, 1, 2024), DATE(3, 20, 2024),
       "RET",
       {"RET 2024/03 20.03.2024 20 1500000 1500000 07/11/03 11", "VSP 2024/03 30.03.2024 30 1500000 1500000 07/11/03 11",
        "VSP 2024/04 30.04.2024 30 1000000 1500000 07/11/03 11",
        "VSP 2024/05 30.05.2024 30 1000000 1000000 07/11/03 11"}},
      {"a cap above the salary", "2025", "03", "2", "07", 2000000, DATE(3, 1, 2025), DATE(3, 20, 2025), "RET",
       {"RET 2025/03 20.03.2025 20 1500000 1500000 07/11/03 11", "VSP 2025/03 30.03.2025 30 1500000 1500000 07/11/03 11",
        "VSP 2025/04 30.04.2025 30 1500000 1500000 07/11/03 11"}},
      {"an administrator missing from the table: no cap", "2025", "03", "2", "99", 0, DATE(3, 1, 2025),
       DATE(3, 20, 2025), "RET",
       {"RET 2025/03 20.03.2025 20 1500000 1500000 99/11/03 11", "VSP 2025/03 30.03.2025 30 1500000 1500000 99/11/03 11",
        "VSP 2025/04 30.04.2025 30 1500000 1500000 99/11/03 11"}},
      {"additional periods across December", "2025", "11", "3", "07", 0, DATE(11, 1, 2025), DATE(11, 30, 2025), "TAE",
       {"TAE 2025/11 30.11.2025 30 1500000 1500000 07/11/03 11", "VSP 2025/11 30.11.2025 30 1500000 1500000 07/11/03 11",
        "VSP 2025/12 30.12.2025 30 1500000 1500000 07/11/03 11",
        "VSP 2026/01 30.01.2026 30 1500000 1500000 07/11/03 11"}},
      {"an additional February of a leap year", "2024", "01", "2", "07", 0, DATE(1, 1, 2024), DATE(1, 10, 2024), "RET",
       {"RET 2024/01 10.01.2024 10 1500000 1500000 07/11/03 11", "VSP 2024/01 30.01.2024 30 1500000 1500000 07/11/03 11",
        "VSP 2024/02 29.02.2024 29 1500000 1500000 07/11/03 11"}},
      {"periods \"-1\": the own month only", "2025", "03", "-1", "07", 1000000, DATE(3, 1, 2025), DATE(3, 20, 2025),
       "RET",
       {"RET 2025/03 20.03.2025 20 1500000 1500000 07/11/03 11",
        "VSP 2025/03 30.03.2025 30 1500000 1500000 07/11/03 11"}},
      {"periods that are no number: the own month only", "2025", "03", "dos", "07", 0, DATE(3, 1, 2025),
       DATE(3, 20, 2025), "RET",
       {"RET 2025/03 20.03.2025 20 1500000 1500000 07/11/03 11",
        "VSP 2025/03 30.03.2025 30 1500000 1500000 07/11/03 11"}},
  };
  // Blank or "0" periods stop after the ending row; "-1" and "dos" still get the own month,
  // because the count limits just the later months. The cap of 1,000,000 in the "-1" case
  // therefore must not show: its additional row stays at 1,500,000.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearNovelties();
    // Sets the cap on each administrator row, so it has to be set again per case; 0 means no cap.
    // Administrator 99 has no row for the update to change, and so ends up uncapped.
    Exec("UPDATE ESS SET TOPE_SALARIO = " + std::to_string(c.cap));
    HoldPeriod(c.year, c.month);
    HoldAffiliation(c.admin, "11", "03", "11", 1500000, c.periods);
    NVS.Clear();
    NVS.COD_NOVEDAD = c.code;
    ASSERT_EQ(WriteNoveltyDateNovelty(c.date, c.start), 0);
    EXPECT_EQ(Novelties(), c.expected);
    // Counts the rows that break the rule: each row, additional ones included, keeps the
    // affiliation's SAL_FIJO, its employee and the held period's IDPERIODO, even when its ANO and
    // MES lie in a later month.
    EXPECT_EQ(CountRows("NVS WHERE SAL_FIJO <> 3 OR EMPLEADO <> '0001' OR IDPERIODO <> 3"), 0);
  }
}

// A refused add stops the program with the table and the driver's reason;
// going on, nothing after it is added and the caller gets the error.
TEST_F(NoveltyGenerationTest, ARefusedAddStopsAndAddsNothingAfterIt) {
  HoldPeriod("2025", "03");
  HoldAffiliation("07", "11", "03", "11", 1500000, "3");
  // Refuses the April row, the third of four, so that two rows are in before the failure and one
  // would follow it.
  RefuseWrites("INSERT", "NVS", "NEW.MES = '04'");
  ui::ScriptedDisplay d;
  d.AnswerStop(false);
  NVS.Clear();
  NVS.COD_NOVEDAD = "RET";
  EXPECT_NE(WriteNoveltyDateNovelty(DATE(3, 20, 2025), CAT.F_INI), 0);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.stops().size(), 1u);
  EXPECT_EQ(d.stops()[0].rfind("ERROR 90 NVS", 0), 0u) << d.stops()[0];
  EXPECT_NE(d.stops()[0].find("escritura rechazada"), std::string::npos) << d.stops()[0];
  // The rows added before the failure are still there, because undoing them is left to the
  // caller's transaction.
  EXPECT_EQ(Novelties().size(), 2u);  // the retirement and March; not May
}

// Adds the rows of related codes to the novelty fixture: employees, the relations between them,
// and their affiliations to service 01.
class AliasCheckTest : public NoveltyGenerationTest {
 protected:
  // Goes through A_EMP, so the employee that EMP holds for the check is left alone.
  static void AddEmployee(const char* code, const char* principal = "") {
    A_EMP.Clear();
    A_EMP.EMPLEADO = code;
    A_EMP.IDEMPLEADOOR = principal;
    ASSERT_EQ(A_EMP.Insert(), 0) << A_EMP.FileError();
  }
  // A blank state is a relation in force; the check ignores one in state R, as the case of 0001NQ2
  // shows.
  static void AddRelation(const char* principal, const char* kind, const char* relation, const char* derived,
                          const char* state = " ") {
    EMX.Clear();
    EMX.EMPLEADO = principal;
    EMX.TIPO_REL = kind;
    EMX.RELACION = relation;
    EMX.IDEMPLEADO = derived;
    EMX.ESTADO = state;
    ASSERT_EQ(EMX.Insert(), 0) << EMX.FileError();
  }
  // Overwrites the ESE buffer, so a test must load the affiliation being retired after the last
  // call.
  static void AddHealth(const char* employee, const char* state) {
    ESE.Clear();
    ESE.EMP_SS = "01";
    ESE.SUCURSAL = "11";
    ESE.SERVICIO = "01";
    ESE.EMPLEADO = employee;
    ESE.ESTADO = state;
    ASSERT_EQ(ESE.Insert(), 0) << ESE.FileError();
  }
};

// Who holds the company-retirement novelty back: only a related code of the
// same person with an affiliation to the service that exists and is not
// retired, and only while "liq:MnjAlias" starts with "N" or "C".
TEST_F(AliasCheckTest, OnlyARelatedCodeStillAffiliatedHoldsTheNoveltyBack) {
  struct Affiliation {
    const char *employee, *state;  // state nullptr: none
  };
  // A blank principal makes the employee the principal himself, whose derived codes come from the
  // relations in EMX. A filled one sends the check to that principal's affiliation alone, so
  // 0001CIN does not hold back the novelty of 0001NQ1.
  const struct {
    const char* name;
    const char* alias;
    const char *employee, *principal;  // the one whose affiliation is retired, and his EMP.IDEMPLEADOOR
    std::vector<Affiliation> related;  // the other codes' health affiliations
    bool held;
  } cases[] = {
      {"the check off: blank", "", "0001", "", {{"0001NQ1", " "}}, false},
      {"the check off: \"S\"", "Si", "0001", "", {{"0001NQ1", " "}}, false},
      {"\"n\" in lower case", "n", "0001", "", {{"0001NQ1", " "}}, true},
      {"\"C\" acts as \"N\"", "Cualquiera", "0001", "", {{"0001NQ1", " "}}, true},
      {"two derived employees, one still affiliated", "N", "0001", "", {{"0001NQ1", "R"}, {"0001CIN", " "}}, true},
      {"both derived employees retired", "N", "0001", "", {{"0001NQ1", "R"}, {"0001CIN", "R"}}, false},
      {"derived employees without an affiliation to the service", "N", "0001", "",
       {{"0001NQ1", nullptr}, {"0001CIN", nullptr}}, false},
      {"a relation not in force, a kind that is neither N nor C", "N", "0001", "",
       {{"0001NQ2", " "}, {"0001XX", " "}}, false},
      {"a derived employee whose principal is affiliated", "N", "0001NQ1", "0001", {{"0001", " "}}, true},
      {"his principal retired: another derived employee is no relative", "N", "0001NQ1", "0001",
       {{"0001", "R"}, {"0001CIN", " "}}, false},
      {"a principal missing from the employee master", "N", "0001NQ1", "9999", {{"0001CIN", " "}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM ESE");
    Exec("DELETE FROM EMX");
    Exec("DELETE FROM EMP WHERE EMPLEADO <> '0001'");
    for (const char* code : {"0001NQ1", "0001CIN", "0001NQ2", "0001XX"}) AddEmployee(code, "0001");
    // Only the first two relations count: the third is in state R and the fourth has a kind other
    // than N and C, though both of those employees are affiliated in the case that tests them.
    AddRelation("0001", "N", "Q 1", "0001NQ1");
    AddRelation("0001", "C", "IN", "0001CIN");
    AddRelation("0001", "N", "Q 2", "0001NQ2", "R");
    AddRelation("0001", "X", "XX", "0001XX");
    for (const Affiliation& a : c.related)
      if (a.state) AddHealth(a.employee, a.state);
    AddHealth(c.employee, "R");  // the affiliation being retired, written so by its caller
    EMP.EMPLEADO = c.employee;
    EMP.IDEMPLEADOOR = c.principal;
    // Reads the retired affiliation back by employee and service, so that the buffer matches the
    // table as it would when the caller asks.
    ESE.Clear();
    ESE.EMPLEADO = c.employee;
    ESE.SERVICIO = "01";
    ASSERT_EQ(ESE.TryFetch(ESE.ESELLAVE), 0);
    // Starts as the wrong answer, so a check that never sets it fails the case.
    bool held = !c.held;
    ASSERT_EQ(AliasAffiliationCheck(c.alias, held), 0);
    EXPECT_EQ(held, c.held);
    // The caller writes the novelty from the affiliation being retired.
    EXPECT_EQ(ESE.EMPLEADO.str() + "/" + ESE.SERVICIO.str() + "/" + ESE.ESTADO.str(), std::string(c.employee) + "/01/R");
  }
}

// A refused statement stops the program with the database's reason; going
// on, the answer holds the novelty back.
TEST_F(AliasCheckTest, ARefusedStatementStopsAndHoldsTheNoveltyBack) {
  Exec("ALTER TABLE EMX RENAME TO EMX_RETIRADA");
  ui::ScriptedDisplay d;
  d.AnswerStop(false);
  bool held = false;
  EXPECT_NE(AliasAffiliationCheck("N", held), 0);
  EXPECT_TRUE(held);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.stops().size(), 1u);
  // Compared in upper case, since PostgreSQL folds an unquoted table name to lower case in its
  // message.
  EXPECT_NE(UPPER(d.stops()[0]).find("EMX"), std::string::npos) << d.stops()[0];
}

// The statements on one employee's rows are served by an index on both
// databases (a small table: the planner is kept from scanning it whole).
TEST_F(AliasCheckTest, TheStatementsOnOneEmployeeAreServedByAnIndex) {
  data::Connection& c = data::Connection::Main();
  const bool pg = c.dialect() == data::Dialect::kPostgreSQL;
  // Even when off, a sequential scan is still planned if nothing else can serve the statement, so
  // finding one later means no index fits.
  if (pg) Exec("SET enable_seqscan = off");
  AddEmployee("0001NQ1", "0001");
  AddRelation("0001", "N", "Q 1", "0001NQ1");
  AddRelation("0001", "C", "IN", "0001CIN");
  AddHealth("0001NQ1", " ");
  AddHealth("0001", "R");
  bool held = false;
  ASSERT_EQ(AliasAffiliationCheck("N", held), 0);
  // True shows that the related affiliation was reached; otherwise the texts collected below could
  // be empty or come from the inserts above.
  ASSERT_TRUE(held);
  // Each buffer gives the text of the last statement it ran. The first two carry no parameters;
  // the other two are explained with the key values their buffer holds now.
  const struct {
    const char* what;
    std::string sql;
    std::vector<data::Value> params;
  } statements[] = {
      {"the relations counted", WDUM.LastStatement(), {}},
      {"the relations read", EMX.LastStatement(), {}},
      {"an affiliation by employee and service", ESE.LastStatement(), ESE.KeyValues(ESE.ESELLAVE.index)},
      {"a related employee", A_EMP.LastStatement(), A_EMP.KeyValues(A_EMP.EMPLLAVE.index)},
  };
  for (const auto& s : statements) {
    SCOPED_TRACE(s.what);
    data::Statement st(c);
    ASSERT_TRUE(st.Run((pg ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + s.sql, s.params)) << s.sql << st.error().message;
    // The plan comes as rows of text, in the first column for PostgreSQL and the fourth for
    // SQLite, and is joined to be searched as a whole.
    std::string plan;
    while (st.Fetch()) plan += st.Get(pg ? 1 : 4, data::Value::Type::kText).s + "\n";
    if (pg) {
      EXPECT_NE(plan.find("Index"), std::string::npos) << s.sql << "\n" << plan;
      EXPECT_EQ(plan.find("Seq Scan"), std::string::npos) << s.sql << "\n" << plan;
    } else {
      // SQLite writes SEARCH for a lookup that visits a part of the rows and SCAN for a pass over
      // the whole table.
      EXPECT_NE(plan.find("SEARCH"), std::string::npos) << s.sql << "\n" << plan;
      EXPECT_EQ(plan.find("SCAN"), std::string::npos) << s.sql << "\n" << plan;
    }
  }
  // The setting belongs to the session and would otherwise last beyond this test on the same
  // connection.
  if (pg) Exec("RESET enable_seqscan");
}

}  // namespace
}  // namespace kper
