// Expressions: the runtime's BIND and EVALUATE, and the filter and order
// expressions that views turn into SQL. Only the shapes the procedures use are
// accepted, and anything else is a clear error, never code:
//
//   field names and bound names      EMP:CCOSTO   GLO:EMPLEADO   nvs:cod_novedad
//   literals                         'E'  'ADDEMR'  0  12.5
//   comparisons                      =  <>  <  <=  >  >=
//   AND, OR, NOT and parentheses     (HSL:EMPLEADO = GLO:EMPLEADO) AND (EMP:ESTADO <> 'R')
//   UPPER(...) of a name             UPPER(EMP:APELLIDO)
//   orders: signed terms by commas   +UPPER(EMP:APELLIDO),+UPPER(EMP:NOMBRE)   -HSL:F_AUMENTO
//
//   CString<21> code;  code = "0001";
//   BIND("GLO:EMPLEADO", code);
//   EVALUATE("GLO:EMPLEADO");                  // "0001"
//   EVALUATE("EMP:CCOSTO");                    // the thread's EMP buffer's cost centre (through the field resolver)
//   std::string error;
//   auto e = ParseExpression("(HSL:EMPLEADO = GLO:EMPLEADO", &error);   // nullptr; error says a ")" is missing
//
// Bound names belong to the calling thread; the field resolver to the process.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/text.h"

namespace kper {

// A value of an expression: a text (UTF-8) or a number.
struct ExprValue {
  bool is_text = false;
  std::string text;
  double number = 0;
  static ExprValue Text(std::string t) { return ExprValue{true, std::move(t), 0}; }
  static ExprValue Number(double n) { return ExprValue{false, {}, n}; }
  // As text: a number as the runtime writes it.
  std::string AsText() const;
  // As a number: a text as the runtime reads it.
  double AsNumber() const;
};

struct Expr {
  enum class Kind { kName, kText, kNumber, kUpper, kCompare, kAnd, kOr, kNot };
  Kind kind;
  std::string name;   // kName: as written ("HSL:EMPLEADO", "GLO:EMPLEADO"); kCompare: the operator
  std::string text;   // kText
  double number = 0;  // kNumber
  std::vector<std::unique_ptr<Expr>> args;
};

// Parses a filter (or a single value expression); nullptr with `error` set
// when the text is not one of the accepted shapes.
std::unique_ptr<Expr> ParseExpression(const std::string& text, std::string* error);

struct OrderExprTerm {
  bool descending = false;
  bool upper = false;
  std::string name;  // "EMP:APELLIDO"
};
// Parses an order expression ("+UPPER(EMP:APELLIDO),-EMP:NOMBRE"); nullopt with
// `error` set otherwise.
std::optional<std::vector<OrderExprTerm>> ParseOrder(const std::string& text, std::string* error);

// ---- bound names

// Binds a name to a variable of the caller; the variable must outlive the
// binding (UNBIND, or ClearBindings when the window closes).
template <std::size_t N>
void BIND(const std::string& name, CString<N>& variable);
template <std::size_t N>
void BIND(const std::string& name, String<N>& variable);
void BIND(const std::string& name, std::string& variable);
void BIND(const std::string& name, double& variable);
void BIND(const std::string& name, long& variable);
void BIND(const std::string& name, int& variable);
void UNBIND(const std::string& name);
void ClearBindings();
// The current value of a bound name (any case), or nullopt.
std::optional<ExprValue> BoundValue(const std::string& name);

// How "LABEL:FIELD" names reach the table buffers (set once by the data layer's
// registry; the buffers it reaches are the calling thread's).
// Answers nullopt when no table of that label has that field.
using FieldResolver = std::function<std::optional<ExprValue>(const std::string& label, const std::string& field)>;
void SetFieldResolver(FieldResolver resolver);

// Evaluates an expression: a name is a bound name or else a field; a
// comparison answers 1 or 0, texts compared as the runtime compares them
// (trailing blanks ignored). nullopt with `error` set for an unknown name.
std::optional<ExprValue> Evaluate(const Expr& e, std::string* error);
// The runtime's EVALUATE: the value as text; "" with ERRORCODE-like failure
// reported through `error` when the expression is not accepted.
std::string EVALUATE(const std::string& expression, std::string* error = nullptr);

// Splits "LABEL:FIELD" (also "LABEL.FIELD"); false when there is no separator.
bool SplitFieldName(const std::string& name, std::string& label, std::string& field);

namespace detail {
using Getter = std::function<ExprValue()>;
void Bind(const std::string& name, Getter getter);
}  // namespace detail

template <std::size_t N>
void BIND(const std::string& name, CString<N>& variable) {
  detail::Bind(name, [&variable] { return ExprValue::Text(variable.str()); });
}
template <std::size_t N>
void BIND(const std::string& name, String<N>& variable) {
  detail::Bind(name, [&variable] { return ExprValue::Text(variable.str()); });
}

}  // namespace kper
