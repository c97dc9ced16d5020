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

#include "platform/data/connection.h"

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

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string connection_string_;
};

}  // namespace kper::testing
