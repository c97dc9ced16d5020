#include "platform/data/sql_literal.h"

#include "platform/runtime/text.h"

namespace kper::data {

std::string SqlLiteral(const std::string& utf8) {
  // Through the record's character set, as a field would hold the text, so the
  // literal compares equal with the stored value ('?' for what the set lacks).
  std::string clipped = CLIP(Cp1252ToUtf8(Utf8ToCp1252(utf8)));
  std::string out = "'";
  for (char c : clipped) {
    if (c == '\0') continue;
    if (c == '\'') out += '\'';
    out += c;
  }
  if (out.size() == 1) out += ' ';
  out += '\'';
  return out;
}

std::string SqlLiteral(double number) {
  std::string out = "'";
  out += NumberToText(number);
  out += '\'';
  return out;
}

}  // namespace kper::data
