// The number of a new multiple-relation header or template assignment: the
// four-digit year of today followed by the named counter's new value in eight
// digits, twelve digits in all. The module never resets a counter; the year
// only prefixes the number.
//
//   HeaderNumber(2025, 123);                     // "202500000123"
//   HeaderNumber(2025, 100000000);               // "": does not fit eight digits
//   std::string why;
//   std::string n = IssueHeaderConsecutive("XPEREMD", &why);   // "" and why set when refused
//
// A counter past 99,999,999 would give a number of thirteen digits, which
// the header's link from its lines (twelve characters) cannot hold, and cutting
// it could repeat a number: such a number is refused, never cut.
#pragma once

#include <string>

namespace kper {

// The twelve digits of `year` and `counter`; "" when the counter is not
// between 0 and 99,999,999 or the year has more than four digits.
std::string HeaderNumber(long year, long counter);

// Advances the counter `counter_name` (at most 8 characters) through OGENCNS,
// with GLO.MODULO set for the call and put back after it under the counter
// name lock, and answers the new number for today's year. Answers "" when the
// counter could not be advanced or its value does not fit; `why` (when given)
// then says so in the clerk's words. A number drawn is never given back.
std::string IssueHeaderConsecutive(const std::string& counter_name, std::string* why = nullptr);

}  // namespace kper
