// The variable a control shows and edits (its "use" variable): a reference to a
// record field, a procedure variable or a global, of any of the runtime's types.
//
//   UseVar v(EMP.APELLIDO);    // a text of 160 characters
//   v.SetText("Peña");         // EMP.APELLIDO == "Peña"
//   UseVar d(EMP.F_INGRESO);   // a date: v.kind() == kDate, values are day numbers
//   d.SetNumber(80000);
//   d.Number();                // 80000
#pragma once

#include <cstddef>
#include <functional>
#include <string>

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
        set_([&v](const std::string& s) { v = s; }) {}
  template <std::size_t N>
  UseVar(String<N>& v)  // NOLINT
      : kind_(Kind::kText), capacity_(N), get_([&v] { return v.str(); }), set_([&v](const std::string& s) { v = s; }) {}
  UseVar(std::string& v)  // NOLINT
      : kind_(Kind::kText), capacity_(0), get_([&v] { return v; }), set_([&v](const std::string& s) { v = s; }) {}
  template <typename T>
  UseVar(Packed<T>& v)  // NOLINT
      : kind_(Kind::kNumber), get_n_([&v] { return static_cast<double>(v.value()); }),
        set_n_([&v](double d) { v = static_cast<T>(d); }) {}
  UseVar(double& v)  // NOLINT
      : kind_(Kind::kNumber), get_n_([&v] { return v; }), set_n_([&v](double d) { v = d; }) {}
  UseVar(long& v)  // NOLINT
      : kind_(Kind::kNumber), get_n_([&v] { return static_cast<double>(v); }),
        set_n_([&v](double d) { v = static_cast<long>(d); }) {}
  UseVar(int& v)  // NOLINT
      : kind_(Kind::kNumber), get_n_([&v] { return static_cast<double>(v); }),
        set_n_([&v](double d) { v = static_cast<int>(d); }) {}
  UseVar(unsigned char& v)  // NOLINT: a byte
      : kind_(Kind::kNumber), get_n_([&v] { return static_cast<double>(v); }),
        set_n_([&v](double d) { v = static_cast<unsigned char>(d); }) {}
  template <int D, int P>
  UseVar(Decimal<D, P>& v)  // NOLINT
      : kind_(Kind::kNumber), get_n_([&v] { return v.value(); }), set_n_([&v](double d) { (void)v.Set(d); }) {}
  UseVar(Date& v)  // NOLINT
      : kind_(Kind::kDate), get_n_([&v] { return v.day_number(); }),
        set_n_([&v](double d) { v = Date(static_cast<int32_t>(d)); }) {}
  UseVar(Time& v)  // NOLINT
      : kind_(Kind::kTime), get_n_([&v] { return v.clock_value(); }),
        set_n_([&v](double d) { v = Time(static_cast<int32_t>(d)); }) {}

  Kind kind() const { return kind_; }
  bool IsSet() const { return kind_ != Kind::kNone; }
  bool IsText() const { return kind_ == Kind::kText; }
  // Characters a text variable holds (0: no limit).
  std::size_t capacity() const { return capacity_; }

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
  void SetText(const std::string& s) const {
    if (kind_ == Kind::kText)
      set_(s);
    else if (kind_ != Kind::kNone)
      set_n_(TextToNumber(s));
  }
  void SetNumber(double d) const {
    if (kind_ == Kind::kText)
      set_(NumberToText(d));
    else if (kind_ != Kind::kNone)
      set_n_(d);
  }

 private:
  Kind kind_ = Kind::kNone;
  std::size_t capacity_ = 0;
  std::function<std::string()> get_;
  std::function<void(const std::string&)> set_;
  std::function<double()> get_n_;
  std::function<void(double)> set_n_;
};

}  // namespace kper::ui
