// Views: a primary table with left joins to description tables, conditions, an
// order, and reading a page at a time by key (keyset paging), never the whole
// table.
//
//   View v(EMP);
//   v.Join(CIU, {{CIU_CIUDAD, &EMP, EMP_CIUDAD}});          // field indices
//   v.SetOrder(EMP.EMPLLAVE5);                             // surname, then the unique key
//   v.AddCondition("EMP.COMPANIA = ?", {Value::Text("01")});
//   std::vector<ViewRow> page;
//   v.ReadFirst(20, page);            // the first 20 rows in order
//   v.ReadAfter(page.back(), 20, page);  // the next 20: rows after the last one shown
//   v.ReadFrom({Value::Text("GAR")}, 20, page);   // a locator: rows from "GAR" on
//   v.Load(page[0]);                  // its record into EMP and CIU
//
// Every order ends with the primary table's unique key, NULLs sort first, and
// the page predicates take their boundary values from the rows the database
// returned, so nothing compares in C++ what the database orders. The leading
// column's range comes first in each predicate, so an index can serve it.
// A list orders its texts by the Spanish collation (TextOrder::kSpanish,
// collation.h); the predicates compare with the same collation, so a page
// boundary inside names that collate equal neither repeats nor skips a row.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "platform/data/table.h"
#include "platform/data/value.h"

namespace kper::data {

struct ViewRow {
  std::vector<BufferSnapshot> tables;  // primary first, then the joins in order
  std::vector<Value> order;            // the row's values of the order terms, as the database computed them
};

// One term of an order: an SQL expression over the view's columns.
struct OrderTerm {
  std::string sql;                   // "EMP.APELLIDO", "UPPER(EMP.NOMBRE)"
  bool descending = false;
  std::string param_sql = "?";       // how a locator value is written for comparison with it ("UPPER(?)")
  Value::Type type = Value::Type::kText;  // how its value is read back
  // Ordered and compared by the Spanish collation (collation.h): the view
  // writes "EMP.APELLIDO COLLATE KPER_ES" wherever the term appears.
  bool spanish = false;
};

// How an order by key compares its text components: by their bytes (the file
// manager's key order) or as a list shows them (collation.h).
enum class TextOrder { kBytes, kSpanish };

struct JoinOn {
  int field;             // of the joined table
  TableBuffer* other;    // a table already in the view
  int other_field;
};

class View {
 public:
  explicit View(TableBuffer& primary);

  TableBuffer& primary() const { return *tables_[0]; }
  const std::vector<TableBuffer*>& tables() const { return tables_; }
  // SQL alias of a table of the view: its label.
  static std::string Alias(const TableBuffer& t) { return t.label(); }

  void Join(TableBuffer& table, std::vector<JoinOn> on);

  // Orders by a key of the primary table; the unique key ends it.
  void SetOrder(KeyRef key, TextOrder text = TextOrder::kBytes);
  // Orders by terms; the unique key's components not among them end it.
  void SetOrder(std::vector<OrderTerm> terms);
  const std::vector<OrderTerm>& order() const { return order_; }
  // The number of terms the caller gave (a locator compares with these).
  std::size_t given_terms() const { return given_terms_; }

  // Conditions, all ANDed: ranges and translated filters with bound values.
  void ClearConditions();
  void AddCondition(std::string sql, std::vector<Value> params);
  // A condition from the installation's configuration, appended as it stands
  // (never text a clerk typed).
  void SetSqlFilter(std::string raw_sql) { sql_filter_ = std::move(raw_sql); }
  const std::string& sql_filter() const { return sql_filter_; }

  // Pages; each answers 0 or an error code (the primary's ErrorCode tells).
  // `rows` is replaced; fewer than `n` rows means the end was reached.
  int ReadFirst(std::size_t n, std::vector<ViewRow>& rows);
  int ReadLast(std::size_t n, std::vector<ViewRow>& rows);  // in order, the last n
  int ReadAfter(const ViewRow& boundary, std::size_t n, std::vector<ViewRow>& rows);
  int ReadBefore(const ViewRow& boundary, std::size_t n, std::vector<ViewRow>& rows);  // in order
  // Rows at or after the given values of the leading terms (a locator).
  int ReadFrom(const std::vector<Value>& leading, std::size_t n, std::vector<ViewRow>& rows);
  // Rows at or after the given row (re-reading a page after a change).
  int ReadFromRow(const ViewRow& row, std::size_t n, std::vector<ViewRow>& rows);

  // The order values of the row whose primary unique key equals the primary
  // buffer's (with the conditions applied); empty when there is no such row.
  // A list positions itself on a record with it.
  std::vector<Value> OrderValuesOfPrimary();

  // The number of rows the conditions admit (a count statement; for tests and small lists).
  long Count();

  // Puts a row's records into the tables' buffers.
  void Load(const ViewRow& row) const;
  // The last statement sent, and the values bound to it.
  const std::string& last_sql() const { return last_sql_; }
  const std::vector<Value>& last_params() const { return last_params_; }

 private:
  enum class Bound { kNone, kAfter, kBefore, kAtOrAfter };
  int Read(Bound bound, const std::vector<Value>* values, std::size_t n, bool backward, std::vector<ViewRow>& rows);
  // Runs a page's statement and appends its rows; 0 or the error code.
  int Fetch(const std::string& sql, std::vector<Value> params, const std::vector<OrderTerm>& order,
            std::vector<ViewRow>& rows);
  std::string FromClause() const;
  std::string WhereClause(std::vector<Value>& params) const;
  void AddUniqueTail();
  // The order as the database is given it: Spanish terms with their collation.
  std::vector<OrderTerm> StatementOrder() const;

  std::vector<TableBuffer*> tables_;
  std::vector<std::vector<JoinOn>> joins_;  // joins_[i] for tables_[i + 1]
  std::vector<OrderTerm> order_;
  std::size_t given_terms_ = 0;
  std::vector<std::string> conditions_;
  std::vector<std::vector<Value>> condition_params_;
  std::string sql_filter_;
  std::string last_sql_;
  std::vector<Value> last_params_;
};

// The SQL expression of a field of a table of a view ("EMP.APELLIDO").
std::string ColumnSql(const TableBuffer& table, int field);
// How a field's value is read back from an order column.
Value::Type ValueTypeOf(FieldKind kind);

}  // namespace kper::data
