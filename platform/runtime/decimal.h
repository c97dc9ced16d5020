// Packed decimals of records: `Decimal<Digits, Places>` holds a signed number of
// up to Digits digits, Places of them after the point, in Digits / 2 + 1 bytes
// (two digits a byte, the sign in the last half byte), as the records lay them out.
//
//   Decimal<11, 0> n;   // 6 bytes
//   n = 42;             // n.value() == 42.0
//   Decimal<5, 2> d;    // 3 bytes
//   d = 12.345;         // rounded to the places: 12.35 (half away from zero)
//   d = 1234.5;         // too large for 5 digits: Set() answers false, the field keeps 0
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kper {

template <int Digits, int Places>
class Decimal {
  static_assert(Digits >= 1 && Digits <= 18 && Places >= 0 && Places <= Digits);

 public:
  static constexpr int kDigits = Digits;
  static constexpr int kPlaces = Places;
  static constexpr std::size_t kSize = Digits / 2 + 1;

  // Stores the value rounded to the places. A value that the digits cannot hold
  // (or one that is not finite) stores 0 and answers false.
  [[nodiscard]] bool Set(double value) {
    double scaled = std::round(value * Scale());
    if (!std::isfinite(scaled) || std::fabs(scaled) >= Limit()) {
      SetScaled(0);
      return false;
    }
    SetScaled(static_cast<int64_t>(scaled));
    return true;
  }
  Decimal& operator=(double value) {
    (void)Set(value);
    return *this;
  }
  void Clear() { SetScaled(0); }

  double value() const { return static_cast<double>(scaled()) / Scale(); }
  operator double() const { return value(); }

  // The value times 10^Places, as stored.
  int64_t scaled() const {
    int64_t v = 0;
    // Digits fill the nibbles from the top; an even digit count leaves the first nibble 0.
    int nibbles = static_cast<int>(kSize) * 2 - 1;
    for (int i = 0; i < nibbles; ++i) v = v * 10 + Nibble(i);
    return Nibble(nibbles) == 0xD ? -v : v;
  }
  void SetScaled(int64_t v) {
    bool negative = v < 0;
    uint64_t u = negative ? static_cast<uint64_t>(-v) : static_cast<uint64_t>(v);
    int nibbles = static_cast<int>(kSize) * 2 - 1;
    std::memset(bytes_, 0, kSize);
    for (int i = nibbles - 1; i >= 0; --i) {
      SetNibble(i, static_cast<int>(u % 10));
      u /= 10;
    }
    SetNibble(nibbles, negative ? 0xD : 0xC);
  }

 private:
  static constexpr double Scale() {
    double s = 1;
    for (int i = 0; i < Places; ++i) s *= 10;
    return s;
  }
  static constexpr double Limit() {
    double s = 1;
    for (int i = 0; i < Digits; ++i) s *= 10;
    return s;
  }
  int Nibble(int i) const {
    unsigned char b = bytes_[i / 2];
    return i % 2 == 0 ? b >> 4 : b & 0x0F;
  }
  void SetNibble(int i, int v) {
    unsigned char& b = bytes_[i / 2];
    b = i % 2 == 0 ? static_cast<unsigned char>((b & 0x0F) | (v << 4)) : static_cast<unsigned char>((b & 0xF0) | v);
  }

  unsigned char bytes_[kSize];
};

}  // namespace kper
