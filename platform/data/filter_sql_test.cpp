/*
 * Runs filter and order expressions against a small table in a test database and checks which rows
 * come back, and in what order. The fixture stores four rows before each test, and Codes() takes a
 * filter through FilterToSql, a view and a read, so a case covers the translation and the
 * database's own comparison together. Refusals come back as text from Codes(), which lets a table
 * of cases expect them like any other answer. Tests that bind names clear the bindings at their
 * end.
 */
#include "platform/data/filter_sql.h"

#include <gtest/gtest.h>

#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"

#define KPER_TFLT_FIELDS(F) \
  F(CODIGO, CSTRING, 11)    \
  F(APELLIDO, CSTRING, 41)  \
  F(ESTADO, CSTRING, 2)     \
  F(F_RETIRO, DATE)         \
  F(HORAS, REAL)
// Ordering by this unique key lets Codes() give a repeatable list.
#define KPER_TFLT_KEYS(K) K(TFLTLLAVE, UNIQUE, CODIGO)
KPER_DECLARE_TABLE(TFLT, 11 + 41 + 2 + 4 + 8)
KPER_DECLARE_BUFFER(TFLT, TFLT)
KPER_DECLARE_BUFFER(TFLT, A_TFLT)

namespace kper::data {
namespace {

class FilterSqlTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    struct Row {
      const char* code;
      const char* surname;
      const char* state;
      int32_t retired;
      double hours;
    };
    // A1 and A3 hold the two ways of writing a blank state, and both have no date; the surnames
    // bring in a letter outside ASCII and a quote.
    const Row rows[] = {{"A1", "PEÑA", " ", 0, 8},
                        {"A2", "GOMEZ", "R", 80000, 4},
                        {"A3", "O'NEIL", "", 0, 0},
                        {"A4", "ARIAS", "R", 80100, 8}};
    for (const auto& r : rows) {
      TFLT.Clear();
      TFLT.CODIGO = r.code;
      TFLT.APELLIDO = r.surname;
      TFLT.ESTADO = r.state;
      TFLT.F_RETIRO = Date(r.retired);
      TFLT.HORAS = r.hours;
      ASSERT_EQ(TFLT.Insert(), 0) << TFLT.FileError();
    }
  }

  // The codes the filter admits, in code order.
  std::string Codes(const std::string& filter) {
    View v(TFLT);
    v.SetOrder(TFLT.TFLTLLAVE);
    std::string error;
    auto c = FilterToSql(filter, v, &error);
    if (!c) return "error: " + error;
    v.AddCondition(c->sql, c->params);
    std::vector<ViewRow> rows;
    if (v.ReadFirst(100, rows) != 0) return "failed: " + TFLT.FileError();
    std::string out;
    for (const auto& r : rows) {
      // Load() puts the row into the TFLT buffer itself, so whatever a test had set there is gone
      // after Codes().
      v.Load(r);
      out += (out.empty() ? "" : ",") + TFLT.CODIGO.str();
    }
    return out;
  }
};

TEST_F(FilterSqlTest, ComparesAsTheRuntimeDoes) {
  CString<11> code;
  code = "A2";
  BIND("GLO:EMPLEADO", code);
  struct Case {
    const char* filter;
    const char* codes;
  };
  // With 'GO' as the bound, GOMEZ, O'NEIL and PEÑA pass and ARIAS does not. HORAS = 8 finds A1 and
  // A4, and the NOT then drops A4 for its state R.
  const Case cases[] = {
      {"(TFLT:CODIGO = GLO:EMPLEADO)", "A2"},
      {"(TFLT:ESTADO = 'R')", "A2,A4"},
      {"(TFLT:ESTADO <> 'R')", "A1,A3"},
      {"(TFLT:ESTADO = '')", "A1,A3"},       // empty and one blank are both blank
      {"(TFLT:F_RETIRO = 0)", "A1,A3"},      // no date is NULL in the database
      {"(TFLT:F_RETIRO > 0)", "A2,A4"},
      {"(TFLT:F_RETIRO > 80050)", "A4"},
      {"(TFLT:HORAS = 8) AND NOT (TFLT:ESTADO = 'R')", "A1"},
      {"(TFLT:APELLIDO = 'O''NEIL')", "A3"},
      {"(TFLT:APELLIDO = 'PEÑA')", "A1"},
      {"(UPPER(TFLT:APELLIDO) >= 'GO')", "A1,A2,A3"},
      {"(TFLT:ESTADO = 'R') OR (TFLT:CODIGO = 'A1')", "A1,A2,A4"},
      {"('x' = 'x')", "A1,A2,A3,A4"},
      {"(TFLT:CODIGO = GLO:NADA)", "error: unknown name GLO:NADA"},
  };
  for (const auto& c : cases) EXPECT_EQ(Codes(c.filter), c.codes) << c.filter;
  ClearBindings();
}

TEST_F(FilterSqlTest, FieldsOfOtherBuffersAreTheirCurrentValues) {
  A_TFLT.Clear();
  // A_TFLT is a second buffer of the same table, but its label is not the view's, so its R is
  // bound as a value. Taken as a column it would be compared with itself.
  A_TFLT.ESTADO = "R";
  EXPECT_EQ(Codes("(TFLT:ESTADO = A_TFLT:ESTADO)"), "A2,A4");
}

TEST_F(FilterSqlTest, HostileValuesStayValues) {
  CString<41> hostile;
  hostile = "x' OR '1'='1";
  BIND("LOC:X", hostile);
  // The filter looks for a surname spelled exactly like this text. None exists, so no row may come
  // back, bound or as a literal with doubled quotes.
  EXPECT_EQ(Codes("(TFLT:APELLIDO = LOC:X)"), "");
  EXPECT_EQ(Codes("(TFLT:APELLIDO = 'x'' OR ''1''=''1')"), "");
  ClearBindings();
}

TEST_F(FilterSqlTest, OrdersByExpressions) {
  View v(TFLT);
  std::string error;
  auto order = OrderToSql("+UPPER(TFLT:APELLIDO)", v, &error);
  ASSERT_TRUE(order) << error;
  v.SetOrder(*order);
  std::vector<ViewRow> rows;
  ASSERT_EQ(v.ReadFirst(10, rows), 0) << TFLT.FileError();
  std::string out;
  for (const auto& r : rows) {
    v.Load(r);
    out += TFLT.CODIGO.str() + " ";
  }
  // ARIAS, GOMEZ, O'NEIL, PEÑA.
  EXPECT_EQ(out, "A4 A2 A3 A1 ");
  ASSERT_EQ(v.ReadFrom({Value::Text("gom")}, 10, rows), 0) << TFLT.FileError();  // a locator compares in upper case
  ASSERT_FALSE(rows.empty());
  v.Load(rows[0]);
  EXPECT_EQ(TFLT.CODIGO.str(), "A2");
  // No buffer is registered as OTRA, so the name cannot be resolved.
  EXPECT_FALSE(OrderToSql("+UPPER(OTRA:X)", v, &error));
}

}  // namespace
}  // namespace kper::data
