// Filter and order expressions of a view, turned into SQL.
//
// Names of fields of the view's tables become columns; bound names (BIND) and
// fields of any other table become parameters holding their current values;
// literals become parameters. No value ever becomes statement text.
//
//   View v(HSL);
//   BIND("GLO:EMPLEADO", GLO.EMPLEADO);
//   auto c = FilterToSql("(HSL:EMPLEADO = GLO:EMPLEADO)", v, &error);
//   // c->sql == "(HSL.EMPLEADO = ?)", c->params == {the code}
//   v.AddCondition(c->sql, c->params);
//   auto order = OrderToSql("+UPPER(EMP:APELLIDO),+UPPER(EMP:NOMBRE)", v, &error);
//   v.SetOrder(*order);      // both terms in the Spanish order of a list (collation.h)
//
// A date compared with 0 asks for NULL (no date is stored as NULL); a text
// compared with a blank matches the one blank it is stored as, or NULL.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/view.h"
#include "platform/runtime/expression.h"

namespace kper::data {

struct SqlCondition {
  std::string sql;
  std::vector<Value> params;
};

std::optional<SqlCondition> FilterToSql(const Expr& filter, const View& view, std::string* error);
std::optional<SqlCondition> FilterToSql(const std::string& filter, const View& view, std::string* error);
// An order expression is a list's: its text terms order by the Spanish
// collation, except a unique key's own code named without UPPER().
std::optional<std::vector<OrderTerm>> OrderToSql(const std::string& order, const View& view, std::string* error);

// A working value as a parameter: texts as they are stored (no trailing
// blanks, blank as one blank), numbers as numbers.
Value ParameterOf(const ExprValue& v);

}  // namespace kper::data
