#include "platform/data/view.h"

#include <algorithm>

#include "platform/data/collation.h"

namespace kper::data {

std::string ColumnSql(const TableBuffer& table, int field) {
  return View::Alias(table) + "." + table.info().fields[static_cast<std::size_t>(field)].name;
}

Value::Type ValueTypeOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::kCString:
    case FieldKind::kString:
    case FieldKind::kPart: return Value::Type::kText;
    case FieldKind::kLong:
    case FieldKind::kShort:
    case FieldKind::kUShort:
    case FieldKind::kByte: return Value::Type::kInt;
    case FieldKind::kReal: return Value::Type::kReal;
    case FieldKind::kDate: return Value::Type::kDate;
    case FieldKind::kTime: return Value::Type::kTime;
    case FieldKind::kDateTime: return Value::Type::kTimestamp;
    case FieldKind::kDecimal: return Value::Type::kDecimalText;
    case FieldKind::kBinary: return Value::Type::kBinary;
  }
  return Value::Type::kText;
}

View::View(TableBuffer& primary) { tables_.push_back(&primary); }

void View::Join(TableBuffer& table, std::vector<JoinOn> on) {
  tables_.push_back(&table);
  joins_.push_back(std::move(on));
}

void View::SetOrder(KeyRef key, TextOrder text) {
  const TableBuffer& p = primary();
  std::vector<OrderTerm> terms;
  for (const auto& c : p.info().keys[static_cast<std::size_t>(key.index)].components) {
    OrderTerm t;
    t.sql = ColumnSql(p, c.field);
    t.descending = c.descending;
    t.type = ValueTypeOf(p.info().fields[static_cast<std::size_t>(c.field)].kind);
    t.spanish = text == TextOrder::kSpanish && ListsCollate(p.info(), c.field);
    terms.push_back(std::move(t));
  }
  SetOrder(std::move(terms));
}

void View::SetOrder(std::vector<OrderTerm> terms) {
  order_ = std::move(terms);
  given_terms_ = order_.size();
  AddUniqueTail();
}

void View::AddUniqueTail() {
  const TableBuffer& p = primary();
  int uk = p.info().unique_key;
  if (uk < 0) return;
  for (const auto& c : p.info().keys[static_cast<std::size_t>(uk)].components) {
    std::string sql = ColumnSql(p, c.field);
    bool present =
        std::any_of(order_.begin(), order_.end(), [&](const OrderTerm& t) { return t.sql == sql && !t.spanish; });
    if (present) continue;
    OrderTerm t;
    t.sql = sql;
    t.descending = c.descending;
    t.type = ValueTypeOf(p.info().fields[static_cast<std::size_t>(c.field)].kind);
    order_.push_back(std::move(t));
  }
}

std::vector<OrderTerm> View::StatementOrder() const {
  std::vector<OrderTerm> terms = order_;
  const std::string collate = CollateClause(primary().connection().dialect());
  for (OrderTerm& t : terms) {
    if (t.spanish) t.sql += collate;
    t.spanish = false;
  }
  return terms;
}

void View::ClearConditions() {
  conditions_.clear();
  condition_params_.clear();
}

void View::AddCondition(std::string sql, std::vector<Value> params) {
  conditions_.push_back(std::move(sql));
  condition_params_.push_back(std::move(params));
}

std::string View::FromClause() const {
  std::string from = primary().info().sql_name + " " + Alias(primary());
  for (std::size_t i = 1; i < tables_.size(); ++i) {
    const TableBuffer& t = *tables_[i];
    from += " LEFT JOIN " + t.info().sql_name + " " + Alias(t) + " ON ";
    bool first = true;
    for (const auto& on : joins_[i - 1]) {
      if (!first) from += " AND ";
      first = false;
      from += ColumnSql(t, on.field) + " = " + ColumnSql(*on.other, on.other_field);
    }
    if (first) from += "1 = 1";
  }
  return from;
}

namespace {

// How a term compares with a boundary value, NULL counting as the smallest value.
// `after` is in the order's direction (for a descending term, a smaller value).
// `op` is how the value is written: "?" for values the database returned, the
// term's own form ("UPPER(?)") for a locator's typed value.
void AfterTerm(const OrderTerm& t, const Value& b, bool after, const std::string& op, std::string& sql,
               std::vector<Value>& params) {
  bool greater = after != t.descending;
  if (b.IsNull()) {
    // Every non-NULL value is greater than NULL; nothing is smaller.
    sql += greater ? "(" + t.sql + " IS NOT NULL)" : "(1 = 0)";
    return;
  }
  if (greater)
    sql += "(" + t.sql + " > " + op + ")";
  else
    sql += "(" + t.sql + " < " + op + " OR " + t.sql + " IS NULL)";
  params.push_back(b);
}

void EqualTerm(const OrderTerm& t, const Value& b, const std::string& op, std::string& sql,
               std::vector<Value>& params) {
  if (b.IsNull()) {
    sql += "(" + t.sql + " IS NULL)";
    return;
  }
  sql += "(" + t.sql + " = " + op + ")";
  params.push_back(b);
}

// Rows strictly after (or before) the boundary over terms[i..], or at or after
// it when `inclusive`: t_i after b_i OR (t_i = b_i AND rest).
void Predicate(const std::vector<OrderTerm>& terms, const std::vector<Value>& b, std::size_t i, bool after,
               bool inclusive, bool locator, std::string& sql, std::vector<Value>& params) {
  if (i >= b.size()) {
    sql += inclusive ? "(1 = 1)" : "(1 = 0)";
    return;
  }
  const std::string op = locator ? terms[i].param_sql : "?";
  sql += "(";
  AfterTerm(terms[i], b[i], after, op, sql, params);
  sql += " OR (";
  EqualTerm(terms[i], b[i], op, sql, params);
  sql += " AND ";
  Predicate(terms, b, i + 1, after, inclusive, locator, sql, params);
  sql += "))";
}

// The leading term's range, stated alone first so an index on it can serve the page.
// On the smaller side it leaves out the rows without a value (Read reads them apart).
void LeadingRange(const OrderTerm& t, const Value& b, bool after, const std::string& op, std::string& sql,
                  std::vector<Value>& params) {
  if (b.IsNull()) return;
  sql += t.sql + (after != t.descending ? " >= " : " <= ") + op + " AND ";
  params.push_back(b);
}

}  // namespace

int View::Read(Bound bound, const std::vector<Value>* values, std::size_t n, bool backward,
               std::vector<ViewRow>& rows) {
  rows.clear();
  rows.reserve(n);
  TableBuffer& p = primary();
  const std::vector<OrderTerm> order = StatementOrder();
  std::string select = "SELECT ";
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (i) select += ", ";
    select += tables_[i]->ColumnList(Alias(*tables_[i]));
  }
  for (std::size_t i = 0; i < order.size(); ++i) select += ", " + order[i].sql + " AS K" + std::to_string(i + 1);
  std::vector<Value> params;
  const std::string base = WhereClause(params);
  std::string where = base;
  // Before a leading value (the smaller side) the rows without one come last.
  // "A <= ? OR A IS NULL" would keep an index from giving the order, so the
  // rows with a value are read first, and those without only to fill the page.
  bool nulls_last = false;
  std::vector<Value> base_params = params;
  if (bound != Bound::kNone && values && !values->empty() && !order.empty()) {
    bool after = bound != Bound::kBefore;
    bool locator = bound == Bound::kAtOrAfter;
    std::vector<Value> b = *values;
    if (b.size() > order.size()) b.resize(order.size());
    nulls_last = !b[0].IsNull() && after == order[0].descending;
    std::string pred;
    LeadingRange(order[0], b[0], after, locator ? order[0].param_sql : "?", pred, params);
    Predicate(order, b, 0, after, locator, locator, pred, params);
    where += (where.empty() ? "" : " AND ") + pred;
  }
  std::string order_by;
  for (std::size_t i = 0; i < order.size(); ++i) {
    bool desc = order[i].descending != backward;
    order_by += (i ? ", " : "") + std::string("K") + std::to_string(i + 1) +
                (desc ? " DESC NULLS LAST" : " ASC NULLS FIRST");
  }
  auto statement = [&](const std::string& w, std::size_t limit) {
    return select + " FROM " + FromClause() + (w.empty() ? "" : " WHERE " + w) +
           (order_by.empty() ? "" : " ORDER BY " + order_by) + " LIMIT " + std::to_string(limit);
  };
  int rc = Fetch(statement(where, n), std::move(params), order, rows);
  if (rc == 0 && nulls_last && rows.size() < n) {
    // The whole page's length, so that one statement serves whatever the first left.
    const std::string without = "(" + order[0].sql + " IS NULL)";
    rc = Fetch(statement(base.empty() ? without : base + " AND " + without, n), std::move(base_params), order, rows);
    if (rows.size() > n) rows.resize(n);
  }
  if (rc != 0) {
    rows.clear();
    return rc;
  }
  if (backward) std::reverse(rows.begin(), rows.end());
  return p.Succeed();
}

int View::Fetch(const std::string& sql, std::vector<Value> params, const std::vector<OrderTerm>& order,
                std::vector<ViewRow>& rows) {
  TableBuffer& p = primary();
  last_sql_ = sql;
  last_params_ = params;
  Statement& st = p.Cached(sql);
  if (!st.PrepareOnce(sql)) return p.Fail(p.ClassifyDriverError(st.error()), &st.error());
  // The tables' columns land in the statement's row buffer; the order values after them are read apart.
  if (!st.HasBoundColumns()) {
    std::vector<Statement::ColumnBinding> bindings;
    for (TableBuffer* t : tables_) t->AddBindings(bindings);
    if (!st.BindColumns(bindings)) return p.Fail(kFileSystemError, &st.error());
  }
  st.Bind(std::move(params));
  if (!st.Execute()) return p.Fail(p.ClassifyDriverError(st.error()), &st.error());
  // Reading a row goes through the buffers; keep what the caller had in them.
  std::vector<BufferSnapshot> saved;
  for (TableBuffer* t : tables_) saved.push_back(t->Snapshot());
  while (st.Fetch()) {
    ViewRow row;
    row.tables.reserve(tables_.size());
    row.order.reserve(order.size());
    int col = 1;
    for (TableBuffer* t : tables_) {
      t->LoadRow(st, col);
      col += static_cast<int>(t->info().columns.size());
      BufferSnapshot snap;
      snap.image = t->Image();
      snap.nulls = t->nulls_;
      row.tables.push_back(std::move(snap));
    }
    for (std::size_t i = 0; i < order.size(); ++i) row.order.push_back(st.Get(col++, order[i].type));
    rows.push_back(std::move(row));
  }
  OdbcError e = st.error();
  st.CloseCursor();
  for (std::size_t i = 0; i < tables_.size(); ++i) tables_[i]->Restore(saved[i]);
  if (!e.ok()) return p.Fail(kFileSystemError, &e);
  return 0;
}

int View::ReadFirst(std::size_t n, std::vector<ViewRow>& rows) { return Read(Bound::kNone, nullptr, n, false, rows); }

int View::ReadLast(std::size_t n, std::vector<ViewRow>& rows) { return Read(Bound::kNone, nullptr, n, true, rows); }

int View::ReadAfter(const ViewRow& boundary, std::size_t n, std::vector<ViewRow>& rows) {
  std::vector<Value> b = boundary.order;
  return Read(Bound::kAfter, &b, n, false, rows);
}

int View::ReadBefore(const ViewRow& boundary, std::size_t n, std::vector<ViewRow>& rows) {
  std::vector<Value> b = boundary.order;
  return Read(Bound::kBefore, &b, n, true, rows);
}

int View::ReadFrom(const std::vector<Value>& leading, std::size_t n, std::vector<ViewRow>& rows) {
  if (leading.empty()) return ReadFirst(n, rows);
  return Read(Bound::kAtOrAfter, &leading, n, false, rows);
}

int View::ReadFromRow(const ViewRow& row, std::size_t n, std::vector<ViewRow>& rows) {
  std::vector<Value> b = row.order;
  return Read(Bound::kAtOrAfter, &b, n, false, rows);
}

long View::Count() {
  TableBuffer& p = primary();
  std::vector<Value> params;
  std::string where = WhereClause(params);
  std::string sql = "SELECT COUNT(*) FROM " + FromClause() + (where.empty() ? "" : " WHERE " + where);
  last_sql_ = sql;
  Statement& st = p.Cached(sql);
  if (!st.RunOnce(sql, std::move(params))) {
    p.Fail(p.ClassifyDriverError(st.error()), &st.error());
    return -1;
  }
  long n = 0;
  if (st.Fetch()) n = static_cast<long>(st.Get(1, Value::Type::kInt).i);
  st.CloseCursor();
  p.Succeed();
  return n;
}

void View::Load(const ViewRow& row) const {
  for (std::size_t i = 0; i < tables_.size() && i < row.tables.size(); ++i) {
    tables_[i]->SetImage(row.tables[i].image);
    tables_[i]->nulls_ = row.tables[i].nulls;
    // The loaded row is the one a later Update or Delete acts on.
    tables_[i]->RememberRow();
  }
}

}  // namespace kper::data
