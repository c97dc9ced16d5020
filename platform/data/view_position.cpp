/*
 * Builds the WHERE text a view's statements share and, with it, reads the order values of the
 * record in the primary buffer, in the form ViewRow::order holds them.
 */
#include "platform/data/view.h"

namespace kper::data {

// Each condition gets its own parentheses, so an OR inside one can't loosen the others. Values are
// appended in the order of their placeholders.
std::string View::WhereClause(std::vector<Value>& params) const {
  std::string where;
  for (std::size_t i = 0; i < conditions_.size(); ++i) {
    where += (where.empty() ? "" : " AND ") + std::string("(") + conditions_[i] + ")";
    params.insert(params.end(), condition_params_[i].begin(), condition_params_[i].end());
  }
  if (!sql_filter_.empty()) where += (where.empty() ? "" : " AND ") + std::string("(") + sql_filter_ + ")";
  return where;
}

std::vector<Value> View::OrderValuesOfPrimary() {
  TableBuffer& p = primary();
  int uk = p.info().unique_key;
  if (uk < 0 || order_.empty()) return {};
  std::vector<Value> params;
  // The conditions' values go into params before the key's, because their placeholders come first
  // in the statement.
  std::string where = WhereClause(params);
  std::string key;
  for (const auto& c : p.info().keys[static_cast<std::size_t>(uk)].components) {
    Value v = p.GetValue(c.field);
    key += (key.empty() ? "" : " AND ");
    if (v.IsNull()) {
      // A comparison with a bound NULL is never true, so a key part without a value needs IS NULL
      // and binds nothing.
      key += ColumnSql(p, c.field) + " IS NULL";
    } else {
      key += ColumnSql(p, c.field) + " = ?";
      params.push_back(std::move(v));
    }
  }
  std::string select;
  const std::vector<OrderTerm> order = StatementOrder();
  for (std::size_t i = 0; i < order.size(); ++i) select += (i ? ", " : "") + order[i].sql;
  std::string sql = "SELECT " + select + " FROM " + FromClause() + " WHERE " + (where.empty() ? "" : where + " AND ") +
                    key;
  last_sql_ = sql;
  Statement& st = p.Cached(sql);
  std::vector<Value> out;
  if (!st.RunOnce(sql, std::move(params))) return out;
  if (st.Fetch())
    for (std::size_t i = 0; i < order_.size(); ++i) out.push_back(st.Get(static_cast<int>(i) + 1, order_[i].type));
  st.CloseCursor();
  return out;
}

}  // namespace kper::data
