/*
 * Converts between calendar dates and day numbers, and between clock readings and hundredths of a
 * second. DaysFromCivil and CivilFromDays are inverses that count from 1970; kEpoch shifts them to
 * the runtime's own day 0. DATE does the rolling over of months and days, so month ends, month
 * arithmetic and TODAY go through it, while DAY, MONTH and YEAR read back through ToCivil.
 */
#include "platform/runtime/date_time.h"

#include <chrono>
#include <ctime>

namespace kper {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr long DaysFromCivil(long y, long m, long d) {
  // The year is taken to start in March, so that the leap day comes last and shifts no other
  // month: January 2024 is month 10 of 2023, counting March as 0.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr long kEpoch = DaysFromCivil(1800, 12, 28);  // day number 0
static_assert(DaysFromCivil(1801, 1, 1) - kEpoch == 4);
static_assert(DaysFromCivil(2020, 1, 9) - kEpoch == 80000);

CivilDate CivilFromDays(long z) {
  z += 719468;
  // Rounds down for negative days too, which keeps doe within 0 to 146096, the days of one
  // 400-year era.
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = yoe + era * 400;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp + (mp < 10 ? 3 : -9);
  return CivilDate{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds down where plain division rounds toward zero: -1 / 12 gives -1, not 0, so month 0 lands
// in the year before. b must be positive.
long FloorDiv(long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

bool IsLeapYear(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(long m, long y) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

Date DATE(long month, long day, long year) {
  // Months roll over into years first; then the day counts from the first of that month.
  long m0 = month - 1;
  long years = FloorDiv(m0, 12);
  year += years;
  m0 -= years * 12;
  long n = DaysFromCivil(year, m0 + 1, 1) + (day - 1) - kEpoch;
  // 28 December 1800 and all days before it become 0, no date.
  return Date(n > 0 ? static_cast<int32_t>(n) : 0);
}

CivilDate ToCivil(Date d) {
  if (!d.IsSet()) return CivilDate{0, 0, 0};
  return CivilFromDays(d.day_number() + kEpoch);
}

Date FromCivil(int year, int month, int day) { return DATE(month, day, year); }

int DAY(Date d) { return ToCivil(d).day; }
int MONTH(Date d) { return ToCivil(d).month; }
int YEAR(Date d) { return ToCivil(d).year; }
int WeekDay(Date d) { return d.day_number() % 7; }

Date EndOfMonth(Date d) {
  if (!d.IsSet()) return Date(0);
  CivilDate c = ToCivil(d);
  // For December this asks for day 0 of month 13, which DATE turns into 31 December of the same
  // year.
  return DATE(c.month + 1, 0, c.year);
}

Date AddMonthsClamped(Date d, long months) {
  if (!d.IsSet()) return Date(0);
  CivilDate c = ToCivil(d);
  long m0 = c.month - 1 + months;
  long y = c.year + FloorDiv(m0, 12);
  // Back to 1 to 12: January minus 2 months has m0 = -2, so the year drops by one and m is -2 + 12
  // + 1 = 11.
  long m = m0 - FloorDiv(m0, 12) * 12 + 1;
  int last = DaysInMonth(m, y);
  return DATE(m, c.day > last ? last : c.day, y);
}

Date TODAY() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DATE(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

Time CLOCK() {
  auto now = std::chrono::system_clock::now();
  std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  // Taken from the same reading as secs, so the fraction belongs to that second: 567 ms gives 56.
  auto centis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  return MakeTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(centis));
}

// The added 1 keeps midnight (1) apart from no time (0); the readers below subtract it again.
Time MakeTime(int h, int m, int s, int cs) { return Time(((h * 60 + m) * 60 + s) * 100 + cs + 1); }

int Hours(Time t) { return t.IsSet() ? (t.clock_value() - 1) / 360000 : 0; }
int Minutes(Time t) { return t.IsSet() ? (t.clock_value() - 1) / 6000 % 60 : 0; }
int Seconds(Time t) { return t.IsSet() ? (t.clock_value() - 1) / 100 % 60 : 0; }
int Hundredths(Time t) { return t.IsSet() ? (t.clock_value() - 1) % 100 : 0; }

}  // namespace kper
