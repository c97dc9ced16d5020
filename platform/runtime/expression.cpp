/*
 * Turns the text of an expression into a tree of Expr nodes and computes its value. Lexer cuts the
 * text into tokens, Parser builds the tree one token ahead, and Evaluate walks it, looking a name
 * up among the thread's bindings first and then through the process-wide field resolver. EVALUATE
 * runs the whole path for one text, while ParseOrder parses each term on its own and keeps just
 * the field name, the direction and the UPPER mark. Failures travel up as nullptr or nullopt, with
 * the reason in the error string.
 */
#include "platform/runtime/expression.h"

#include <cctype>
#include <map>

#include "platform/runtime/state_reset.h"

namespace kper {
namespace {

// Keys are upper case and clipped. The values are getters, not copies, so a name yields what its
// variable holds at the moment of evaluation.
thread_local std::map<std::string, detail::Getter> t_bindings;
FieldResolver& Resolver() {
  static FieldResolver resolver;  // one for the process: the buffers it reaches are per thread
  return resolver;
}

struct Token {
  enum class Kind { kEnd, kName, kText, kNumber, kOp, kOpen, kClose, kComma, kAnd, kOr, kNot, kUpper, kPlus, kMinus };
  Kind kind;
  std::string text;
  double number = 0;
};

// Bytes from 0x80 up belong to names, so a UTF-8 letter such as ñ does not split one. The cast
// matters because isalnum is undefined for negative char values. A point is left out since it may
// continue a name but not begin one; Next admits it after the first character.
bool IsNameChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == ':' || u >= 0x80;
}

class Lexer {
 public:
  explicit Lexer(const std::string& s) : s_(s) {}

  // Reads one token and leaves pos_ just behind it. At the end of the text it answers kEnd,
  // however often it is called; false means the text holds something that is no token.
  bool Next(Token& t, std::string* error) {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    if (pos_ >= s_.size()) {
      t = Token{Token::Kind::kEnd, {}};
      return true;
    }
    char c = s_[pos_];
    if (c == '\'') {
      std::string text;
      ++pos_;
      while (true) {
        if (pos_ >= s_.size()) {
          if (error) *error = "a quoted text is not closed";
          return false;
        }
        if (s_[pos_] == '\'') {
          // A doubled quote stands for one quote inside the text: 'O''Hara' reads as O'Hara. This
          // has to be tested before a quote is taken as the end.
          if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
            text += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        text += s_[pos_++];
      }
      t = Token{Token::Kind::kText, text};
      return true;
    }
    // Digits are tested before names, so no name can begin with one. A point starts a number only
    // when a digit follows: .5 is a number, a lone point is an unexpected character.
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && pos_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_ + 1])))) {
      std::size_t start = pos_;
      while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
      std::string num = s_.substr(start, pos_ - start);
      // The loop above gathers any run of digits and points, 1.2.3 included, so the whole run is
      // checked before it is converted.
      if (!IsNumeric(num)) {
        if (error) *error = "not a number: " + num;
        return false;
      }
      t = Token{Token::Kind::kNumber, num, TextToNumber(num)};
      return true;
    }
    if (c == '(') return Single(t, Token::Kind::kOpen);
    if (c == ')') return Single(t, Token::Kind::kClose);
    if (c == ',') return Single(t, Token::Kind::kComma);
    if (c == '+') return Single(t, Token::Kind::kPlus);
    if (c == '-') return Single(t, Token::Kind::kMinus);
    if (c == '=' || c == '<' || c == '>' || c == '~') {
      char next = pos_ + 1 < s_.size() ? s_[pos_ + 1] : '\0';
      std::string op(1, c);
      // Takes the longer operator where there is one, so <= is not read as < followed by a stray
      // =.
      if ((c == '<' && (next == '=' || next == '>')) || (c == '>' && next == '=') || (c == '~' && next == '=')) {
        op += next;
        ++pos_;
      }
      ++pos_;
      // Both spellings of "not equal" leave here as <>, the one that Evaluate compares with.
      if (op == "~=") op = "<>";
      if (op == "~") {
        if (error) *error = "'~' is not a comparison here";
        return false;
      }
      t = Token{Token::Kind::kOp, op};
      return true;
    }
    if (c == '&') return Single(t, Token::Kind::kAnd);
    if (c == '|') return Single(t, Token::Kind::kOr);
    if (IsNameChar(c)) {
      std::size_t start = pos_;
      while (pos_ < s_.size() && (IsNameChar(s_[pos_]) || s_[pos_] == '.')) ++pos_;
      std::string word = s_.substr(start, pos_ - start);
      // Keywords count in any case, but only as whole words: EMP:AND stays a name because the
      // colon and both parts form one word.
      std::string upper = UPPER(word);
      if (upper == "AND") t = Token{Token::Kind::kAnd, word};
      else if (upper == "OR") t = Token{Token::Kind::kOr, word};
      else if (upper == "NOT") t = Token{Token::Kind::kNot, word};
      else if (upper == "UPPER") t = Token{Token::Kind::kUpper, word};
      else t = Token{Token::Kind::kName, word};
      return true;
    }
    if (error) *error = std::string("unexpected character '") + c + "'";
    return false;
  }

 private:
  bool Single(Token& t, Token::Kind k) {
    t = Token{k, std::string(1, s_[pos_++])};
    return true;
  }
  // A reference, not a copy: the text must outlive the lexer and the parser that holds it.
  const std::string& s_;
  std::size_t pos_ = 0;
};

// Recursive descent with one method per level: Or calls And, And calls Unary, Unary calls Value.
// Each starts with its first token already in tok_ and leaves there the first token it did not
// use. A OR B AND C therefore becomes OR(A, AND(B, C)).
class Parser {
 public:
  Parser(const std::string& s, std::string* error) : lexer_(s), error_(error) {}

  // Loads the first token and must come before Or: tok_ starts as kEnd, which would read as an
  // empty expression.
  bool Start() { return Advance(); }

  std::unique_ptr<Expr> Or() {
    auto left = And();
    // Chains group to the left: A OR B OR C becomes OR(OR(A, B), C), so evaluation runs in written
    // order.
    while (left && tok_.kind == Token::Kind::kOr) {
      if (!Advance()) return nullptr;
      auto right = And();
      if (!right) return nullptr;
      left = Node(Expr::Kind::kOr, std::move(left), std::move(right));
    }
    return left;
  }

  bool AtEnd() const { return tok_.kind == Token::Kind::kEnd; }
  const Token& tok() const { return tok_; }
  bool Advance() { return lexer_.Next(tok_, error_); }
  // Keeps the first message. When the lexer has already explained the failure, the more general
  // text given here does not replace it.
  bool Fail(const std::string& what) {
    if (error_ && error_->empty()) *error_ = what;
    return false;
  }

  // Parses a single operand: a name, a quoted text, a number with or without a minus, or
  // UPPER(...). There is no arithmetic, so a plus sign or a minus before a name is an error.
  std::unique_ptr<Expr> Value() {
    if (tok_.kind == Token::Kind::kName) {
      auto e = std::make_unique<Expr>();
      e->kind = Expr::Kind::kName;
      e->name = tok_.text;
      if (!Advance()) return nullptr;
      return e;
    }
    if (tok_.kind == Token::Kind::kText) {
      auto e = std::make_unique<Expr>();
      e->kind = Expr::Kind::kText;
      e->text = tok_.text;
      if (!Advance()) return nullptr;
      return e;
    }
    if (tok_.kind == Token::Kind::kNumber || tok_.kind == Token::Kind::kMinus) {
      bool negative = tok_.kind == Token::Kind::kMinus;
      if (negative && (!Advance() || tok_.kind != Token::Kind::kNumber)) {
        Fail("a number must follow '-'");
        return nullptr;
      }
      auto e = std::make_unique<Expr>();
      e->kind = Expr::Kind::kNumber;
      e->number = negative ? -tok_.number : tok_.number;
      if (!Advance()) return nullptr;
      return e;
    }
    if (tok_.kind == Token::Kind::kUpper) {
      if (!Advance()) return nullptr;
      if (tok_.kind != Token::Kind::kOpen) {
        Fail("UPPER takes its name in parentheses");
        return nullptr;
      }
      if (!Advance()) return nullptr;
      // The argument is any operand, so UPPER('abc') and a nested UPPER parse as well; ParseOrder
      // applies its own, narrower rule.
      auto inner = Value();
      if (!inner) return nullptr;
      if (tok_.kind != Token::Kind::kClose) {
        Fail("a \")\" is missing after UPPER(");
        return nullptr;
      }
      if (!Advance()) return nullptr;
      auto e = std::make_unique<Expr>();
      e->kind = Expr::Kind::kUpper;
      e->args.push_back(std::move(inner));
      return e;
    }
    Fail(tok_.kind == Token::Kind::kEnd ? "the expression ends too soon" : "unexpected \"" + tok_.text + "\"");
    return nullptr;
  }

 private:
  // A null b makes a node with one argument, as NOT needs. Evaluate indexes args without checking,
  // so the counts set here must match what it reads for each kind.
  static std::unique_ptr<Expr> Node(Expr::Kind k, std::unique_ptr<Expr> a, std::unique_ptr<Expr> b) {
    auto e = std::make_unique<Expr>();
    e->kind = k;
    e->args.push_back(std::move(a));
    if (b) e->args.push_back(std::move(b));
    return e;
  }

  std::unique_ptr<Expr> And() {
    auto left = Unary();
    while (left && tok_.kind == Token::Kind::kAnd) {
      if (!Advance()) return nullptr;
      auto right = Unary();
      if (!right) return nullptr;
      left = Node(Expr::Kind::kAnd, std::move(left), std::move(right));
    }
    return left;
  }

  std::unique_ptr<Expr> Unary() {
    if (tok_.kind == Token::Kind::kNot) {
      if (!Advance()) return nullptr;
      // The operand is a whole Unary, comparison included: NOT A = B means NOT (A = B), and NOT
      // NOT A is accepted.
      auto inner = Unary();
      if (!inner) return nullptr;
      return Node(Expr::Kind::kNot, std::move(inner), nullptr);
    }
    if (tok_.kind == Token::Kind::kOpen) {
      if (!Advance()) return nullptr;
      auto inner = Or();
      if (!inner) return nullptr;
      if (tok_.kind != Token::Kind::kClose) {
        Fail("a \")\" is missing");
        return nullptr;
      }
      if (!Advance()) return nullptr;
      // A parenthesized part may itself be the left side of a comparison, as in (A = B) = 1, since
      // a comparison yields 1 or 0.
      return MaybeCompare(std::move(inner));
    }
    auto left = Value();
    if (!left) return nullptr;
    return MaybeCompare(std::move(left));
  }

  // Takes at most one comparison and hands left back unchanged when no operator follows. The right
  // side is one operand, without parentheses of its own. In A = B = C the second = is left over
  // and ParseExpression rejects it.
  std::unique_ptr<Expr> MaybeCompare(std::unique_ptr<Expr> left) {
    if (tok_.kind != Token::Kind::kOp) return left;
    std::string op = tok_.text;
    if (!Advance()) return nullptr;
    auto right = Value();
    if (!right) return nullptr;
    auto e = Node(Expr::Kind::kCompare, std::move(left), std::move(right));
    e->name = op;
    return e;
  }

  Lexer lexer_;
  Token tok_{Token::Kind::kEnd, {}};
  std::string* error_;
};

// Answers negative, 0 or positive. Two texts are compared in the record character set; as soon as
// one side is a number, both are compared as numbers, so '10' against 9 is greater, not less.
int CompareValues(const ExprValue& a, const ExprValue& b) {
  if (a.is_text && b.is_text) return CompareText(Utf8ToCp1252(a.text), Utf8ToCp1252(b.text));
  double x = a.AsNumber(), y = b.AsNumber();
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

std::string ExprValue::AsText() const { return is_text ? text : NumberToText(number); }
double ExprValue::AsNumber() const { return is_text ? TextToNumber(text) : number; }

std::unique_ptr<Expr> ParseExpression(const std::string& text, std::string* error) {
  std::string local;
  // The parser gets a place to write even when the caller passes null, and the empty() tests here
  // and in Fail depend on it being cleared first.
  std::string* err = error ? error : &local;
  err->clear();
  Parser p(text, err);
  if (!p.Start()) return nullptr;
  auto e = p.Or();
  if (!e) {
    if (err->empty()) *err = "not an expression";
    return nullptr;
  }
  // Or stops at the first token it cannot use, so without this check "A B" would pass as just A.
  if (!p.AtEnd()) {
    *err = "unexpected \"" + p.tok().text + "\" after the expression";
    return nullptr;
  }
  return e;
}

std::optional<std::vector<OrderExprTerm>> ParseOrder(const std::string& text, std::string* error) {
  std::vector<OrderExprTerm> terms;
  std::size_t start = 0;
  std::string s = text;
  // The <= gives the piece after a trailing comma its turn: "A," has size 2, start becomes 2, and
  // the empty piece is reported. For "A" start becomes 2 with size 1 and the loop ends. An empty
  // text fails for the same reason.
  while (start <= s.size()) {
    std::size_t end = s.find(',', start);
    if (end == std::string::npos) end = s.size();
    std::string part = CLIP(LEFT(s.substr(start, end - start)));
    if (part.empty()) {
      if (error) *error = "an order term is empty";
      return std::nullopt;
    }
    OrderExprTerm t;
    // The sign comes off before parsing because the parser rejects a leading + and takes - only
    // before a number. A term without a sign is ascending.
    if (part[0] == '+' || part[0] == '-') {
      t.descending = part[0] == '-';
      part = CLIP(LEFT(part.substr(1)));
    }
    std::string err;
    auto e = ParseExpression(part, &err);
    if (!e) {
      if (error) *error = err;
      return std::nullopt;
    }
    // Only the two shapes that OrderExprTerm can hold pass; a literal, a comparison or a nested
    // UPPER parses but is refused below.
    if (e->kind == Expr::Kind::kUpper && e->args[0]->kind == Expr::Kind::kName) {
      t.upper = true;
      t.name = e->args[0]->name;
    } else if (e->kind == Expr::Kind::kName) {
      t.name = e->name;
    } else {
      if (error) *error = "an order term must be a field or UPPER(field): " + part;
      return std::nullopt;
    }
    terms.push_back(std::move(t));
    start = end + 1;
  }
  return terms;
}

// UNBIND and BoundValue build their key in the same way; a change to one of the three must be made
// in all. Binding a name again replaces its getter.
void detail::Bind(const std::string& name, Getter getter) { t_bindings[UPPER(CLIP(name))] = std::move(getter); }

void BIND(const std::string& name, std::string& variable) {
  detail::Bind(name, [&variable] { return ExprValue::Text(variable); });
}
void BIND(const std::string& name, double& variable) {
  detail::Bind(name, [&variable] { return ExprValue::Number(variable); });
}
void BIND(const std::string& name, long& variable) {
  // Numbers of expressions are doubles, so a long is exact up to 2^53.
  detail::Bind(name, [&variable] { return ExprValue::Number(static_cast<double>(variable)); });
}
void BIND(const std::string& name, int& variable) {
  detail::Bind(name, [&variable] { return ExprValue::Number(variable); });
}
void UNBIND(const std::string& name) { t_bindings.erase(UPPER(CLIP(name))); }
// Empties the calling thread's map only; bindings of other threads stay.
void ClearBindings() { t_bindings.clear(); }
// A binding names a variable of the window that made it: none survives a reset.
const bool kBindingsReset = AddStateReset(ClearBindings);

std::optional<ExprValue> BoundValue(const std::string& name) {
  auto it = t_bindings.find(UPPER(CLIP(name)));
  if (it == t_bindings.end()) return std::nullopt;
  return it->second();
}

void SetFieldResolver(FieldResolver resolver) { Resolver() = std::move(resolver); }

// The colon wins over the point: EMP:A.B splits into EMP and A.B. An empty label or field also
// answers false, and then label and field are left as they were.
bool SplitFieldName(const std::string& name, std::string& label, std::string& field) {
  std::size_t sep = name.find(':');
  if (sep == std::string::npos) sep = name.find('.');
  if (sep == std::string::npos || sep == 0 || sep + 1 >= name.size()) return false;
  label = name.substr(0, sep);
  field = name.substr(sep + 1);
  return true;
}

std::optional<ExprValue> Evaluate(const Expr& e, std::string* error) {
  switch (e.kind) {
    case Expr::Kind::kText: return ExprValue::Text(e.text);
    case Expr::Kind::kNumber: return ExprValue::Number(e.number);
    case Expr::Kind::kName: {
      // Bindings come first, so a bound EMP:CCOSTO hides the table field of that name.
      if (auto v = BoundValue(e.name)) return v;
      std::string label, field;
      // Tests that a resolver has been set, since calling an empty std::function throws. Without
      // one, a field name ends as unknown.
      if (SplitFieldName(e.name, label, field) && Resolver()) {
        if (auto v = Resolver()(label, field)) return v;
      }
      if (error) *error = "unknown name " + e.name;
      return std::nullopt;
    }
    case Expr::Kind::kUpper: {
      auto v = Evaluate(*e.args[0], error);
      if (!v) return std::nullopt;
      return ExprValue::Text(UPPER(v->AsText()));
    }
    case Expr::Kind::kCompare: {
      auto a = Evaluate(*e.args[0], error);
      // The right side is skipped once the left has failed, so the error keeps naming the first
      // unknown name.
      auto b = a ? Evaluate(*e.args[1], error) : std::nullopt;
      if (!a || !b) return std::nullopt;
      int c = CompareValues(*a, *b);
      const std::string& op = e.name;
      // The last branch needs no test: the lexer lets through just six operators, and >= is the
      // one remaining.
      bool r = op == "=" ? c == 0
               : op == "<>" ? c != 0
               : op == "<" ? c < 0
               : op == "<=" ? c <= 0
               : op == ">" ? c > 0
                           : c >= 0;
      return ExprValue::Number(r ? 1 : 0);
    }
    case Expr::Kind::kAnd:
    case Expr::Kind::kOr: {
      auto a = Evaluate(*e.args[0], error);
      if (!a) return std::nullopt;
      bool av = a->AsNumber() != 0;
      // The right side is not evaluated when the left decides, so an unknown name there goes
      // unreported: 0 AND X:Y is 0, while 1 AND X:Y fails.
      if (e.kind == Expr::Kind::kAnd && !av) return ExprValue::Number(0);
      if (e.kind == Expr::Kind::kOr && av) return ExprValue::Number(1);
      auto b = Evaluate(*e.args[1], error);
      if (!b) return std::nullopt;
      // The answer is 1 or 0, never the operand itself: 0 OR 5 gives 1.
      return ExprValue::Number(b->AsNumber() != 0 ? 1 : 0);
    }
    case Expr::Kind::kNot: {
      auto a = Evaluate(*e.args[0], error);
      if (!a) return std::nullopt;
      return ExprValue::Number(a->AsNumber() != 0 ? 0 : 1);
    }
  }
  return std::nullopt;
}

// An empty result can also be a real value, such as a bound empty text. Only a non-empty error
// tells a failure apart, which is why error is cleared on success.
std::string EVALUATE(const std::string& expression, std::string* error) {
  std::string err;
  auto e = ParseExpression(expression, &err);
  if (!e) {
    if (error) *error = err;
    return "";
  }
  auto v = Evaluate(*e, &err);
  if (!v) {
    if (error) *error = err;
    return "";
  }
  if (error) error->clear();
  return v->AsText();
}

}  // namespace kper
