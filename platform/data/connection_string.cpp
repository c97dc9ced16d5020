/*
 * Splits an ODBC connection string into pairs of key, value and original text, and answers
 * lookups, masking and the summary from that one split. The string is parsed anew on each call, so
 * nothing is cached and no call order matters. Because lookup and masking share the parser, a
 * password with ";" inside braces is one pair to both.
 */
#include "platform/data/connection_string.h"

#include "platform/runtime/text.h"

namespace kper::data {
namespace {

std::string Trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool SameKey(const std::string& a, const std::string& b) { return UPPER(a) == UPPER(b); }

bool IsPasswordKey(const std::string& key) { return SameKey(key, "PWD") || SameKey(key, "PASSWORD"); }

}  // namespace

std::vector<ConnectionPair> ParseConnectionString(const std::string& cs) {
  std::vector<ConnectionPair> pairs;
  std::size_t pos = 0;
  while (pos < cs.size()) {
    std::size_t start = pos;
    ConnectionPair p;
    std::size_t eq = cs.find_first_of("=;", pos);
    if (eq == std::string::npos || cs[eq] == ';') {
      // A key without a value.
      std::size_t end = eq == std::string::npos ? cs.size() : eq;
      p.key = Trimmed(cs.substr(pos, end - pos));
      p.text = cs.substr(start, end - start);
      // When no ";" is left, end is cs.size(), so pos lands one past it and the loop test ends the
      // parse.
      pos = end + 1;
    } else {
      p.key = Trimmed(cs.substr(pos, eq - pos));
      std::size_t v = cs.find_first_not_of(" \t", eq + 1);
      if (v != std::string::npos && cs[v] == '{') {
        std::size_t i = v + 1;
        bool closed = false;
        while (i < cs.size()) {
          if (cs[i] == '}') {
            // In "{a}}b}" the doubled brace adds one "}" and reading goes on; the last brace has
            // no twin and closes the value, "a}b".
            if (i + 1 < cs.size() && cs[i + 1] == '}') {
              p.value += '}';
              i += 2;
              continue;
            }
            closed = true;
            ++i;
            break;
          }
          p.value += cs[i++];
        }
        // Whatever stands between the closing brace and the next ";" belongs to the pair.
        std::size_t end = closed ? cs.find(';', i) : cs.size();
        if (end == std::string::npos) end = cs.size();
        p.text = cs.substr(start, end - start);
        pos = end + 1;
      } else {
        std::size_t end = cs.find(';', eq + 1);
        if (end == std::string::npos) end = cs.size();
        p.value = Trimmed(cs.substr(eq + 1, end - eq - 1));
        p.text = cs.substr(start, end - start);
        pos = end + 1;
      }
    }
    // Blanks between separators ("; ;") are dropped, but "=x" has an empty key and is kept for its
    // text, so a rebuilt string does not lose it.
    if (!p.key.empty() || !Trimmed(p.text).empty()) pairs.push_back(std::move(p));
  }
  return pairs;
}

std::string ConnectionValue(const std::string& cs, const std::string& key) {
  for (const ConnectionPair& p : ParseConnectionString(cs))
    if (SameKey(p.key, key)) return p.value;
  return "";
}

bool HasConnectionKey(const std::string& cs, const std::string& key) {
  for (const ConnectionPair& p : ParseConnectionString(cs))
    if (SameKey(p.key, key)) return true;
  return false;
}

std::string MaskPasswords(const std::string& cs) {
  std::string out;
  for (const ConnectionPair& p : ParseConnectionString(cs)) {
    // A password pair is rebuilt from its key alone, so blanks, braces and anything after the
    // closing brace go with the value.
    if (IsPasswordKey(p.key))
      out += p.key + "=*****;";
    else
      out += p.text + ";";
  }
  return out;
}

std::string DatabaseSummary(const std::string& cs) {
  std::string driver = ConnectionValue(cs, "Driver");
  std::string database = ConnectionValue(cs, "Database");
  if (database.empty()) database = ConnectionValue(cs, "DBQ");
  std::string dsn = ConnectionValue(cs, "DSN");
  // A DSN is shown only when no driver is named: "DSN=PSL;Database=kper" gives "kper (DSN PSL)".
  if (!dsn.empty() && driver.empty()) return database.empty() ? dsn + " (DSN)" : database + " (DSN " + dsn + ")";
  if (database.empty()) database = "(sin nombre)";
  return driver.empty() ? database : database + " (" + driver + ")";
}

}  // namespace kper::data
