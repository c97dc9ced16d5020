/*
 * Checks pictures through tables of rows that pair a token and an input with the exact text or
 * value expected; the loops stream the row into the failure message so that it can be found.
 * Parsing comes first, then formatting, then reading, and two round-trip tests feed shown text
 * back through Deformat. The list kEveryPicture drives those round trips and the width check, so a
 * token added to it is covered by them at once. The last test goes through the free functions
 * FORMAT and DEFORMAT.
 */
#include "platform/runtime/picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace kper {
namespace {

using Kind = Picture::Kind;

// Every picture the module uses, with the few extra layouts this runtime knows.
const char* const kEveryPicture[] = {
    "@s1",    "@s2",    "@s20",   "@s255",  "@n1",    "@n2",    "@n3",    "@n6",    "@N6",    "@n11",   "@n12",
    "@n13",   "@n14",   "@n12B",  "@n6.2",  "@n9.2",  "@n10.2", "@n13.2", "@n14.2", "@n15.2", "@n15.5", "@n12.6",
    "@n18.6", "@n-6",   "@n-7",   "@n-14",  "@n02",   "@n06",   "@n08",   "@n012",  "@N04",   "@N05",   "@N06",
    "@n_2",   "@d1",    "@d2",    "@d5",    "@d6",    "@d6.",   "@D6.",   "@d9",    "@d10",   "@d11",   "@d12",
    "@d6-",   "@d6_",   "@d6'",   "@t1",    "@t4",    "@t4.",   "@T1.",
};

// Uses the parsed optional without a check, so the token must be a valid picture.
std::string Picked(std::string_view picture, double value) { return Picture::Parse(picture)->Format(value); }

// Compares every field, including those the kind does not use, so a parser that leaves a stray
// value behind is caught: a date must still have 0 decimals and a blank fill, and a number must
// still have style 0 and separator '/'.
TEST(Picture, ParseReadsEveryPartOfTheToken) {
  struct Case {
    const char* text;
    Kind kind;
    int width;
    int decimals;
    bool sign;
    char fill;
    bool grouping;
    bool blank_when_zero;
    int style;
    char separator;
  };
  // Dates and times do not state their width; it follows from the layout. "@d1" is 4 + 2 + 2 = 8
  // with its separators, and "@d12" is 4 + 4 = 8 without any.
  const Case cases[] = {
      {"@s20", Kind::kString, 20, 0, false, ' ', true, false, 0, '/'},
      {"@S255", Kind::kString, 255, 0, false, ' ', true, false, 0, '/'},
      {"@n12", Kind::kNumber, 12, 0, false, ' ', true, false, 0, '/'},
      {"@n13.2", Kind::kNumber, 13, 2, false, ' ', true, false, 0, '/'},
      {"@n-14", Kind::kNumber, 14, 0, true, ' ', true, false, 0, '/'},
      {"@n012", Kind::kNumber, 12, 0, false, '0', false, false, 0, '/'},
      {"@N06", Kind::kNumber, 6, 0, false, '0', false, false, 0, '/'},
      {"@n_2", Kind::kNumber, 2, 0, false, '_', false, false, 0, '/'},
      {"@n-06.2b", Kind::kNumber, 6, 2, true, '0', false, true, 0, '/'},
      {"@n12B", Kind::kNumber, 12, 0, false, ' ', true, true, 0, '/'},
      {"@d6.", Kind::kDate, 10, 0, false, ' ', true, false, 6, '.'},
      {"@D6.", Kind::kDate, 10, 0, false, ' ', true, false, 6, '.'},
      {"@d1", Kind::kDate, 8, 0, false, ' ', true, false, 1, '/'},
      {"@d12", Kind::kDate, 8, 0, false, ' ', true, false, 12, '/'},
      {"@d6_", Kind::kDate, 10, 0, false, ' ', true, false, 6, ' '},
      {"@d6'", Kind::kDate, 10, 0, false, ' ', true, false, 6, ','},
      {"@t1", Kind::kTime, 5, 0, false, ' ', true, false, 1, ':'},
      {"@t4.", Kind::kTime, 8, 0, false, ' ', true, false, 4, '.'},
      {"@T1.", Kind::kTime, 5, 0, false, ' ', true, false, 1, '.'},
      {"  @s20 ", Kind::kString, 20, 0, false, ' ', true, false, 0, '/'},  // picture from a padded field
  };
  for (const Case& c : cases) {
    std::optional<Picture> p = Picture::Parse(c.text);
    // Stops the test on failure, because the lines below dereference `p`.
    ASSERT_TRUE(p) << c.text;
    EXPECT_EQ(p->kind, c.kind) << c.text;
    EXPECT_EQ(p->width, c.width) << c.text;
    EXPECT_EQ(p->decimals, c.decimals) << c.text;
    EXPECT_EQ(p->sign, c.sign) << c.text;
    EXPECT_EQ(p->fill, c.fill) << c.text;
    EXPECT_EQ(p->grouping, c.grouping) << c.text;
    EXPECT_EQ(p->blank_when_zero, c.blank_when_zero) << c.text;
    EXPECT_EQ(p->style, c.style) << c.text;
    EXPECT_EQ(p->separator, c.separator) << c.text;
  }
}

// The tokens break different rules. "@n0" has its zero taken as the fill and no width left,
// "@n12." has a point without digits, "@n99999" passes the width limit, "@d3" names a layout that
// is not in the table, and "@t1:" uses a character that is not a suffix, although ':' is the
// default separator.
TEST(Picture, ParseRefusesWhatIsNotAPicture) {
  for (const char* text : {"", "@", "s20", "@s", "@s0", "@s20@", "@s2x", "@x9", "@n", "@n-", "@n0", "@n_",
                           "@n12.", "@n12.2x", "@n12BB", "@n.2", "@n99999", "@n--6", "@d", "@d3", "@d6x", "@d6..",
                           "@t", "@t2", "@t1:", "@t4..", "@e12"}) {
    EXPECT_FALSE(Picture::Parse(text)) << text;
  }
}

// The employee code is formatted with "@N0" followed by its digit count.
TEST(Picture, ZeroFillPictureBuiltFromADigitCount) {
  struct Case {
    double n;
    const char* code;
  };
  const Case cases[] = {{7, "0007"}, {123, "0123"}, {9999, "9999"}, {10000, "10000"}, {123456, "123456"}};
  for (const Case& c : cases) {
    // The length equals the number of digits only for whole numbers that are not negative; a sign
    // or a point would be counted too.
    std::string digits = NumberToText(c.n);
    // Codes are at least four digits wide and longer ones get their own length: 10000 makes
    // "@N05", zero fill with width 5, so the code fits and never turns into hashes.
    std::string picture = digits.size() <= 4 ? "@N04" : "@N0" + std::to_string(digits.size());
    EXPECT_EQ(FORMAT(c.n, picture), c.code) << picture;
  }
}

// Many rows sit just inside or just outside a limit. 1.005 is held slightly below its written
// value and would show 1.00 if the binary value were rounded. 99999999.999 carries into a ninth
// whole digit and still fits, because "100,000,000.00" is exactly 14 characters.
TEST(Picture, FormatsNumbers) {
  struct Case {
    const char* picture;
    double value;
    const char* shown;
  };
  // The blanks in the expected text are part of the check: 1481482 takes nine characters with its
  // commas, so "@n12" puts three blanks in front.
  const Case cases[] = {
      // Whole numbers: right-aligned, thousands commas, every character counted.
      {"@n12", 1481482, "   1,481,482"},
      {"@n12", 0, "           0"},
      {"@n11", -1481482, " -1,481,482"},
      {"@n14", 12345678901, "12,345,678,901"},
      {"@n3", 999, "999"},
      {"@n3", 1000, "###"},  // "1,000" is five characters
      {"@n3", -99, "-99"},
      {"@n3", -100, "###"},
      {"@n6", 12.5, "    13"},  // half away from zero
      {"@n6", -12.5, "   -13"},
      {"@n12", 1e300, "############"},
      // Fixed decimals.
      {"@n13.2", -1234.5, "    -1,234.50"},
      {"@n13.2", 2.675, "         2.68"},  // held as 2.67499999...: rounds as written
      {"@n13.2", -2.675, "        -2.68"},
      {"@n13.2", 1.005, "         1.01"},
      {"@n13.2", -0.004, "         0.00"},  // rounds to 0: no sign
      {"@n6.2", 0.5, "  0.50"},
      {"@n6.2", 100, "100.00"},
      {"@n6.2", 1000, "######"},
      {"@n9.2", 999999.995, "#########"},  // the carry makes 1,000,000.00
      {"@n10.2", 123456.78, "123,456.78"},
      {"@n14.2", 99999999.999, "100,000,000.00"},
      {"@n15.2", -1234567.891, "  -1,234,567.89"},
      {"@n15.5", -3.14159265, "       -3.14159"},
      {"@n12.6", 0.1234565, "    0.123457"},
      {"@n18.6", 1234.5678915, "      1,234.567892"},
      // Signed pictures: the '-' takes one of the characters.
      {"@n-6", -1234, "-1,234"},
      {"@n-6", -12345, "######"},
      {"@n-6", 5, "     5"},
      {"@n-7", -365, "   -365"},
      {"@n-14", 123456, "       123,456"},
      // Zero and blank fill: no commas.
      {"@n02", 5, "05"},
      {"@n02", 123, "##"},
      {"@n06", 42, "000042"},
      {"@n06", -42, "-00042"},
      {"@n06", 1234567, "######"},
      {"@n08", 123, "00000123"},
      {"@n012", 202500000123, "202500000123"},
      {"@n06.2", 3.5, "003.50"},
      {"@n_2", 5, " 5"},
      {"@n_2", 12, "12"},
      {"@n_6", 12345, " 12345"},
      // Blank when zero, after rounding.
      {"@n12B", 0, "            "},
      {"@n6.2B", 0.004, "      "},
      {"@n6.2B", 0.005, "  0.01"},
      {"@n12B", -3, "          -3"},
  };
  for (const Case& c : cases) EXPECT_EQ(FORMAT(c.value, c.picture), c.shown) << c.picture << " " << c.value;
}

// Without the finite check in Picture::Format, NaN and minus infinity would fail the `value >= 1`
// test and show as blanks in a date or time picture, which would look like no date or no time.
TEST(Picture, FormatsNotFiniteNumbersAsHashes) {
  for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(FORMAT(v, "@n6.2"), "######");
    EXPECT_EQ(FORMAT(v, "@d6."), "##########");
    EXPECT_EQ(FORMAT(v, "@t1"), "#####");
  }
}

// Covers both paths for a text: "@s" cuts and pads the text itself, while other pictures first
// read it as a number. Text that is not a number becomes 0, which "@n6" shows as a right-aligned 0
// and "@d6." as blanks.
TEST(Picture, FormatsTexts) {
  struct Case {
    std::string text;
    const char* picture;
    const char* shown;
  };
  const Case cases[] = {
      {"Peña", "@s6", "Peña  "},
      {"Muñoz Pérez", "@s5", "Muñoz"},  // cut in characters, not bytes
      {"", "@s2", "  "},
      {"abc", "@s1", "a"},
      // A number picture reads the text first, its own output included, so a
      // field formatted once and formatted again keeps its value.
      {"   1,481,482", "@n12", "   1,481,482"},
      {"1481482", "@n12", "   1,481,482"},
      {"  -3.456 ", "@n6.2", " -3.46"},
      {"12abc", "@n6", "     0"},
      {"80000", "@d6.", "09.01.2020"},  // a date kept as the text of its day number
      {"", "@d6.", "          "},
      {"abc", "@d6.", "          "},
  };
  for (const Case& c : cases) EXPECT_EQ(FORMAT(c.text, c.picture), c.shown) << c.picture << " " << c.text;
  // A number under "@s" takes the double overload: its plain text has four characters and gets two
  // blanks.
  EXPECT_EQ(FORMAT(12.5, "@s6"), "12.5  ");
}

TEST(Picture, FormatsDates) {
  const Date d = DATE(1, 9, 2020);  // day 80000
  // Ties the day number 80000, used as a literal in other tests, to its calendar date. If the day
  // count were off, the rows below would fail for that same reason, so the test stops here.
  ASSERT_EQ(d.day_number(), 80000);
  struct Case {
    const char* picture;
    Date value;
    const char* shown;
  };
  // Date(4) is 1 January 1801, the earliest date Deformat accepts, and 1 January 10000 is the
  // first day whose year no longer has four digits. Blank rows must still be as wide as their
  // layout: ten characters for "@d6.", eight for "@d1".
  const Case cases[] = {
      {"@d6.", d, "09.01.2020"},
      {"@D6.", DATE(1, 10, 2024), "10.01.2024"},
      {"@d6.", DATE(12, 31, 1999), "31.12.1999"},
      {"@d6.", Date(4), "01.01.1801"},
      {"@d6", d, "09/01/2020"},
      {"@d6-", d, "09-01-2020"},
      {"@d6_", d, "09 01 2020"},
      {"@d6'", d, "09,01,2020"},
      {"@d1", d, "01/09/20"},
      {"@d2", d, "01/09/2020"},
      {"@d5", d, "09/01/20"},
      {"@d5.", DATE(3, 5, 2005), "05.03.05"},
      {"@d9", d, "20/01/09"},
      {"@d10", d, "2020/01/09"},
      {"@d10-", d, "2020-01-09"},
      {"@d11", d, "200109"},
      {"@d12", d, "20200109"},
      {"@d12.", d, "20200109"},  // nothing to separate
      {"@d6.", Date(0), "          "},
      {"@d6.", Date(-5), "          "},
      {"@d1", Date(0), "        "},
      {"@d6.", DATE(1, 1, 10000), "##########"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FORMAT(c.value, c.picture), c.shown) << c.picture << " " << c.value.day_number();
  EXPECT_EQ(Picked("@d6.", 80000.9), "09.01.2020");  // a day number is whole: the fraction is cut
}

// 99:59:59 and 100:00 lie on either side of what two hour digits can show. Midnight has clock
// value 1 and Time(0) is no time, so one shows zeros and the other blanks.
TEST(Picture, FormatsTimes) {
  struct Case {
    const char* picture;
    Time value;
    const char* shown;
  };
  const Case cases[] = {
      {"@t1", MakeTime(8, 5), "08:05"},
      {"@t1", MakeTime(8, 5, 59, 99), "08:05"},  // cut, not rounded
      {"@t4", MakeTime(8, 5, 59, 99), "08:05:59"},
      {"@t4.", MakeTime(23, 59, 59), "23.59.59"},
      {"@T1.", MakeTime(17, 30), "17.30"},
      {"@t1", MakeTime(0, 0), "00:00"},  // midnight is a time
      {"@t4", Time(0), "        "},
      {"@T1.", Time(0), "     "},
      {"@t4", MakeTime(99, 59, 59), "99:59:59"},
      {"@t4", MakeTime(100, 0), "########"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FORMAT(c.value, c.picture), c.shown) << c.picture << " " << c.value.clock_value();
}

// Entries and columns can rely on the width whatever the value is, so each picture meets values it
// shows, leaves blank or cannot fit. -1 is blanks in a date picture, 1e300 is hashes in "@n12",
// and 1e6 is an ordinary time in "@t1": 999999 hundredths after midnight, or 02:46.
TEST(Picture, EveryPictureFillsExactlyItsWidth) {
  const double values[] = {0, 1, -1, 0.5, 42.25, -1234.5, 80000, 1e6, -1e6, 1e15, 1e300};
  for (const char* text : kEveryPicture) {
    std::optional<Picture> p = Picture::Parse(text);
    ASSERT_TRUE(p) << text;
    for (double v : values) EXPECT_EQ(LEN(p->Format(v)), p->width) << text << " " << v;
  }
}

// Covers three outcomes: a value, 0 for blank text, and a refusal, either because the text is no
// number or because the field could not show the value.
TEST(Picture, DeformatsNumbers) {
  struct Case {
    const char* picture;
    const char* typed;
    std::optional<double> value;
  };
  // An empty optional, which keeps a refusal distinct from text that reads as 0.
  const std::optional<double> kRefused;
  // The fit is judged on the text as it would be shown: "1000" is refused by "@n3" because it
  // would show as "1,000", and "10000" by "@N04" because it has five digits even without commas.
  // The comma rows fail at different groups: "1234,567" at the first, "1,2345" at the last.
  const Case cases[] = {
      {"@n12", "1481482", 1481482},
      {"@n12", "1,481,482", 1481482},
      {"@n12", "   1,481,482", 1481482},
      {"@n12", " 12 ", 12},
      {"@n12", "+7", 7},
      {"@n12", "-5", -5},  // any number picture reads a negative
      {"@n12", "", 0},
      {"@n12", "   ", 0},
      {"@n12B", "            ", 0},
      {"@n13.2", "-3.5", -3.5},
      {"@n13.2", "    -1,234.50", -1234.5},
      {"@n13.2", "5.", 5},
      {"@n6.2", ".5", 0.5},
      {"@n6.2", "3.456", 3.46},  // kept as the field shows it
      {"@n6.2", "-3.455", -3.46},
      {"@n6", "12.5", 13},
      {"@n-6", "-1,234", -1234},
      {"@n-6", "-12345", kRefused},  // "-12,345" does not fit
      {"@n3", "999", 999},
      {"@n3", "1000", kRefused},
      {"@N04", "10000", kRefused},
      {"@n06", "000042", 42},
      {"@n06", "-00042", -42},
      {"@n_2", " 5", 5},
      {"@n012", "202500000123", 202500000123},
      {"@n12", "12abc", kRefused},
      {"@n12", "abc", kRefused},
      {"@n12", "1,48", kRefused},
      {"@n12", "1234,50", kRefused},  // a decimal comma is not a thousands comma
      {"@n12", "1,2345", kRefused},
      {"@n12", "1234,567", kRefused},
      {"@n12", ",123", kRefused},
      {"@n12", "1,234,", kRefused},
      {"@n12", "--5", kRefused},
      {"@n12", "- 5", kRefused},
      {"@n12", "5-", kRefused},
      {"@n12", "1.2.3", kRefused},
      {"@n12", "1e5", kRefused},
      {"@n12", ".", kRefused},
      {"@n12", "-", kRefused},
      {"@n12", "12 34", kRefused},
      {"@n12", "############", kRefused},
  };
  for (const Case& c : cases) {
    // Each token here must parse, since the result is used unchecked. Comparing optionals covers
    // both outcomes in one line: two empty ones are equal, and an empty one never equals a value.
    std::optional<double> got = Picture::Parse(c.picture)->Deformat(c.typed);
    EXPECT_EQ(got, c.value) << c.picture << " '" << c.typed << "'";
  }
}

// Shown text must read back as the value rounded to the picture's decimals, not as the original
// value. This includes the blanks that "@n12B" shows for 0, which read back as 0.
TEST(Picture, WhatANumberPictureShowsReadsBack) {
  const double values[] = {0, 1, -1, 7, 42, 999, -365, 1234.5, -1234.56, 1481482, 0.125, 99.99, 202500000123};
  for (const char* text : kEveryPicture) {
    Picture p = *Picture::Parse(text);
    if (p.kind != Kind::kNumber) continue;
    for (double v : values) {
      std::string shown = p.Format(v);
      // Hashes mean that the value did not fit, so there is nothing to read back.
      if (shown.find('#') != std::string::npos) continue;
      // Worked out by arithmetic, independently of the digit strings the pictures use. For 0.125
      // with two decimals, 12.5 rounds to 13 and gives 0.13; std::round also takes halves away
      // from zero.
      double expected = std::round(v * std::pow(10, p.decimals)) / std::pow(10, p.decimals);
      EXPECT_EQ(p.Deformat(shown), expected) << text << " '" << shown << "'";
    }
  }
}

// Most rows use the day-first "@d6." layout and try each rule of the reader on it; the rows at the
// end repeat the reading for other orders and separators.
TEST(Picture, DeformatsDates) {
  struct Case {
    const char* picture;
    const char* typed;
    std::optional<double> value;
  };
  const std::optional<double> kRefused;
  // Takes month, day, year, the order of DATE, whereas most typed texts put the day first:
  // "10.01.2024" is day(1, 10, 2024).
  auto day = [](long m, long d, long y) { return std::optional<double>(DATE(m, d, y).day_number()); };
  // Text of digits alone must have six or eight of them, so "1012024" with seven is refused, and
  // so is "0", although blank text reads as 0. "29.02.1900" and "29.02.2000" differ only in the
  // century rule for leap years.
  const Case cases[] = {
      {"@d6.", "10.01.2024", day(1, 10, 2024)},
      {"@d6.", "9.1.2020", 80000},
      {"@d6.", "9/1/20", 80000},
      {"@d6.", "09-01-2020", 80000},
      {"@d6.", "09 01 2020", 80000},
      {"@d6.", "  09.01.2020 ", 80000},
      {"@d6.", "09012020", 80000},  // typed without separators
      {"@d6.", "090120", 80000},
      {"@d6.", "", 0},
      {"@d6.", "          ", 0},
      {"@d6.", "29.02.2024", day(2, 29, 2024)},
      {"@d6.", "29.02.2023", kRefused},
      {"@d6.", "29.02.1900", kRefused},  // a century year that is not a leap year
      {"@d6.", "29.02.2000", day(2, 29, 2000)},
      {"@d6.", "31.02.2024", kRefused},
      {"@d6.", "31.04.2024", kRefused},
      {"@d6.", "10.13.2024", kRefused},
      {"@d6.", "00.01.2024", kRefused},
      {"@d6.", "10.00.2024", kRefused},
      {"@d6.", "1.1.50", day(1, 1, 2050)},
      {"@d6.", "1.1.51", day(1, 1, 1951)},
      {"@d6.", "1.1.00", day(1, 1, 2000)},
      {"@d6.", "31.12.1800", kRefused},  // before the first day the runtime counts
      {"@d6.", "1.1.1801", 4},
      {"@d6.", "10.01.224", kRefused},
      {"@d6.", "100.1.2024", kRefused},
      {"@d6.", "10..2024", kRefused},
      {"@d6.", "10.01", kRefused},
      {"@d6.", "10.01.2024.5", kRefused},
      {"@d6.", "10.01.2024x", kRefused},
      {"@d6.", "1012024", kRefused},
      {"@d6.", "abc", kRefused},
      {"@d6.", "0", kRefused},
      {"@d1", "12/31/99", day(12, 31, 1999)},
      {"@d2", "01/10/2024", day(1, 10, 2024)},
      {"@d2", "13/10/2024", kRefused},  // month first
      {"@d5", "31/12/99", day(12, 31, 1999)},
      {"@d10", "2024/01/10", day(1, 10, 2024)},
      {"@d10", "2024-1-9", day(1, 9, 2024)},
      {"@d12", "20240110", day(1, 10, 2024)},
      {"@d12", "2024.01.10", day(1, 10, 2024)},
      {"@d11", "240110", day(1, 10, 2024)},
      {"@d6'", "10,01,2024", day(1, 10, 2024)},
      {"@d6.", "10,01,2024", kRefused},  // a comma separates only where the picture shows one
  };
  for (const Case& c : cases) {
    std::optional<double> got = Picture::Parse(c.picture)->Deformat(c.typed);
    EXPECT_EQ(got, c.value) << c.picture << " '" << c.typed << "'";
  }
}

TEST(Picture, WhatADatePictureShowsReadsBack) {
  // Two typed year digits cover exactly these hundred years: 51 to 99 read as 1951 to 1999, and 00
  // to 50 as 2000 to 2050. A date outside them would show the same digits and read back in another
  // century, so the loop skips it for such layouts.
  const Date first_two_digit = DATE(1, 1, 1951), last_two_digit = DATE(12, 31, 2050);
  const int32_t last = DATE(12, 31, 9999).day_number();  // the last a four-digit year shows
  for (const char* text : kEveryPicture) {
    Picture p = *Picture::Parse(text);
    if (p.kind != Kind::kDate) continue;
    bool two_digit_year = p.style == 1 || p.style == 5 || p.style == 9 || p.style == 11;
    // Starts at 1 January 1801, since Deformat refuses earlier years. The step of 997 days is no
    // multiple of a week or a month, so the samples move through different days and months, about
    // 3,000 of them for a four-digit year.
    for (int32_t n = 4; n <= last; n += 997) {
      if (two_digit_year && (Date(n) < first_two_digit || Date(n) > last_two_digit)) continue;
      std::string shown = p.Format(static_cast<double>(n));
      // Stops at the first mismatch, since one broken layout could otherwise report thousands of
      // failures.
      ASSERT_EQ(p.Deformat(shown), std::optional<double>(n)) << text << " '" << shown << "'";
    }
  }
}

// The separator rules are narrower than for dates: ':' always works, and another mark only if the
// picture uses it.
TEST(Picture, DeformatsTimes) {
  struct Case {
    const char* picture;
    const char* typed;
    std::optional<double> value;
  };
  const std::optional<double> kRefused;
  // Gives the expected clock value as an optional, so a row can hold either a time or a refusal.
  auto at = [](int h, int m, int s) { return std::optional<double>(MakeTime(h, m, s).clock_value()); };
  // "08:05:30" keeps its seconds under "@t1", although that picture does not show them. "0805" is
  // refused because a time, unlike a date, cannot be typed without separators: it splits into a
  // single part. In "-1:00" the '-' is neither a digit nor a separator of this picture.
  const Case cases[] = {
      {"@t1", "8:05", at(8, 5, 0)},
      {"@t1", "08:05", at(8, 5, 0)},
      {"@t1", " 08:05 ", at(8, 5, 0)},
      {"@t1", "08:05:30", at(8, 5, 30)},
      {"@t1", "0:00", 1},  // midnight is clock value 1, not "no time"
      {"@t1", "23:59", at(23, 59, 0)},
      {"@t1", "", 0},
      {"@t4", "08:05:30", at(8, 5, 30)},
      {"@t4.", "08.05.30", at(8, 5, 30)},
      {"@t4.", "08:05:30", at(8, 5, 30)},
      {"@T1.", "17.30", at(17, 30, 0)},
      {"@t1", "08.05", kRefused},  // '.' separates only in a '.' picture
      {"@t1", "25:00", kRefused},
      {"@t1", "24:00", kRefused},
      {"@t1", "08:60", kRefused},
      {"@t4", "08:05:60", kRefused},
      {"@t1", "08:5", kRefused},
      {"@t1", "123:00", kRefused},
      {"@t1", "8", kRefused},
      {"@t1", "0805", kRefused},
      {"@t1", "08:05:30:10", kRefused},
      {"@t1", "08::05", kRefused},
      {"@t1", "ab:cd", kRefused},
      {"@t1", "-1:00", kRefused},
  };
  for (const Case& c : cases) {
    std::optional<double> got = Picture::Parse(c.picture)->Deformat(c.typed);
    EXPECT_EQ(got, c.value) << c.picture << " '" << c.typed << "'";
  }
}

// Under "@s" the number is read with all its typed decimals, and the width of 20 plays no part.
// Text that is not a number gives nullopt here, whereas DEFORMAT returns it unchanged.
TEST(Picture, DeformatOfATextPictureReadsAPlainNumber) {
  Picture p = *Picture::Parse("@s20");
  EXPECT_EQ(p.Deformat(" 1,234.5 "), 1234.5);
  EXPECT_EQ(p.Deformat(""), 0);
  EXPECT_FALSE(p.Deformat("Peña"));
}

TEST(Picture, FormatAndDeformatOfTheRuntime) {
  struct Case {
    std::string text;
    const char* picture;
    const char* deformatted;
  };
  // The last column tells two results apart: "" for text that does not read, and "0" for blank
  // text. Midnight gives "1", its clock value.
  const Case cases[] = {
      {"1,481,482", "@n12", "1481482"},
      {"    -1,234.50", "@n13.2", "-1234.5"},
      {"", "@n12", "0"},
      {"12abc", "@n12", ""},
      {"09.01.2020", "@d6.", "80000"},
      {"31.02.2024", "@d6.", ""},
      {"", "@d6.", "0"},
      {"00:00", "@t1", "1"},
      {"25:00", "@t1", ""},
      {"  Peña ", "@s20", "  Peña "},  // a text stays as it is
      {"abc", "@x9", "abc"},           // so does anything under an unknown picture
  };
  for (const Case& c : cases) EXPECT_EQ(DEFORMAT(c.text, c.picture), c.deformatted) << c.picture << " " << c.text;

  // An unknown picture shows the plain value and never throws.
  EXPECT_EQ(FORMAT(5.0, "@x9"), "5");
  // An empty picture is too short to parse, so it counts as unknown.
  EXPECT_EQ(FORMAT(-1234.5, ""), "-1234.5");
  // Layout 3 is not in the table, so the date falls back to its day number.
  EXPECT_EQ(FORMAT(Date(80000), "@d3"), "80000");
  EXPECT_EQ(FORMAT(MakeTime(0, 0), "@t9"), "1");
  EXPECT_EQ(FORMAT(std::string("Peña"), "@q"), "Peña");
  // A date or a time reaches FORMAT as its own type.
  EXPECT_EQ(FORMAT(Date(80000), "@D6."), "09.01.2020");
  EXPECT_EQ(FORMAT(MakeTime(8, 30), "@T1."), "08.30");
  // A date under a number picture is its day number, formatted like any other number with commas.
  EXPECT_EQ(FORMAT(Date(80000), "@n6"), "80,000");
  // Record fields reach it as they are.
  String<6> name;
  name = "Peña";
  // The name is four characters but five bytes in UTF-8, so a cut by bytes would lose its last
  // letter.
  EXPECT_EQ(FORMAT(name, "@s4"), "Peña");
  Decimal<11, 2> salary;
  salary = 1234.5;
  // This call compiles only if the field converts to one FORMAT overload without ambiguity, so the
  // test guards the overload set as well as the text.
  EXPECT_EQ(FORMAT(salary, "@n13.2"), "     1,234.50");
  // A long reaches the double overload through the built-in conversion.
  EXPECT_EQ(FORMAT(42L, "@n06"), "000042");
}

}  // namespace
}  // namespace kper
