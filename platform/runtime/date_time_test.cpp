/*
 * Checks the date and time functions against known day numbers, rolled-over dates, month ends and
 * clock values. Calendar cases go through DATE and are read back with YEAR, MONTH and DAY, so both
 * directions of the conversion are covered; the last test reads the real clock and can therefore
 * check only ranges.
 */
#include "platform/runtime/date_time.h"

#include <gtest/gtest.h>

namespace kper {
namespace {

TEST(Date, DayNumbersOfTheCalendar) {
  struct Case {
    int year, month, day;
    int32_t number;
  };
  // Number 1 is the earliest date that counts as set. 29 February 2000 exists because 2000 is
  // divisible by 400.
  const Case cases[] = {
      {1801, 1, 1, 4},
      {2020, 1, 9, 80000},
      {1800, 12, 29, 1},
      {1900, 1, 1, 36163},
      {2000, 2, 29, 72746},
      {2024, 3, 5, 81517},
  };
  for (const auto& c : cases) {
    Date d = DATE(c.month, c.day, c.year);
    EXPECT_EQ(d.day_number(), c.number) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(YEAR(d), c.year);
    EXPECT_EQ(MONTH(d), c.month);
    EXPECT_EQ(DAY(d), c.day);
  }
}

TEST(Date, OutOfRangeMonthsAndDaysRollOver) {
  struct Case {
    long month, day, year;
    int y, m, d;
  };
  const Case cases[] = {
      {3, 0, 2024, 2024, 2, 29},    // day 0: the last day of February of a leap year
      {3, 0, 2023, 2023, 2, 28},
      {3, 0, 1900, 1900, 2, 28},    // 1900 was not a leap year
      {3, 0, 2000, 2000, 2, 29},    // 2000 was
      {13, 1, 2023, 2024, 1, 1},    // month 13 is January of the next year
      {0, 15, 2024, 2023, 12, 15},  // month 0 is December of the year before
      {2, 30, 2024, 2024, 3, 1},    // 30 February rolls into March
      {12, 32, 2024, 2025, 1, 1},
      {25, 1, 2024, 2026, 1, 1},
  };
  for (const auto& c : cases) {
    Date d = DATE(c.month, c.day, c.year);
    EXPECT_EQ(YEAR(d), c.y) << c.month << "/" << c.day << "/" << c.year;
    EXPECT_EQ(MONTH(d), c.m) << c.month << "/" << c.day << "/" << c.year;
    EXPECT_EQ(DAY(d), c.d) << c.month << "/" << c.day << "/" << c.year;
  }
}

TEST(Date, ArithmeticAndMonthEnds) {
  Date d = DATE(1, 31, 2024);
  // 2024 is a leap year: 29 days on from 31 January is 29 February, and the 30th is 1 March.
  EXPECT_EQ(d + 30, DATE(3, 1, 2024));
  EXPECT_EQ(DATE(3, 1, 2024) - d, 30);
  EXPECT_EQ(EndOfMonth(DATE(2, 10, 2024)), DATE(2, 29, 2024));
  EXPECT_EQ(EndOfMonth(DATE(12, 10, 2024)), DATE(12, 31, 2024));
  EXPECT_EQ(AddMonthsClamped(d, 1), DATE(2, 29, 2024));
  // Going back two months crosses into 2023, and November has no day 31.
  EXPECT_EQ(AddMonthsClamped(d, -2), DATE(11, 30, 2023));
  EXPECT_EQ(AddMonthsClamped(d, 13), DATE(2, 28, 2025));
  EXPECT_EQ(DaysInMonth(2, 2100), 28);
  EXPECT_EQ(DAY(Date(0)), 0);
  EXPECT_FALSE(Date(0).IsSet());
  // A date before day 1 is stored as no date rather than as a negative number.
  EXPECT_EQ(DATE(1, 1, 1700), Date(0));
  // Seniority date plus 10,950 days, as a contract without expiry computes it.
  EXPECT_EQ(DATE(1, 1, 2000) + 10950, DATE(12, 24, 2029));
}

TEST(Time, ClockValuesAreHundredthsPlusOne) {
  Time t = MakeTime(13, 45, 7, 12);
  // The sum is 4950713; taking off the 1 before dividing gives back 13, 45, 7 and 12.
  EXPECT_EQ(t.clock_value(), ((13 * 60 + 45) * 60 + 7) * 100 + 12 + 1);
  EXPECT_EQ(Hours(t), 13);
  EXPECT_EQ(Minutes(t), 45);
  EXPECT_EQ(Seconds(t), 7);
  EXPECT_EQ(Hundredths(t), 12);
  // Midnight is a set time, while the 0 on the next line is none, although Hours answers 0 for
  // both.
  EXPECT_EQ(MakeTime(0, 0).clock_value(), 1);
  EXPECT_EQ(Hours(Time(0)), 0);
}

TEST(Time, TodayAndClockReadTheSystemClock) {
  Date today = TODAY();
  EXPECT_GT(YEAR(today), 2020);
  Time now = CLOCK();
  EXPECT_GT(now.clock_value(), 0);
  // The last clock value of a day, 23:59:59.99, is 8639999 hundredths plus 1.
  EXPECT_LE(now.clock_value(), 8640000);
}

}  // namespace
}  // namespace kper
