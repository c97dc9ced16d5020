// A statement straight on the driver, the floor a benchmark sets our layers
// against: prepared once, its text parameters bound once to buffers of its
// own, every column of each row read with SQLGetData into a plain row buffer.
//
//   RawStatement raw;
//   raw.Prepare(connection, EMP_Table::Info(),
//               "SELECT " + EMP.ColumnList("") + " FROM EMP WHERE EMPLEADO = ? LIMIT 1", 1, 1);
//   raw.SetParam(0, u"E000001");  // converted before the clock runs
//   raw.Run();                    // 1: the rows read
//   raw.Text(0, 1);               // the first row's surname, UTF-8
//
// A failure to prepare, execute, fetch or read a column ends the program with
// the driver's text (see Die).
#pragma once

#include <sql.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/connection.h"
#include "platform/data/table_info.h"

namespace kper::bench {

class RawStatement {
 public:
  // How the columns land in the row buffer.
  enum class Columns {
    kTyped,  // each in the C type of its field: texts UTF-16, numbers binary, dates as structs
    kText,   // every one as UTF-16 text, as a list shows it
  };

  RawStatement() = default;
  RawStatement(const RawStatement&) = delete;
  RawStatement& operator=(const RawStatement&) = delete;
  ~RawStatement();

  // Prepares `sql`, whose result columns are `table`'s columns in order, with
  // `params` text parameters; Run reads at most `max_rows` rows.
  void Prepare(data::Connection& connection, const data::TableInfo& table, const std::string& sql, int params,
               std::size_t max_rows, Columns columns = Columns::kTyped);

  // The i-th parameter's text (0-based), as UTF-16; cut at 160 characters.
  void SetParam(std::size_t i, std::u16string_view text);

  // Executes and reads every row, up to max_rows; answers how many.
  std::size_t Run();

  // A text column (0-based) of a row read by the last Run, as UTF-8; "(null)"
  // for NULL. For checking that both sides of a comparison read the same rows.
  std::string Text(std::size_t row, std::size_t column) const;

 private:
  static constexpr std::size_t kParamChars = 160;
  struct Param {
    char16_t text[kParamChars + 1] = {};
    SQLLEN indicator = 0;
  };
  struct Column {
    SQLSMALLINT type = 0;  // the SQL_C_ type
    SQLLEN offset = 0;
    SQLLEN length = 0;
  };

  // Ends the program with what failed and the driver's text; the statement's
  // text too while preparing.
  [[noreturn]] void Fail(const char* what, const std::string& sql = {}) const;

  SQLHSTMT h_ = SQL_NULL_HSTMT;
  std::vector<Param> params_;
  std::vector<Column> columns_;
  std::size_t row_bytes_ = 0;
  std::size_t max_rows_ = 0;
  std::vector<unsigned char> rows_;
  std::vector<SQLLEN> indicators_;
};

}  // namespace kper::bench
