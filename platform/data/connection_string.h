// ODBC connection strings: "Key=value" pairs separated by ";". A value in
// braces is taken whole, ";" and "=" included ("PWD={a;b}"), and "}}" inside
// the braces is one "}". Keys compare without regard to case.
//
//   ConnectionValue("Driver={SQLite3};Database=/srv/kper/kper.db", "driver");   // "SQLite3"
//   MaskPasswords("Server=db;Uid=kper;PWD={a;b};");        // "Server=db;Uid=kper;PWD=*****;"
//   DatabaseSummary("Driver=PostgreSQL Unicode;Server=db;Database=kper;Pwd=x");  // "kper (PostgreSQL Unicode)"
//
// A connection string is shown or logged only through MaskPasswords or
// DatabaseSummary.
#pragma once

#include <string>
#include <vector>

namespace kper::data {

struct ConnectionPair {
  std::string key;    // as written, without surrounding blanks
  std::string value;  // without its braces; "}}" read as "}"
  std::string text;   // the pair as written, for rebuilding the string
};

// The pairs in their order; empty pairs (";;") are left out. A brace that is
// never closed takes the rest of the string as its value.
std::vector<ConnectionPair> ParseConnectionString(const std::string& connection);

// The value of the first pair of that key, "" when there is none.
std::string ConnectionValue(const std::string& connection, const std::string& key);
bool HasConnectionKey(const std::string& connection, const std::string& key);

// The connection string with the value of every password key (PWD, PASSWORD)
// replaced by "*****", each pair ending in ";".
std::string MaskPasswords(const std::string& connection);

// What a window may show of a connection: the database and the driver
// ("/srv/kper/kper.db (SQLite3)", "kper (PostgreSQL Unicode)"), or the data
// source's name ("PSL (DSN)"); nothing else of the string.
std::string DatabaseSummary(const std::string& connection);

}  // namespace kper::data
