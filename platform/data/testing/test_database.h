// Fresh databases for tests: every test process gets its own, with the schema
// of every table the test program declares.
//
// KPER_TEST_DB chooses the database: "sqlite" (the default) or "postgres", with
// KPER_TEST_PG holding the server's connection string without a database
// ("Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=55432;Uid=postgres;").
// A fresh SQLite database is a copy of a schema file built once; a fresh
// PostgreSQL database is cloned from a template database built once.
//
//   class MyTest : public kper::testing::DatabaseTest {};
//   TEST_F(MyTest, Something) { EMP.Clear(); ... EMP.Insert(); }   // Connection::Main() is open
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/connection.h"
#include "platform/data/table.h"

namespace kper::testing {

// Opens `connection` on a fresh database; answers its connection string, or
// fails the test. Dropped again by DropFreshDatabase.
std::string OpenFreshDatabase(data::Connection& connection);
void DropFreshDatabase(data::Connection& connection);
// "sqlite" or "postgres".
std::string TestDatabaseKind();
// A connection string of a second, empty database of the same kind (for tests
// of a table that lives on another connection).
std::string SecondDatabase(const std::string& name);

// Texts that try to break a statement or a field: quotes, backslashes, a NUL,
// 10,000 characters, invalid UTF-8, characters outside the record's character
// set. Each suite that takes text loops over them.
struct HostileText {
  const char* name;
  std::string utf8;
};
const std::vector<HostileText>& HostileTexts();

// Rows counted by the database on Connection::Main(): CountRows("EMP WHERE
// ESTADO = 'A'"); -1 (and a test failure) when the statement is refused.
long CountRows(const std::string& from_where);

// The fields whose bytes differ between two buffers of one table, with both
// values ("NOMBRE (Peña / Pena) "); "" when the records are the same bytes.
std::string RecordDifferences(const data::TableBuffer& a, const data::TableBuffer& b);

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string connection_string_;
};

}  // namespace kper::testing
