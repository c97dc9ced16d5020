/*
 * Pages through a table of 97 rows by several keys and compares the IDs with those a plain SQL
 * statement gives, so the database is the reference for every order. The fixture fills the tables
 * with repeated and missing key values, which makes the unique key decide many page boundaries.
 * The tests cover paging both ways, locators, left joins without a match, and the table buffer's
 * own Next and Previous. Views and tests share the global buffers TPAG and TDSC, so loading a row
 * overwrites what they held.
 */
#include "platform/data/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"

// Rows to page through: keys over a date with NULLs and repeated values and a
// text with repeated values, a descending component, and computed reals.
#define KPER_TPAG_FIELDS(F) \
  F(ID, LONG)               \
  F(FECHA, DATE)            \
  F(LETRA, CSTRING, 6)      \
  F(MONTO, REAL)            \
  F(NOMBRE, CSTRING, 21)
// The three DUP keys admit equal rows, so only the ID that the view adds at the end makes their
// order definite. The minus sign makes FECHA descending within LETRA.
#define KPER_TPAG_KEYS(K)              \
  K(TPAGLLAVE, UNIQUE, ID)             \
  K(TPAGLLAVE1, DUP, FECHA, LETRA)     \
  K(TPAGLLAVE2, DUP, LETRA, -FECHA)    \
  K(TPAGLLAVE3, DUP, MONTO)
// The record length is summed in field order: ID 4, FECHA 4, LETRA 6, MONTO 8, NOMBRE 21.
KPER_DECLARE_TABLE(TPAG, 4 + 4 + 6 + 8 + 21)
KPER_DECLARE_BUFFER(TPAG, TPAG)

// Descriptions of some of the letters.
#define KPER_TDSC_FIELDS(F) \
  F(LETRA, CSTRING, 6)      \
  F(DESCRIPCION, CSTRING, 31)
#define KPER_TDSC_KEYS(K) K(TDSCLLAVE, UNIQUE, LETRA)
KPER_DECLARE_TABLE(TDSC, 6 + 31)
KPER_DECLARE_BUFFER(TDSC, TDSC)
KPER_DECLARE_BUFFER(TDSC, A_TDSC)

namespace kper::data {
namespace {

class ViewTest : public testing::DatabaseTest {
 protected:
  // 97 shares no factor with the 37 used in SetUp, so the IDs come out as 1 to 97, each once.
  // Another count must keep that property or the unique key refuses a row.
  static constexpr int kRows = 97;
  // 97 rows make 13 full pages and a last one of 6, so the short final page is exercised too.
  static constexpr std::size_t kPage = 7;

  // Letters and digits only: their order is the same under any collation.
  void SetUp() override {
    // Must come first: the inserts below need the database it opens.
    DatabaseTest::SetUp();
    // Dates repeat every 6 rows and letters every 7, so a pair of date and letter comes back after
    // 42 rows. With 97 rows each pair occurs at least twice, and pages have to tell such rows
    // apart by ID.
    const int dates[] = {0, 80000, 80003, 80001, 0, 80003};
    const char* letters[] = {"A", "B2", "C", "A1", "B", "AA", "B"};
    for (int i = 0; i < kRows; ++i) {
      TPAG.Clear();
      // Rows 0, 1, 2 and 3 get the IDs 1, 38, 75 and 15.
      TPAG.ID = (i * 37) % kRows + 1;  // not inserted in the order of the unique key
      TPAG.FECHA = Date(dates[i % 6]);
      TPAG.LETRA = letters[(i * 3) % 7];
      // Thirteen distinct amounts, each on 7 or 8 rows. A boundary value that lost its last digits
      // on the way back to the database would no longer equal its own row, and rows would repeat
      // or go missing.
      TPAG.MONTO = 1.1 * (i % 13);  // 3.3000000000000003 and the like
      TPAG.NOMBRE = "N" + std::to_string(i);
      ASSERT_EQ(TPAG.Insert(), 0) << TPAG.FileError();
    }
    // A1, AA and B2 get no description, which leaves the left join rows without a match.
    for (const char* l : {"A", "B", "C"}) {
      TDSC.Clear();
      TDSC.LETRA = l;
      TDSC.DESCRIPCION = std::string("Letra ") + l;
      ASSERT_EQ(TDSC.Insert(), 0) << TDSC.FileError();
    }
  }

  // The IDs the database gives for a statement.
  static std::vector<int> Expected(const std::string& sql, std::vector<Value> params = {}) {
    std::vector<int> ids;
    Statement st(Connection::Main());
    EXPECT_TRUE(st.Run(sql, std::move(params))) << sql << ": " << st.error().message;
    while (st.Fetch()) ids.push_back(static_cast<int>(st.Get(1, Value::Type::kInt).i));
    return ids;
  }

  // Loads each row to read its ID, so TPAG is left holding the last one. Paging isn't disturbed,
  // as boundaries come from the ViewRow and not from the buffer.
  static std::vector<int> Ids(const View& v, const std::vector<ViewRow>& rows) {
    std::vector<int> ids;
    for (const auto& r : rows) {
      v.Load(r);
      ids.push_back(TPAG.ID);
    }
    return ids;
  }

  // Every row, a page at a time, first to last and last to first.
  static void ReadAll(View& v, std::vector<int>& forward, std::vector<int>& backward) {
    std::vector<ViewRow> page;
    forward.clear();
    // ASSERT macros need a void function, hence the results by reference. A failure leaves only
    // this helper; the caller goes on and compares what was gathered so far.
    ASSERT_EQ(v.ReadFirst(kPage, page), 0) << TPAG.FileError();
    while (!page.empty()) {
      ASSERT_LE(page.size(), kPage);
      for (int id : Ids(v, page)) forward.push_back(id);
      // Also ends the loop when a wrong boundary keeps giving the same page.
      ASSERT_LE(forward.size(), static_cast<std::size_t>(kRows)) << "rows repeat";
      // The boundary lives in the vector being refilled. That works because ReadAfter copies its
      // order values before Read clears the rows.
      ASSERT_EQ(v.ReadAfter(page.back(), kPage, page), 0) << TPAG.FileError();
    }
    backward.clear();
    ASSERT_EQ(v.ReadLast(kPage, page), 0) << TPAG.FileError();
    while (!page.empty()) {
      std::vector<int> ids = Ids(v, page);
      // Pages arrive last to first, but each is in forward order, so a whole page goes in front of
      // the earlier ones.
      backward.insert(backward.begin(), ids.begin(), ids.end());
      ASSERT_LE(backward.size(), static_cast<std::size_t>(kRows)) << "rows repeat";
      ASSERT_EQ(v.ReadBefore(page.front(), kPage, page), 0) << TPAG.FileError();
    }
  }
};

struct Order {
  const char* name;
  KeyRef key;
  const char* order_by;  // the same order, as the database states it
};

// Each order_by spells out the closing ID that the view adds by itself. The last key already is
// the unique key, so nothing is added to it.
const Order kOrders[] = {
    {"a date with NULLs, then a text", TPAG_Table::TPAGLLAVE1, "FECHA ASC NULLS FIRST, LETRA ASC, ID ASC"},
    {"a text, then a descending date", TPAG_Table::TPAGLLAVE2, "LETRA ASC, FECHA DESC NULLS LAST, ID ASC"},
    {"computed reals", TPAG_Table::TPAGLLAVE3, "MONTO ASC, ID ASC"},
    {"the unique key", TPAG_Table::TPAGLLAVE, "ID ASC"},
};

TEST_F(ViewTest, PagesGiveEveryRowOnceInTheDatabasesOrder) {
  struct Conditions {
    const char* name;
    bool add;
  } conditions[] = {{"no conditions", false}, {"bound conditions and an SQL filter", true}};
  for (const auto& o : kOrders) {
    for (const auto& c : conditions) {
      SCOPED_TRACE(std::string(o.name) + ", " + c.name);
      View v(TPAG);
      v.SetOrder(o.key);
      std::string where;
      std::vector<Value> params;
      if (c.add) {
        v.AddCondition("TPAG.LETRA <> ?", {Value::Text("B")});
        // The OR has no parentheses here; the view has to supply them, or the other conditions
        // would bind to one side only.
        v.AddCondition("TPAG.FECHA IS NULL OR TPAG.FECHA > ?", {Value::OfDate(Date(80000))});
        v.SetSqlFilter("TPAG.ID > 10");
        where = " WHERE LETRA <> ? AND (FECHA IS NULL OR FECHA > ?) AND ID > 10";
        params = {Value::Text("B"), Value::OfDate(Date(80000))};
      }
      std::vector<int> expected = Expected("SELECT ID FROM TPAG" + where + " ORDER BY " + o.order_by, params);
      // More than 21 rows guarantee several pages, and also that the slice of expected taken
      // below, which ends at 15, exists.
      ASSERT_GT(expected.size(), 3 * kPage);
      if (!c.add) {
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(kRows));
      }
      std::vector<int> forward, backward;
      ReadAll(v, forward, backward);
      EXPECT_EQ(forward, expected);
      EXPECT_EQ(backward, expected);
      EXPECT_EQ(v.Count(), static_cast<long>(expected.size()));
      // Re-reading from a row starts at that row.
      std::vector<ViewRow> page;
      ASSERT_EQ(v.ReadFirst(2 * kPage, page), 0);
      std::vector<ViewRow> again;
      // Row 8 of a page of 14 is the start, and it is included: the result must be rows 8 to 14 of
      // the whole order.
      ASSERT_EQ(v.ReadFromRow(page[kPage + 1], kPage, again), 0);
      EXPECT_EQ(Ids(v, again), std::vector<int>(expected.begin() + kPage + 1, expected.begin() + 2 * kPage + 1));
    }
  }
}

TEST_F(ViewTest, LocatorLandsOnTheFirstRowAtOrAfterIt) {
  // A locator may give fewer values than the order has terms; the terms left out admit every row.
  // "A2" matches no letter and lands on the first "AA". For "B" with day 80001 the date descends,
  // so the rows at or after it are those of 80001, then 80000, then those without a date, then
  // "B2".
  const struct {
    const char* name;
    KeyRef key;
    const char* order_by;
    std::vector<Value> leading;
    const char* at_or_after;  // the rows it lands among, as the database states them
    std::vector<Value> params;
  } cases[] = {
      {"a prefix of the text", TPAG_Table::TPAGLLAVE2, "LETRA, FECHA DESC NULLS LAST, ID", {Value::Text("A2")},
       "LETRA >= ?", {Value::Text("A2")}},
      {"a whole text", TPAG_Table::TPAGLLAVE2, "LETRA, FECHA DESC NULLS LAST, ID", {Value::Text("B")},
       "LETRA >= ?", {Value::Text("B")}},
      {"a text and a descending date", TPAG_Table::TPAGLLAVE2, "LETRA, FECHA DESC NULLS LAST, ID",
       {Value::Text("B"), Value::OfDate(Date(80001))}, "LETRA > ? OR (LETRA = ? AND (FECHA <= ? OR FECHA IS NULL))",
       {Value::Text("B"), Value::Text("B"), Value::OfDate(Date(80001))}},
      {"a date: rows without one come before it", TPAG_Table::TPAGLLAVE1, "FECHA NULLS FIRST, LETRA, ID",
       {Value::OfDate(Date(80001))}, "FECHA >= ?", {Value::OfDate(Date(80001))}},
      {"no date: every row", TPAG_Table::TPAGLLAVE1, "FECHA NULLS FIRST, LETRA, ID", {Value::Null(Value::Type::kDate)},
       "1 = 1", {}},
      {"a date and a text", TPAG_Table::TPAGLLAVE1, "FECHA NULLS FIRST, LETRA, ID",
       {Value::OfDate(Date(80001)), Value::Text("B")}, "FECHA > ? OR (FECHA = ? AND LETRA >= ?)",
       {Value::OfDate(Date(80001)), Value::OfDate(Date(80001)), Value::Text("B")}},
      {"past the last row", TPAG_Table::TPAGLLAVE2, "LETRA, FECHA DESC NULLS LAST, ID", {Value::Text("ZZ")},
       "LETRA >= ?", {Value::Text("ZZ")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    View v(TPAG);
    v.SetOrder(c.key);
    std::vector<int> expected = Expected(std::string("SELECT ID FROM TPAG WHERE ") + c.at_or_after + " ORDER BY " +
                                             c.order_by + " LIMIT " + std::to_string(kPage),
                                         c.params);
    std::vector<ViewRow> page;
    // Past the last row the answer is still 0, with an empty page.
    ASSERT_EQ(v.ReadFrom(c.leading, kPage, page), 0) << TPAG.FileError() << "\n" << v.last_sql();
    EXPECT_EQ(Ids(v, page), expected);
  }
}

TEST_F(ViewTest, LeftJoinClearsTheBufferOfAMissingRow) {
  View v(TPAG);
  v.Join(TDSC, {{TDSC_Table::Info().FieldIndex("LETRA"), &TPAG, TPAG_Table::Info().FieldIndex("LETRA")}});
  v.SetOrder(TPAG.TPAGLLAVE2);
  // A second buffer of the same table, kept cleared as the pattern for a row without a match.
  A_TDSC.Clear();
  std::vector<ViewRow> page;
  std::size_t rows = 0, described = 0;
  // What the caller holds in the buffers stays there until a row is loaded.
  TPAG.Clear();
  // Marks both buffers. Fetch reads rows through them, so these values survive only because it
  // takes snapshots first and restores them afterwards.
  TPAG.ID = 12345;
  TDSC.LETRA = "Q";
  TDSC.DESCRIPCION = "antes";
  ASSERT_EQ(v.ReadFirst(kPage, page), 0) << TPAG.FileError();
  EXPECT_EQ(TPAG.ID, 12345);
  EXPECT_EQ(TDSC.DESCRIPCION.str(), "antes");
  while (!page.empty()) {
    for (const auto& row : page) {
      ++rows;
      v.Load(row);
      std::string letra = TPAG.LETRA.str();
      SCOPED_TRACE(letra);
      if (letra == "A" || letra == "B" || letra == "C") {
        ++described;
        EXPECT_EQ(TDSC.LETRA.str(), letra);
        EXPECT_EQ(TDSC.DESCRIPCION.str(), "Letra " + letra);
      } else {
        EXPECT_EQ(testing::RecordDifferences(TDSC, A_TDSC), "");
      }
    }
    // Dirties the buffer before the next page is read, so a missing description that failed to
    // clear it would show this text.
    TDSC.DESCRIPCION = "entre páginas";
    ASSERT_EQ(v.ReadAfter(page.back(), kPage, page), 0) << TPAG.FileError();
  }
  EXPECT_EQ(rows, static_cast<std::size_t>(kRows));
  // The letters give 14 rows of A, 27 of B and 14 of C: 55 of the 97. The two checks after this
  // one make sure that both branches above ran.
  EXPECT_EQ(static_cast<long>(described), testing::CountRows("TPAG WHERE LETRA IN ('A', 'B', 'C')"));
  EXPECT_GT(described, 0u);
  EXPECT_LT(described, rows);
  // LETRA is unique in TDSC, so the join neither multiplies rows nor drops any.
  EXPECT_EQ(v.Count(), kRows);
}

TEST_F(ViewTest, FileManagerWalksTheKeyOrderBothWays) {
  for (const auto& o : kOrders) {
    SCOPED_TRACE(o.name);
    std::vector<int> expected = Expected(std::string("SELECT ID FROM TPAG ORDER BY ") + o.order_by);
    std::vector<int> ids;
    TPAG.Set(o.key);
    // Bounded, so that rows that repeat fail the test rather than hang it.
    while (ids.size() <= kRows && TPAG.Next() == 0) ids.push_back(TPAG.ID);
    // Shows that the walk stopped at the end of the table and not at the loop's limit.
    EXPECT_EQ(TPAG.ErrorCode(), kRecordNotAvailable);
    EXPECT_EQ(ids, expected);
    ids.clear();
    TPAG.Set(o.key);
    while (ids.size() <= kRows && TPAG.Previous() == 0) ids.insert(ids.begin(), TPAG.ID);
    EXPECT_EQ(ids, expected);
    // Turning back gives the rows before the current one.
    TPAG.Set(o.key);
    // Three steps forward stand on expected[2], so the steps back must give expected[1], then
    // expected[0], then nothing.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(TPAG.Next(), 0);
    ASSERT_EQ(TPAG.Previous(), 0);
    EXPECT_EQ(TPAG.ID, expected[1]);
    ASSERT_EQ(TPAG.Previous(), 0);
    EXPECT_EQ(TPAG.ID, expected[0]);
    EXPECT_EQ(TPAG.Previous(), kRecordNotAvailable);
  }
  // From the buffer's key values on, writing to each row on the way.
  TPAG.Clear();
  TPAG.FECHA = Date(80001);
  TPAG.LETRA = "B";
  // The starting values are read from the buffer, so they must be set before this call. Rows equal
  // to them are included.
  TPAG.SetFrom(TPAG.TPAGLLAVE1);
  std::vector<int> ids;
  while (ids.size() <= kRows && TPAG.Next() == 0) {
    ids.push_back(TPAG.ID);
    // NOMBRE belongs to no key, so the update doesn't move the row in the order being walked, and
    // Next must carry on from it.
    TPAG.NOMBRE = "visto";
    ASSERT_EQ(TPAG.Update(), 0) << TPAG.FileError();
  }
  std::vector<int> expected = Expected(
      "SELECT ID FROM TPAG WHERE FECHA > ? OR (FECHA = ? AND LETRA >= ?) ORDER BY FECHA NULLS FIRST, LETRA, ID",
      {Value::OfDate(Date(80001)), Value::OfDate(Date(80001)), Value::Text("B")});
  EXPECT_EQ(ids, expected);
  // Every row walked was written, and no other.
  EXPECT_EQ(testing::CountRows("TPAG WHERE NOMBRE = 'visto'"), static_cast<long>(expected.size()));
}

}  // namespace
}  // namespace kper::data
