/*
 * Turns picture tokens into Picture values, then uses them to render doubles as fixed-width text
 * and to read typed text back as doubles. Parse chooses a parser by the letter after '@'; the
 * formatting and reading code relies on the width, style and separator set there and does not
 * check them again. Numbers pass through strings of decimal digits in both directions, so rounding
 * is decided on decimal digits and not on binary fractions. Dates and times travel as day numbers
 * and clock values, with 0 meaning none.
 */
#include "platform/runtime/picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/runtime/text.h"

namespace kper {
namespace {

// Far beyond any field; keeps a mistyped picture from asking for gigabytes.
constexpr int kMaxWidth = 9999;
// ParseNumber refuses more than this, so "@n40.31" is not a picture.
constexpr int kMaxDecimals = 30;

// 60 * 60 * 100, kept as a double so that FormatTime can test its limit before narrowing the value
// to an integer.
constexpr double kHundredthsPerHour = 360000;
constexpr int kMaxYear = 9999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The width must not be negative, because the cast would turn it into an enormous length.
std::string Hashes(int width) { return std::string(static_cast<std::size_t>(width), '#'); }
std::string Blanks(int width) { return std::string(static_cast<std::size_t>(width), ' '); }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Reads an unsigned decimal number of up to `max` digits at `pos`; false when
// there is no digit there or the number exceeds `max`.
bool ReadCount(std::string_view s, std::size_t& pos, int max, int& out) {
  std::size_t start = pos;
  long v = 0;
  while (pos < s.size() && IsDigit(s[pos])) {
    v = v * 10 + (s[pos] - '0');
    // Tested after each digit, so `v` cannot grow past max * 10 + 9 and a long run of digits
    // cannot overflow it. On this return `out` is unchanged.
    if (v > max) return false;
    ++pos;
  }
  out = static_cast<int>(v);
  return pos > start;
}

// ---- Decimal digits ----

// A magnitude as decimal digits: `whole` without leading zeros ("0" at least),
// `fraction` of exactly the places asked for.
struct Digits {
  std::string whole;
  std::string fraction;
  // An empty fraction counts as zero, since the search finds nothing in it.
  bool IsZero() const {
    return whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  }
};

// Rounds the digits of a magnitude ("1234.5678", "5.", ".5") to `places`,
// half away from zero.
Digits RoundDigits(std::string_view whole, std::string_view fraction, int places) {
  std::size_t p = static_cast<std::size_t>(places);
  std::string all(whole);
  // The first digit past the cut decides alone: 2.675 to two places sees '5' and goes up, 2.6749
  // sees '4' and stays. The sign is not known here, so up means away from zero.
  bool up = fraction.size() > p && fraction[p] >= '5';
  // Whole part and kept fraction are joined so that a carry can run across the point. The zeros
  // appended next make the fraction exactly `p` long, which the split below depends on.
  all.append(fraction.substr(0, std::min(p, fraction.size())));
  if (fraction.size() < p) all.append(p - fraction.size(), '0');
  if (up) {
    // The carry turns trailing nines into zeros and raises the digit before them. 999999.995 to
    // two places starts as "99999999", becomes "100000000" and splits into "1000000" and "00".
    std::size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) {
      // Also reached when there are no digits at all, as for ".5" to zero places, which gives "1".
      all.insert(all.begin(), '1');
    } else {
      ++all[i - 1];
    }
  }
  Digits d;
  d.whole = all.substr(0, all.size() - p);
  d.fraction = all.substr(all.size() - p);
  // Typed text may carry leading zeros ("000042") or no whole part (".5"); both leave here in the
  // form Digits promises.
  std::size_t first = d.whole.find_first_not_of('0');
  d.whole = first == std::string::npos ? "0" : d.whole.substr(first);
  return d;
}

// The magnitude of a finite value rounded to `places`. It starts from the
// shortest text that reads back as the value, so a value rounds as it was
// written: 2.675 (held as 2.67499999...) gives 2.68.
Digits RoundValue(double value, int places) {
  char buf[400];  // the widest double in fixed notation is about 330 characters
  // The sign is dropped here and put back by FormatNumber. Fixed notation is needed because an
  // exponent would end up among the digits when the text is split at the point.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string_view text(buf, ec == std::errc() ? static_cast<std::size_t>(end - buf) : 0);
  std::size_t point = text.find('.');
  // A whole value such as 1000 is written without a point.
  if (point == std::string_view::npos) return RoundDigits(text, {}, places);
  return RoundDigits(text.substr(0, point), text.substr(point + 1), places);
}

// Expects bare digits without a sign. A comma goes in wherever the number of digits still to come
// is a multiple of three: "1481482" gets one before index 1 (six left) and one before index 4
// (three left).
std::string WithCommas(const std::string& whole) {
  std::string out;
  std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(whole[i]);
  }
  return out;
}

// A typed number: an optional sign, digits (commas between groups of three
// allowed), an optional point and fraction. Blanks around it are ignored.
struct TypedNumber {
  bool negative = false;
  // The digits without their commas; empty for ".5", and leading zeros are kept.
  std::string whole;
  std::string fraction;
};

// Reads sign, whole part and fraction in one pass and leaves the digits as text, so nothing is
// rounded before the caller has chosen the number of places.
std::optional<TypedNumber> ReadTypedNumber(std::string_view s) {
  s = TrimBlanks(s);
  TypedNumber n;
  std::size_t i = 0;
  // The sign must touch the number: "- 5" stops at the blank and fails the final check.
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) n.negative = s[i++] == '-';
  bool commas = false;
  std::size_t group = 0;  // digits since the last comma
  for (; i < s.size() && (IsDigit(s[i]) || s[i] == ','); ++i) {
    if (s[i] == ',') {
      // Every group but the first holds exactly three digits.
      if (n.whole.empty() || (commas && group != 3) || (!commas && group > 3)) return std::nullopt;
      commas = true;
      group = 0;
    } else {
      n.whole.push_back(s[i]);
      ++group;
    }
  }
  // The loop checks a group only when a comma follows it, so the last one is checked here: "1,48"
  // ends with two digits and is refused.
  if (commas && group != 3) return std::nullopt;
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) n.fraction.push_back(s[i]);
  }
  // Leftover characters refuse "1e5" and "1.2.3"; the digit check refuses a lone "-" or ".". Both
  // "5." and ".5" pass.
  if (i != s.size() || (n.whole.empty() && n.fraction.empty())) return std::nullopt;
  return n;
}

double ToDouble(bool negative, const Digits& d) {
  // Returning early keeps "-0" from becoming a negative zero.
  if (d.IsZero()) return 0;
  std::string text = (negative ? "-" : "") + d.whole + "." + d.fraction;
  return std::strtod(text.c_str(), nullptr);
}

// A text read as a number for formatting: what a number picture shows or a
// plain number; anything else is 0, as the runtime reads a text.
double ReadForFormat(const std::string& utf8) {
  std::optional<TypedNumber> n = ReadTypedNumber(utf8);
  if (!n) return 0;
  // Asking for as many places as were typed means no rounding here; the picture rounds once,
  // later.
  return ToDouble(n->negative, RoundDigits(n->whole, n->fraction, static_cast<int>(n->fraction.size())));
}

// ---- Dates ----

enum class Order { kMonthDayYear, kDayMonthYear, kYearMonthDay };

struct DateLayout {
  int style;
  Order order;
  int year_digits;
  bool separated;
};

// ParseDateOrTime accepts no other styles. Width, formatting and reading all work from the row, so
// a new style with an existing order needs only a row here.
constexpr DateLayout kDateLayouts[] = {
    {1, Order::kMonthDayYear, 2, true},  {2, Order::kMonthDayYear, 4, true},   {5, Order::kDayMonthYear, 2, true},
    {6, Order::kDayMonthYear, 4, true},  {9, Order::kYearMonthDay, 2, true},   {10, Order::kYearMonthDay, 4, true},
    {11, Order::kYearMonthDay, 2, false}, {12, Order::kYearMonthDay, 4, false},
};

const DateLayout* FindDateLayout(int style) {
  for (const DateLayout& l : kDateLayouts)
    if (l.style == style) return &l;
  return nullptr;
}

// Four characters for day and month, then the year and two separators: style 6 gives 4 + 4 + 2 =
// 10, style 11 gives 4 + 2 = 6.
int DateWidth(const DateLayout& l) { return 4 + l.year_digits + (l.separated ? 2 : 0); }

// Keeps only the last two digits, so callers split a four-digit year into hundreds and remainder
// first. Negative input is not supported.
std::string TwoDigits(int v) {
  return std::string{static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

std::string FormatDate(const Picture& p, double value) {
  // The lookup is not checked: the style must be one from the table, as Parse ensures.
  const DateLayout& l = *FindDateLayout(p.style);
  // A value between 0 and 1 would truncate to day 0, so it is blank as well.
  if (!(value >= 1)) return Blanks(p.width);  // no date
  // Must come before the cast below, which is undefined for a value outside int32_t.
  if (value > 2147483647.0) return Hashes(p.width);
  CivilDate c = ToCivil(Date(static_cast<int32_t>(value)));
  // Applies to two-digit years too, so year 10020 shows as hashes and not as "20".
  if (c.year > kMaxYear) return Hashes(p.width);
  std::string year = l.year_digits == 4 ? TwoDigits(c.year / 100) + TwoDigits(c.year % 100) : TwoDigits(c.year % 100);
  std::string month = TwoDigits(c.month), day = TwoDigits(c.day);
  // Styles 11 and 12 ignore the separator, even one given by a suffix.
  std::string sep = l.separated ? std::string(1, p.separator) : std::string();
  switch (l.order) {
    case Order::kMonthDayYear: return month + sep + day + sep + year;
    case Order::kDayMonthYear: return day + sep + month + sep + year;
    case Order::kYearMonthDay: return year + sep + month + sep + day;
  }
  return Blanks(p.width);
}

bool IsDateSeparator(char c, char picture_separator) {
  return c == '.' || c == '/' || c == '-' || c == ' ' || c == picture_separator;
}

// Splits typed parts at the separators; false on an empty part (two
// separators in a row) or a character that is neither digit nor separator.
bool SplitParts(std::string_view s, bool (*is_separator)(char, char), char picture_separator,
                std::vector<std::string_view>& parts) {
  // The loop runs one step past the last character so that the end of the text closes the last
  // part. "9.1.2020" gives "9", "1" and "2020"; the parts are views into `s`.
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && IsDigit(s[i])) continue;
    if (i < s.size() && !is_separator(s[i], picture_separator)) return false;
    if (i == start) return false;
    parts.push_back(s.substr(start, i - start));
    start = i + 1;
  }
  return true;
}

// Takes digits only and does not guard against overflow; callers limit the length of a part first.
int PartValue(std::string_view part) {
  int v = 0;
  for (char c : part) v = v * 10 + (c - '0');
  return v;
}

std::optional<double> DeformatDate(const Picture& p, std::string_view typed) {
  const DateLayout& l = *FindDateLayout(p.style);
  std::vector<std::string_view> parts;
  bool all_digits = typed.find_first_not_of("0123456789") == std::string_view::npos;
  if (all_digits) {
    // Typed without separators: two digits for day and month, the year of 2 or 4.
    if (typed.size() != 6 && typed.size() != 8) return std::nullopt;
    // The year is whatever the four digits of day and month leave, 2 or 4. The layout's own year
    // length is not consulted, so "@d6" also reads "090120".
    std::size_t y = typed.size() - 4;
    if (l.order == Order::kYearMonthDay) {
      parts = {typed.substr(0, y), typed.substr(y, 2), typed.substr(y + 2, 2)};
    } else {
      parts = {typed.substr(0, 2), typed.substr(2, 2), typed.substr(4)};
    }
  } else if (!SplitParts(typed, IsDateSeparator, p.separator, parts) || parts.size() != 3) {
    return std::nullopt;
  }
  std::string_view day, month, year;
  switch (l.order) {
    case Order::kMonthDayYear:
      month = parts[0];
      day = parts[1];
      year = parts[2];
      break;
    case Order::kDayMonthYear:
      day = parts[0];
      month = parts[1];
      year = parts[2];
      break;
    case Order::kYearMonthDay:
      year = parts[0];
      month = parts[1];
      day = parts[2];
      break;
  }
  if (day.size() > 2 || month.size() > 2 || (year.size() != 1 && year.size() != 2 && year.size() != 4))
    return std::nullopt;
  int d = PartValue(day), m = PartValue(month), y = PartValue(year);
  // The number of digits typed decides, not the value: "50" becomes 2050 and "51" becomes 1951,
  // but "0050" stays year 50 and is refused below.
  if (year.size() <= 2) y += y > 50 ? 1900 : 2000;
  // The month is checked before DaysInMonth is asked about it.
  if (y < 1801 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(m, y)) return std::nullopt;
  return static_cast<double>(DATE(m, d, y).day_number());
}

// ---- Times ----

int TimeWidth(int style) { return style == 1 ? 5 : 8; }

std::string FormatTime(const Picture& p, double value) {
  if (!(value >= 1)) return Blanks(p.width);  // no time
  // Midnight is clock value 1, so 100:00:00 is 36000001, the first value that needs a third hour
  // digit.
  if (value >= 100 * kHundredthsPerHour + 1) return Hashes(p.width);
  Time t(static_cast<int32_t>(value));
  std::string sep(1, p.separator);
  std::string out = TwoDigits(Hours(t)) + sep + TwoDigits(Minutes(t));
  if (p.style == 4) out += sep + TwoDigits(Seconds(t));
  return out;
}

bool IsTimeSeparator(char c, char picture_separator) { return c == ':' || c == picture_separator; }

std::optional<double> DeformatTime(const Picture& p, std::string_view typed) {
  std::vector<std::string_view> parts;
  if (!SplitParts(typed, IsTimeSeparator, p.separator, parts) || parts.size() < 2 || parts.size() > 3)
    return std::nullopt;
  // Only the hour may be a single digit: "8:05" reads, "08:5" does not.
  if (parts[0].size() > 2 || parts[1].size() != 2 || (parts.size() == 3 && parts[2].size() != 2)) return std::nullopt;
  int h = PartValue(parts[0]), m = PartValue(parts[1]), s = parts.size() == 3 ? PartValue(parts[2]) : 0;
  // Reading accepts times of day only, although FormatTime shows up to 99 hours.
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  return static_cast<double>(MakeTime(h, m, s).clock_value());
}

// ---- Numbers ----

std::string FormatNumber(const Picture& p, double value) {
  if (!std::isfinite(value)) return Hashes(p.width);
  Digits d = RoundValue(value, p.decimals);
  bool zero = d.IsZero();
  // Tested after rounding: with "@n6.2B", 0.004 is blank while 0.005 shows as 0.01.
  if (zero && p.blank_when_zero) return Blanks(p.width);
  std::string body = p.grouping ? WithCommas(d.whole) : d.whole;
  if (p.decimals > 0) body += "." + d.fraction;
  // A value that rounds to 0 shows no sign.
  if (value < 0 && !zero) body.insert(body.begin(), '-');
  if (body.size() > static_cast<std::size_t>(p.width)) return Hashes(p.width);
  std::size_t pad = static_cast<std::size_t>(p.width) - body.size();
  // Fill '_' takes the blank padding below; it differs from no fill only in having no commas.
  if (p.fill == '0') {
    // The zeros go between the sign and the digits: "-00042".
    body.insert(body[0] == '-' ? 1 : 0, pad, '0');
    return body;
  }
  return std::string(pad, ' ') + body;
}

std::optional<double> DeformatNumber(const Picture& p, std::string_view typed) {
  std::optional<TypedNumber> n = ReadTypedNumber(typed);
  if (!n) return std::nullopt;
  // Rounds the typed digits before any double exists, so "-3.455" with two decimals gives -3.46.
  double value = ToDouble(n->negative, RoundDigits(n->whole, n->fraction, p.decimals));
  // What the field could not show is not a value of it.
  if (p.width > 0 && FormatNumber(p, value) == Hashes(p.width)) return std::nullopt;
  return value;
}

std::optional<Picture> ParseNumber(std::string_view s) {
  Picture p;
  p.kind = Picture::Kind::kNumber;
  std::size_t i = 0;
  // Only recorded: neither FormatNumber nor DeformatNumber looks at it.
  if (i < s.size() && s[i] == '-') p.sign = true, ++i;
  // A first '0' is the fill and not part of the width: "012" is zero fill with width 12, and "0"
  // alone is refused for lack of a width.
  if (i < s.size() && (s[i] == '0' || s[i] == '_')) {
    p.fill = s[i++];
    p.grouping = false;
  }
  if (!ReadCount(s, i, kMaxWidth, p.width) || p.width < 1) return std::nullopt;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (!ReadCount(s, i, kMaxDecimals, p.decimals)) return std::nullopt;
  }
  if (i < s.size() && Lower(s[i]) == 'b') p.blank_when_zero = true, ++i;
  if (i != s.size()) return std::nullopt;
  return p;
}

// The separator a date or time suffix names.
std::optional<char> SuffixSeparator(char suffix) {
  // The suffix is not always the separator itself: '_' stands for a blank and an apostrophe for a
  // comma. Other characters are refused, ':' included.
  switch (suffix) {
    case '.': return '.';
    case '-': return '-';
    case '_': return ' ';
    case '\'': return ',';
  }
  return std::nullopt;
}

std::optional<Picture> ParseDateOrTime(Picture::Kind kind, std::string_view s) {
  Picture p;
  p.kind = kind;
  p.separator = kind == Picture::Kind::kDate ? '/' : ':';
  std::size_t i = 0;
  if (!ReadCount(s, i, 99, p.style)) return std::nullopt;
  if (kind == Picture::Kind::kDate) {
    const DateLayout* l = FindDateLayout(p.style);
    if (!l) return std::nullopt;
    p.width = DateWidth(*l);
  } else {
    if (p.style != 1 && p.style != 4) return std::nullopt;
    p.width = TimeWidth(p.style);
  }
  // At most one suffix is taken; a second character fails the check for leftovers.
  if (i < s.size()) {
    std::optional<char> sep = SuffixSeparator(s[i++]);
    if (!sep) return std::nullopt;
    p.separator = *sep;
  }
  if (i != s.size()) return std::nullopt;
  return p;
}

}  // namespace

std::optional<Picture> Picture::Parse(std::string_view text) {
  text = TrimBlanks(text);
  // The shortest picture is '@', a letter and one digit.
  if (text.size() < 3 || text[0] != '@') return std::nullopt;
  std::string_view rest = text.substr(2);
  switch (Lower(text[1])) {
    case 's': {
      Picture p;
      p.kind = Kind::kString;
      std::size_t i = 0;
      if (!ReadCount(rest, i, kMaxWidth, p.width) || p.width < 1 || i != rest.size()) return std::nullopt;
      return p;
    }
    case 'n': return ParseNumber(rest);
    case 'd': return ParseDateOrTime(Kind::kDate, rest);
    case 't': return ParseDateOrTime(Kind::kTime, rest);
  }
  return std::nullopt;
}

std::string Picture::Format(double value) const {
  switch (kind) {
    case Kind::kString: return PadRight(NumberToText(value), static_cast<std::size_t>(width));
    case Kind::kNumber: return FormatNumber(*this, value);
    // Checked before FormatDate, which would show NaN as blanks, the same as no date.
    case Kind::kDate: return std::isfinite(value) ? FormatDate(*this, value) : Hashes(width);
    case Kind::kTime: return std::isfinite(value) ? FormatTime(*this, value) : Hashes(width);
  }
  return Blanks(width);
}

std::string Picture::Format(const std::string& utf8) const {
  if (kind == Kind::kString) return PadRight(utf8, static_cast<std::size_t>(width));
  return Format(ReadForFormat(utf8));
}

std::optional<double> Picture::Deformat(const std::string& utf8) const {
  std::string_view typed = TrimBlanks(utf8);
  // Comes before the switch because the date and time readers would refuse empty text.
  if (typed.empty()) return 0.0;
  switch (kind) {
    case Kind::kString: {
      std::optional<TypedNumber> n = ReadTypedNumber(typed);
      if (!n) return std::nullopt;
      return ToDouble(n->negative, RoundDigits(n->whole, n->fraction, static_cast<int>(n->fraction.size())));
    }
    case Kind::kNumber: return DeformatNumber(*this, typed);
    case Kind::kDate: return DeformatDate(*this, typed);
    case Kind::kTime: return DeformatTime(*this, typed);
  }
  return std::nullopt;
}

std::string FORMAT(double value, std::string_view picture) {
  std::optional<Picture> p = Picture::Parse(picture);
  return p ? p->Format(value) : NumberToText(value);
}

std::string FORMAT(Date value, std::string_view picture) {
  return FORMAT(static_cast<double>(value.day_number()), picture);
}

std::string FORMAT(Time value, std::string_view picture) {
  return FORMAT(static_cast<double>(value.clock_value()), picture);
}

std::string FORMAT(const std::string& text, std::string_view picture) {
  std::optional<Picture> p = Picture::Parse(picture);
  return p ? p->Format(text) : text;
}

std::string DEFORMAT(const std::string& text, std::string_view picture) {
  std::optional<Picture> p = Picture::Parse(picture);
  // Returns before Deformat, which would read the text as a number.
  if (!p || p->kind == Picture::Kind::kString) return text;
  std::optional<double> v = p->Deformat(text);
  // Unreadable text gives "", whereas blank text reads as 0 and gives "0".
  return v ? NumberToText(*v) : std::string();
}

}  // namespace kper
