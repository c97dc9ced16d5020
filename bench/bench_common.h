// What the benchmarks share besides the raw statement: how they stop, and the
// databases they run on (SQLite files kept between runs, PostgreSQL databases
// made afresh).
//
//   Die("sqlite: no such table");   // "data_bench: sqlite: no such table" on stderr, exit status 1
//   fs::path file = dir / ("emp-10000-" + SchemaId({&EMP_Table::Info()}) + ".db");
//   OpenKeptSqlite(connection, file, rows_match, [&] { Fill(); });  // reused, or built afresh
//   OpenFreshPostgres(connection, "Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=5544;Uid=postgres",
//                     "kper_bench_10000");  // dropped, created and opened
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/connection.h"
#include "platform/data/table_info.h"

namespace kper::bench {

// Writes "<program>: <what>" to stderr and ends the program with status 1.
[[noreturn]] void Die(const std::string& what);

// Adds a line to the table scripts/bench prints at the end (the file named by
// KPER_BENCH_TABLE; nothing when it is not set): the database, its employees,
// the operation, our time, the raw statement's (negative: none), the goal.
void TableLine(const std::string& database, long rows, const std::string& operation, double ours, double raw,
               const std::string& goal);

// A name that changes with the DDL of `tables` (their indices included) and
// with the rows the employee generator writes, so that a kept file made for
// another schema is never reused.
std::string SchemaId(const std::vector<const data::TableInfo*>& tables);

// Opens `file` on `connection` if it exists and `usable` (when given) answers
// true on it; otherwise builds it: opens it under another name, calls `fill`,
// closes it and renames it, so an interrupted run leaves no half-filled file
// to reuse; then opens it. Ends the program if SQLite refuses.
void OpenKeptSqlite(data::Connection& connection, const std::filesystem::path& file,
                    const std::function<bool()>& usable, const std::function<void()>& fill);

// Drops and creates the database `name` on the server `server` (a connection
// string without a database) and opens it on `connection`; ends the program
// if the server refuses.
void OpenFreshPostgres(data::Connection& connection, std::string server, const std::string& name);

// The flags of the benchmarks that work on one master of employees:
// --sqlite-dir=DIR (the kept files), --pg=SERVER, --rows=N, --no-sqlite. The
// others stay in `rest`, the program's name first, for Google Benchmark.
struct BenchArguments {
  std::string sqlite_dir = "/tmp/kper-bench";  // empty: no SQLite run
  std::string pg;                              // empty: no PostgreSQL run
  long rows = 100000;
  std::vector<char*> rest;
};
// Ends the program when --rows is not a positive number.
BenchArguments ParseArguments(int argc, char** argv);

}  // namespace kper::bench
