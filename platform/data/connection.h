// The ODBC connection and its statements.
//
// One connection per process serves the suite's database (`Connection::Main()`);
// a table may name another one (the accounting export does). Statement text is
// UTF-8 and goes to the driver as UTF-16 (to the embedded database's driver,
// which has no wide entry points, as UTF-8); texts travel as UTF-16, so the
// process locale never matters. Values reach a statement only as bound
// parameters.
//
//   Connection& db = Connection::Main();
//   if (!db.Open("Driver=SQLite3;Database=/tmp/kper.db")) std::cerr << db.error().message;
//   Statement st(db);
//   if (st.Prepare("SELECT APELLIDO FROM EMP WHERE EMPLEADO = ?")) {
//     st.Bind({Value::Text("0001")});
//     if (st.Execute() && st.Fetch()) st.Get(1, Value::Type::kText).s;  // Windows-1252 bytes
//   }
//   st.error().message;   // the driver's text after a refused statement; the connection stays usable
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/data/value.h"

namespace kper::data {

enum class Dialect { kSQLite, kPostgreSQL, kOther };

// What the driver said about the last failure: SQLSTATE, native code and text.
struct OdbcError {
  std::string sqlstate;
  long native = 0;
  std::string message;  // UTF-8
  bool ok() const { return sqlstate.empty() && message.empty(); }
  void clear() { *this = OdbcError(); }
};

class Connection;

class Statement {
 public:
  explicit Statement(Connection& connection);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  [[nodiscard]] bool Prepare(const std::string& sql);
  // Prepares unless already prepared with this text (a refused one is prepared again).
  [[nodiscard]] bool PrepareOnce(const std::string& sql) { return (prepared_ && sql_ == sql) || Prepare(sql); }
  // Binds the values of the next execution (positional '?').
  void Bind(std::vector<Value> params);
  [[nodiscard]] bool Execute();
  // Prepares, binds and executes at once.
  [[nodiscard]] bool Run(const std::string& sql, std::vector<Value> params = {});
  // The same, preparing only when not yet prepared with this text (a cached statement).
  [[nodiscard]] bool RunOnce(const std::string& sql, std::vector<Value> params = {});
  // Next row of the result; false at its end or on failure (error() tells which).
  [[nodiscard]] bool Fetch();
  // Ends the current result; the statement stays prepared.
  void CloseCursor();

  int ColumnCount();
  std::string ColumnName(int column);  // 1-based, as the driver spells it
  // A cell of the current row read as `hint` (1-based column).
  Value Get(int column, Value::Type hint);
  // A cell read by the column's own type.
  Value GetAny(int column);
  long RowCount();

  // ---- result columns bound to the statement's own buffers, so that each
  // Fetch lands a whole row without a driver call per column. Bound once per
  // preparation (Prepare forgets them); later columns may still be read with Get.
  struct ColumnBinding {
    Value::Type type = Value::Type::kText;
    std::size_t room = 0;  // a text's characters, a binary's bytes
  };
  [[nodiscard]] bool BindColumns(const std::vector<ColumnBinding>& columns);
  bool HasBoundColumns() const;
  // A bound cell of the current row: valid until the next Fetch.
  struct Cell {
    Value::Type type = Value::Type::kNull;
    bool null = true;
    std::u16string_view text;  // kText, kTime (as the driver wrote it)
    std::string_view bytes;    // kBinary, kDecimalText
    int64_t i = 0;
    double r = 0;
    Date date = Date(0);
    Time time = Time(0);
  };
  Cell BoundCell(int column) const;
  // The cell's value, as Get would have read it.
  static Value ValueOf(const Cell& cell);

  const OdbcError& error() const { return error_; }
  const std::string& sql() const { return sql_; }

 private:
  friend class Connection;
  struct Impl;
  bool Check(short rc);
  // The connection is closing: its handle is freed by it, and the statement
  // must be prepared again on the next use.
  void Detach();
  Connection* connection_;  // null once its connection is destroyed
  void* handle_ = nullptr;
  std::unique_ptr<Impl> impl_;
  std::string sql_;
  bool prepared_ = false;
  OdbcError error_;
};

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The suite's database, one per process.
  static Connection& Main();

  // Opens the connection; false with error() set when the driver refuses
  // (missing folder, read-only file, wrong connection string). Sets the busy
  // or lock timeout and, on PostgreSQL, statement-level rollback and
  // standard-conforming strings. An embedded database file that is not there
  // yet is created readable by its owner only.
  [[nodiscard]] bool Open(const std::string& connection_string);
  void Close();
  bool IsOpen() const { return dbc_ != nullptr; }
  Dialect dialect() const { return dialect_; }
  // The connection string with any password blanked out: for messages.
  std::string Describe() const;

  // A statement without parameters or result (DDL, SET ...).
  [[nodiscard]] bool Execute(const std::string& sql);

  // The calling thread's statement for this text on this connection, kept for
  // reuse so that a text is prepared once (PrepareOnce) however often it runs.
  // The cache is small: the statement used longest ago makes room for a new
  // text. Callers read a result to its end before they use another cached
  // statement, so none is taken away while its rows are being read.
  Statement& Cached(const std::string& sql);
  static constexpr std::size_t kCachedStatements = 64;

  // Transactions: Begin nests; only the outermost Commit or Rollback reaches the database.
  [[nodiscard]] bool Begin();
  [[nodiscard]] bool Commit();
  bool Rollback() noexcept;
  int transaction_depth() const { return depth_; }
  // Whether an inner Rollback has doomed the open transaction.
  bool rollback_only() const { return rollback_only_; }

  const OdbcError& error() const { return error_; }
  void* handle() const { return dbc_; }

  // Drops every cached statement of every thread's tables on this connection
  // (called when it closes).
  unsigned generation() const { return generation_; }

 private:
  friend class Statement;
  bool EndTransaction(bool commit);
  void Register(Statement* st);
  void Unregister(Statement* st);
  // Every statement on this connection: freed before the connection is, since
  // a driver may not survive a statement freed after its connection.
  std::mutex statements_mutex_;
  std::set<Statement*> statements_;
  // Each thread's cached statements, by text, with their last use.
  struct StatementCache {
    struct Entry {
      std::unique_ptr<Statement> statement;
      unsigned long long used = 0;
    };
    std::unordered_map<std::string, Entry> entries;
    unsigned long long clock = 0;
  };
  std::mutex caches_mutex_;
  std::map<std::thread::id, std::unique_ptr<StatementCache>> caches_;
  void* dbc_ = nullptr;
  Dialect dialect_ = Dialect::kOther;
  std::string connection_string_;
  OdbcError error_;
  int depth_ = 0;
  bool rollback_only_ = false;
  unsigned generation_ = 0;
};

// Reads the driver's diagnostics of a handle into `out`; `dialect` tells
// whether the driver speaks UTF-16 or (the embedded one) UTF-8.
void ReadDiagnostics(short handle_type, void* handle, OdbcError& out, Dialect dialect = Dialect::kOther);

}  // namespace kper::data
