// The one way a value reaches statement text: a quoted SQL literal.
//
//   SqlLiteral("O'Neil  ");   // "'O''Neil'": quotes doubled, trailing blanks removed
//   SqlLiteral("   ");        // "' '": blank is one blank, as texts are stored
//   SqlLiteral(1000);         // "'1000'": numbers as quoted text, so a text column compares with them
//   SqlLiteral("a\\b");       // "'a\\b'": backslashes are plain characters (standard-conforming strings)
//   SqlLiteral("日本");        // "'??'": as a field holds it, characters the record's set lacks become '?'
// NUL characters are dropped: no driver takes them inside a literal.
#pragma once

#include <string>

namespace kper::data {

std::string SqlLiteral(const std::string& utf8);
std::string SqlLiteral(double number);

}  // namespace kper::data
