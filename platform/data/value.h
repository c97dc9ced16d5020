// One value on its way to or from the database: a bound parameter, a cell of a
// result set, a boundary of a page. Texts are held in the record's character
// set (Windows-1252 bytes); the connection converts them at the driver.
//
//   Value::Text(Utf8ToCp1252("Peña"));  Value::Int(42);  Value::OfDate(Date(80000));
//   Value::Null();
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/date_time.h"

namespace kper::data {

struct Value {
  enum class Type : uint8_t { kNull, kInt, kReal, kText, kDate, kTime, kTimestamp, kBinary, kDecimalText };
  Type type = Type::kNull;
  int64_t i = 0;       // kInt
  double r = 0;        // kReal
  std::string s;       // kText (Windows-1252 bytes), kBinary (raw bytes), kDecimalText ("-12.50")
  Date date = Date(0); // kDate, kTimestamp
  Time time = Time(0); // kTime, kTimestamp
  Type null_as = Type::kText;  // kNull: the type the database is told for it
  int16_t precision = 0, scale = 0;  // kDecimalText: digits and places of its column

  static Value Null(Type as = Type::kText) {
    Value x;
    x.null_as = as;
    return x;
  }
  static Value Int(int64_t v) {
    Value x;
    x.type = Type::kInt;
    x.i = v;
    return x;
  }
  static Value Real(double v) {
    Value x;
    x.type = Type::kReal;
    x.r = v;
    return x;
  }
  // Text in the record's character set.
  static Value Text(std::string cp1252) {
    Value x;
    x.type = Type::kText;
    x.s = std::move(cp1252);
    return x;
  }
  static Value OfDate(Date d) {
    Value x;
    x.type = Type::kDate;
    x.date = d;
    return x;
  }
  static Value OfTime(Time t) {
    Value x;
    x.type = Type::kTime;
    x.time = t;
    return x;
  }
  static Value Timestamp(Date d, Time t) {
    Value x;
    x.type = Type::kTimestamp;
    x.date = d;
    x.time = t;
    return x;
  }
  static Value Binary(std::string bytes) {
    Value x;
    x.type = Type::kBinary;
    x.s = std::move(bytes);
    return x;
  }
  static Value DecimalText(std::string digits, int16_t precision, int16_t scale) {
    Value x;
    x.type = Type::kDecimalText;
    x.s = std::move(digits);
    x.precision = precision;
    x.scale = scale;
    return x;
  }

  bool IsNull() const { return type == Type::kNull; }
  // The value read as a number (texts as the runtime reads them; NULL is 0).
  double AsNumber() const;
  // The value as text in the record's character set (numbers as the runtime writes them).
  std::string AsText() const;
  // The value read as a day number (a text "80000" reads as that day; NULL is 0).
  Date AsDate() const;
  Time AsTime() const;

  bool operator==(const Value& o) const;
};

}  // namespace kper::data
