#include "platform/data/collation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/data/filter_sql.h"
#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"
#include "platform/data/view.h"
#include "platform/runtime/cp1252.h"

// Names as clerks type them: a list orders them by surname, then name.
#define KPER_TNOM_FIELDS(F) \
  F(ID, LONG)               \
  F(APELLIDO, CSTRING, 31)  \
  F(NOMBRE, CSTRING, 31)
#define KPER_TNOM_KEYS(K)  \
  K(TNOMLLAVE, UNIQUE, ID) \
  K(TNOMLLAVE1, DUP, APELLIDO, NOMBRE)
KPER_DECLARE_TABLE(TNOM, 4 + 31 + 31)
KPER_DECLARE_BUFFER(TNOM, TNOM)

namespace kper::data {
namespace {

struct Name {
  int id;
  const char* surname;  // UTF-8
  const char* name;
};

// In the order a Spanish reader expects. Rows whose surname and name differ
// only in case or accents are equal: the unique key orders them.
const Name kNames[] = {
    {31, "", "Sin apellido"},  // stored as one blank
    {12, " Zapata", "Con un blanco delante"},
    {7, "Aesir", "Eir"},
    {20, "Æsir", "Frigg"},  // æ is "ae"
    {3, "Ávila", "Andrés"},
    {14, "avila", "Bernardo"},
    {25, "Cárdenas", "Inés"},  // before Castro: the accent does not count
    {1, "Castro", "Ana"},
    {9, "de la Cruz", "Luis"},  // the blank comes before any letter
    {16, "De La Cruz", "Marta"},
    {11, "Delgado", "Ñusta"},
    // One surname in case and accents, its names across a page boundary.
    {2, "GÓMEZ", "Ana"},
    {8, "gomez", "ANA"},
    {10, "Gómez", "Ána"},
    {17, "Gomez", "ana"},
    {24, "GOMEZ", "Ana"},
    {5, "gómez", "Beatriz"},
    {21, "GÓMEZ", "carlos"},
    {4, "Gutiérrez", "Pablo"},
    {13, "Muñoz", "Ana"},
    {19, "Muñoz", "Zoe"},
    {22, "Nunez", "Alba"},
    {6, "Nuñez", "Alba"},
    {15, "Ñandú", "Pedro"},  // ñ is a letter after n: after every N
    {23, "Ocampo", "Rosa"},
    {26, "Pena", "Sol"},
    {18, "Peña", "Sol"},
};

class CollationTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // Inserted out of order, so that no order can come from the insertion.
    std::vector<Name> shuffled(std::begin(kNames), std::end(kNames));
    std::mt19937 rng(3);
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    for (const Name& n : shuffled) {
      TNOM.Clear();
      TNOM.ID = n.id;
      TNOM.APELLIDO = n.surname;
      TNOM.NOMBRE = n.name;
      ASSERT_EQ(TNOM.Insert(), 0) << TNOM.FileError();
    }
    // A row another program wrote without a surname comes before every name.
    ASSERT_TRUE(Connection::Main().Execute("INSERT INTO TNOM (ID, APELLIDO, NOMBRE) VALUES (40, NULL, 'Nulo')"));
  }

  static std::vector<int> ExpectedIds() {
    std::vector<int> ids{40};
    for (const Name& n : kNames) ids.push_back(n.id);
    return ids;
  }

  static std::vector<int> Ids(const View& v, const std::vector<ViewRow>& rows) {
    std::vector<int> ids;
    for (const auto& r : rows) {
      v.Load(r);
      ids.push_back(TNOM.ID);
    }
    return ids;
  }

  static std::vector<int> ReadForward(View& v, std::size_t page_size) {
    std::vector<int> ids;
    std::vector<ViewRow> page;
    EXPECT_EQ(v.ReadFirst(page_size, page), 0) << TNOM.FileError();
    while (!page.empty() && ids.size() <= std::size(kNames) + 1) {
      for (int id : Ids(v, page)) ids.push_back(id);
      EXPECT_EQ(v.ReadAfter(page.back(), page_size, page), 0) << TNOM.FileError() << "\n" << v.last_sql();
    }
    return ids;
  }

  static std::vector<int> ReadBackward(View& v, std::size_t page_size) {
    std::vector<int> ids;
    std::vector<ViewRow> page;
    EXPECT_EQ(v.ReadLast(page_size, page), 0) << TNOM.FileError();
    while (!page.empty() && ids.size() <= std::size(kNames) + 1) {
      std::vector<int> got = Ids(v, page);
      ids.insert(ids.begin(), got.begin(), got.end());
      EXPECT_EQ(v.ReadBefore(page.front(), page_size, page), 0) << TNOM.FileError();
    }
    return ids;
  }

  // The steps of the plan the database chooses for a statement.
  static std::string Plan(const std::string& sql, std::vector<Value> params) {
    Connection& c = Connection::Main();
    bool pg = c.dialect() == Dialect::kPostgreSQL;
    Statement st(c);
    std::string plan;
    EXPECT_TRUE(st.Run((pg ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + sql, std::move(params))) << st.error().message;
    while (st.Fetch()) plan += st.Get(pg ? 1 : 4, Value::Type::kText).s + "\n";
    return plan;
  }
};

TEST_F(CollationTest, AListOrdersNamesAsASpanishReaderExpectsOnBothDatabases) {
  const std::vector<int> expected = ExpectedIds();
  View by_key(TNOM);
  by_key.SetOrder(TNOM.TNOMLLAVE1, TextOrder::kSpanish);
  std::vector<ViewRow> all;
  ASSERT_EQ(by_key.ReadFirst(100, all), 0) << TNOM.FileError();
  EXPECT_EQ(Ids(by_key, all), expected);

  // The header sort's expression, upper-cased or not, is the same order.
  for (const char* expression : {"+UPPER(TNOM:APELLIDO),+UPPER(TNOM:NOMBRE)", "+TNOM:APELLIDO,+TNOM:NOMBRE"}) {
    SCOPED_TRACE(expression);
    View v(TNOM);
    std::string error;
    auto terms = OrderToSql(expression, v, &error);
    ASSERT_TRUE(terms) << error;
    v.SetOrder(*terms);
    ASSERT_EQ(v.ReadFirst(100, all), 0) << TNOM.FileError();
    EXPECT_EQ(Ids(v, all), expected);
  }

  // The file manager's key order still compares bytes (upper case first).
  View bytes(TNOM);
  bytes.SetOrder(TNOM.TNOMLLAVE1);
  ASSERT_EQ(bytes.ReadFirst(100, all), 0);
  std::vector<int> got = Ids(bytes, all);
  EXPECT_LT(std::find(got.begin(), got.end(), 24) - got.begin(), std::find(got.begin(), got.end(), 14) - got.begin())
      << "GOMEZ before avila";
}

TEST_F(CollationTest, PagesNeitherRepeatNorSkipRowsInsideNamesThatCollateEqual) {
  const std::vector<int> expected = ExpectedIds();
  View v(TNOM);
  v.SetOrder(TNOM.TNOMLLAVE1, TextOrder::kSpanish);
  // Pages of 2 and 3 end inside the five equal "Gómez, Ana" in every way.
  for (std::size_t page_size : {2u, 3u, 4u}) {
    SCOPED_TRACE(page_size);
    EXPECT_EQ(ReadForward(v, page_size), expected);
    EXPECT_EQ(ReadBackward(v, page_size), expected);
  }
  // Descending, from the last name to the first.
  View down(TNOM);
  std::string error;
  auto terms = OrderToSql("-TNOM:APELLIDO,-TNOM:NOMBRE,-TNOM:ID", down, &error);
  ASSERT_TRUE(terms) << error;
  down.SetOrder(*terms);
  std::vector<int> reversed(expected.rbegin(), expected.rend());
  EXPECT_EQ(ReadForward(down, 3), reversed);
  EXPECT_EQ(ReadBackward(down, 3), reversed);
}

TEST_F(CollationTest, ALocatorFindsByTheSameRule) {
  const struct {
    const char* typed;
    int lands_on;
  } cases[] = {
      {"gomez", 2},       // the first of the Gómez, whatever their case and accents
      {"GÓMEZ ANA", 4},   // a surname: past every "Gómez", on Gutiérrez
      {"card", 25},       // Cárdenas
      {"cas", 1},         // Castro, after Cárdenas
      {"n", 22},          // Nunez: an "n" is not an "ñ"
      {"ñ", 15},          // Ñandú, after every N
      {"nuñ", 6},         // Nuñez, after Nunez
      {"de la", 9},       // the blank counts
      {"del", 11},        // Delgado, after "de la Cruz"
      {"Peña", 18},       // Pena comes before it
  };
  View v(TNOM);
  v.SetOrder(TNOM.TNOMLLAVE1, TextOrder::kSpanish);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::vector<ViewRow> page;
    ASSERT_EQ(v.ReadFrom({Value::Text(Utf8ToCp1252(c.typed))}, 3, page), 0) << TNOM.FileError();
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(Ids(v, page)[0], c.lands_on);
  }
}

TEST_F(CollationTest, TheCollatedIndexServesEveryPageAndLocator) {
  Connection& c = Connection::Main();
  bool pg = c.dialect() == Dialect::kPostgreSQL;
  // A small table: the planner may scan it whole; refusing sorts shows
  // whether an index can give the order at all.
  if (pg) {
    ASSERT_TRUE(c.Execute("SET enable_sort = off"));
  }
  View v(TNOM);
  v.SetOrder(TNOM.TNOMLLAVE1, TextOrder::kSpanish);
  std::vector<ViewRow> page;
  ASSERT_EQ(v.ReadFirst(12, page), 0);
  const ViewRow boundary = page.back();
  const std::string index = pg ? "using tnom_tnomllave1_es" : "INDEX TNOM_TNOMLLAVE1_ES";
  const std::string sort = pg ? "Sort" : "TEMP B-TREE";
  const struct {
    const char* name;
    std::function<int()> read;
  } reads[] = {
      {"first page", [&] { return v.ReadFirst(3, page); }},
      {"next page", [&] { return v.ReadAfter(boundary, 3, page); }},
      {"previous page", [&] { return v.ReadBefore(boundary, 3, page); }},
      {"locator", [&] { return v.ReadFrom({Value::Text("gomez")}, 3, page); }},
  };
  for (const auto& r : reads) {
    SCOPED_TRACE(r.name);
    ASSERT_EQ(r.read(), 0) << TNOM.FileError();
    std::string plan = Plan(v.last_sql(), v.last_params());
    EXPECT_NE(plan.find(index), std::string::npos) << v.last_sql() << "\n" << plan;
    EXPECT_EQ(plan.find(sort), std::string::npos) << v.last_sql() << "\n" << plan;
  }
  if (pg) {
    ASSERT_TRUE(c.Execute("RESET enable_sort"));
  }
}

TEST_F(CollationTest, NoStatementCanLoadAModuleIntoTheEmbeddedDatabase) {
  if (testing::TestDatabaseKind() != "sqlite") GTEST_SKIP() << "the embedded database's driver only";
  Statement st(Connection::Main());
  EXPECT_FALSE(st.Run("SELECT load_extension(?)", {Value::Text(CollationModulePath())}));
  EXPECT_NE(st.error().message.find("not authorized"), std::string::npos) << st.error().message;
}

// Random texts over every character a record can hold, ordered by each
// database: the embedded database's table of weights must give ICU's order.
TEST_F(CollationTest, BothDatabasesGiveTheSameOrderForAnyText) {
  if (testing::TestDatabaseKind() != "postgres") GTEST_SKIP() << "compares PostgreSQL's order with the embedded one";
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kper-collation-" + std::to_string(::getpid()) + ".db");
  Connection embedded;
  ASSERT_TRUE(embedded.Open("Driver=SQLite3;Database=" + file.string())) << embedded.error().message;
  std::mt19937 rng(11);
  // Letters, accents and blanks mostly; now and then any byte but NUL.
  const std::string common = Utf8ToCp1252("aAáÁeEéiIíoOóuUúüÜnNñÑcCrRsSzZ -.'");
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) {
    std::string t;
    std::size_t length = 1 + rng() % 6;
    for (std::size_t k = 0; k < length; ++k)
      t += rng() % 4 ? common[rng() % common.size()] : static_cast<char>(1 + rng() % 255);
    texts.push_back(t);
  }
  auto order = [&](Connection& db) {
    std::vector<int> ids;
    EXPECT_TRUE(db.Execute("CREATE TABLE TCMP (ID INTEGER, T VARCHAR(10))")) << db.error().message;
    EXPECT_TRUE(db.Begin());
    Statement insert(db);
    EXPECT_TRUE(insert.Prepare("INSERT INTO TCMP VALUES (?, ?)"));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      insert.Bind({Value::Int(static_cast<int64_t>(i)), Value::Text(texts[i])});
      EXPECT_TRUE(insert.Execute()) << insert.error().message;
    }
    EXPECT_TRUE(db.Commit());
    Statement st(db);
    EXPECT_TRUE(st.Run("SELECT ID FROM TCMP ORDER BY T COLLATE KPER_ES, ID")) << st.error().message;
    while (st.Fetch()) ids.push_back(static_cast<int>(st.Get(1, Value::Type::kInt).i));
    return ids;
  };
  std::vector<int> pg = order(Connection::Main());
  std::vector<int> sqlite = order(embedded);
  embedded.Close();
  std::filesystem::remove(file);
  ASSERT_EQ(pg.size(), texts.size());
  ASSERT_EQ(sqlite.size(), texts.size());
  for (std::size_t i = 0; i < pg.size(); ++i) {
    if (pg[i] == sqlite[i]) continue;
    ADD_FAILURE() << "position " << i << ": PostgreSQL has \"" << Cp1252ToUtf8(texts[static_cast<std::size_t>(pg[i])])
                  << "\", SQLite \"" << Cp1252ToUtf8(texts[static_cast<std::size_t>(sqlite[i])]) << "\"";
    break;
  }
}

}  // namespace
}  // namespace kper::data
