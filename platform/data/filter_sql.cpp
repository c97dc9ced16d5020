/*
 * Turns a filter into a SQL condition and an order into sort terms, for the tables of one view.
 * Translate walks the expression tree and appends to one shared SqlCondition, while Resolve
 * decides for each side of a comparison whether it is a column or a value known now. Values leave
 * as "?" parameters, pushed in the order their marks are written, and the two must stay in step. A
 * failure at any depth yields nullopt, and the half-built SQL is dropped.
 */
#include "platform/data/filter_sql.h"

#include <cmath>

#include "platform/data/collation.h"
#include "platform/data/registry.h"

namespace kper::data {
namespace {

// An operand of a comparison: a column of the view, or a value.
struct Operand {
  // Tells which half counts: sql, kind, table and field for a column, value otherwise.
  bool is_column = false;
  std::string sql;       // column: "HSL.EMPLEADO" or "UPPER(HSL.EMPLEADO)"
  FieldKind kind = FieldKind::kCString;
  bool upper = false;
  ExprValue value;       // a value
  const TableBuffer* table = nullptr;  // column: its table and field
  int field = -1;
};

// Writes to out only once both table and field are found, so after false the caller can try
// another meaning of the name. A matching label ends the search even if the field is unknown.
bool FindColumn(const View& view, const std::string& name, Operand& out) {
  std::string label, field;
  if (!SplitFieldName(name, label, field)) return false;
  for (const TableBuffer* t : view.tables()) {
    if (UPPER(t->label()) != UPPER(label)) continue;
    int idx = t->info().FieldIndex(field);
    if (idx < 0) return false;
    const FieldInfo& f = t->info().fields[static_cast<std::size_t>(idx)];
    if (f.kind == FieldKind::kPart) return false;
    out.is_column = true;
    out.sql = ColumnSql(*t, idx);
    out.kind = f.kind;
    out.table = t;
    out.field = idx;
    return true;
  }
  return false;
}

bool Resolve(const Expr& e, const View& view, Operand& out, std::string* error) {
  switch (e.kind) {
    case Expr::Kind::kText:
      out.value = ExprValue::Text(e.text);
      return true;
    case Expr::Kind::kNumber:
      out.value = ExprValue::Number(e.number);
      return true;
    case Expr::Kind::kName:
      // A bound value wins over a column of the same name.
      if (auto bound = BoundValue(e.name)) {
        out.value = *bound;
        return true;
      }
      if (FindColumn(view, e.name, out)) return true;
      // The value is read once, during translation; a later change in that buffer needs a new
      // translation to take effect.
      if (auto v = Evaluate(e, error)) {  // a field of another buffer: its current value
        out.value = *v;
        return true;
      }
      return false;
    case Expr::Kind::kUpper:
      if (!Resolve(*e.args[0], view, out, error)) return false;
      if (out.is_column)
        out.sql = "UPPER(" + out.sql + ")";
      else
        out.value = ExprValue::Text(UPPER(out.value.AsText()));
      out.upper = true;
      return true;
    default:
      if (error) *error = "a comparison takes names and values on its sides";
      return false;
  }
}

bool IsDateKind(FieldKind k) { return k == FieldKind::kDate || k == FieldKind::kTime || k == FieldKind::kDateTime; }
bool IsTextKind(FieldKind k) { return k == FieldKind::kCString || k == FieldKind::kString; }

Value ParamFor(const Operand& column, const ExprValue& v) {
  if (IsDateKind(column.kind)) {
    double n = v.AsNumber();
    // The cast is defined only within the range of int32_t, so NaN, infinities and sizes from 2e9
    // up become 0, while 45000.7 becomes 45000.
    int32_t d = std::isfinite(n) && std::fabs(n) < 2e9 ? static_cast<int32_t>(n) : 0;
    if (column.kind == FieldKind::kTime) return Value::OfTime(Time(d));
    if (column.kind == FieldKind::kDateTime) return Value::Timestamp(Date(d), Time(0));
    return Value::OfDate(Date(d));
  }
  if (IsTextKind(column.kind) && !v.is_text) return ParameterOf(ExprValue::Text(v.AsText()));
  if (!IsTextKind(column.kind) && v.is_text) return Value::Real(v.AsNumber());
  return ParameterOf(v);
}

// Needed when the sides are swapped: "5 < column" is asked as "column > 5". "=" and "<>" read the
// same both ways.
std::string Mirror(const std::string& op) {
  if (op == "<") return ">";
  if (op == ">") return "<";
  if (op == "<=") return ">=";
  if (op == ">=") return "<=";
  return op;
}

bool Translate(const Expr& e, const View& view, SqlCondition& out, std::string* error) {
  switch (e.kind) {
    case Expr::Kind::kAnd:
    case Expr::Kind::kOr: {
      // The brackets keep the tree's grouping; without them an OR below an AND would be regrouped
      // by SQL's precedence.
      out.sql += "(";
      if (!Translate(*e.args[0], view, out, error)) return false;
      out.sql += e.kind == Expr::Kind::kAnd ? " AND " : " OR ";
      if (!Translate(*e.args[1], view, out, error)) return false;
      out.sql += ")";
      return true;
    }
    case Expr::Kind::kNot:
      out.sql += "(NOT ";
      if (!Translate(*e.args[0], view, out, error)) return false;
      out.sql += ")";
      return true;
    case Expr::Kind::kCompare: {
      Operand a, b;
      if (!Resolve(*e.args[0], view, a, error) || !Resolve(*e.args[1], view, b, error)) return false;
      std::string op = e.name;
      if (a.is_column && b.is_column) {
        out.sql += "(" + a.sql + " " + op + " " + b.sql + ")";
        return true;
      }
      if (!a.is_column && !b.is_column) {
        // Both sides are known now: the comparison is a constant.
        std::string err;
        // The whole comparison goes to Evaluate instead of comparing a and b here, so a constant
        // follows the evaluator's own rules.
        auto v = Evaluate(e, &err);
        if (!v) {
          if (error) *error = err;
          return false;
        }
        out.sql += v->AsNumber() != 0 ? "(1 = 1)" : "(1 = 0)";
        return true;
      }
      if (!a.is_column) {
        // From here on a is the column and b the value.
        std::swap(a, b);
        op = Mirror(op);
      }
      const ExprValue& v = b.value;
      // A SQL comparison with NULL is never true, so empty dates need tests of their own: "column
      // > 0" becomes IS NOT NULL, and "column >= 0" holds for every row.
      if (IsDateKind(a.kind) && !a.upper && v.AsNumber() <= 0) {
        // No date is stored as NULL.
        if (op == "=" || op == "<=") out.sql += "(" + a.sql + " IS NULL)";
        else if (op == "<>" || op == ">") out.sql += "(" + a.sql + " IS NOT NULL)";
        else if (op == ">=") out.sql += "(1 = 1)";
        else out.sql += "(1 = 0)";
        return true;
      }
      // ParameterOf sends empty text as one blank, and NULL counts as blank too; a plain "= ?"
      // would miss the NULL rows.
      if (IsTextKind(a.kind) && CLIP(v.AsText()).empty() && (op == "=" || op == "<>")) {
        out.sql += op == "=" ? "(" + a.sql + " = ' ' OR " + a.sql + " IS NULL)"
                             : "(" + a.sql + " <> ' ' AND " + a.sql + " IS NOT NULL)";
        return true;
      }
      // UPPER on the column goes round the mark as well: "UPPER(HSL.EMPLEADO) = UPPER(?)".
      out.sql += "(" + a.sql + " " + op + (a.upper ? " UPPER(?))" : " ?)");
      out.params.push_back(ParamFor(a, v));
      return true;
    }
    case Expr::Kind::kName: {
      // A lone name is true when it is not 0 or blank.
      Operand a;
      if (!Resolve(e, view, a, error)) return false;
      if (a.is_column) {
        // The NULL test makes a missing value false instead of unknown, which matters when a NOT
        // stands around it.
        out.sql += IsTextKind(a.kind) ? "(" + a.sql + " <> ' ' AND " + a.sql + " IS NOT NULL)"
                                      : "(" + a.sql + " IS NOT NULL AND " + a.sql + " <> 0)";
      } else {
        bool truth = a.value.is_text ? !CLIP(a.value.text).empty() : a.value.number != 0;
        out.sql += truth ? "(1 = 1)" : "(1 = 0)";
      }
      return true;
    }
    default:
      if (error) *error = "a filter is made of comparisons joined by AND and OR";
      return false;
  }
}

}  // namespace

// Whole numbers below 9e15 in size, which a double still holds exactly, go as integers: 3.0 as 3,
// but 2.5 as a real. Infinity fails the size test and NaN the equality, so both go as reals.
Value ParameterOf(const ExprValue& v) {
  if (v.is_text) {
    std::string bytes = Utf8ToCp1252(CLIP(v.text));
    return Value::Text(bytes.empty() ? std::string(" ") : bytes);
  }
  if (v.number == std::floor(v.number) && std::fabs(v.number) < 9e15) return Value::Int(static_cast<int64_t>(v.number));
  return Value::Real(v.number);
}

std::optional<SqlCondition> FilterToSql(const Expr& filter, const View& view, std::string* error) {
  SqlCondition out;
  if (!Translate(filter, view, out, error)) return std::nullopt;
  return out;
}

std::optional<SqlCondition> FilterToSql(const std::string& filter, const View& view, std::string* error) {
  auto e = ParseExpression(filter, error);
  if (!e) return std::nullopt;
  return FilterToSql(*e, view, error);
}

std::optional<std::vector<OrderTerm>> OrderToSql(const std::string& order, const View& view, std::string* error) {
  auto terms = ParseOrder(order, error);
  if (!terms) return std::nullopt;
  std::vector<OrderTerm> out;
  for (const auto& t : *terms) {
    Operand col;
    // A filter may fall back to a name's current value, but an order cannot: one name outside the
    // view fails the whole order.
    if (!FindColumn(view, t.name, col)) {
      if (error) *error = "an order names a field outside the view: " + t.name;
      return std::nullopt;
    }
    OrderTerm term;
    // A list's text orders by the Spanish collation, which already ignores
    // case: UPPER() of a text asks for nothing more, and a unique key's code
    // compares by its bytes unless UPPER() asks otherwise.
    bool text = IsTextKind(col.kind);
    term.spanish = text && (t.upper || ListsCollate(col.table->info(), col.field));
    bool upper = t.upper && !text;
    term.sql = upper ? "UPPER(" + col.sql + ")" : col.sql;
    // Repeats what sql does to the column, so a value compared with this term is treated alike.
    term.param_sql = upper ? "UPPER(?)" : "?";
    term.descending = t.descending;
    term.type = ValueTypeOf(col.kind);
    out.push_back(std::move(term));
  }
  return out;
}

}  // namespace kper::data
