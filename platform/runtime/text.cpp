/*
 * Text functions on UTF-8 strings that count positions and widths in characters, not bytes.
 * Several take a shortcut for pure ASCII, where the two agree; other text is decoded to code
 * points, worked on and encoded again. The number conversions build on each other: IsNumeric
 * decides what TextToNumber parses, and TextToLong limits that result.
 */
#include "platform/runtime/text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kper {
namespace {

std::vector<char32_t> Decode(const std::string& s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) out.push_back(DecodeUtf8(s, pos));
  return out;
}

// Encodes the half-open range from..to. A `to` past the end is cut back, so callers may pass start
// plus length unchecked.
std::string Encode(const std::vector<char32_t>& cps, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  std::string out;
  if (to > cps.size()) to = cps.size();
  for (std::size_t i = from; i < to; ++i) AppendUtf8(out, cps[i]);
  return out;
}

bool IsAscii(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

char32_t UpperCp(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Latin-1 lower-case letters, except ß (0xDF) and ÷ (0xF7); ÿ becomes Ÿ.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0x161) return 0x160;  // š
  if (c == 0x153) return 0x152;  // œ
  if (c == 0x17E) return 0x17D;  // ž
  return c;
}

char32_t LowerCp(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // The capitals sit 32 below their small letters, as É 0xC9 and é 0xE9; × (0xD7) lies among them
  // but has no case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c == 0x160) return 0x161;
  if (c == 0x152) return 0x153;
  if (c == 0x17D) return 0x17E;
  return c;
}

}  // namespace

// Compares bytes as unsigned values, so é (first byte 0xC3) sorts after z. When one text begins
// with the other, the shorter comes first.
int CompareText(std::string_view a, std::string_view b) {
  a = a.substr(0, detail::ClippedLength(a));
  b = b.substr(0, detail::ClippedLength(b));
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
  if (c != 0) return c < 0 ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string CLIP(const std::string& s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

// Moves leading blanks to the end, so the length stays the same: "  ab" becomes "ab  ".
std::string LEFT(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i) + std::string(i, ' ');
}

std::string UPPER(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  if (IsAscii(s)) {
    for (char c : s) out.push_back(static_cast<char>(UpperCp(static_cast<unsigned char>(c))));
    return out;
  }
  std::size_t pos = 0;
  while (pos < s.size()) AppendUtf8(out, UpperCp(DecodeUtf8(s, pos)));
  return out;
}

std::string LOWER(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) AppendUtf8(out, LowerCp(DecodeUtf8(s, pos)));
  return out;
}

std::string SUB(const std::string& s, long start, long length) {
  if (length <= 0) return {};
  // Positions before 1 use up length without yielding text: start -1 with length 4 becomes start 1
  // with length 2.
  if (start < 1) {
    length += start - 1;
    start = 1;
    if (length <= 0) return {};
  }
  if (IsAscii(s)) {
    // substr throws when its offset lies beyond the end, so such a start answers an empty text
    // here.
    if (static_cast<std::size_t>(start) > s.size()) return {};
    return s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
  }
  auto cps = Decode(s);
  std::size_t from = static_cast<std::size_t>(start - 1);
  if (from >= cps.size()) return {};
  return Encode(cps, from, from + static_cast<std::size_t>(length));
}

// Tries start, start + step and so on, and answers the 1-based position of the first match, or 0.
// Looking for "b" in "abab" from 1 gives 2 with step 1, but 0 with step 2.
long INSTRING(const std::string& needle, const std::string& haystack, long step, long start) {
  if (needle.empty()) return 0;
  if (step < 1) step = 1;
  if (start < 1) start = 1;
  auto h = Decode(haystack);
  auto n = Decode(needle);
  // Written as a sum because the sizes are unsigned: h.size() - n.size() would wrap around for a
  // needle longer than the haystack.
  for (std::size_t i = static_cast<std::size_t>(start - 1); i + n.size() <= h.size(); i += static_cast<std::size_t>(step)) {
    bool match = true;
    for (std::size_t j = 0; j < n.size() && match; ++j) match = h[i + j] == n[j];
    if (match) return static_cast<long>(i + 1);
  }
  return 0;
}

long LEN(const std::string& s) {
  if (IsAscii(s)) return static_cast<long>(s.size());
  return static_cast<long>(Decode(s).size());
}

// Repeats the text up to `length` characters: "ab" with 5 gives "ababa". The empty case must leave
// early, as the modulo below would divide by zero.
std::string ALL(const std::string& s, long length) {
  if (s.empty() || length <= 0) return {};
  auto cps = Decode(s);
  std::vector<char32_t> out;
  for (long i = 0; i < length; ++i) out.push_back(cps[static_cast<std::size_t>(i) % cps.size()]);
  return Encode(out);
}

std::string Cut(const std::string& s, std::size_t width) {
  if (IsAscii(s)) return s.substr(0, width);
  return Encode(Decode(s), 0, width);
}

std::string PadRight(const std::string& s, std::size_t width) {
  std::string cut = Cut(s, width);
  // Measured in characters: "é" padded to 3 gets two blanks, though it already takes two bytes.
  std::size_t n = static_cast<std::size_t>(LEN(cut));
  if (n < width) cut.append(width - n, ' ');
  return cut;
}

std::string Replace(const std::string& s, std::string_view from, std::string_view to) {
  // An empty `from` would match at every position without advancing, and the loop would never end.
  if (from.empty()) return s;
  std::string out;
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = s.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(s, pos, hit - pos);
    out.append(to);
    // Continues after the match in the source, so inserted text is not searched again: replacing
    // "a" with "aa" in "aba" gives "aabaa".
    pos = hit + from.size();
  }
  out.append(s, pos, std::string::npos);
  return out;
}

// Accepts outer blanks, one leading sign, digits and at most one point. " -1.5 ", "5." and ".5"
// pass; "+", "1e3" and "1 2" do not.
bool IsNumeric(const std::string& s) {
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  while (n > i && s[n - 1] == ' ') --n;
  if (i == n) return false;
  if (s[i] == '+' || s[i] == '-') ++i;
  bool digits = false, point = false;
  for (; i < n; ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

double TextToNumber(const std::string& s) {
  // Tested first because strtod alone would read "12abc" as 12 and accept exponents.
  if (!IsNumeric(s)) return 0;
  return std::strtod(s.c_str(), nullptr);
}

// Holds the result to the 32-bit range even where long is wider, and drops the fraction towards
// zero: "-2.9" gives -2.
long TextToLong(const std::string& s) {
  double v = TextToNumber(s);
  if (v >= 2147483647.0) return 2147483647L;
  if (v <= -2147483648.0) return -2147483647L - 1;
  return static_cast<long>(v);
}

std::string NumberToText(double value) {
  if (value == 0) return "0";
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    // Exact in a 64-bit integer: its digits, as "%.0f" writes them.
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value)).ptr;
    return std::string(buf, end);
  }
  char buf[40];
  // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 is written "0.3"; whole values
  // from 1e15 up also come here, and 1e15 gives "1e+15".
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

}  // namespace kper
