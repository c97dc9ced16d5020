/*
 * Checks the text runtime against fixed expected values: conversion between UTF-8 and the one-byte
 * character set, the two fixed field kinds, the string functions, numbers in texts and the bytes
 * of a packed decimal. The tests share no state and each builds its own inputs, so their order
 * does not matter. Accented literals are UTF-8, while \x escapes stand for raw bytes.
 */
#include "platform/runtime/text.h"

#include <gtest/gtest.h>

#include "platform/runtime/decimal.h"

namespace kper {
namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUtf8AndUtf16) {
  std::string all;
  // Starts at 1, since zero is checked below with an explicit length. The loop includes bytes such
  // as 0x81 that CP1252 leaves unassigned, and these must survive too.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string back;
  EXPECT_TRUE(Utf8ToCp1252(Cp1252ToUtf8(all), back));
  EXPECT_EQ(back, all);
  // Plain ASCII comes through as it is, and so does an ASCII start before the first accent.
  EXPECT_EQ(Cp1252ToUtf8("GARCIA PEREZ"), "GARCIA PEREZ");
  EXPECT_EQ(Cp1252ToUtf8("MU\xd1OZ \x80"), "MUÑOZ €");
  EXPECT_EQ(Cp1252ToUtf8(std::string_view("A\0B", 3)), std::string("A\0B", 3));
  EXPECT_TRUE(Utf16ToCp1252(Cp1252ToUtf16(all), back));
  EXPECT_EQ(back, all);
}

TEST(Cp1252, RefusedCharactersAndInvalidUtf8BecomeQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string bytes;
    bool exact;
  };
  // Marks are counted per character for valid text (two for the six bytes of 日本) but per byte for
  // the overlong form and the surrogate.
  const Case cases[] = {
      {"Peña €", "Pe\xf1" "a \x80", true},
      {"日本", "??", false},
      {"a\xff" "b", "a?b", false},          // a byte that is never UTF-8
      {"a\xc3", "a?", false},                // a sequence cut short
      {"\xc0\xaf", "??", false},             // overlong form of '/'
      {"\xed\xa0\x80", "???", false},        // a surrogate
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, out), c.exact) << c.utf8;
    EXPECT_EQ(out, c.bytes) << c.utf8;
  }
}

TEST(FixedText, CStringCutsFillsAndComparesIgnoringTrailingBlanks) {
  CString<6> c;
  // Filled with 'x' first, so a tail the assignment failed to zero would show.
  std::memset(c.data(), 'x', 6);
  c = "ab";
  EXPECT_EQ(std::string(c.data(), 6), std::string("ab\0\0\0\0", 6));
  c = "abcdefgh";
  EXPECT_EQ(c.str(), "abcde");
  EXPECT_EQ(c.data()[5], '\0');
  c = "Ñandú";
  EXPECT_EQ(c.length(), 5u);  // five characters, five bytes
  EXPECT_EQ(c.str(), "Ñandú");
  c = "R";
  EXPECT_TRUE(c == "R   ");
  EXPECT_FALSE(c == "r");
  c = " ";
  EXPECT_TRUE(c.IsBlank());
  EXPECT_TRUE(c == "");
}

TEST(FixedText, StringPadsWithBlanksAndCopiesBetweenKinds) {
  String<4> s;
  s = "ab";
  EXPECT_EQ(s.str(), "ab  ");
  EXPECT_EQ(CLIP(s), "ab");
  CString<3> c;
  c = s;  // cut to two characters
  EXPECT_EQ(c.str(), "ab");
  String<8> wide;
  wide = c;
  EXPECT_EQ(wide.str(), "ab      ");
  EXPECT_TRUE(wide == s);
  EXPECT_EQ("x" + c + "y", "xaby");
}

TEST(FixedText, ZeroInsideBytesEndsTheText) {
  CString<10> c;
  // The explicit length carries the zero and "cd" into SetRaw; the literal alone would stop at
  // "ab".
  c.SetRaw(std::string("ab\0cd", 5));
  EXPECT_EQ(c.str(), "ab");
}

TEST(StringFunctions, CountCharactersNotBytes) {
  EXPECT_EQ(UPPER("peña ñandú ÿ"), "PEÑA ÑANDÚ Ÿ");
  EXPECT_EQ(LOWER("PEÑA"), "peña");
  EXPECT_EQ(SUB("Núñez Peña", 1, 5), "Núñez");
  EXPECT_EQ(SUB("Núñez Peña", 7, 100), "Peña");
  EXPECT_EQ(SUB("abc", 5, 2), "");
  // Position 0 lies before the text and uses up one of the two characters, leaving only "a".
  EXPECT_EQ(SUB("abc", 0, 2), "a");
  EXPECT_EQ(INSTRING(" ", "Núñez Peña"), 6);
  EXPECT_EQ(INSTRING("z", "abc"), 0);
  // Step 2 tries position 1, then 3, where the match is.
  EXPECT_EQ(INSTRING("ab", "xxabab", 2), 3);
  EXPECT_EQ(INSTRING("ab", "xabab", 1, 3), 4);
  EXPECT_EQ(LEN("Peña"), 4);
  EXPECT_EQ(CLIP("ab  "), "ab");
  EXPECT_EQ(LEFT("  ab"), "ab  ");
  EXPECT_EQ(PadRight("ñ", 3), "ñ  ");
  EXPECT_EQ(Cut("ñandú", 3), "ñan");
  EXPECT_EQ(ALL("ab", 5), "ababa");
  EXPECT_EQ(Replace("xper:frm:EMP", ":", "_"), "xper_frm_EMP");
}

TEST(StringFunctions, TextReadAsNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"0", 0},   {"  7 ", 7}, {"-3.5", -3.5}, {"12abc", 0},
                        {"", 0},    {"S", 0},    {"1.2.3", 0},   {"+4", 4}};
  for (const auto& c : cases) EXPECT_EQ(TextToNumber(c.text), c.value) << c.text;
  const std::pair<double, const char*> numbers[] = {
      {80000, "80000"}, {1481481.6, "1481481.6"}, {-0.0, "0"}, {-7, "-7"}, {999999999999999, "999999999999999"},
      {-999999999999999, "-999999999999999"}, {1e15, "1e+15"}, {0.5, "0.5"}};
  for (const auto& [n, text] : numbers) EXPECT_EQ(NumberToText(n), text) << text;
}

TEST(Decimal, PacksTwoDigitsAByteWithTheSignLast) {
  // Each digit takes half a byte and the sign another half: 11 digits and a sign make 12 halves, 6
  // bytes.
  static_assert(sizeof(Decimal<11, 0>) == 6);
  static_assert(sizeof(Decimal<5, 2>) == 3);
  static_assert(sizeof(Decimal<17, 2>) == 9);
  static_assert(sizeof(Decimal<7, 2>) == 4);
  static_assert(sizeof(Decimal<3, 0>) == 2);
  Decimal<5, 2> d;
  d = 12.345;
  EXPECT_DOUBLE_EQ(d.value(), 12.35);
  d = -1.5;
  EXPECT_DOUBLE_EQ(d.value(), -1.5);
  // At two decimals 1234.5 needs six digits, 123450, and the field holds five: Set refuses it and
  // the field reads 0.
  EXPECT_FALSE(d.Set(1234.5));
  EXPECT_EQ(d.value(), 0);
  Decimal<11, 0> n;
  n = 98765432109.0;
  EXPECT_EQ(n.scaled(), 98765432109LL);
  const unsigned char* b = reinterpret_cast<const unsigned char*>(&n);
  EXPECT_EQ(b[0], 0x98);
  EXPECT_EQ(b[5], 0x9C);
}

}  // namespace
}  // namespace kper
