/*
 * Checks the connection string functions from outside: lookup and key presence, masking, and the
 * summary. The first two tests run tables of literal strings and print the string that failed,
 * while the last compares whole summaries. They share no state and open no connection, so they can
 * run in any order.
 */
#include "platform/data/connection_string.h"

#include <gtest/gtest.h>

namespace kper::data {
namespace {

TEST(ConnectionString, PairsAreReadWithTheirBraces) {
  const struct {
    const char* text;
    const char* key;
    const char* value;
  } cases[] = {
      {"Driver=SQLite3;Database=/srv/kper/kper.db", "database", "/srv/kper/kper.db"},
      {"DRIVER={SQLite3};Database=x", "Driver", "SQLite3"},
      {"Server=db; PWD = {a;b=c} ;Uid=kper", "pwd", "a;b=c"},
      {"PWD={a}}b};Uid=kper", "PWD", "a}b"},
      {"PWD={a;b", "PWD", "a;b"},       // never closed: the rest is the value
      {"Uid=kper;Pwd=", "PWD", ""},
      {";;Uid = kper ;;", "UID", "kper"},
      {"Database=a;Database=b", "Database", "a"},  // the first one counts
      {"Server=db", "Database", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ConnectionValue(c.text, c.key), c.value) << c.text;
  // A key without "=" counts as present, although ConnectionValue gives "" for it just as for a
  // missing key.
  EXPECT_TRUE(HasConnectionKey("Uid=kper;Timeout", "timeout"));
  // The braces make "Timeout=1" part of the password's value, so it must not be found as a key.
  EXPECT_FALSE(HasConnectionKey("Uid=kper;PWD={Timeout=1}", "Timeout"));
}

TEST(ConnectionString, NoPasswordSurvivesMaskingOrTheSummary) {
  const struct {
    const char* text;
    const char* masked;
  } cases[] = {
      {"Server=db;Uid=kper;Pwd=secreto;", "Server=db;Uid=kper;Pwd=*****;"},
      {"Server=db;PWD={se;creto};Port=5432", "Server=db;PWD=*****;Port=5432;"},
      {"Server=db;Password={se}}cr;eto}", "Server=db;Password=*****;"},
      {"Server=db;PWD={se;creto", "Server=db;PWD=*****;"},
      {"Server=db;pwd = se creto ;Port=1", "Server=db;pwd=*****;Port=1;"},
      {"Driver={PostgreSQL Unicode};Database=kper", "Driver={PostgreSQL Unicode};Database=kper;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MaskPasswords(c.text), c.masked) << c.text;
    std::string summary = DatabaseSummary(c.text);
    // Fragments are searched for because a password cut at its ";" or "}}" would slip past a
    // search for the whole.
    for (const char* secret : {"se", "creto", "cr;eto"})
      EXPECT_EQ(summary.find(secret), std::string::npos) << c.text << " -> " << summary;
  }
}

TEST(ConnectionString, TheSummaryIsTheDatabaseAndTheDriverOnly) {
  EXPECT_EQ(DatabaseSummary("Driver=SQLite3;Database=/srv/kper/kper.db;Timeout=5000"), "/srv/kper/kper.db (SQLite3)");
  EXPECT_EQ(DatabaseSummary("Driver={PostgreSQL Unicode};Server=db.example;Port=5432;Database=kper;Uid=kper;Pwd=x;"),
            "kper (PostgreSQL Unicode)");
  EXPECT_EQ(DatabaseSummary("DSN=PSL;Uid=kper;Pwd=x"), "PSL (DSN)");
  // With no database, DBQ, DSN or driver only the fixed text is left; the server's name stays out.
  EXPECT_EQ(DatabaseSummary("Server=db;Pwd=x"), "(sin nombre)");
}

}  // namespace
}  // namespace kper::data
