#include "platform/data/sql_literal.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"

#define KPER_TLIT_FIELDS(F) \
  F(ID, LONG)               \
  F(TEXTO, CSTRING, 161)
#define KPER_TLIT_KEYS(K) K(TLITLLAVE, UNIQUE, ID)
KPER_DECLARE_TABLE(TLIT, 4 + 161)
KPER_DECLARE_BUFFER(TLIT, TLIT)

// Pass-through results.
#define KPER_TLWK_FIELDS(F) \
  F(NUMERO, LONG)           \
  F(TEXTO, CSTRING, 161)
#define KPER_TLWK_KEYS(K)
KPER_DECLARE_TABLE(TLWK, 4 + 161)
KPER_DECLARE_BUFFER(TLWK, TLWK)

namespace kper::data {
namespace {

using testing::CountRows;

TEST(SqlLiteral, QuotesTheTextAsAFieldHoldsIt) {
  const struct {
    std::string text;
    std::string literal;
  } cases[] = {
      {"O'Neil  ", "'O''Neil'"},
      {"''", "''''''"},
      {"   ", "' '"},
      {"", "' '"},
      {"  a", "'  a'"},                          // leading blanks stay
      {"a\\b\\", "'a\\b\\'"},                    // backslashes are plain characters
      {std::string("ab\0cd", 5), "'abcd'"},      // no driver takes a NUL inside a literal
      {std::string("\0", 1), "' '"},
      {"Peña €", "'Peña €'"},
      {"日本", "'?" "?'"},                        // what the record's character set lacks
      {"a\xff", "'a?'"},                         // invalid UTF-8
      {"a\xc3'", "'a?'''"},                      // a sequence cut short does not swallow the quote
  };
  for (const auto& c : cases) EXPECT_EQ(SqlLiteral(c.text), c.literal) << c.text;
  const struct {
    double number;
    const char* literal;
  } numbers[] = {{1000, "'1000'"}, {-2.5, "'-2.5'"}, {0, "'0'"}, {1481481.6, "'1481481.6'"}};
  for (const auto& n : numbers) EXPECT_EQ(SqlLiteral(n.number), n.literal) << n.number;
}

class SqlLiteralTest : public testing::DatabaseTest {};

// A hostile text in a pass-through statement is only ever its value: the
// statement finds and changes what it says and nothing else.
TEST_F(SqlLiteralTest, HostileTextsInAStatementAreOnlyTheirValue) {
  const auto& texts = testing::HostileTexts();
  TLIT.Clear();
  TLIT.ID = 0;
  TLIT.TEXTO = "testigo";
  ASSERT_EQ(TLIT.Insert(), 0) << TLIT.FileError();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    TLIT.Clear();
    TLIT.ID = static_cast<int32_t>(i + 1);
    TLIT.TEXTO = texts[i].utf8;
    ASSERT_EQ(TLIT.Insert(), 0) << TLIT.FileError();
  }
  const long rows = static_cast<long>(texts.size()) + 1;
  auto count = [](const std::string& where) {
    EXPECT_EQ(TLWK.SQL("SELECT COUNT(*) FROM TLIT WHERE " + where), 0) << TLWK.FileError();
    EXPECT_EQ(TLWK.Next(), 0);
    return static_cast<long>(TLWK.NUMERO);
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto& h = texts[i];
    SCOPED_TRACE(h.name);
    // The database compares as the runtime compares the fields with the text.
    long equal = 0;
    for (const auto& other : texts) {
      CString<161> field;
      field = other.utf8;
      equal += field == h.utf8;
    }
    EXPECT_EQ(count("TEXTO = " + SqlLiteral(h.utf8)), equal);
    EXPECT_EQ(count("TEXTO <> " + SqlLiteral(h.utf8)), rows - equal);
    // A field's value finds its own row.
    TLIT.Clear();
    TLIT.ID = static_cast<int32_t>(i + 1);
    ASSERT_EQ(TLIT.Fetch(TLIT.TLITLLAVE), 0);
    EXPECT_GE(count("ID = " + std::to_string(i + 1) + " AND TEXTO = " + SqlLiteral(TLIT.TEXTO)), 1);
    // A write changes its own row only; a text too long for the column may be refused.
    std::string id = std::to_string(i + 1);
    int rc = TLWK.SQL("UPDATE TLIT SET TEXTO = " + SqlLiteral(h.utf8 + "!") + " WHERE ID = " + id);
    if (rc == 0) {
      EXPECT_EQ(count("ID = " + id + " AND TEXTO = " + SqlLiteral(h.utf8 + "!")), 1);
    } else {
      EXPECT_EQ(rc, kFileSystemError);
      EXPECT_GT(h.utf8.size(), 160u) << TLWK.FileError();
    }
    EXPECT_EQ(CountRows("TLIT"), rows);
    EXPECT_EQ(CountRows("TLIT WHERE ID = 0 AND TEXTO = 'testigo'"), 1);
    // Read back through a pass-through, the value is the one the literal carried.
    ASSERT_EQ(TLWK.SQL("SELECT 1, " + SqlLiteral(h.utf8)), 0) << TLWK.FileError();
    ASSERT_EQ(TLWK.Next(), 0);
    if (LEN(h.utf8) <= 160) {
      EXPECT_EQ(SqlLiteral(TLWK.TEXTO), SqlLiteral(h.utf8));
    } else {
      EXPECT_EQ(TLWK.TEXTO.length(), 160u);  // cut to the field
    }
  }
}

}  // namespace
}  // namespace kper::data
