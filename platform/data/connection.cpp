#include "platform/data/connection.h"

#include <fcntl.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/data/collation.h"
#include "platform/data/connection_string.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"

namespace kper::data {
namespace {

SQLHENV Environment() {
  static SQLHENV env = [] {
    SQLHENV h = SQL_NULL_HENV;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h);
    SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return h;
  }();
  return env;
}

// UTF-8 to the driver's wide characters (UTF-16) and back.
std::u16string ToWide(const std::string& utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = DecodeUtf8(utf8, pos);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string FromWide(const char16_t* w, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    char32_t cp = w[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (w[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

SQLWCHAR* W(std::u16string& s) { return reinterpret_cast<SQLWCHAR*>(s.data()); }

// The embedded database's driver has no wide-character entry points: the driver
// manager would cut each UTF-16 character of a statement to one byte, so
// "= 'Peña'" would never match. Its narrow entry points take UTF-8.
bool NarrowApi(Dialect d) { return d == Dialect::kSQLite; }

// The text with each byte that is not UTF-8 replaced (driver texts are meant to be UTF-8).
std::string ValidUtf8(const std::string& s) {
  std::string out;
  std::size_t pos = 0;
  while (pos < s.size()) AppendUtf8(out, DecodeUtf8(s, pos));
  return out;
}

double RoundTo15Digits(double v) {
  if (!std::isfinite(v)) return v;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return std::strtod(buf, nullptr);
}

// A clock value as the database's time text, with its hundredths: "08:05:03.07".
std::string TimeText(Time t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%02d", Hours(t), Minutes(t), Seconds(t), Hundredths(t));
  return buf;
}

// "hh:mm:ss", with an optional fraction of any length, as the drivers give a time.
bool ParseTimeText(const std::string& s, Time& out) {
  int h = 0, m = 0, sec = 0, consumed = 0;
  if (std::sscanf(s.c_str(), "%2d:%2d:%2d%n", &h, &m, &sec, &consumed) != 3) return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59) return false;
  int hundredths = 0;
  std::size_t pos = static_cast<std::size_t>(consumed);
  if (pos < s.size() && s[pos] == '.') {
    int digits = 0;
    for (++pos; pos < s.size() && s[pos] >= '0' && s[pos] <= '9'; ++pos, ++digits) {
      if (digits < 2) hundredths = hundredths * 10 + (s[pos] - '0');
    }
    if (digits == 1) hundredths *= 10;
  }
  out = MakeTime(h, m, sec, hundredths);
  return true;
}

bool ContainsKey(const std::string& cs, const std::string& key) { return HasConnectionKey(cs, key); }

// The value of a key of a connection string ("Database=/x/kper.db"), or "".
std::string KeyValue(const std::string& cs, const std::string& key) { return ConnectionValue(cs, key); }

// The embedded driver would create a missing database file readable by
// everyone, and its journals after it: the file is made first, for its owner
// only. Answers the file when this call made it.
std::string CreatePrivateDatabaseFile(const std::string& cs) {
  std::string database = KeyValue(cs, "Database");
  if (database.empty() || database == ":memory:" || database.rfind("file:", 0) == 0) return "";
  int fd = ::open(database.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return "";  // there already, or its folder is missing: the driver says which
  ::close(fd);
  return database;
}

// The connection string without a key.
std::string RemoveKey(const std::string& cs, const std::string& key) {
  std::string out;
  for (const ConnectionPair& pair : ParseConnectionString(cs))
    if (UPPER(pair.key) != UPPER(key)) out += pair.text + ";";
  return out;
}

// Has the embedded driver load the Spanish collation's module, after any
// module the connection string already names (the driver takes a list
// separated by commas).
bool WithCollationModule(std::string& cs, OdbcError& error) {
  const std::string& module = CollationModulePath();
  if (module.empty()) {
    error.message = std::string("No se encuentra ") + kCollationModuleFile +
                    " (el orden en español de los textos): debe estar junto a libkper.so o al programa.";
    return false;
  }
  if (module.find_first_of(",;{}") != std::string::npos) {
    error.message = "La ruta de " + module + " no puede ir en la cadena de conexión (tiene ',', ';' o llaves).";
    return false;
  }
  std::string theirs = KeyValue(cs, "LoadExt");
  cs = RemoveKey(cs, "LoadExt") + "LoadExt=" + (CLIP(theirs).empty() ? "" : theirs + ",") + module;
  return true;
}

// The embedded driver says only "connect failed" when the database's folder is missing.
void ExplainMissingFolder(const std::string& cs, OdbcError& error) {
  std::string database = KeyValue(cs, "Database");
  if (database.empty()) return;
  std::filesystem::path folder = std::filesystem::path(database).parent_path();
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return;
  error.message = "no existe la carpeta \"" + folder.string() + "\" de la base de datos \"" + database + "\" (" +
                  error.message + ")";
}

}  // namespace

void ReadDiagnostics(short handle_type, void* handle, OdbcError& out, Dialect dialect) {
  out.clear();
  for (SQLSMALLINT rec = 1; rec <= 3; ++rec) {
    SQLINTEGER native = 0;
    SQLSMALLINT len = 0;
    std::string state, text;
    if (NarrowApi(dialect)) {
      SQLCHAR nstate[6] = {0};
      SQLCHAR msg[1024];
      SQLRETURN rc = SQLGetDiagRec(handle_type, handle, rec, nstate, &native, msg, 1024, &len);
      if (!SQL_SUCCEEDED(rc)) break;
      if (len > 1023) len = 1023;
      state.assign(reinterpret_cast<char*>(nstate), strnlen(reinterpret_cast<char*>(nstate), 5));
      text = ValidUtf8(std::string(reinterpret_cast<char*>(msg), static_cast<std::size_t>(len)));
    } else {
      SQLWCHAR wstate[6] = {0};
      SQLWCHAR msg[1024];
      SQLRETURN rc = SQLGetDiagRecW(handle_type, handle, rec, wstate, &native, msg, 1024, &len);
      if (!SQL_SUCCEEDED(rc)) break;
      if (len > 1023) len = 1023;
      state = FromWide(reinterpret_cast<char16_t*>(wstate), 5);
      text = FromWide(reinterpret_cast<char16_t*>(msg), static_cast<std::size_t>(len));
    }
    if (rec == 1) {
      out.sqlstate = state;
      out.native = native;
    }
    if (!out.message.empty()) out.message += " ";
    out.message += text;
  }
  if (out.sqlstate.empty() && out.message.empty()) out.message = "error without diagnostics from the driver";
}

// ---------------------------------------------------------------- Statement

struct Statement::Impl {
  // Buffers of the bound parameters: they must live until the execution.
  struct Param {
    Value value;
    std::u16string wide;
    SQL_DATE_STRUCT date{};
    double real = 0;
    SQL_TIMESTAMP_STRUCT ts{};
    SQLLEN indicator = 0;
  };
  std::vector<Param> params;
  bool cursor_open = false;
  // Bound result columns: one row buffer, laid out once per preparation.
  struct Column {
    Value::Type type;
    SQLSMALLINT c_type;
    std::size_t offset;
    SQLLEN length;
  };
  std::vector<Column> columns;
  std::vector<uint64_t> row;  // 8-byte aligned, for the driver's structs
  std::vector<SQLLEN> indicators;
  bool bound = false;
  const unsigned char* At(const Column& c) const { return reinterpret_cast<const unsigned char*>(row.data()) + c.offset; }
};

Statement::Statement(Connection& c) : connection_(&c), impl_(std::make_unique<Impl>()) { c.Register(this); }

Statement::~Statement() {
  if (connection_) connection_->Unregister(this);
  if (handle_) SQLFreeHandle(SQL_HANDLE_STMT, handle_);
}

void Statement::Detach() {
  if (handle_) SQLFreeHandle(SQL_HANDLE_STMT, handle_);
  handle_ = nullptr;
  impl_->cursor_open = false;
  impl_->bound = false;
  sql_.clear();
  prepared_ = false;
}

bool Statement::Check(short rc) {
  if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) return true;
  ReadDiagnostics(SQL_HANDLE_STMT, handle_, error_, connection_ ? connection_->dialect() : Dialect::kOther);
  return false;
}

bool Statement::Prepare(const std::string& sql) {
  error_.clear();
  sql_ = sql;
  prepared_ = false;
  if (!connection_ || !connection_->IsOpen()) {
    error_.message = "la conexión con la base de datos no está abierta";
    error_.sqlstate = "08003";
    return false;
  }
  if (!handle_) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection_->handle(), &handle_))) {
      ReadDiagnostics(SQL_HANDLE_DBC, connection_->handle(), error_, connection_->dialect());
      handle_ = nullptr;
      return false;
    }
  }
  CloseCursor();
  SQLFreeStmt(handle_, SQL_RESET_PARAMS);
  if (impl_->bound) SQLFreeStmt(handle_, SQL_UNBIND);
  impl_->bound = false;
  if (NarrowApi(connection_->dialect())) {
    prepared_ = Check(SQLPrepare(handle_, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.data())),
                                 static_cast<SQLINTEGER>(sql.size())));
  } else {
    std::u16string w = ToWide(sql);
    prepared_ = Check(SQLPrepareW(handle_, W(w), static_cast<SQLINTEGER>(w.size())));
  }
  return prepared_;
}

void Statement::Bind(std::vector<Value> params) {
  impl_->params.clear();
  impl_->params.resize(params.size());
  for (std::size_t i = 0; i < params.size(); ++i) impl_->params[i].value = std::move(params[i]);
}

bool Statement::Execute() {
  error_.clear();
  if (!handle_) {
    error_.message = "statement not prepared";
    return false;
  }
  CloseCursor();
  SQLFreeStmt(handle_, SQL_RESET_PARAMS);
  SQLUSMALLINT n = 0;
  for (auto& p : impl_->params) {
    ++n;
    const Value& v = p.value;
    SQLRETURN rc = SQL_SUCCESS;
    Value::Type type = v.type == Value::Type::kNull ? v.null_as : v.type;
    bool null = v.type == Value::Type::kNull;
    p.indicator = null ? SQL_NULL_DATA : 0;
    switch (type) {
      case Value::Type::kNull:
      case Value::Type::kText: {
        p.wide = null ? std::u16string() : Cp1252ToUtf16(v.s);
        if (!null) p.indicator = static_cast<SQLLEN>(p.wide.size() * sizeof(char16_t));
        SQLULEN size = p.wide.size() ? p.wide.size() : 1;
        rc = SQLBindParameter(handle_, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, size, 0, W(p.wide),
                              static_cast<SQLLEN>(p.wide.size() * sizeof(char16_t)), &p.indicator);
        break;
      }
      case Value::Type::kInt:
        rc = SQLBindParameter(handle_, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 19, 0,
                              const_cast<int64_t*>(&v.i), 0, &p.indicator);
        break;
      case Value::Type::kReal:
        // The embedded driver reads a real back with 15 significant digits: store
        // it so, or a page boundary it hands back would miss the row it came from.
        p.real = connection_ && connection_->dialect() == Dialect::kSQLite ? RoundTo15Digits(v.r) : v.r;
        rc = SQLBindParameter(handle_, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &p.real, 0,
                              &p.indicator);
        break;
      case Value::Type::kDate: {
        CivilDate c = ToCivil(v.date);
        p.date = SQL_DATE_STRUCT{static_cast<SQLSMALLINT>(c.year), static_cast<SQLUSMALLINT>(c.month),
                                 static_cast<SQLUSMALLINT>(c.day)};
        rc = SQLBindParameter(handle_, n, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &p.date, 0,
                              &p.indicator);
        break;
      }
      case Value::Type::kTime: {
        // As text: the driver's time structure has no hundredths.
        std::string text = null ? std::string() : TimeText(v.time);
        p.wide.assign(text.begin(), text.end());
        if (!null) p.indicator = static_cast<SQLLEN>(p.wide.size() * sizeof(char16_t));
        rc = SQLBindParameter(handle_, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_TYPE_TIME, 11, 2, W(p.wide),
                              static_cast<SQLLEN>(p.wide.size() * sizeof(char16_t)), &p.indicator);
        break;
      }
      case Value::Type::kTimestamp: {
        CivilDate c = ToCivil(v.date);
        p.ts = SQL_TIMESTAMP_STRUCT{static_cast<SQLSMALLINT>(c.year),
                                    static_cast<SQLUSMALLINT>(c.month),
                                    static_cast<SQLUSMALLINT>(c.day),
                                    static_cast<SQLUSMALLINT>(Hours(v.time)),
                                    static_cast<SQLUSMALLINT>(Minutes(v.time)),
                                    static_cast<SQLUSMALLINT>(Seconds(v.time)),
                                    static_cast<SQLUINTEGER>(Hundredths(v.time)) * 10000000u};
        rc = SQLBindParameter(handle_, n, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 22, 2, &p.ts,
                              0, &p.indicator);
        break;
      }
      case Value::Type::kBinary:
        if (!null) p.indicator = static_cast<SQLLEN>(v.s.size());
        rc = SQLBindParameter(handle_, n, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                              v.s.size() ? v.s.size() : 1, 0, const_cast<char*>(v.s.data()),
                              static_cast<SQLLEN>(v.s.size()), &p.indicator);
        break;
      case Value::Type::kDecimalText:
        if (!null) p.indicator = static_cast<SQLLEN>(v.s.size());
        rc = SQLBindParameter(handle_, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_NUMERIC,
                              static_cast<SQLULEN>(v.precision ? v.precision : 18), v.scale,
                              const_cast<char*>(v.s.data()), static_cast<SQLLEN>(v.s.size()), &p.indicator);
        break;
    }
    if (!Check(rc)) return false;
  }
  SQLRETURN rc = SQLExecute(handle_);
  if (!Check(rc)) return false;
  impl_->cursor_open = true;
  return true;
}

bool Statement::Run(const std::string& sql, std::vector<Value> params) {
  if (!Prepare(sql)) return false;
  Bind(std::move(params));
  return Execute();
}

bool Statement::RunOnce(const std::string& sql, std::vector<Value> params) {
  if (!PrepareOnce(sql)) return false;
  Bind(std::move(params));
  return Execute();
}

bool Statement::Fetch() {
  error_.clear();
  if (!handle_ || !impl_->cursor_open) return false;
  SQLRETURN rc = SQLFetch(handle_);
  if (rc == SQL_NO_DATA) return false;
  return Check(rc) && SQL_SUCCEEDED(rc);
}

void Statement::CloseCursor() {
  if (handle_ && impl_->cursor_open) SQLFreeStmt(handle_, SQL_CLOSE);
  impl_->cursor_open = false;
}

int Statement::ColumnCount() {
  SQLSMALLINT n = 0;
  if (handle_) SQLNumResultCols(handle_, &n);
  return n;
}

std::string Statement::ColumnName(int column) {
  SQLWCHAR name[256];
  SQLSMALLINT len = 0, type = 0, digits = 0, nullable = 0;
  SQLULEN size = 0;
  if (!SQL_SUCCEEDED(SQLDescribeColW(handle_, static_cast<SQLUSMALLINT>(column), name, 256, &len, &type, &size,
                                     &digits, &nullable)))
    return {};
  if (len > 255) len = 255;
  return FromWide(reinterpret_cast<char16_t*>(name), static_cast<std::size_t>(len));
}

long Statement::RowCount() {
  SQLLEN n = 0;
  if (handle_) SQLRowCount(handle_, &n);
  return static_cast<long>(n);
}

Value Statement::Get(int column, Value::Type hint) {
  // A bound column is in the row buffer already (the driver would refuse to read it again).
  if (impl_->bound && column >= 1 && static_cast<std::size_t>(column) <= impl_->columns.size())
    return ValueOf(BoundCell(column));
  SQLUSMALLINT col = static_cast<SQLUSMALLINT>(column);
  SQLLEN ind = 0;
  switch (hint) {
    case Value::Type::kNull:
    case Value::Type::kText: {
      // Long texts arrive in pieces.
      std::u16string acc;
      char16_t buf[512];
      while (true) {
        SQLRETURN rc = SQLGetData(handle_, col, SQL_C_WCHAR, buf, sizeof buf, &ind);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) {
          Check(rc);
          return Value::Null(hint);
        }
        if (ind == SQL_NULL_DATA) return Value::Null(Value::Type::kText);
        std::size_t got = (ind == SQL_NO_TOTAL || ind >= static_cast<SQLLEN>(sizeof buf))
                              ? sizeof buf / sizeof(char16_t) - 1
                              : static_cast<std::size_t>(ind) / sizeof(char16_t);
        acc.append(buf, got);
        if (rc == SQL_SUCCESS) break;
      }
      std::string bytes;
      (void)Utf16ToCp1252(acc, bytes);
      return Value::Text(std::move(bytes));
    }
    case Value::Type::kInt: {
      int64_t v = 0;
      SQLRETURN rc = SQLGetData(handle_, col, SQL_C_SBIGINT, &v, 0, &ind);
      if (!SQL_SUCCEEDED(rc)) {
        // A text that does not read as a whole number (or one too large): read it as the runtime would.
        Value t = Get(column, Value::Type::kText);
        if (t.IsNull()) return Value::Null(Value::Type::kInt);
        error_.clear();
        double d = TextToNumber(Cp1252ToUtf8(t.s));
        return Value::Int(std::isfinite(d) && std::fabs(d) < 9e18 ? static_cast<int64_t>(d) : 0);
      }
      if (ind == SQL_NULL_DATA) return Value::Null(Value::Type::kInt);
      return Value::Int(v);
    }
    case Value::Type::kReal: {
      double v = 0;
      SQLRETURN rc = SQLGetData(handle_, col, SQL_C_DOUBLE, &v, 0, &ind);
      if (!SQL_SUCCEEDED(rc)) {
        Value t = Get(column, Value::Type::kText);
        if (t.IsNull()) return Value::Null(Value::Type::kReal);
        error_.clear();
        return Value::Real(TextToNumber(Cp1252ToUtf8(t.s)));
      }
      if (ind == SQL_NULL_DATA) return Value::Null(Value::Type::kReal);
      return Value::Real(v);
    }
    case Value::Type::kDecimalText: {
      char buf[64];
      SQLRETURN rc = SQLGetData(handle_, col, SQL_C_CHAR, buf, sizeof buf, &ind);
      if (!SQL_SUCCEEDED(rc) || ind == SQL_NULL_DATA) return Value::Null(Value::Type::kDecimalText);
      return Value::DecimalText(std::string(buf), 0, 0);
    }
    case Value::Type::kDate: {
      SQL_DATE_STRUCT d{};
      SQLRETURN rc = SQLGetData(handle_, col, SQL_C_TYPE_DATE, &d, sizeof d, &ind);
      if (!SQL_SUCCEEDED(rc) || ind == SQL_NULL_DATA) return Value::Null(Value::Type::kDate);
      return Value::OfDate(DATE(d.month, d.day, d.year));
    }
    case Value::Type::kTime: {
      // As text, for the hundredths ("13:45:30.25").
      Value t = Get(column, Value::Type::kText);
      if (t.IsNull()) return Value::Null(Value::Type::kTime);
      Time parsed(0);
      return ParseTimeText(t.s, parsed) ? Value::OfTime(parsed) : Value::Null(Value::Type::kTime);
    }
    case Value::Type::kTimestamp: {
      SQL_TIMESTAMP_STRUCT t{};
      SQLRETURN rc = SQLGetData(handle_, col, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &ind);
      if (!SQL_SUCCEEDED(rc) || ind == SQL_NULL_DATA) return Value::Null(Value::Type::kTimestamp);
      Date d = t.year > 0 ? DATE(t.month, t.day, t.year) : Date(0);
      bool midnight = t.hour == 0 && t.minute == 0 && t.second == 0 && t.fraction == 0;
      Time tm = midnight ? Time(0) : MakeTime(t.hour, t.minute, t.second, static_cast<int>(t.fraction / 10000000u));
      return Value::Timestamp(d, tm);
    }
    case Value::Type::kBinary: {
      std::string acc;
      char buf[4096];
      while (true) {
        SQLRETURN rc = SQLGetData(handle_, col, SQL_C_BINARY, buf, sizeof buf, &ind);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) return Value::Null(Value::Type::kBinary);
        if (ind == SQL_NULL_DATA) return Value::Null(Value::Type::kBinary);
        std::size_t got = (ind == SQL_NO_TOTAL || ind > static_cast<SQLLEN>(sizeof buf)) ? sizeof buf
                                                                                       : static_cast<std::size_t>(ind);
        acc.append(buf, got);
        if (rc == SQL_SUCCESS) break;
      }
      return Value::Binary(std::move(acc));
    }
  }
  return Value::Null();
}

bool Statement::HasBoundColumns() const { return impl_->bound; }

bool Statement::BindColumns(const std::vector<ColumnBinding>& columns) {
  error_.clear();
  Impl& m = *impl_;
  if (!handle_ || !prepared_) {
    error_.message = "statement not prepared";
    return false;
  }
  if (m.bound) SQLFreeStmt(handle_, SQL_UNBIND);
  m.bound = false;
  m.columns.clear();
  std::size_t offset = 0;
  for (const ColumnBinding& b : columns) {
    Impl::Column c{b.type, SQL_C_WCHAR, offset, 0};
    switch (b.type) {
      case Value::Type::kNull:
      case Value::Type::kText:
        c.type = Value::Type::kText;
        c.length = static_cast<SQLLEN>((b.room + 1) * sizeof(char16_t));
        break;
      case Value::Type::kTime: c.length = 32 * sizeof(char16_t); break;  // "13:45:30.250000", read as text
      case Value::Type::kInt: c.c_type = SQL_C_SBIGINT; c.length = sizeof(int64_t); break;
      case Value::Type::kReal: c.c_type = SQL_C_DOUBLE; c.length = sizeof(double); break;
      case Value::Type::kDecimalText: c.c_type = SQL_C_CHAR; c.length = 64; break;
      case Value::Type::kDate: c.c_type = SQL_C_TYPE_DATE; c.length = sizeof(SQL_DATE_STRUCT); break;
      case Value::Type::kTimestamp: c.c_type = SQL_C_TYPE_TIMESTAMP; c.length = sizeof(SQL_TIMESTAMP_STRUCT); break;
      case Value::Type::kBinary: c.c_type = SQL_C_BINARY; c.length = static_cast<SQLLEN>(b.room ? b.room : 1); break;
    }
    offset += (static_cast<std::size_t>(c.length) + 7) & ~std::size_t(7);
    m.columns.push_back(c);
  }
  m.row.assign(offset / 8 + 1, 0);
  m.indicators.assign(m.columns.size(), SQL_NULL_DATA);
  for (std::size_t i = 0; i < m.columns.size(); ++i) {
    const Impl::Column& c = m.columns[i];
    void* buffer = reinterpret_cast<unsigned char*>(m.row.data()) + c.offset;
    if (!Check(SQLBindCol(handle_, static_cast<SQLUSMALLINT>(i + 1), c.c_type, buffer, c.length, &m.indicators[i]))) {
      SQLFreeStmt(handle_, SQL_UNBIND);
      return false;
    }
  }
  m.bound = true;
  return true;
}

Statement::Cell Statement::BoundCell(int column) const {
  const Impl& m = *impl_;
  Cell cell;
  if (!m.bound || column < 1 || static_cast<std::size_t>(column) > m.columns.size()) return cell;
  const Impl::Column& c = m.columns[static_cast<std::size_t>(column - 1)];
  const SQLLEN ind = m.indicators[static_cast<std::size_t>(column - 1)];
  cell.type = c.type;
  if (ind == SQL_NULL_DATA) return cell;
  const unsigned char* p = m.At(c);
  // A value longer than its buffer arrives cut to it (the driver says SQL_NO_TOTAL or its whole length).
  auto got = [&](std::size_t unit) {
    std::size_t room = static_cast<std::size_t>(c.length) - (unit == 1 ? 0 : unit);
    return ind == SQL_NO_TOTAL || ind < 0 || static_cast<std::size_t>(ind) > room ? room / unit
                                                                                  : static_cast<std::size_t>(ind) / unit;
  };
  switch (c.type) {
    case Value::Type::kNull:
    case Value::Type::kText:
      cell.text = std::u16string_view(reinterpret_cast<const char16_t*>(p), got(sizeof(char16_t)));
      break;
    case Value::Type::kTime: {
      std::u16string_view w(reinterpret_cast<const char16_t*>(p), got(sizeof(char16_t)));
      std::string text(w.begin(), w.end());
      Time parsed(0);
      if (!ParseTimeText(text, parsed)) return cell;
      cell.time = parsed;
      break;
    }
    case Value::Type::kInt: std::memcpy(&cell.i, p, sizeof cell.i); break;
    case Value::Type::kReal: std::memcpy(&cell.r, p, sizeof cell.r); break;
    case Value::Type::kDecimalText: {
      const char* text = reinterpret_cast<const char*>(p);
      cell.bytes = std::string_view(text, strnlen(text, static_cast<std::size_t>(c.length)));
      break;
    }
    case Value::Type::kDate: {
      SQL_DATE_STRUCT d;
      std::memcpy(&d, p, sizeof d);
      cell.date = DATE(d.month, d.day, d.year);
      break;
    }
    case Value::Type::kTimestamp: {
      SQL_TIMESTAMP_STRUCT t;
      std::memcpy(&t, p, sizeof t);
      cell.date = t.year > 0 ? DATE(t.month, t.day, t.year) : Date(0);
      bool midnight = t.hour == 0 && t.minute == 0 && t.second == 0 && t.fraction == 0;
      cell.time = midnight ? Time(0) : MakeTime(t.hour, t.minute, t.second, static_cast<int>(t.fraction / 10000000u));
      break;
    }
    case Value::Type::kBinary:
      cell.bytes = std::string_view(reinterpret_cast<const char*>(p), got(1));
      break;
  }
  cell.null = false;
  return cell;
}

Value Statement::ValueOf(const Cell& cell) {
  if (cell.null) return Value::Null(cell.type == Value::Type::kNull ? Value::Type::kText : cell.type);
  switch (cell.type) {
    case Value::Type::kNull:
    case Value::Type::kText: {
      std::string bytes;
      (void)Utf16ToCp1252(cell.text, bytes);
      return Value::Text(std::move(bytes));
    }
    case Value::Type::kTime: return Value::OfTime(cell.time);
    case Value::Type::kInt: return Value::Int(cell.i);
    case Value::Type::kReal: return Value::Real(cell.r);
    case Value::Type::kDecimalText: return Value::DecimalText(std::string(cell.bytes), 0, 0);
    case Value::Type::kDate: return Value::OfDate(cell.date);
    case Value::Type::kTimestamp: return Value::Timestamp(cell.date, cell.time);
    case Value::Type::kBinary: return Value::Binary(std::string(cell.bytes));
  }
  return Value::Null();
}

Value Statement::GetAny(int column) {
  SQLWCHAR name[8];
  SQLSMALLINT len = 0, type = 0, digits = 0, nullable = 0;
  SQLULEN size = 0;
  SQLDescribeColW(handle_, static_cast<SQLUSMALLINT>(column), name, 8, &len, &type, &size, &digits, &nullable);
  switch (type) {
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
    case SQL_BIT:
      return Get(column, Value::Type::kInt);
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
      return Get(column, Value::Type::kReal);
    case SQL_TYPE_DATE:
    case SQL_DATE:
      return Get(column, Value::Type::kDate);
    case SQL_TYPE_TIME:
    case SQL_TIME:
      return Get(column, Value::Type::kTime);
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
      return Get(column, Value::Type::kTimestamp);
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
      return Get(column, Value::Type::kBinary);
    default:
      return Get(column, Value::Type::kText);
  }
}

// ---------------------------------------------------------------- Connection

Connection::Connection() = default;

Connection::~Connection() {
  Close();
  caches_.clear();
  std::lock_guard<std::mutex> lock(statements_mutex_);
  for (Statement* st : statements_) st->connection_ = nullptr;
}

Connection& Connection::Main() {
  static Connection* main = new Connection();  // lives to the end of the process
  return *main;
}

bool Connection::Open(const std::string& connection_string) {
  Close();
  error_.clear();
  std::string cs = connection_string;
  std::string upper = UPPER(cs);
  // A key the caller's string does not set.
  auto add = [&cs](const std::string& key, const std::string& value) {
    if (ContainsKey(cs, key)) return;
    if (!cs.empty() && cs.back() != ';') cs += ";";
    cs += key + "=" + value;
  };
  if (upper.find("SQLITE") != std::string::npos) {
    dialect_ = Dialect::kSQLite;
    // A write that waits longer than this for another clerk's lock fails with the driver's text.
    add("Timeout", "5000");
    // FULL keeps every committed save across a power cut (the log syncs at each commit).
    add("SyncPragma", "FULL");
  } else if (upper.find("POSTGRES") != std::string::npos) {
    dialect_ = Dialect::kPostgreSQL;
    // A failed statement rolls back only itself, not the whole transaction.
    add("Protocol", "7.4-2");
  } else {
    dialect_ = Dialect::kOther;
  }
  connection_string_ = connection_string;  // what Describe() names, opened or not
  if (dialect_ == Dialect::kSQLite && !WithCollationModule(cs, error_)) return false;
  SQLHDBC dbc = SQL_NULL_HDBC;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, Environment(), &dbc))) {
    error_.message = "no se pudo crear la conexión ODBC";
    return false;
  }
  SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(10), 0);
  std::string created = dialect_ == Dialect::kSQLite ? CreatePrivateDatabaseFile(connection_string) : "";
  SQLRETURN rc;
  if (NarrowApi(dialect_)) {
    rc = SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(cs.data()), static_cast<SQLSMALLINT>(cs.size()),
                          nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
  } else {
    std::u16string w = ToWide(cs);
    rc = SQLDriverConnectW(dbc, nullptr, W(w), static_cast<SQLSMALLINT>(w.size()), nullptr, 0, nullptr,
                           SQL_DRIVER_NOPROMPT);
  }
  if (!SQL_SUCCEEDED(rc)) {
    ReadDiagnostics(SQL_HANDLE_DBC, dbc, error_, dialect_);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    if (dialect_ == Dialect::kSQLite) ExplainMissingFolder(connection_string, error_);
    if (!created.empty()) std::remove(created.c_str());
    return false;
  }
  dbc_ = dbc;
  ++generation_;
  if (dialect_ == Dialect::kPostgreSQL) {
    if (!Execute("SET standard_conforming_strings = on") || !Execute("SET lock_timeout = '10s'")) {
      OdbcError e = error_;
      Close();
      error_ = e;
      return false;
    }
  } else if (dialect_ == Dialect::kSQLite) {
    // A database file that cannot be read (not a database, no rights) fails here
    // rather than at the first table.
    Statement probe(*this);
    if (!probe.Run("SELECT COUNT(*) FROM sqlite_master")) {
      OdbcError e = probe.error();
      Close();
      error_ = e;
      return false;
    }
    const bool has_tables = probe.Fetch() && probe.Get(1, Value::Type::kInt).i > 0;
    probe.CloseCursor();
    // The driver only notes a module that did not load; without it no list
    // could be read, nor a row written to a table with a collated index.
    Statement collation(*this);
    if (!collation.Run(std::string("SELECT 1 WHERE 'n' < 'ñ'") + CollateClause(dialect_))) {
      OdbcError e = collation.error();
      Close();
      error_ = e;
      error_.message = "No se cargó " + CollationModulePath() + " (el orden en español de los textos): " + e.message;
      return false;
    }
    // A commit appends to a log beside the database and syncs it once, instead of
    // creating, syncing and deleting a journal and syncing the file and its folder.
    // The log's shared memory needs every user of the file on one machine: the
    // embedded file is a single desk's. A file without tables that this call did not
    // make is left as it is (switching writes its header), and so is one that cannot
    // take it (read-only: its writes fail with their own text).
    if (!ContainsKey(cs, "JournalMode") && (has_tables || !created.empty())) {
      Statement wal(*this);
      (void)wal.Run("PRAGMA journal_mode = WAL");
    }
  }
  return true;
}

void Connection::Register(Statement* st) {
  std::lock_guard<std::mutex> lock(statements_mutex_);
  statements_.insert(st);
}

void Connection::Unregister(Statement* st) {
  std::lock_guard<std::mutex> lock(statements_mutex_);
  statements_.erase(st);
}

void Connection::Close() {
  if (!dbc_) return;
  {
    std::lock_guard<std::mutex> lock(statements_mutex_);
    for (Statement* st : statements_) st->Detach();
  }
  if (depth_ > 0) {
    SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
    depth_ = 0;
  }
  SQLDisconnect(dbc_);
  SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
  dbc_ = nullptr;
  ++generation_;
}

std::string Connection::Describe() const { return MaskPasswords(connection_string_); }

bool Connection::Execute(const std::string& sql) {
  Statement st(*this);
  if (!st.Run(sql)) {
    error_ = st.error();
    return false;
  }
  return true;
}

Statement& Connection::Cached(const std::string& sql) {
  StatementCache* cache;
  {
    std::lock_guard<std::mutex> lock(caches_mutex_);
    auto& mine = caches_[std::this_thread::get_id()];
    if (!mine) mine = std::make_unique<StatementCache>();
    cache = mine.get();
  }
  auto& entries = cache->entries;
  auto it = entries.find(sql);
  if (it == entries.end()) {
    if (entries.size() >= kCachedStatements) {
      auto oldest = entries.begin();
      for (auto e = entries.begin(); e != entries.end(); ++e)
        if (e->second.used < oldest->second.used) oldest = e;
      entries.erase(oldest);
    }
    it = entries.emplace(sql, StatementCache::Entry{std::make_unique<Statement>(*this), 0}).first;
  }
  it->second.used = ++cache->clock;
  return *it->second.statement;
}

bool Connection::Begin() {
  error_.clear();
  if (!dbc_) {
    error_.message = "la conexión con la base de datos no está abierta";
    return false;
  }
  if (depth_ == 0) {
    SQLRETURN rc = SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    if (!SQL_SUCCEEDED(rc)) {
      ReadDiagnostics(SQL_HANDLE_DBC, dbc_, error_, dialect_);
      return false;
    }
    rollback_only_ = false;
  }
  ++depth_;
  return true;
}

bool Connection::EndTransaction(bool commit) {
  SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc_, commit ? SQL_COMMIT : SQL_ROLLBACK);
  bool ok = SQL_SUCCEEDED(rc);
  if (!ok) ReadDiagnostics(SQL_HANDLE_DBC, dbc_, error_, dialect_);
  // A commit that failed leaves nothing half-done behind it.
  if (!ok && commit) SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
  SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
  return ok;
}

bool Connection::Commit() {
  error_.clear();
  if (!dbc_ || depth_ == 0) return false;
  if (--depth_ > 0) return true;
  if (rollback_only_) {
    EndTransaction(false);
    rollback_only_ = false;
    error_.message = "la transacción fue deshecha";
    return false;
  }
  return EndTransaction(true);
}

bool Connection::Rollback() noexcept {
  if (!dbc_ || depth_ == 0) return false;
  if (--depth_ > 0) {
    rollback_only_ = true;
    return true;
  }
  rollback_only_ = false;
  return EndTransaction(false);
}

}  // namespace kper::data
