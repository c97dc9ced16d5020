/*
 * Reads a value as a number, text, date or time whatever type it holds, and compares two values.
 * Each reader switches on the type and takes the member that type fills. AsDate and AsTime return
 * their own member when the type has one and otherwise go through AsNumber.
 */
#include "platform/data/value.h"

#include <cmath>

#include "platform/runtime/text.h"

namespace kper::data {

double Value::AsNumber() const {
  switch (type) {
    case Type::kNull: return 0;
    case Type::kInt: return static_cast<double>(i);
    case Type::kReal: return r;
    case Type::kText:
    case Type::kDecimalText: return TextToNumber(s);
    case Type::kDate:
    case Type::kTimestamp: return date.day_number();
    case Type::kTime: return time.clock_value();
    case Type::kBinary: return 0;
  }
  return 0;
}

std::string Value::AsText() const {
  switch (type) {
    case Type::kNull: return {};
    case Type::kText:
    case Type::kBinary:
    case Type::kDecimalText: return s;
    case Type::kInt: return std::to_string(i);
    case Type::kReal: return NumberToText(r);
    case Type::kDate:
    // A timestamp gives its day number alone; the time of day is left out.
    case Type::kTimestamp: return std::to_string(date.day_number());
    case Type::kTime: return std::to_string(time.clock_value());
  }
  return {};
}

Date Value::AsDate() const {
  if (type == Type::kDate || type == Type::kTimestamp) return date;
  double n = AsNumber();
  // The range is tested before the cast, since casting a double that doesn't fit int32_t is
  // undefined. NaN, infinities and magnitudes from 2e9 up give day 0; 80000.7 is cut to 80000.
  return Date(std::isfinite(n) && std::fabs(n) < 2e9 ? static_cast<int32_t>(n) : 0);
}

Time Value::AsTime() const {
  if (type == Type::kTime || type == Type::kTimestamp) return time;
  double n = AsNumber();
  return Time(std::isfinite(n) && std::fabs(n) < 2e9 ? static_cast<int32_t>(n) : 0);
}

// Types must match first, so Int(1) and Real(1) differ. Decimal texts compare by their characters
// ("12.5" is not "12.50"); null_as, precision and scale don't count.
bool Value::operator==(const Value& o) const {
  if (type != o.type) return false;
  switch (type) {
    case Type::kNull: return true;
    case Type::kInt: return i == o.i;
    case Type::kReal: return r == o.r;
    case Type::kText:
    case Type::kBinary:
    case Type::kDecimalText: return s == o.s;
    case Type::kDate: return date == o.date;
    case Type::kTime: return time == o.time;
    case Type::kTimestamp: return date == o.date && time == o.time;
  }
  return false;
}

}  // namespace kper::data
