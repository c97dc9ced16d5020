// The variable a control shows and edits (its "use" variable): a reference to a
// record field, a procedure variable or a global, of any of the runtime's types.
//
//   UseVar v(EMP.APELLIDO);    // a text of 160 characters
//   v.SetText("Peña");         // true: EMP.APELLIDO == "Peña"
//   UseVar d(EMP.F_INGRESO);   // a date: v.kind() == kDate, values are day numbers
//   d.SetNumber(80000);        // true
//   d.Number();                // 80000
//   UseVar n(EMP.IDPROFESION); // a LONG
//   n.Holds(12345678901);      // false: SetNumber refuses it and the field keeps its value
//   n.RangeText();             // "-2147483648 y 2147483647"
//
// A number is stored only when the variable can hold it exactly as a value
// of its type: within its range, and whole for a whole-number type (a packed
// decimal takes it rounded to its places). Nothing is ever wrapped or cut.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/packed.h"
#include "platform/runtime/text.h"

namespace kper::ui {

class UseVar {
 public:
  enum class Kind { kNone, kText, kNumber, kDate, kTime };

  UseVar() = default;
  template <std::size_t N>
  UseVar(CString<N>& v)  // NOLINT: a control uses the variable itself
      : kind_(Kind::kText), capacity_(N - 1), get_([&v] { return v.str(); }),
        set_([&v](const std::string& s) { v = s; }), raw_(v.data()), raw_size_(N) {}
  template <std::size_t N>
  UseVar(String<N>& v)  // NOLINT
      : kind_(Kind::kText), capacity_(N), get_([&v] { return v.str(); }), set_([&v](const std::string& s) { v = s; }),
        raw_(v.data()), raw_size_(N) {}
  UseVar(std::string& v)  // NOLINT
      : kind_(Kind::kText), capacity_(0), get_([&v] { return v; }), set_([&v](const std::string& s) { v = s; }) {}
  template <typename T>
  UseVar(Packed<T>& v)  // NOLINT
      : kind_(Kind::kNumber), get_n_([&v] { return static_cast<double>(v.value()); }), raw_(&v), raw_size_(sizeof v) {
    SetRange<T>();
    set_n_ = [&v](double d) { v = static_cast<T>(d); };
  }
  UseVar(double& v)  // NOLINT
      : kind_(Kind::kNumber), get_n_([&v] { return v; }), set_n_([&v](double d) { v = d; }), raw_(&v),
        raw_size_(sizeof v) {
    SetRange<double>();
  }
  UseVar(long& v)  // NOLINT
      : kind_(Kind::kNumber), get_n_([&v] { return static_cast<double>(v); }),
        set_n_([&v](double d) { v = static_cast<long>(d); }), raw_(&v), raw_size_(sizeof v) {
    SetRange<long>();
  }
  UseVar(int& v)  // NOLINT
      : kind_(Kind::kNumber), get_n_([&v] { return static_cast<double>(v); }),
        set_n_([&v](double d) { v = static_cast<int>(d); }), raw_(&v), raw_size_(sizeof v) {
    SetRange<int>();
  }
  UseVar(unsigned char& v)  // NOLINT: a byte
      : kind_(Kind::kNumber), get_n_([&v] { return static_cast<double>(v); }),
        set_n_([&v](double d) { v = static_cast<unsigned char>(d); }), raw_(&v), raw_size_(sizeof v) {
    SetRange<unsigned char>();
  }
  template <int D, int P>
  UseVar(Decimal<D, P>& v)  // NOLINT
      : kind_(Kind::kNumber), get_n_([&v] { return v.value(); }),
        set_n_([&v](double d) { (void)v.Set(d); }), raw_(&v), raw_size_(sizeof v) {  // holds_ checked it first
    // The largest value its digits hold, rounded to its places as Set rounds.
    double scale = std::pow(10.0, P);
    double limit = std::pow(10.0, D);
    max_ = (limit - 1) / scale;
    min_ = -max_;
    holds_ = [scale, limit](double d) { return std::isfinite(d) && std::fabs(std::round(d * scale)) < limit; };
  }
  UseVar(Date& v)  // NOLINT
      : kind_(Kind::kDate), get_n_([&v] { return v.day_number(); }),
        set_n_([&v](double d) { v = Date(static_cast<int32_t>(d)); }), raw_(&v), raw_size_(sizeof v) {
    SetRange<int32_t>(0);
  }
  UseVar(Time& v)  // NOLINT
      : kind_(Kind::kTime), get_n_([&v] { return v.clock_value(); }),
        set_n_([&v](double d) { v = Time(static_cast<int32_t>(d)); }), raw_(&v), raw_size_(sizeof v) {
    SetRange<int32_t>(0);
  }

  Kind kind() const { return kind_; }
  bool IsSet() const { return kind_ != Kind::kNone; }
  bool IsText() const { return kind_ == Kind::kText; }
  // Characters a text variable holds (0: no limit).
  std::size_t capacity() const { return capacity_; }
  // The variable's own bytes, which are all its value: empty for a variable
  // that has none of fixed size (a std::string).
  std::string_view Raw() const {
    return std::string_view(static_cast<const char*>(raw_), raw_ ? raw_size_ : 0);
  }

  // Whether a number variable can hold the value (a text one holds any).
  bool Holds(double d) const { return kind_ == Kind::kText || kind_ == Kind::kNone || holds_(d); }
  // Whether it holds whole numbers only.
  bool whole() const { return whole_; }
  // Its range for a message: "-2147483648 y 2147483647".
  std::string RangeText() const { return NumberToText(min_) + " y " + NumberToText(max_); }

  // The value as a working text: texts as they are, numbers as the runtime writes them.
  std::string Text() const {
    if (kind_ == Kind::kText) return get_();
    if (kind_ == Kind::kNone) return {};
    return NumberToText(get_n_());
  }
  double Number() const {
    if (kind_ == Kind::kText) return TextToNumber(get_());
    if (kind_ == Kind::kNone) return 0;
    return get_n_();
  }
  // False, storing nothing, when a number variable cannot hold the value.
  [[nodiscard]] bool SetText(const std::string& s) const {
    if (kind_ == Kind::kText) {
      set_(s);
      return true;
    }
    if (kind_ == Kind::kNone) return true;
    return SetNumber(TextToNumber(s));
  }
  [[nodiscard]] bool SetNumber(double d) const {
    if (kind_ == Kind::kText) {
      set_(NumberToText(d));
      return true;
    }
    if (kind_ == Kind::kNone) return true;
    if (!holds_(d)) return false;
    set_n_(d);
    return true;
  }

 private:
  // The range of an arithmetic type; `floor` raises its lower end (a date is never negative).
  template <typename T>
  void SetRange(double floor = -std::numeric_limits<double>::infinity()) {
    if constexpr (std::is_floating_point_v<T>) {
      min_ = -std::numeric_limits<T>::max();
      max_ = std::numeric_limits<T>::max();
      holds_ = [](double d) { return std::isfinite(d); };
    } else {
      // 2^digits is exact in a double, where the type's largest value may not be.
      double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
      double lo = std::max(std::is_signed_v<T> ? -above : 0.0, floor);
      min_ = lo;
      max_ = above - 1;
      whole_ = true;
      holds_ = [lo, above](double d) { return std::isfinite(d) && d >= lo && d < above && d == std::trunc(d); };
    }
  }

  Kind kind_ = Kind::kNone;
  std::size_t capacity_ = 0;
  std::function<std::string()> get_;
  std::function<void(const std::string&)> set_;
  std::function<double()> get_n_;
  std::function<void(double)> set_n_;
  std::function<bool(double)> holds_ = [](double) { return true; };
  const void* raw_ = nullptr;
  std::size_t raw_size_ = 0;
  double min_ = 0, max_ = 0;
  bool whole_ = false;
};

}  // namespace kper::ui
