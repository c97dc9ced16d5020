// Fixed texts of records and the runtime's string functions.
//
// `CString<N>` holds up to N-1 characters and a terminating zero; `String<N>`
// holds exactly N characters padded with blanks. Both are N bytes in the
// suite's single-byte character set, so a record is its bytes. Working texts
// (std::string) are UTF-8; assignment converts, and reading with str() or an
// implicit conversion gives UTF-8 back.
//
//   CString<21> code;          // contents undefined until Clear() or assignment
//   code = "Peña 0001";        // stored as 9 bytes, the other 12 zero
//   code == "Peña 0001   ";    // true: comparisons ignore trailing blanks
//   String<4> s;  s = "ab";    // "ab  "
//   CLIP(s);                   // "ab"
//   CString<3> t; t = "abcd";  // cut: "ab"
//
// The string functions count characters, not bytes, so positions agree with the
// fixed fields whatever accents a text holds.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/cp1252.h"

namespace kper {

namespace detail {
// Byte length of a CP1252 view without trailing blanks (and zeros).
inline std::size_t ClippedLength(std::string_view b) {
  std::size_t n = b.size();
  while (n > 0 && (b[n - 1] == ' ' || b[n - 1] == '\0')) --n;
  return n;
}
}  // namespace detail

template <std::size_t N>
class CString {
  static_assert(N >= 1, "a CSTRING holds at least its terminating zero");

 public:
  static constexpr std::size_t kSize = N;
  static constexpr std::size_t kCapacity = N - 1;  // characters

  // Stores a UTF-8 text, cut to the capacity; a character the set cannot hold
  // becomes '?'. The rest of the field is zero.
  CString& operator=(std::string_view utf8) {
    SetRaw(Utf8ToCp1252(utf8));
    return *this;
  }
  CString& operator=(const char* utf8) { return *this = std::string_view(utf8 ? utf8 : ""); }
  CString& operator=(const std::string& utf8) { return *this = std::string_view(utf8); }
  template <std::size_t M>
  CString& operator=(const CString<M>& other) {
    SetRaw(other.raw());
    return *this;
  }
  template <typename F>
    requires requires(const F& f) { f.raw(); F::kIsBlankPadded; }
  CString& operator=(const F& other) {
    SetRaw(other.raw());
    return *this;
  }

  // Stores record bytes as they are, cut to the capacity.
  void SetRaw(std::string_view bytes) {
    std::size_t n = bytes.size() < kCapacity ? bytes.size() : kCapacity;
    // A zero inside the bytes ends the text, as it would in the record.
    const void* zero = std::memchr(bytes.data(), 0, n);
    if (zero) n = static_cast<std::size_t>(static_cast<const char*>(zero) - bytes.data());
    std::memcpy(bytes_, bytes.data(), n);
    std::memset(bytes_ + n, 0, N - n);
  }
  void Clear() { std::memset(bytes_, 0, N); }

  // The record bytes up to the terminating zero.
  std::string_view raw() const { return std::string_view(bytes_, strnlen(bytes_, N)); }
  std::string str() const { return Cp1252ToUtf8(raw()); }
  operator std::string() const { return str(); }
  bool IsBlank() const { return detail::ClippedLength(raw()) == 0; }
  std::size_t length() const { return raw().size(); }  // characters

  const char* data() const { return bytes_; }
  char* data() { return bytes_; }

 private:
  char bytes_[N];
};

template <std::size_t N>
class String {
 public:
  static constexpr std::size_t kSize = N;
  static constexpr std::size_t kCapacity = N;
  static constexpr bool kIsBlankPadded = true;

  String& operator=(std::string_view utf8) {
    SetRaw(Utf8ToCp1252(utf8));
    return *this;
  }
  String& operator=(const char* utf8) { return *this = std::string_view(utf8 ? utf8 : ""); }
  String& operator=(const std::string& utf8) { return *this = std::string_view(utf8); }
  template <std::size_t M>
  String& operator=(const String<M>& other) {
    SetRaw(other.raw());
    return *this;
  }
  template <std::size_t M>
  String& operator=(const CString<M>& other) {
    SetRaw(other.raw());
    return *this;
  }

  void SetRaw(std::string_view bytes) {
    std::size_t n = bytes.size() < N ? bytes.size() : N;
    std::memcpy(bytes_, bytes.data(), n);
    std::memset(bytes_ + n, ' ', N - n);
  }
  void Clear() { std::memset(bytes_, ' ', N); }

  // All N bytes, trailing blanks included.
  std::string_view raw() const { return std::string_view(bytes_, N); }
  std::string str() const { return Cp1252ToUtf8(raw()); }
  operator std::string() const { return str(); }
  bool IsBlank() const { return detail::ClippedLength(raw()) == 0; }
  std::size_t length() const { return N; }

  const char* data() const { return bytes_; }
  char* data() { return bytes_; }

 private:
  char bytes_[N];
};

template <typename T>
struct IsFixedText : std::false_type {};
template <std::size_t N>
struct IsFixedText<CString<N>> : std::true_type {};
template <std::size_t N>
struct IsFixedText<String<N>> : std::true_type {};
template <typename T>
concept FixedText = IsFixedText<std::remove_cvref_t<T>>::value;

// Comparison of texts as the runtime compares them: byte by byte in the
// character set, trailing blanks ignored.
int CompareText(std::string_view cp1252_a, std::string_view cp1252_b);

template <FixedText A, FixedText B>
bool operator==(const A& a, const B& b) {
  return CompareText(a.raw(), b.raw()) == 0;
}
template <FixedText A>
bool operator==(const A& a, std::string_view utf8) {
  return CompareText(a.raw(), Utf8ToCp1252(utf8)) == 0;
}
template <FixedText A>
bool operator==(const A& a, const char* utf8) {
  return a == std::string_view(utf8);
}
template <FixedText A>
bool operator==(const A& a, const std::string& utf8) {
  return a == std::string_view(utf8);
}
template <FixedText A, FixedText B>
std::strong_ordering operator<=>(const A& a, const B& b) {
  return CompareText(a.raw(), b.raw()) <=> 0;
}
template <FixedText A>
std::strong_ordering operator<=>(const A& a, std::string_view utf8) {
  return CompareText(a.raw(), Utf8ToCp1252(utf8)) <=> 0;
}

// Concatenation with working texts.
template <FixedText A>
std::string operator+(const std::string& s, const A& a) {
  return s + a.str();
}
template <FixedText A>
std::string operator+(const char* s, const A& a) {
  return std::string(s) + a.str();
}
template <FixedText A>
std::string operator+(const A& a, const std::string& s) {
  return a.str() + s;
}
template <FixedText A>
std::string operator+(const A& a, const char* s) {
  return a.str() + s;
}
template <FixedText A, FixedText B>
std::string operator+(const A& a, const B& b) {
  return a.str() + b.str();
}

// ---- The runtime's string functions, on UTF-8 working texts ----

// Trailing blanks removed.
std::string CLIP(const std::string& s);
// Leading blanks moved to the end (the text keeps its length).
std::string LEFT(const std::string& s);
// Letters of the character set in upper case, accented ones included ("peña" -> "PEÑA").
std::string UPPER(const std::string& s);
std::string LOWER(const std::string& s);
// Characters from `start` (1-based) on, at most `length` of them; past the end
// gives fewer or none.
std::string SUB(const std::string& s, long start, long length);
// Position (1-based, counted in characters) of `needle` in `haystack` at or
// after `start`, stepping by `step` characters; 0 when it is not there.
long INSTRING(const std::string& needle, const std::string& haystack, long step = 1, long start = 1);
// Number of characters.
long LEN(const std::string& s);
// `s` repeated to `length` characters.
std::string ALL(const std::string& s, long length);
// The text cut to `width` characters.
std::string Cut(const std::string& s, std::size_t width);
// The text padded with blanks or cut to exactly `width` characters.
std::string PadRight(const std::string& s, std::size_t width);
// Each occurrence of `from` replaced by `to`.
std::string Replace(const std::string& s, std::string_view from, std::string_view to);

// A text read as a number, as the runtime reads one: leading blanks skipped,
// an optional sign, digits and one decimal point; anything that is not a
// number reads as 0 ("12abc" reads as 0, "  7 " as 7).
double TextToNumber(const std::string& s);
long TextToLong(const std::string& s);
// Whether the text reads as a number (blank is not one).
bool IsNumeric(const std::string& s);
// A number as the runtime writes it in a text: whole numbers without a point,
// others with up to 15 significant digits and no trailing zeros.
std::string NumberToText(double value);

}  // namespace kper
