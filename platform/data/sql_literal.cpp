#include "platform/data/sql_literal.h"

#include "platform/runtime/text.h"

namespace kper::data {

std::string SqlLiteral(const std::string& utf8) {
  std::string clipped = CLIP(utf8);
  std::string out = "'";
  for (char c : clipped) {
    if (c == '\0') continue;
    if (c == '\'') out += '\'';
    out += c;
  }
  if (out.size() == 1) out += ' ';
  return out + "'";
}

std::string SqlLiteral(double number) { return "'" + NumberToText(number) + "'"; }

}  // namespace kper::data
