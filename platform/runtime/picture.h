// Display pictures: how a value is shown in an entry, a list column or a
// report, and how what a clerk typed is read back.
//
//   FORMAT(1481482.0, "@n12");          // "   1,481,482"
//   FORMAT(-1234.5, "@n13.2");          // "    -1,234.50"
//   FORMAT(2.675, "@n6.2");             // "  2.68": half away from zero, as the value was written
//   FORMAT(42.0, "@n06");               // "000042"
//   FORMAT(0.0, "@n12B");               // 12 blanks
//   FORMAT(1000.0, "@n3");              // "###": does not fit
//   FORMAT(Date(80000), "@d6.");        // "09.01.2020"
//   FORMAT(Date(0), "@d6.");            // 10 blanks: no date
//   FORMAT(MakeTime(8, 5), "@T1.");     // "08.05"
//   FORMAT("Peña", "@s6");              // "Peña  "
//   FORMAT(5.0, "@x9");                 // "5": an unknown picture shows the plain value
//   DEFORMAT("1,481,482", "@n12");      // "1481482"
//   DEFORMAT("9/1/20", "@d6.");         // "80000"
//   DEFORMAT("31.02.2024", "@d6.");     // "": not a date
//
// An entry or a list column parses its picture once and keeps it:
//
//   std::optional<Picture> p = Picture::Parse("@d6.");   // p->width == 10
//   p->Format(80000.0);                                  // "09.01.2020"
//   p->Deformat("9-1-2020");                             // 80000
//   p->Deformat("29.02.2023");                           // nullopt: 2023 is not a leap year
//   p->Deformat("  ");                                   // 0: blank is no date
//
// Pictures (letters in either case):
//
//   @sN      text, N characters: cut or padded with blanks (counted in characters).
//   @N[-][fill]W[.D][B]
//            number in W characters, every character counted (sign, commas, point).
//            Without a fill it is right-aligned with thousands commas; fill '0'
//            pads with zeros and '_' with blanks, both without commas. D decimals
//            after a '.' point, rounded half away from zero. B: blank when the
//            shown value is 0. A value that does not fit shows W '#'.
//            Sign: a negative always shows a leading '-', which takes one of the
//            W characters (zero fill puts it before the zeros: "-00042"); the
//            '-' of the picture marks a field where negatives are expected, for
//            an entry that wants to refuse them elsewhere (`sign`). Deformat reads
//            a negative under any number picture.
//   @dN[s]   date; N the layout, s the separator: '.' period, '-' hyphen,
//            '_' blank, '\'' comma, none '/'. Day and month always two digits.
//              1 mm/dd/yy    2 mm/dd/yyyy   5 dd/mm/yy    6 dd/mm/yyyy
//              9 yy/mm/dd   10 yyyy/mm/dd  11 yymmdd     12 yyyymmdd
//            No date (0 or less) shows as blanks of the width.
//   @tN[s]   clock time: 1 hh:mm, 4 hh:mm:ss; a separator suffix as for dates
//            replaces ':'. No time (0) shows as blanks. Seconds and hundredths
//            beyond the picture are cut, not rounded (08:05:59 is 08:05).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/date_time.h"

namespace kper {

struct Picture {
  enum class Kind { kString, kNumber, kDate, kTime };

  Kind kind = Kind::kString;
  int width = 0;  // characters the formatted value takes (for @s: N)

  // Numbers.
  int decimals = 0;              // digits after the point; 0 shows no point
  bool sign = false;             // '-' in the picture: negatives are expected
  char fill = ' ';               // ' ' none (commas), '0' zeros, '_' blanks
  bool grouping = true;          // thousands commas: only without a fill
  bool blank_when_zero = false;  // 'B': a value shown as 0 is all blanks

  // Dates and times.
  int style = 0;         // the layout number after @d / @t
  char separator = '/';  // between the parts: '/' for dates, ':' for times unless a suffix says otherwise

  // The picture of a token such as "@s20", "@n-14", "@D6."; blanks around the
  // token are ignored. nullopt when it is not a picture this runtime knows.
  [[nodiscard]] static std::optional<Picture> Parse(std::string_view text);

  // A number in a number picture; a day number in a date picture (truncated);
  // a clock value in a time picture; for @s, the number's plain text, cut and
  // padded. Never longer or shorter than `width` characters; '#' x width when
  // the value cannot be shown (too wide, not finite, a year past 9999, 100 hours).
  std::string Format(double value) const;

  // For @s: the text cut (in characters) and padded with blanks to N. Other
  // pictures read the text as a number first: what this picture's Format gave
  // ("   1,481,482" reads back as 1481482) or a plain number; anything else is 0.
  // So a date picture takes the text of a day number ("80000").
  std::string Format(const std::string& utf8) const;

  // What a clerk typed, read as a value of this picture, or nullopt when it is
  // not one. Blank is 0 for every picture.
  //  - numbers: what Format gives and plain numbers ("1481482", "1,481,482",
  //    "-3.5", " 12 ", "+7", ".5"). Commas must group by threes ("1234,50" is
  //    refused: that comma is not a thousands comma). The value is rounded to
  //    the decimals, as the field will show it; a value Format could not show
  //    in the width is refused.
  //  - dates: the picture's order of day, month and year, each part of one or
  //    two digits (the year of two or four), separated by '.', '/', '-', ' ' or
  //    the picture's separator; or all digits (ddmmyyyy, ddmmyy for @d6).
  //    A two-digit year above 50 is 19xx, otherwise 20xx ("1.1.50" is 2050,
  //    "1.1.51" is 1951). An impossible day or month, or a year before 1801, is
  //    refused. The answer is the day number.
  //  - times: h:mm, hh:mm, h:mm:ss or hh:mm:ss with ':' or the picture's
  //    separator; hours 0 to 23. The answer is the clock value (0:00 is 1).
  //  - @s: the text read as a number as above, nullopt when it is not a number;
  //    use DEFORMAT to keep a text as it is.
  [[nodiscard]] std::optional<double> Deformat(const std::string& utf8) const;

  bool operator==(const Picture&) const = default;
};

// The value shown with the picture, as Picture::Format shows it. An unknown
// picture gives the value's plain text (NumberToText; the day number of a
// date, the clock value of a time; the text as it is).
std::string FORMAT(double value, std::string_view picture);
std::string FORMAT(Date value, std::string_view picture);
std::string FORMAT(Time value, std::string_view picture);
std::string FORMAT(const std::string& text, std::string_view picture);

// The runtime's DEFORMAT: the value read by Picture::Deformat, as text
// ("80000" for a date, "-1234.5" for a number, "0" for blank); "" when the text
// does not read. For @s, and for an unknown picture, the text unchanged.
std::string DEFORMAT(const std::string& text, std::string_view picture);

}  // namespace kper
