// Dates and clock times as the runtime keeps them.
//
// `Date`: a day number counted from 28 December 1800; day 4 is 1 January 1801,
// day 80000 is 9 January 2020; 0 (or less) is no date.
// `Time`: a clock value, hundredths of a second since midnight plus 1; 0 is no
// time. The two never convert into each other.
//
//   Date d = DATE(3, 5, 2024);     // 5 March 2024
//   YEAR(d) * 10000 + MONTH(d) * 100 + DAY(d);   // 20240305
//   Date next = d + 30;            // 4 April 2024
//   long days = next - d;          // 30
//   DATE(3, 0, 2024);              // 29 February 2024: day 0 is the last day of the month before
//   DATE(13, 1, 2023);             // 1 January 2024: months roll over into years
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace kper {

namespace detail {
// Four bytes with alignment 1, so that dates and times lie in records without gaps.
struct Int32Bytes {
  unsigned char b[4];
};
}  // namespace detail

class Date {
 public:
  Date() = default;  // trivial: record fields start as their bytes say
  constexpr Date(int32_t day_number) : n_(std::bit_cast<detail::Int32Bytes>(day_number)) {}  // NOLINT: a day number is a date
  constexpr int32_t day_number() const { return std::bit_cast<int32_t>(n_); }
  // A positive day number is a date; 0 or less is none.
  constexpr bool IsSet() const { return day_number() > 0; }

  constexpr Date operator+(long days) const { return Date(static_cast<int32_t>(day_number() + days)); }
  constexpr Date operator-(long days) const { return Date(static_cast<int32_t>(day_number() - days)); }
  constexpr long operator-(Date other) const { return static_cast<long>(day_number()) - other.day_number(); }
  constexpr Date& operator+=(long days) { return *this = *this + days; }
  constexpr Date& operator-=(long days) { return *this = *this - days; }
  constexpr std::strong_ordering operator<=>(const Date& o) const { return day_number() <=> o.day_number(); }
  constexpr bool operator==(const Date& o) const { return day_number() == o.day_number(); }

 private:
  detail::Int32Bytes n_;
};
static_assert(sizeof(Date) == 4 && alignof(Date) == 1);

class Time {
 public:
  Time() = default;
  constexpr Time(int32_t clock_value) : n_(std::bit_cast<detail::Int32Bytes>(clock_value)) {}  // NOLINT: a clock value is a time
  constexpr int32_t clock_value() const { return std::bit_cast<int32_t>(n_); }
  constexpr bool IsSet() const { return clock_value() > 0; }
  constexpr std::strong_ordering operator<=>(const Time& o) const { return clock_value() <=> o.clock_value(); }
  constexpr bool operator==(const Time& o) const { return clock_value() == o.clock_value(); }

 private:
  detail::Int32Bytes n_;
};
static_assert(sizeof(Time) == 4 && alignof(Time) == 1);

// The date of month, day and year. Out-of-range months roll over into years and
// out-of-range days into months (day 0 is the last day of the month before).
// Years before 1801 give 0.
Date DATE(long month, long day, long year);
// Parts of a date; 0 for no date.
int DAY(Date d);
int MONTH(Date d);
int YEAR(Date d);
// 0 Sunday ... 6 Saturday, as the runtime counts (day number modulo 7).
int WeekDay(Date d);
// Whether the year is a leap year of the Gregorian calendar.
bool IsLeapYear(long year);
// Days in a month of a year.
int DaysInMonth(long month, long year);
// The last day of the date's month.
Date EndOfMonth(Date d);
// The same day `months` later (earlier when negative); a day the target month
// lacks becomes its last day: AddMonthsClamped(31 January 2024, 1) is 29 February 2024.
Date AddMonthsClamped(Date d, long months);

// Today's date and the clock now, read from the system clock at each call (local time).
Date TODAY();
Time CLOCK();

// Clock value of hours, minutes, seconds and hundredths.
Time MakeTime(int hours, int minutes, int seconds = 0, int hundredths = 0);
// Parts of a clock value; all 0 for no time.
int Hours(Time t);
int Minutes(Time t);
int Seconds(Time t);
int Hundredths(Time t);

// Conversions with the calendar of the database (year, month, day).
struct CivilDate {
  int year, month, day;
};
CivilDate ToCivil(Date d);
Date FromCivil(int year, int month, int day);

}  // namespace kper
