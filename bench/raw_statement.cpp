/*
 * Runs one prepared ODBC statement again and again into memory laid out beforehand. Prepare comes
 * first, once: it binds the parameters and gives each column a type, an offset and a length within
 * a row. SetParam then changes parameter text in place, Run fills rows_ and indicators_, and Text
 * finds a value again through the same offsets. The next Run overwrites what the last one read.
 */
#include "bench/raw_statement.h"

#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>

#include "bench/bench_common.h"
#include "platform/runtime/cp1252.h"

namespace kper::bench {

RawStatement::~RawStatement() {
  if (h_) SQLFreeHandle(SQL_HANDLE_STMT, h_);
}

void RawStatement::Prepare(data::Connection& connection, const data::TableInfo& table, const std::string& sql,
                           int params, std::size_t max_rows, Columns columns) {
  // Dies directly, as Fail needs a statement handle to read the diagnostics from.
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &h_))) Die("cannot allocate a statement");
  std::u16string w;
  for (unsigned char c : sql) w.push_back(c);  // the statements are ASCII
  if (!SQL_SUCCEEDED(SQLPrepareW(h_, reinterpret_cast<SQLWCHAR*>(w.data()), static_cast<SQLINTEGER>(w.size()))))
    Fail("prepare", sql);
  // Sized before binding: the driver keeps the address of each text and indicator and reads them
  // at SQLExecute, so params_ must not reallocate afterwards.
  params_.resize(static_cast<std::size_t>(params));
  for (int i = 0; i < params; ++i) {
    Param& p = params_[static_cast<std::size_t>(i)];
    if (!SQL_SUCCEEDED(SQLBindParameter(h_, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR,
                                        SQL_WVARCHAR, kParamChars, 0, p.text, sizeof p.text, &p.indicator)))
      Fail("bind a parameter", sql);
  }
  SQLLEN offset = 0;
  // Result columns are matched to fields by position alone, so the select list must follow this
  // order.
  for (int idx : table.columns) {
    const data::FieldInfo& f = table.fields[static_cast<std::size_t>(idx)];
    Column c;
    c.offset = offset;
    const bool text = f.kind == data::FieldKind::kCString || f.kind == data::FieldKind::kString;
    if (text) {
      c.type = SQL_C_WCHAR;
      c.length = static_cast<SQLLEN>((f.size + 1) * sizeof(char16_t));
    } else if (columns == Columns::kText) {
      // Room for any number, date or hex form of the field: never cut.
      c.type = SQL_C_WCHAR;
      c.length = static_cast<SQLLEN>((f.size * 2 + 64) * sizeof(char16_t));
    } else {
      switch (f.kind) {
        case data::FieldKind::kLong:
        // An unsigned 16-bit value can reach 65535, beyond a signed short, so it shares the 32-bit
        // type.
        case data::FieldKind::kUShort:
          c.type = SQL_C_SLONG;
          c.length = sizeof(SQLINTEGER);
          break;
        case data::FieldKind::kShort:
        case data::FieldKind::kByte:
          c.type = SQL_C_SSHORT;
          c.length = sizeof(SQLSMALLINT);
          break;
        case data::FieldKind::kReal:
          c.type = SQL_C_DOUBLE;
          c.length = sizeof(double);
          break;
        case data::FieldKind::kDate:
          c.type = SQL_C_TYPE_DATE;
          c.length = sizeof(SQL_DATE_STRUCT);
          break;
        case data::FieldKind::kTime:
          c.type = SQL_C_TYPE_TIME;
          c.length = sizeof(SQL_TIME_STRUCT);
          break;
        case data::FieldKind::kDateTime:
          c.type = SQL_C_TYPE_TIMESTAMP;
          c.length = sizeof(SQL_TIMESTAMP_STRUCT);
          break;
        default:
          c.type = SQL_C_CHAR;
          c.length = static_cast<SQLLEN>(f.size * 2 + 64);
          break;
      }
    }
    // Rounded up to 8 bytes so that a double or a struct in the next column starts aligned: a text
    // field of size 30 needs 62 bytes and takes 64.
    c.length = (c.length + 7) / 8 * 8;
    offset += c.length;
    columns_.push_back(c);
  }
  row_bytes_ = static_cast<std::size_t>(offset);
  rows_.assign(max_rows * row_bytes_, 0);
  indicators_.assign(max_rows * columns_.size(), 0);
  max_rows_ = max_rows;
}

void RawStatement::SetParam(std::size_t i, std::u16string_view text) {
  Param& p = params_[i];
  const std::size_t n = std::min(text.size(), kParamChars);
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), p.text);
  // The length is in bytes and stands in for a terminator: 7 characters give 14, and leftovers of
  // a longer earlier text are ignored.
  p.indicator = static_cast<SQLLEN>(n * sizeof(char16_t));
}

std::size_t RawStatement::Run() {
  if (!SQL_SUCCEEDED(SQLExecute(h_))) Fail("execute");
  std::size_t n = 0;
  SQLRETURN rc;
  // The row limit is tested before fetching, so no row lands past the end of rows_; with a limit
  // of 1, SQLFetch is called once.
  while (n < max_rows_ && (rc = SQLFetch(h_)) != SQL_NO_DATA) {
    if (!SQL_SUCCEEDED(rc)) Fail("fetch");
    unsigned char* row = rows_.data() + n * row_bytes_;
    SQLLEN* ind = indicators_.data() + n * columns_.size();
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      const Column& col = columns_[c];
      // A value too long for its buffer returns SQL_SUCCESS_WITH_INFO, which counts as success,
      // and its remainder is not fetched.
      rc = SQLGetData(h_, static_cast<SQLUSMALLINT>(c + 1), col.type, row + col.offset, col.length, &ind[c]);
      if (!SQL_SUCCEEDED(rc)) Fail("read a column");
    }
    ++n;
  }
  // Closes the cursor but keeps the prepared statement and its bindings; with the cursor open, the
  // next SQLExecute would be refused.
  SQLFreeStmt(h_, SQL_CLOSE);
  return n;
}

std::string RawStatement::Text(std::size_t row, std::size_t column) const {
  if (columns_[column].type != SQL_C_WCHAR) Die("raw statement: column " + std::to_string(column + 1) + " is no text");
  const Column& col = columns_[column];
  const SQLLEN ind = indicators_[row * columns_.size() + column];
  if (ind == SQL_NULL_DATA) return "(null)";
  // A value longer than its buffer was cut there, its terminator included.
  const SQLLEN room = col.length - static_cast<SQLLEN>(sizeof(char16_t));
  // The indicator gives the full length even when the value was cut, or is negative when the
  // driver cannot tell. With a 64-byte buffer the room is 62, so an indicator of 80 reads 62
  // bytes, 31 UTF-16 units.
  const SQLLEN bytes_read = ind < 0 || ind > room ? room : ind;
  const char16_t* w = reinterpret_cast<const char16_t*>(rows_.data() + row * row_bytes_ + col.offset);
  std::string bytes;
  (void)Utf16ToCp1252(std::u16string_view(w, static_cast<std::size_t>(bytes_read) / sizeof(char16_t)), bytes);
  return Cp1252ToUtf8(bytes);
}

// Must run before any other call on h_, since each ODBC call replaces the diagnostics of the one
// before.
void RawStatement::Fail(const char* what, const std::string& sql) const {
  data::OdbcError e;
  data::ReadDiagnostics(SQL_HANDLE_STMT, h_, e);
  Die(std::string("raw statement failed to ") + what + ": " + e.message + (sql.empty() ? "" : " [" + sql + "]"));
}

}  // namespace kper::bench
