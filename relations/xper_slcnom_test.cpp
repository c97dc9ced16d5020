// The payrolls to choose from, under the user's data filter.
#include "relations/xper_slcnom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/suite/tables/liquidation_tables.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"
#include "relations/testing/relations_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using ui::ScriptedDisplay;

// Runs the payroll list against a scripted display, which finds the window by the title held here.
// One test swaps the user's FSV filter row between runs and compares the rows shown; the other
// types into the locator and checks which payroll is left in the NOM buffer. In both, the script
// is laid down before XPER_SLCNOM is called, since the call returns only once the window has
// closed.
constexpr const char* kList = "Consulta Nominas";

class SlcNomTest : public testing::RelationsFixture {
 protected:
  // Adds a row and replaces none, so the test deletes the earlier one first.
  static void SetFilter(const char* filter) {
    FSV.Clear();
    FSV.USUARIO = "ADMIN";
    FSV.TABLA = "NOM";
    FSV.FILTRO = filter;
    ASSERT_EQ(FSV.Insert(), 0) << FSV.FileError();
  }
  // The rows the list shows: "type/class".
  static std::vector<std::string> Rows(ui::Window& w) {
    const ui::Control& list = *w.Find("?Browse:1");
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < list.source->Rows(); ++r)
      rows.push_back(ui::FormatCell(list, r, 1) + "/" + ui::FormatCell(list, r, 2));
    return rows;
  }
};

TEST_F(SlcNomTest, TheListShowsWhatTheUsersFilterLetsThroughAndNothingWhenTheFilterIsRefused) {
  const std::vector<std::string> every = {"MN/M1", "QN/Q1", "QN/Q2", "SH/S1"};
  const struct {
    const char* name;
    const char* filter;  // nullptr: the user has none
    std::vector<std::string> rows;
  } cases[] = {
      {"no filter", nullptr, every},
      {"a blank filter", " ", every},
      {"a filter", "TIPO_NOM = 'QN'", {"QN/Q1", "QN/Q2"}},
      {"a filter that lets none through", "TIPO_NOM = 'XX'", {}},
      {"a filter the database refuses", "NO_SUCH_COLUMN = 1", {}},
      {"a second statement", "1 = 1; DELETE FROM NOM", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FSV.Clear();
    FSV.USUARIO = "ADMIN";
    FSV.TABLA = "NOM";
    // The cases share one database, so the filter of the previous case is removed before this one
    // sets its own, or none.
    if (FSV.TryFetch(FSV.FSVLLAVE) == 0) {
      ASSERT_EQ(FSV.Delete(), 0);
    }
    if (c.filter) SetFilter(c.filter);
    ScriptedDisplay d;
    d.In(kList)
        .ExpectState("?Select:2", "visible")
        .Check([&c](ui::Window& w) { EXPECT_EQ(Rows(w), c.rows); })
        .Press("?Close");
    GLOBALREQUEST = kSelectRecord;
    XPER_SLCNOM();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  }
  // All four payrolls must remain, which shows that the DELETE in the last case did not run.
  EXPECT_EQ(CountRows("NOM"), 4);
}

// The locator compares case and all: a lower-case type lies after every
// upper-case one.
TEST_F(SlcNomTest, TheLocatorMovesToTheFirstPayrollAtOrAfterTheTypeAndSelectLeavesItInTheBuffer) {
  // R falls after QN and before SH, so SH/S1 is chosen; qn lies past the last row, and the list
  // ends on that row.
  const struct {
    const char* typed;
    const char* chosen;  // type/class highlighted
  } cases[] = {{"QN", "QN/Q1"}, {"R", "SH/S1"}, {"M", "MN/M1"}, {"qn", "SH/S1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedDisplay d;
    d.In(kList).Type("?NOM:TIPO_NOM", c.typed).Press("?Select:2");
    // R and qn expect the same payroll, so a value left by an earlier pass must not be able to
    // satisfy the check.
    NOM.Clear();
    GLOBALREQUEST = kSelectRecord;
    XPER_SLCNOM();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
    EXPECT_EQ(NOM.TIPO_NOM.str() + "/" + NOM.CLASE_NOM.str(), c.chosen);
  }
}

}  // namespace
}  // namespace kper
