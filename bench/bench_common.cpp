/*
 * Shared support for the benchmark programs: flag parsing, a common results table and the
 * databases they measure. A SQLite file is kept between runs under a name that can carry SchemaId,
 * while a PostgreSQL database is dropped and created again each time. Failures end in Die, so
 * callers get back an open connection or do not return at all.
 */
#include "bench/bench_common.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "bench/emp_generator.h"
#include "platform/data/schema.h"

namespace kper::bench {

namespace fs = std::filesystem;

void Die(const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
  std::exit(1);
}

void TableLine(const std::string& database, long rows, const std::string& operation, double ours, double raw,
               const std::string& goal) {
  const char* path = std::getenv("KPER_BENCH_TABLE");
  if (!path || !*path) return;
  FILE* f = std::fopen(path, "a");
  if (!f) Die(std::string("cannot write ") + path);
  // A raw time of zero also prints dashes, so the ratio never divides by zero.
  if (raw > 0)
    std::fprintf(f, "%-9s %8ld  %-36s %10.1f %10.1f %7.2fx  %s\n", database.c_str(), rows, operation.c_str(), ours,
                 raw, ours / raw, goal.c_str());
  else
    std::fprintf(f, "%-9s %8ld  %-36s %10.1f %10s %8s  %s\n", database.c_str(), rows, operation.c_str(), ours, "-",
                 "-", goal.c_str());
  std::fclose(f);
}

std::string SchemaId(const std::vector<const data::TableInfo*>& tables) {
  std::string ddl;
  for (const data::TableInfo* t : tables) {
    // The order of `tables` counts, since their DDL is joined before hashing.
    ddl += data::CreateTableSql(*t, data::Dialect::kSQLite);
    for (const auto& s : data::CreateIndexSql(*t, data::Dialect::kSQLite)) ddl += s;
  }
  ddl += std::to_string(kEmployeeGeneratorVersion);
  return std::to_string(std::hash<std::string>{}(ddl) % 1000000007ULL);
}

void OpenKeptSqlite(data::Connection& connection, const fs::path& file, const std::function<bool()>& usable,
                    const std::function<void()>& fill) {
  fs::create_directories(file.parent_path());
  const std::string kept = "Driver=SQLite3;Database=" + file.string();
  if (fs::exists(file)) {
    if (connection.Open(kept) && (!usable || usable())) {
      std::fprintf(stderr, "%s: reusing %s\n", program_invocation_short_name, file.c_str());
      return;
    }
    // The open may have succeeded and only `usable` refused, so the connection is released before
    // its file is deleted.
    connection.Close();
    fs::remove(file);
  }
  fs::path building = file;
  building += ".building";
  // A run stopped during `fill` leaves this file behind, and filling must start from an empty one.
  fs::remove(building);
  if (!connection.Open("Driver=SQLite3;Database=" + building.string())) Die("sqlite: " + connection.error().message);
  // `fill` takes no argument: it has to write through this same, already open connection.
  fill();
  connection.Close();
  fs::rename(building, file);
  if (!connection.Open(kept)) Die("sqlite: " + connection.error().message);
}

void OpenFreshPostgres(data::Connection& connection, std::string server, const std::string& name) {
  // Without the separator, "Uid=postgres" would run into the next key as
  // "Uid=postgresDatabase=postgres".
  if (!server.empty() && server.back() != ';') server += ";";
  {
    // PostgreSQL cannot drop the database a session is connected to, so a separate connection to
    // "postgres" does it.
    data::Connection admin;
    if (!admin.Open(server + "Database=postgres;")) Die("postgres: " + admin.error().message);
    if (!admin.Execute("DROP DATABASE IF EXISTS " + name) ||
        !admin.Execute("CREATE DATABASE " + name + " ENCODING 'UTF8' TEMPLATE template0"))
      Die("postgres: " + admin.error().message);
  }
  if (!connection.Open(server + "Database=" + name + ";")) Die("postgres: " + connection.error().message);
}

BenchArguments ParseArguments(int argc, char** argv) {
  BenchArguments out;
  out.rest.push_back(argv[0]);
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--sqlite-dir=", 0) == 0)
      out.sqlite_dir = a.substr(13);
    else if (a.rfind("--pg=", 0) == 0)
      out.pg = a.substr(5);
    else if (a.rfind("--rows=", 0) == 0)
      out.rows = std::atol(a.substr(7).c_str());
    else if (a == "--no-sqlite")
      out.sqlite_dir.clear();
    else
      out.rest.push_back(argv[i]);
  }
  // atol gives 0 for text that is not a number, so "--rows=abc" stops here too.
  if (out.rows <= 0) Die("--rows takes a positive number");
  return out;
}

}  // namespace kper::bench
