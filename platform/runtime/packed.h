// Numbers of records: `Packed<T>` holds a T in its bytes with alignment 1, so a
// record's fields follow one another with no gaps and the record is exactly the
// size its table gives. It reads and writes like the number it holds.
//
//   Long n;  n = 5;  n += 2;   // 7
//   Real r;  r = n * 1.5;      // 10.5
//   int32_t x = n;             // 7
//   static_assert(sizeof(Long) == 4 && alignof(Long) == 1);
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace kper {

template <typename T>
class Packed {
  static_assert(std::is_arithmetic_v<T>);

 public:
  using value_type = T;
  Packed() = default;  // trivial: a record's bytes decide
  constexpr Packed(T v) { Store(v); }  // NOLINT: reads and writes like a T
  constexpr operator T() const { return Load(); }
  constexpr Packed& operator=(T v) {
    Store(v);
    return *this;
  }
  constexpr Packed& operator+=(T v) { return *this = static_cast<T>(Load() + v); }
  constexpr Packed& operator-=(T v) { return *this = static_cast<T>(Load() - v); }
  constexpr Packed& operator*=(T v) { return *this = static_cast<T>(Load() * v); }
  constexpr Packed& operator/=(T v) { return *this = static_cast<T>(Load() / v); }
  constexpr Packed& operator++() { return *this = static_cast<T>(Load() + 1); }
  constexpr Packed& operator--() { return *this = static_cast<T>(Load() - 1); }
  constexpr T value() const { return Load(); }

 private:
  struct Bytes {
    unsigned char b[sizeof(T)];
  };
  constexpr T Load() const { return std::bit_cast<T>(bytes_); }
  constexpr void Store(T v) { bytes_ = std::bit_cast<Bytes>(v); }
  Bytes bytes_;
};

using Long = Packed<int32_t>;
using Short = Packed<int16_t>;
using UShort = Packed<uint16_t>;
using Byte = Packed<uint8_t>;
using Real = Packed<double>;

static_assert(sizeof(Long) == 4 && alignof(Long) == 1);
static_assert(sizeof(Real) == 8 && alignof(Real) == 1);
static_assert(std::is_trivial_v<Long>);

}  // namespace kper
