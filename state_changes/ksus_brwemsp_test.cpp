// The employer-substitutions browse and its form, driven as the clerk drives
// them, on a fresh database: the priming of a new row, the lookups, the
// rights and the audit log.
#include "state_changes/ksus_brwemsp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/stop.h"
#include "platform/suite/tables/emsp.h"
#include "platform/suite/tables/hsl.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "state_changes/ksus_frmemsp.h"
#include "state_changes/testing/snapshot_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

// Runs the real browse and form against a scripted display. A test first queues what the clerk
// does in each window, found by its title, and only then calls RunBrowse, which returns when the
// browse has closed. Done() afterwards proves that the whole script was used, so a window that
// failed to open shows up as steps left over. The results are then read from the tables, the log
// and the shared buffers. These two titles must equal those the windows set.
constexpr const char* kBrowse = "Sustituciones Patronales";
constexpr const char* kForm = "Registro de Sustituciones Patronales";

class SubstitutionsTest : public testing::SnapshotFixture {
 protected:
  // ASSERT_EQ needs a function returning void, and a failure leaves only this helper, not the test
  // that called it. The salary of 2,000,000 differs from the 3,200,000 of the fixture's employee,
  // so a primed salary cannot be mistaken for this one.
  static void AddSubstitution(const char* employee, Date date, const char* from, const char* to) {
    EMSP.Clear();
    EMSP.EMPLEADO = employee;
    EMSP.F_SUSTITUCION = date;
    EMSP.DELACIA = from;
    EMSP.ALACIA = to;
    EMSP.SALARIO = 2000000;
    ASSERT_EQ(EMSP.Insert(), 0) << EMSP.FileError();
  }
  // Gives each row as the clerk sees it, its 16 cells joined by bars, so one comparison covers
  // column order and pictures as well as values. Rows count from 0 and columns from 1. Blank cells
  // leave bars side by side: an empty second payroll pair before employee 0001 ends the row in
  // "|||0001".
  static std::vector<std::string> Rows(ui::Window& w) {
    const ui::Control& list = *w.Find("?Browse:1");
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < list.source->Rows(); ++r) {
      std::string row;
      for (int c = 1; c <= 16; ++c) row += (c == 1 ? "" : "|") + ui::FormatCell(list, r, c);
      rows.push_back(row);
    }
    return rows;
  }
  static void RunBrowse(int request = 0) {
    // The request is a global, so it is set on every run and none is left over from an earlier
    // one.
    GLOBALREQUEST = request;
    KSUS_BRWEMSP();
  }
};

// The clerk records a substitution on the primed row: the relations, the
// department and the payroll are checked against their catalogues, the
// companies and the cost centre are taken as typed; nothing but the row is written.
TEST_F(SubstitutionsTest, TheClerkRecordsASubstitutionOnThePrimedRow) {
  AddSubstitution("0002", DATE(1, 1, 2019), "01", "02");  // another employee's
  // The employee's image and the number of salary rows are taken before the run and compared at
  // the end, to show that recording a substitution changes neither.
  const std::string employee = EmployeeImage();
  const long salary_rows = CountRows("HSL");
  const std::string today = FORMAT(TODAY(), "@d6.");
  ScriptedDisplay d;
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(w.help_keyword(), "xper:slrEMR");
        EXPECT_TRUE(Rows(w).empty());
      })
      .Press("?Insert");
  d.In(kForm)
      .Check([](ui::Window& w) {
        EXPECT_EQ(w.Status(2), "Record Will Be Added");
        EXPECT_EQ(w.help_keyword(), "xqe:FrmEMR");
      })
      .Expect("?EMP:APELLIDO", "PEÑA GÓMEZ")
      .Expect("?EMSP:DELACIA", "01")
      .Expect("?EMSP:ALACIA", "")
      .Expect("?EMSP:F_SUSTITUCION", today)
      .Expect("?EMSP:F_ANTIGUEDAD", "15.07.2015")
      .Expect("?EMSP:REL_SINDICAL", "NS")
      .Expect("?EMSP:DPTO", "ADM")
      .Expect("?EMSP:CCOSTO", "100")
      .Expect("?EMSP:CLASE_NOM", "01")
      .Expect("?EMSP:SALARIO", "3,200,000")
      .Type("?EMSP:ALACIA", "02")
      .Type("?EMSP:REL_SINDICAL", "SINT")  // in the catalogue: no list
      .Press("?CallLookup:2");
  d.In("Relaciones Laborales").ChooseRow("?Browse:1", 1).Press("?Select");
  // XX is not in the catalogue, so accepting it opens the department list, and the row chosen
  // there puts PRO in the field. SINT above was found and opened none.
  d.In(kForm).Expect("?EMSP:REL_LABORAL", "INTEGRAL").Type("?EMSP:DPTO", "XX");
  d.In("Departamentos").ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kForm)
      .Expect("?EMSP:DPTO", "PRO")
      .Type("?EMSP:CCOSTO", "CUALQUIERA-77")  // any cost centre: no check
      .Press("?CallLookup");
  // Closing the list without a choice must leave the typed code in place, which the next step
  // checks.
  d.In("Relaciones Sindicales").Press("?Close");
  d.In(kForm).Expect("?EMSP:REL_SINDICAL", "SINT").Press("?OK");
  d.In(kBrowse)
      .Check([today](ui::Window& w) {
        EXPECT_EQ(Rows(w), (std::vector<std::string>{today +
                                                     "|15.07.2015|01|02|SINT|INTEGRAL|IN|PRO|ANALISTA|CUALQUIERA-77|"
                                                     "3,200,000|Q|01|||0001"}));
      })
      .Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();

  // The row is fetched again by its key, so the checks below read what was stored and not what the
  // form left in the shared buffer.
  EMSP.Clear();
  EMSP.EMPLEADO = "0001";
  EMSP.F_SUSTITUCION = TODAY();
  ASSERT_EQ(EMSP.TryFetch(EMSP.EMSPLLAVE), 0);
  EXPECT_EQ(EMSP.NOMBRE.str(), "Centro administrativo");  // primed; the typed cost centre leaves it
  EXPECT_EQ(EMSP.SUBDIVISION.str(), "SUBC");
  EXPECT_EQ(EMSP.NROCONTRATO.str(), "C-77");
  EXPECT_TRUE(EMSP.TIPOH_NOM.IsBlank());
  EXPECT_TRUE(EMSP.CLASEH_NOM.IsBlank());
  EXPECT_EQ(EmployeeImage(), employee);
  EXPECT_EQ(CountRows("HSL"), salary_rows);
}

// Calls PrimeSubstitution directly, with no window. With cost centre 999 the name stays blank but
// the salary still arrives; with the link to the salary row set to 0 the stop "ERROR HSL" appears,
// and carrying on gives a salary of 0.
TEST_F(SubstitutionsTest, AMissingCostCentreGivesNoNameAndAMissingSalaryRowStopsTheProgram) {
  struct Case {
    const char* name;
    const char* cost_centre;
    bool salary_row;
    int stop;  // 0 no stop; 1 carried on; 2 ended
    const char* cost_centre_name;
    double salary;
  };
  const Case cases[] = {
      {"cost centre not in CCO", "999", true, 0, "", 3200000},
      {"no salary row, carried on", "100", false, 1, "Centro administrativo", 0},
      {"no salary row, ended", "100", false, 2, "", 0},
  };
  // The loop overwrites EMP.CNSHSL, so the good link is kept for the cases that need a salary row.
  const int32_t link = EMP.CNSHSL;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EMP.CCOSTO = c.cost_centre;
    EMP.CNSHSL = c.salary_row ? link : 0;
    ScriptedDisplay d;
    if (c.stop) d.AnswerStop(c.stop == 2);
    EMSP.Clear();
    // Ending the program leaves PrimeSubstitution by an exception before the salary is set, so the
    // case checks only the throw and the fields are not compared.
    if (c.stop == 2) {
      EXPECT_THROW(PrimeSubstitution(), ProgramStop);
      ClearStopping();
    } else {
      PrimeSubstitution();
      EXPECT_EQ(EMSP.NOMBRE.str(), c.cost_centre_name);
      EXPECT_EQ(EMSP.SALARIO, c.salary);
      EXPECT_EQ(EMSP.DELACIA.str(), "01");
      EXPECT_TRUE(EMSP.ALACIA.IsBlank());
    }
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.stops(), c.stop ? std::vector<std::string>{"ERROR HSL"} : std::vector<std::string>{});
  }
}

// Three logins, each with its own script: no rights at all, only the insert right, and a browse
// opened for viewing.
TEST_F(SubstitutionsTest, WithoutRightsTheFormOnlyShowsAndWithInsertOnlyChangeAndDeleteHide) {
  AddSubstitution("0001", DATE(3, 1, 2019), "02", "01");
  {
    SecuritySetup().User("ANA", "G1").Grant("Ksus:BrwEMSP", 0, 0, 0, 0).Grant("Ksus:FrmEMSP", 0, 0, 0, 0);
    ScriptedDisplay d;
    for (const char* button : {"?Change", "?Delete"}) {
      d.In(kBrowse).ChooseRow("?Browse:1", 1).Press(button);
      d.In(kForm)
          .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "View Record"); })
          .Expect("?EMSP:DELACIA", "02")
          .Press("?CallLookup:4")  // a view opens no list
          .Press("?OK");
    }
    d.In(kBrowse).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  {
    SecuritySetup().User("LUIS", "G1").Grant("Ksus:BrwEMSP", 1, 0, 0, 0).Grant("Ksus:FrmEMSP", 1, 0, 0, 0);
    ScriptedDisplay d;
    d.In(kBrowse).ExpectState("?Change", "hidden").ExpectState("?Delete", "hidden").Press("?Insert");
    d.In(kForm).Press("?Cancel");
    d.In(kBrowse).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  {
    SecuritySetup().LogIn("ADMIN");
    ScriptedDisplay d;
    // No step for the form follows the press: if Delete opened one, the script would not fit the
    // windows.
    d.In(kBrowse).Press("?Delete").Press("?Close");  // opened for viewing: no form
    RunBrowse(kViewRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  // Delete was pressed under the first and third logins, yet the row must still be there.
  EXPECT_EQ(CountRows("EMSP WHERE EMPLEADO = '0001' AND DELACIA = '02'"), 1);
}

TEST_F(SubstitutionsTest, ADeleteIsLoggedWhenTheTableIsLogged) {
  AddSubstitution("0001", DATE(3, 1, 2019), "02", "01");
  AddSubstitution("0001", DATE(3, 1, 2021), "01", "03");
  ScriptedDisplay d;
  // The rows are in date order, so row 1 is the one of 2019. Once it is gone the 2021 row is row
  // 1, which the second delete takes.
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Delete");
  d.AnswerMessage(ui::kButtonYes);
  // The log setting is made inside a Check because the script is queued before the browse runs;
  // set outside, it would already apply to the first delete.
  d.In(kBrowse)
      .Check([](ui::Window&) { SecuritySetup().LogIn("ADMIN").TableSettings("EMSP", "LOGEMSP", ' ', ' ', ' '); })
      .ChooseRow("?Browse:1", 1)
      .Press("?Delete");
  d.AnswerMessage(ui::kButtonYes);
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMSP WHERE EMPLEADO = '0001'"), 0);
  auto log = Log();
  ASSERT_EQ(log.size(), 2u);  // the first delete, with no log setting, wrote none
  EXPECT_EQ(log[0].action, 9);
  EXPECT_EQ(log[1].action, 3);
  EXPECT_EQ(log[0].table, "EMSP");
  // The logged image is 1500 characters long, so it is cut to the record's size before being
  // loaded as an EMSP row. The date then shows that it is the second row deleted.
  EMSP.SetImage(log[1].image.substr(0, EMSP.record_size()));
  EXPECT_EQ(EMSP.F_SUSTITUCION, DATE(3, 1, 2021));
  EXPECT_EQ(log[1].image.size(), 1500u);
}

}  // namespace
}  // namespace kper
