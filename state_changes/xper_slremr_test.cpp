// The multiple-retirements browse and its form, driven as the clerk drives
// them, on a fresh database: the day counts, the priming of a new row, the
// structure fields, the payroll, the rights and the audit log.
#include "state_changes/xper_slremr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/runtime/picture.h"
#include "platform/suite/tables/emr.h"
#include "platform/suite/tables/hsl.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "state_changes/testing/snapshot_fixture.h"
#include "state_changes/xqe_frmemr.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

// Plays clerk sessions against the retirements browse and its form and checks what they leave in
// the database. A test first seeds rows, then queues window steps on a ScriptedDisplay, and only
// then calls RunBrowse, which plays them; Done() afterwards shows that no queued step was left
// over. Steps find their window by the titles below, so a changed title breaks the script. The
// table buffers (EMP, EMR, NOM, DTR) are global and shared with the code under test, which is why
// tests clear them before filling or reading them. The day-count test needs none of this and calls
// the two functions directly.
constexpr const char* kBrowse = "Consulta de Múltiples Retiros por Empleado";
constexpr const char* kForm = "Registro de Multiples Retiros";
constexpr const char* kGeneralValues = "Valores de la Estructura";
constexpr const char* kCompanyValues = "Valores de la Estructura por Compañía";
constexpr const char* kPayrolls = "Nóminas";
constexpr const char* kMotives = "Motivos de Retiro";

// Runs without the fixture because the two counts depend on nothing but their two dates.
TEST(ServiceDaysTest, CountBothEndsAndCommercialMonthsOfThirtyDays) {
  struct Case {
    Date seniority, retirement;
    long days365, days360;
  };
  // The commercial count is 360 per year, plus 30 per month, plus the difference of the days, plus
  // 1. For 31.01.2023 to 28.02.2023 that is 30 + (28 - 31) + 1 = 28. For 01.03.2023 to 28.02.2023
  // it is -30 + 27 + 1 = -2, while the calendar count is -1 + 1 = 0.
  const Case cases[] = {
      {DATE(5, 10, 2023), DATE(5, 10, 2023), 1, 1},
      {DATE(1, 1, 2023), DATE(12, 31, 2023), 365, 361},
      {DATE(1, 1, 2020), DATE(12, 31, 2020), 366, 361},  // a leap year
      {DATE(1, 31, 2023), DATE(2, 28, 2023), 29, 28},    // a 31st stays the 31st
      {DATE(2, 28, 2022), DATE(3, 31, 2022), 32, 34},    // the end of February is no 30th
      {DATE(7, 15, 2015), DATE(7, 14, 2023), 2922, 2880},
      {DATE(3, 1, 2023), DATE(2, 28, 2023), 0, -2},      // retired before the seniority date
  };
  for (const Case& c : cases) {
    // Puts the date pair into the failure message, as the loop would otherwise not tell which case
    // failed.
    SCOPED_TRACE(FORMAT(c.seniority, "@d6.") + " - " + FORMAT(c.retirement, "@d6."));
    EXPECT_EQ(ServiceDays365(c.seniority, c.retirement), c.days365);
    EXPECT_EQ(ServiceDays360(c.seniority, c.retirement), c.days360);
  }
}

// Adds to the snapshot fixture the helpers these tests share. They work through the global EMR
// buffer, so a call to AddRetirement or ReadRetirement replaces whatever row the buffer held
// before.
class RetirementsTest : public testing::SnapshotFixture {
 protected:
  // A stored retirement of an employee.
  static int32_t AddRetirement(const char* employee, Date seniority, Date retirement, const char* contract = "IN") {
    // Fields not set below must be blank and not left over from the previous row; several tests
    // insert more than one.
    EMR.Clear();
    EMR.EMPLEADO = employee;
    EMR.F_ANTIGUEDAD = seniority;
    EMR.F_RETIRO = retirement;
    EMR.REL_SINDICAL = "NS";
    EMR.TP_CONTR = contract;
    EMR.CCOSTO = "100";
    EMR.SALARIO = 2500000;
    EMR.MOT_RETIRO = "01";
    EXPECT_EQ(EMR.Insert(), 0) << EMR.FileError();
    // CNSEMR is never assigned here, so the number returned is the one the insert leaves in the
    // buffer. A failed insert is reported by the expectation above but does not stop the helper.
    return EMR.CNSEMR;
  }
  // Fetches by the row number through EMRLLAVE0 and leaves the row in EMR for the caller to
  // inspect. Any nonzero fetch result gives false, so callers assert on it before reading the
  // fields.
  static bool ReadRetirement(int32_t cns) {
    EMR.Clear();
    EMR.CNSEMR = cns;
    return EMR.TryFetch(EMR.EMRLLAVE0) == 0;
  }
  // Renders the chosen list columns as the user sees them, pictures applied, so 2880 days comes
  // back as "2,880". Cells are joined by bars; a blank cell after a filled one keeps its bar,
  // which is how a missing description shows as a trailing "|".
  static std::vector<std::string> Rows(ui::Window& w, const std::vector<int>& columns) {
    const ui::Control& list = *w.Find("?Browse:1");
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < list.source->Rows(); ++r) {
      std::string row;
      for (int c : columns) row += (row.empty() ? "" : "|") + ui::FormatCell(list, r, c);
      rows.push_back(row);
    }
    return rows;
  }
  // The request is set on every run, so a value left by an earlier run cannot decide how the
  // browse opens. Queue the script first: the call returns after the browse has been closed.
  static void RunBrowse(int request = 0) {
    GLOBALREQUEST = request;
    XPER_SLREMR();
  }
};

// ---- the priming of a new retirement

TEST_F(RetirementsTest, ANewRowCopiesTheEmployeeWithHisCostCentresNameAndSalary) {
  // Cost centre 100 gets a different description in each of three places, so the name that reaches
  // the new row tells which one was read.
  GeneralValue("CCOSTO", "100", "Administración general");
  CompanyValue("01", "CCOSTO", "100", "Planta Bogotá");
  CompanyValue("02", "CCOSTO", "100", "Planta Medellín");
  struct Case {
    const char* name;
    bool per_company;  // the cost-centre level keeps its values per company
    bool salary_row;
    const char* cost_centre_name;
    double salary;
  };
  const Case cases[] = {
      {"general level", false, true, "Administración general", 3200000},
      {"per-company level: the user's company", true, true, "Planta Bogotá", 3200000},
      {"no current salary row", false, false, "Administración general", 0},
  };
  // Names of fields that EMR and EMP share. The comparison looks each one up by name in both
  // tables, so a field renamed in one of them has to be changed here as well.
  const char* copied[] = {"EMPLEADO", "F_RETIRO",  "F_ANTIGUEDAD", "REL_SINDICAL", "REL_LABORAL", "TP_CONTR",
                          "DPTO",     "OFICIO",    "CCOSTO",       "TIPO_NOM",     "CLASE_NOM",   "IDEMPLEADOOR",
                          "TURNO",    "HORARIO",   "COMPANIA",     "AREA",         "GRUPO",       "SUBGRUPO",
                          "UBICACION", "NIVEL",    "SECCION",      "SUC_CIA",      "DIVISION",    "SUBDIVISION",
                          "PROYECTO", "PRODUCTO",  "NROCONTRATO",  "DOCTO_IDENT",  "CNSHSL"};
  // Kept because the last case sets the employee's salary link to 0.
  const int32_t link = EMP.CNSHSL;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own single Ccosto level; a level left from the case before would make it
    // unclear whether values are kept per company.
    Execute("DELETE FROM DTR");
    DTR.Clear();
    DTR.CLASIFICA = "Ccosto";
    DTR.INDICE = "CCOSTO";
    DTR.IND_CIA = static_cast<uint8_t>(c.per_company ? 1 : 0);
    Put(DTR);
    // A link of 0 finds no salary row, so the primed salary must be 0. CNSHSL is also among the
    // copied fields, so the 0 itself must arrive in the new row.
    EMP.CNSHSL = c.salary_row ? link : 0;
    // Without the clear, values primed in the previous case could hide a field that this priming
    // missed.
    EMR.Clear();
    PrimeRetirementRow();
    EXPECT_EQ(EMR.NOMBRE.str(), c.cost_centre_name);
    EXPECT_EQ(EMR.SALARIO, c.salary);
    for (const char* f : copied)
      EXPECT_EQ(EMR.FieldText(EMR.info().FieldIndex(f)), EMP.FieldText(EMP.info().FieldIndex(f))) << f;
    // These two are left for the clerk: the priming must not supply a motive or set the EST_DTE
    // mark.
    EXPECT_TRUE(EMR.MOT_RETIRO.IsBlank());
    EXPECT_EQ(EMR.EST_DTE, 0);
  }
}

// The clerk records a retirement: the form opens on the primed row, a motive
// the catalogue lacks opens its list, and the row lists with its day counts
// and descriptions. Nothing but the row is written.
TEST_F(RetirementsTest, TheClerkRecordsARetirementAndItListsWithItsDayCounts) {
  StructureLevel("EMR", "Depto", "DPTO", false);
  StructureLevel("EMR", "Ccosto", "CCOSTO", false);
  GeneralValue("DPTO", "ADM", "Administración");
  GeneralValue("CCOSTO", "100", "Administración general");
  AddRetirement("0002", DATE(1, 1, 2020), DATE(12, 31, 2020));  // another employee's
  // Image and salary row count are taken before the session and compared after it, to show that
  // recording a retirement alters neither the employee nor his salaries.
  const std::string employee = EmployeeImage();
  const long salary_rows = CountRows("HSL");
  ScriptedDisplay d;
  d.In(kBrowse)
      .Expect("?GLO:E_D", "0001")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?Browse:1")->source->Rows(), 0u); })
      .Press("?Insert");
  d.In(kForm)
      .Check([](ui::Window& w) {
        EXPECT_EQ(w.Status(2), "Record Will Be Added");
        EXPECT_EQ(w.help_keyword(), "xqe:FrmEMR");
      })
      .Expect("?EMP:EMPLEADO", "0001")
      .Expect("?EMR:F_RETIRO", "")  // an active employee has no retirement date yet
      .Expect("?EMR:F_ANTIGUEDAD", "15.07.2015")
      .Expect("?EMR:REL_LABORAL", "ORDINARIA")
      .Expect("?EMR:DPTO", "ADM")
      .Expect("?EMR:CCOSTO", "100")
      .Expect("?EMR:TIPO_NOM", "Q")
      .Expect("?EMR:CLASE_NOM", "01")
      .Expect("?EMR:SALARIO", "3,200,000")
      .Expect("?EMR:SUBGRUPO", "SG1")
      .Expect("?EMR:EST_DTE", "0")
      .Expect("?EMR:MOT_RETIRO", "")
      .Type("?EMR:F_RETIRO", "14.07.2023")
      .Type("?EMR:MOT_RETIRO", "09");
  // Closing the list without a choice must leave the rejected 09 in the field with the focus on
  // it, which the next steps check.
  d.In(kMotives).Press("?Close");
  d.In(kForm)
      .Check([this](ui::Window& w) { EXPECT_EQ(Focused(w), "?EMR:MOT_RETIRO"); })
      .Expect("?EMR:MOT_RETIRO", "09")
      .Type("?EMR:MOT_RETIRO", "02")  // in the catalogue: no list
      .Choose("?EMR:EST_DTE", "1")
      .Press("?OK");
  // 15.07.2015 to 14.07.2023 is 8 x 360 - 1 + 1 = 2,880 commercial days and, with the leap days of
  // 2016 and 2020, 2,922 calendar days.
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Rows(w, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14}),
                  (std::vector<std::string>{"15.07.2015|14.07.2023|2,880|2,922|100|Administración general|"
                                            "3,200,000|02|NS|No sindicalizado|IN|Indefinido"}));
      })
      .Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();

  EXPECT_EQ(CountRows("EMR WHERE EMPLEADO = '0001'"), 1);
  // The new row's number is not known here, so it is reached through the employee key. The count
  // above has shown that he has exactly one row, so the first one read is the right one.
  EMR.Clear();
  EMR.EMPLEADO = "0001";
  EMR.SetFrom(EMR.EMRLLAVE);
  ASSERT_EQ(EMR.Next(), 0);
  EXPECT_GT(EMR.CNSEMR, 0);
  EXPECT_EQ(EMR.F_RETIRO, DATE(7, 14, 2023));
  EXPECT_EQ(EMR.MOT_RETIRO.str(), "02");
  EXPECT_EQ(EMR.EST_DTE, 1);
  EXPECT_EQ(EMR.NOMBRE.str(), "Administración general");
  // The script never typed this field or the two after it; their values can only have come from
  // the priming.
  EXPECT_EQ(EMR.DOCTO_IDENT.str(), "79123456");
  EXPECT_EQ(EMR.PRODUCTO.str(), "PR1");
  EXPECT_EQ(EMR.CNSHSL, EMP.CNSHSL);
  EXPECT_EQ(EmployeeImage(), employee);
  EXPECT_EQ(CountRows("HSL"), salary_rows);
}

// Employees 0000 and 00010 are neighbours of 0001, one sorting just before it and the other
// beginning with the same characters, so a loose range or a prefix match would let their rows in.
TEST_F(RetirementsTest, OnlyTheEmployeesRowsListAndAMissingContractTypeLeavesItsDescriptionBlank) {
  AddRetirement("0001", DATE(3, 1, 2023), DATE(2, 28, 2023), "XX");
  AddRetirement("0001", DATE(1, 1, 2010), DATE(6, 30, 2012));
  AddRetirement("00010", DATE(1, 1, 2011), DATE(1, 1, 2012));
  AddRetirement("0000", DATE(1, 1, 2011), DATE(1, 1, 2013));
  ScriptedDisplay d;
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        // The rows were added with the later retirement first and must list by date. 01.01.2010 to
        // 30.06.2012 gives 720 + 150 + 29 + 1 = 900 commercial days and 365 + 365 + 182 = 912
        // calendar days.
        EXPECT_EQ(Rows(w, {2, 3, 4, 13, 14}),
                  (std::vector<std::string>{"30.06.2012|900|912|IN|Indefinido", "28.02.2023|-2|0|XX|"}));
      })
      .Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- the structure fields

TEST_F(RetirementsTest, StructureValuesAreCheckedPerCompanyOrInGeneralAndLookedUpOnDemand) {
  StructureLevel("EMR", "Depto", "DPTO", false);
  StructureLevel("EMR", "Ccosto", "CCOSTO", true);
  GeneralValue("DPTO", "ADM", "Administración");
  GeneralValue("DPTO", "PRO", "Producción");
  CompanyValue("01", "CCOSTO", "100", "Planta Bogotá");
  CompanyValue("02", "CCOSTO", "200", "Planta Medellín");
  GLO.CIA_TRC = "02";  // the employee form's structure company plays no part here
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert");
  d.In(kForm)
      .Type("?EMR:DPTO", "PRO")      // a general value: stands
      .Type("?EMR:CCOSTO", "200");   // only another company's
  // Value 200 exists for company 02 alone, so it is refused and the list opens. Its single row
  // shows that the list is limited to company 01.
  d.In(kCompanyValues)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?Browse:1")->source->Rows(), 1u); })
      .ChooseRow("?Browse:1", 1)
      .Press("?Select");
  d.In(kForm).Expect("?EMR:CCOSTO", "100").Type("?EMR:DPTO", "XX");
  d.In(kGeneralValues).Press("?Close");
  d.In(kForm)
      .Check([this](ui::Window& w) { EXPECT_EQ(Focused(w), "?EMR:DPTO"); })
      .Expect("?EMR:DPTO", "XX")
      .Type("?EMR:DPTO", "ADM")
      .Press("?BUTTON12");  // on a value that exists, the list opens all the same
  d.In(kGeneralValues).ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kForm).Expect("?EMR:DPTO", "PRO").Press("?BUTTON13");
  // Leaving the list without choosing must keep the 100 already in the field.
  d.In(kCompanyValues).Press("?Close");
  d.In(kForm).Expect("?EMR:CCOSTO", "100").Press("?OK");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMR WHERE EMPLEADO = '0001' AND DPTO = 'PRO' AND CCOSTO = '100'"), 1);
  // The list of levels stays as the form built it.
  EXPECT_EQ(GLO.QCL.Records(), 2u);
}

TEST_F(RetirementsTest, ALevelNotListedForTheTableIsNotCheckedAndABlankValueOnlyWhenRequired) {
  StructureLevel("EMR", "Ccosto", "CCOSTO", false);  // the department is no level of the retirements
  GeneralValue("CCOSTO", "100", "Administración general");
  {
    // The inner block ends this display's life before the second script creates its own.
    ScriptedDisplay d;
    d.In(kBrowse).Press("?Insert");
    d.In(kForm)
        .Type("?EMR:DPTO", "ZZZ")
        .Press("?BUTTON12")  // opens nothing
        .Type("?EMR:CCOSTO", "")
        .Press("?OK");
    d.In(kBrowse).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(CountRows("EMR WHERE DPTO = 'ZZZ' AND CCOSTO = ' '"), 1);
  }
  // Made required by the field settings, the blank cost centre is looked for.
  SecuritySetup().LogIn("ADMIN").TableSettings("EMR", "", '1', '0', ' ').FieldSetting("EMR", "?EMR:CCOSTO", "", "",
                                                                                     "00100");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert");
  // The same blank that was stored in the first part now opens the list, because the field
  // settings made the control required.
  d.In(kForm).ExpectState("?EMR:CCOSTO", "required").Type("?EMR:CCOSTO", "");
  d.In(kGeneralValues).Press("?Close");
  d.In(kForm).Check([this](ui::Window& w) { EXPECT_EQ(Focused(w), "?EMR:CCOSTO"); }).Press("?CANCEL");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- the payroll

// The class follows only a payroll found by the form's type and class, or
// chosen: never what the payroll buffer happened to hold.
TEST_F(RetirementsTest, ThePayrollClassComesOnlyFromAPayrollFoundOrChosen) {
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert");
  // The buffer is set to M/02 while the form is already open. A form that copied the class without
  // finding a payroll would now show 02 in place of 01.
  d.In(kForm)
      .Check([](ui::Window&) {
        NOM.Clear();  // another payroll's class left in the buffer
        NOM.TIPO_NOM = "M";
        NOM.CLASE_NOM = "02";
      })
      .Type("?EMR:TIPO_NOM", "Q")  // Q/01 exists: no list, the class stands
      .Expect("?EMR:CLASE_NOM", "01")
      .Press("?CALLLOOKUP:6");
  d.In(kPayrolls).Press("?Close");
  d.In(kForm)
      .Expect("?EMR:TIPO_NOM", "Q")
      .Expect("?EMR:CLASE_NOM", "01")  // a cancelled list leaves it
      .Type("?EMR:TIPO_NOM", "M");     // M/01 is no payroll
  // A chosen payroll supplies both fields: the class becomes 03, although the form held 01 when
  // the list opened.
  d.In(kPayrolls).ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm)
      .Expect("?EMR:TIPO_NOM", "M")
      .Expect("?EMR:CLASE_NOM", "03")
      .Type("?EMR:TIPO_NOM", "")  // blank and not required: no list, no class
      .Expect("?EMR:CLASE_NOM", "")
      .Press("?OK");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMR WHERE EMPLEADO = '0001' AND TIPO_NOM = ' ' AND CLASE_NOM = ' '"), 1);
}

// ---- rights and the audit log

TEST_F(RetirementsTest, WithoutRightsEveryButtonOpensTheFormForViewingAndWithInsertOnlyTheOthersHide) {
  const int32_t cns = AddRetirement("0001", DATE(1, 1, 2010), DATE(6, 30, 2012));
  {
    // All four rights are zero on the browse and on the form; the buttons then stay visible but
    // lead to a view.
    SecuritySetup().User("ANA", "G1").Grant("xper:slrEMR", 0, 0, 0, 0).Grant("xqe:FrmEMR", 0, 0, 0, 0);
    ScriptedDisplay d;
    for (const char* button : {"?Insert", "?Change", "?Delete"}) {
      d.In(kBrowse).ChooseRow("?Browse:1", 1).Press(button);
      // Insert shows an empty retirement date even in a view, since it opens on a new row and not
      // on the selected one. A list opened by the lookup button would break the script, whose next
      // step is OK on this same form.
      d.In(kForm)
          .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "View Record"); })
          .Expect("?EMR:F_RETIRO", std::string(button) == "?Insert" ? "" : "30.06.2012")
          .Press("?CALLLOOKUP:7")  // a view opens no list
          .Press("?OK");
    }
    d.In(kBrowse).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  {
    // The first flag is the insert right. With one right granted the browse no longer falls back
    // to viewing, and hides the buttons that lack theirs.
    SecuritySetup().User("LUIS", "G1").Grant("xper:slrEMR", 1, 0, 0, 0).Grant("xqe:FrmEMR", 1, 0, 0, 0);
    ScriptedDisplay d;
    d.In(kBrowse).ExpectState("?Change", "hidden").ExpectState("?Delete", "hidden").Press("?Insert");
    d.In(kForm).Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Record Will Be Added"); }).Press("?CANCEL");
    d.In(kBrowse).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  {
    // Opened for viewing, the browse opens no form.
    SecuritySetup().LogIn("ADMIN");
    ScriptedDisplay d;
    d.In(kBrowse).Press("?Insert").Press("?Change").Press("?Close");
    RunBrowse(kViewRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  // Neither the views nor the cancelled insert may have written anything, so the seeded row is
  // still alone and unchanged.
  EXPECT_EQ(CountRows("EMR"), 1);
  ASSERT_TRUE(ReadRetirement(cns));
  EXPECT_EQ(EMR.F_RETIRO, DATE(6, 30, 2012));
}

TEST_F(RetirementsTest, AChangeIsLoggedOnlyWhenItChangesTheRowAndADeleteAlways) {
  const int32_t cns = AddRetirement("0001", DATE(1, 1, 2010), DATE(6, 30, 2012));
  ASSERT_TRUE(ReadRetirement(cns));
  // Taken from the row as read back, since the first log image is compared with the row as stored.
  const std::string stored = EMR.Image();
  SecuritySetup().LogIn("ADMIN").TableSettings("EMR", "LOGEMR", ' ', ' ', ' ');
  ScriptedDisplay d;
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Change");
  // OK with nothing edited: this visit must add no log entry, which the total of four below
  // confirms.
  d.In(kForm).Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Record Will Be Changed"); }).Press("?OK");
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Change");
  d.In(kForm).Type("?EMR:SALARIO", "2600000").Press("?OK");
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Delete");
  // Delete asks for confirmation in a message and opens no form.
  d.AnswerMessage(ui::kButtonYes);
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMR"), 0);

  auto log = Log();
  // Fatal on purpose, because the checks below index entries 0 to 3.
  ASSERT_EQ(log.size(), 4u);
  // Two entries per logged action: a 9 with the row before it, then 2 for the change or 3 for the
  // delete. Only the change has two different images; both delete entries hold the row as last
  // stored.
  const int actions[] = {9, 2, 9, 3};
  for (std::size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].action, actions[i]);
    EXPECT_EQ(CLIP(log[i].setting), "LOGEMR");
    EXPECT_EQ(log[i].table, "EMR");
    EXPECT_EQ(log[i].image.size(), 1500u);
  }
  EXPECT_EQ(log[0].image, Padded(stored, 1500));
  // Log images have a fixed length of 1500, so the image is cut back to the record size before it
  // is loaded into the buffer.
  EMR.SetImage(log[1].image.substr(0, EMR.record_size()));
  EXPECT_EQ(EMR.SALARIO, 2600000);
  EXPECT_EQ(log[2].image, log[1].image);
  EXPECT_EQ(log[3].image, log[1].image);
}

}  // namespace
}  // namespace kper
