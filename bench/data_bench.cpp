// Benchmarks of the data layer over a generated employee master, each next to
// the same rows read by a raw ODBC statement on the same connection (prepared
// once, its parameters bound once, every column read with SQLGetData into a
// plain buffer): the raw statement is the floor the driver and the database
// set, so the ratio ours / raw is what our layer adds.
//
//   data_bench --sqlite-dir=/tmp/kper-bench --pg="Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=5544;Uid=postgres;"
//              [--rows=10000,100000] [--no-sqlite] [Google Benchmark flags]
//
// Measured for each database and size: a keyed fetch of random codes, the first
// page of 20 rows of a view ordered by surname, and page-down (the 20 rows after
// the last row of a page) from random starting points. A summary table follows
// the benchmark output. The SQLite files are kept and reused while their rows
// match; the PostgreSQL databases are made afresh on every run.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_common.h"
#include "bench/emp_generator.h"
#include "bench/raw_statement.h"
#include "platform/data/collation.h"
#include "platform/data/schema.h"
#include "platform/data/view.h"
#include "platform/runtime/cp1252.h"

namespace kper::bench {
namespace {

namespace fs = std::filesystem;
using data::Connection;
using data::Value;
using data::View;
using data::ViewRow;

constexpr std::size_t kPageRows = 20;
constexpr std::size_t kFetchCodes = 4096;
constexpr std::size_t kPageStarts = 64;
// ---------------------------------------------------------------- the databases

struct Database {
  std::string kind;  // "sqlite", "postgres"
  long rows = 0;
  Connection connection;
  std::vector<std::string> codes;           // random codes to fetch, UTF-8
  std::vector<std::u16string> wide_codes;   // the same, for the raw statement
  std::unique_ptr<View> view;               // EMP by surname
  std::vector<ViewRow> bounds;              // last rows of pages from random starting points
  std::vector<std::vector<std::u16string>> bound_params;  // their values, for the raw statement
  RawStatement raw_fetch, raw_first, raw_next;
};

// Points the thread's EMP buffer at a database's connection (its statements
// are prepared again there on first use).
void Use(Database& db) {
  if (&EMP.connection() == &db.connection) return;
  while (EMP.IsOpen()) EMP.Close();
  EMP.SetConnection(&db.connection);
  if (EMP.Open() != 0) Die(db.kind + ": EMP does not match its declaration: " + EMP.FileError());
}

long CountRows(Connection& c) {
  data::Statement st(c);
  if (!st.Run("SELECT COUNT(*), MAX(EMPLEADO) FROM EMP") || !st.Fetch()) return -1;
  long n = static_cast<long>(st.Get(1, Value::Type::kInt).i);
  std::string last = st.Get(2, Value::Type::kText).s;
  return last == (n > 0 ? EmployeeCode(n) : std::string()) || n == 0 ? n : -1;
}

// Creates EMP (with its indices) and fills it with `rows` employees.
void Generate(Database& db) {
  std::string error;
  const data::Dialect dialect = db.connection.dialect();
  // The indices come after the rows: built from sorted runs, not row by row.
  if (!db.connection.Execute(data::CreateTableSql(EMP_Table::Info(), dialect)))
    Die(db.kind + ": " + db.connection.error().message);
  if (dialect == data::Dialect::kSQLite && !db.connection.Execute("PRAGMA cache_size = -262144"))
    Die(db.kind + ": " + db.connection.error().message);
  Use(db);
  std::fprintf(stderr, "data_bench: generating %ld employees on %s...\n", db.rows, db.kind.c_str());
  auto start = std::chrono::steady_clock::now();
  if (!GenerateEmployees(EMP, db.rows, &error)) Die(db.kind + ": " + error);
  const std::string collation = data::CreateCollationSql(dialect);  // the lists' indexes use it
  if (!collation.empty() && !db.connection.Execute(collation)) Die(db.kind + ": " + db.connection.error().message);
  for (const std::string& sql : data::CreateIndexSql(EMP_Table::Info(), dialect))
    if (!db.connection.Execute(sql)) Die(db.kind + ": " + db.connection.error().message + " [" + sql + "]");
  // A server database collects its statistics on its own soon after a load
  // this size; the columns of the keys are the ones the plans look at.
  if (dialect == data::Dialect::kPostgreSQL) {
    std::set<int> fields;
    std::string columns;
    for (const auto& key : EMP_Table::Info().keys)
      for (const auto& c : key.components)
        if (fields.insert(c.field).second)
          columns += (columns.empty() ? "" : ", ") + EMP_Table::Info().fields[static_cast<std::size_t>(c.field)].name;
    if (!db.connection.Execute("ANALYZE EMP (" + columns + ")")) Die(db.kind + ": " + db.connection.error().message);
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "data_bench: %ld employees on %s in %.1f s\n", db.rows, db.kind.c_str(), seconds);
}

void OpenSqlite(Database& db, const fs::path& dir) {
  const fs::path file = dir / ("emp-" + std::to_string(db.rows) + "-" + SchemaId({&EMP_Table::Info()}) + ".db");
  OpenKeptSqlite(
      db.connection, file, [&] { return CountRows(db.connection) == db.rows; }, [&] { Generate(db); });
}

void OpenPostgres(Database& db, const std::string& server) {
  OpenFreshPostgres(db.connection, server, "kper_bench_" + std::to_string(db.rows));
  Generate(db);
}

// Random codes, starting points, the view, the raw statements; then checks
// that both sides read the same rows.
void Prepare(Database& db) {
  Use(db);
  std::mt19937 rng(static_cast<uint32_t>(db.rows));
  auto random_code = [&] { return EmployeeCode(1 + static_cast<long>(rng() % static_cast<uint32_t>(db.rows))); };
  for (std::size_t i = 0; i < kFetchCodes; ++i) {
    db.codes.push_back(random_code());
    db.wide_codes.push_back(Cp1252ToUtf16(Utf8ToCp1252(db.codes.back())));
  }
  db.view = std::make_unique<View>(EMP);
  db.view->SetOrder(EMP.EMPLLAVE5);
  for (std::size_t i = 0; i < kPageStarts; ++i) {
    EMP.EMPLEADO = random_code();
    if (EMP.TryFetch(EMP.EMPLLAVE) != 0) Die(db.kind + ": no employee " + EMP.EMPLEADO.str());
    ViewRow start;
    start.order = {Value::Text(std::string(EMP.APELLIDO.raw())), Value::Text(std::string(EMP.NOMBRE.raw())),
                   Value::Text(std::string(EMP.EMPLEADO.raw()))};
    std::vector<ViewRow> page;
    if (db.view->ReadFromRow(start, kPageRows, page) != 0 || page.empty())
      Die(db.kind + ": cannot read a page: " + EMP.FileError());
    db.bounds.push_back(page.back());
    std::vector<std::u16string> p;
    for (const Value& v : page.back().order) p.push_back(Cp1252ToUtf16(v.s));
    db.bound_params.push_back(std::move(p));
  }

  const std::string columns = EMP.ColumnList("");
  const std::string order = " ORDER BY APELLIDO ASC NULLS FIRST, NOMBRE ASC NULLS FIRST, EMPLEADO ASC NULLS FIRST";
  const data::TableInfo& emp = EMP_Table::Info();
  db.raw_fetch.Prepare(db.connection, emp, "SELECT " + columns + " FROM EMP WHERE EMPLEADO = ? LIMIT 1", 1, 1);
  db.raw_first.Prepare(db.connection, emp, "SELECT " + columns + " FROM EMP" + order + " LIMIT 20", 0, kPageRows);
  // The page after (A, N, E), the leading column's range first so the index serves it.
  db.raw_next.Prepare(db.connection, emp,
                      "SELECT " + columns +
                          " FROM EMP WHERE APELLIDO >= ? AND (APELLIDO > ? OR (APELLIDO = ? AND"
                          " (NOMBRE > ? OR (NOMBRE = ? AND EMPLEADO > ?))))" +
                          order + " LIMIT 20",
                      6, kPageRows);

  // Both sides must read the same rows, or the comparison means nothing.
  auto same_page = [&](const std::vector<ViewRow>& ours, RawStatement& raw, std::size_t raw_rows, const char* what) {
    if (ours.size() != raw_rows) Die(db.kind + ": " + what + ": " + std::to_string(ours.size()) + " rows, raw " +
                                     std::to_string(raw_rows));
    for (std::size_t r = 0; r < raw_rows; ++r) {
      db.view->Load(ours[r]);
      if (EMP.EMPLEADO.str() != raw.Text(r, 0) || EMP.APELLIDO.str() != raw.Text(r, 1))
        Die(db.kind + ": " + what + ": row " + std::to_string(r + 1) + " is " + EMP.EMPLEADO.str() + " " +
            EMP.APELLIDO.str() + ", raw " + raw.Text(r, 0) + " " + raw.Text(r, 1));
    }
  };
  std::vector<ViewRow> page;
  if (db.view->ReadFirst(kPageRows, page) != 0) Die(db.kind + ": first page: " + EMP.FileError());
  same_page(page, db.raw_first, db.raw_first.Run(), "first page");
  for (std::size_t i = 0; i < db.bounds.size(); ++i) {
    if (db.view->ReadAfter(db.bounds[i], kPageRows, page) != 0) Die(db.kind + ": page-down: " + EMP.FileError());
    const auto& b = db.bound_params[i];
    const std::u16string values[] = {b[0], b[0], b[0], b[1], b[1], b[2]};
    for (std::size_t k = 0; k < 6; ++k) db.raw_next.SetParam(k, values[k]);
    same_page(page, db.raw_next, db.raw_next.Run(), "page-down");
  }
  for (std::size_t i = 0; i < 64; ++i) {
    EMP.EMPLEADO = db.codes[i];
    if (EMP.TryFetch(EMP.EMPLLAVE) != 0) Die(db.kind + ": fetch of " + db.codes[i] + ": " + EMP.ErrorText());
    db.raw_fetch.SetParam(0, db.wide_codes[i]);
    if (db.raw_fetch.Run() != 1 || db.raw_fetch.Text(0, 1) != EMP.APELLIDO.str())
      Die(db.kind + ": fetch of " + db.codes[i] + " differs from the raw statement");
  }
}

// ---------------------------------------------------------------- the benchmarks

void FetchOurs(benchmark::State& state, Database* db) {
  Use(*db);
  std::size_t i = 0;
  for (auto _ : state) {
    EMP.EMPLEADO = db->codes[i++ % kFetchCodes];
    if (EMP.TryFetch(EMP.EMPLLAVE) != 0) {
      state.SkipWithError("fetch failed");
      break;
    }
  }
}

void FetchRaw(benchmark::State& state, Database* db) {
  std::size_t i = 0;
  for (auto _ : state) {
    db->raw_fetch.SetParam(0, db->wide_codes[i++ % kFetchCodes]);
    if (db->raw_fetch.Run() != 1) {
      state.SkipWithError("fetch found nothing");
      break;
    }
  }
}

void FirstPageOurs(benchmark::State& state, Database* db) {
  Use(*db);
  std::vector<ViewRow> page;
  for (auto _ : state) {
    if (db->view->ReadFirst(kPageRows, page) != 0 || page.size() != kPageRows) {
      state.SkipWithError("first page failed");
      break;
    }
  }
}

void FirstPageRaw(benchmark::State& state, Database* db) {
  for (auto _ : state) {
    if (db->raw_first.Run() != kPageRows) {
      state.SkipWithError("first page failed");
      break;
    }
  }
}

void PageDownOurs(benchmark::State& state, Database* db) {
  Use(*db);
  std::vector<ViewRow> page;
  std::size_t i = 0;
  for (auto _ : state) {
    if (db->view->ReadAfter(db->bounds[i++ % db->bounds.size()], kPageRows, page) != 0) {
      state.SkipWithError("page-down failed");
      break;
    }
  }
}

void PageDownRaw(benchmark::State& state, Database* db) {
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& b = db->bound_params[i++ % db->bound_params.size()];
    db->raw_next.SetParam(0, b[0]);
    db->raw_next.SetParam(1, b[0]);
    db->raw_next.SetParam(2, b[0]);
    db->raw_next.SetParam(3, b[1]);
    db->raw_next.SetParam(4, b[1]);
    db->raw_next.SetParam(5, b[2]);
    benchmark::DoNotOptimize(db->raw_next.Run());
  }
}

// ---------------------------------------------------------------- the summary

// The console output as usual, and each benchmark's time kept for the summary:
// with repetitions, the fastest, the run least disturbed by whatever else the
// machine was doing (it is shared with builds and test runs).
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  explicit SummaryReporter(bool color) : ConsoleReporter(color ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string& name = r.run_name.function_name;
      if (r.error_occurred) {
        errors_[name] = r.error_message;
        continue;
      }
      repetitions_ = r.repetitions;
      bool fastest = r.run_type == Run::RT_Aggregate && r.aggregate_name == "min";
      if (r.run_type == Run::RT_Aggregate && !fastest) continue;
      if (fastest || !fastest_.count(name)) times_[name] = r.GetAdjustedRealTime();
      if (fastest) fastest_.insert(name);
    }
  }

  void PrintSummary(const std::vector<std::unique_ptr<Database>>& dbs) const {
    static const char* const kOps[][2] = {
        {"fetch", "keyed fetch"}, {"first", "first page"}, {"next", "page-down"}};
    std::printf("\nours: the data layer; raw: a prepared ODBC statement reading the same rows; wall-clock µs per operation");
    if (repetitions_ > 1) std::printf(", fastest of %lld runs", static_cast<long long>(repetitions_));
    std::printf("\n");
    // "µs" is two bytes of UTF-8: the widths of its headings allow for it.
    std::printf("%-9s %8s  %-12s %11s %11s %7s\n", "database", "rows", "operation", "ours µs", "raw µs", "ratio");
    std::vector<std::string> kinds;
    for (const auto& db : dbs)
      if (kinds.empty() || kinds.back() != db->kind) kinds.push_back(db->kind);
    std::vector<std::string> over;
    for (const std::string& kind : kinds) {
      for (const auto& op : kOps) {
        for (const auto& db : dbs) {
          if (db->kind != kind) continue;
          std::string base = kind + "/" + std::to_string(db->rows) + "/" + op[0];
          auto ours = times_.find(base + "/ours");
          auto raw = times_.find(base + "/raw");
          if (ours == times_.end() || raw == times_.end()) {
            auto e = errors_.find(base + "/ours");
            if (e == errors_.end()) e = errors_.find(base + "/raw");
            if (e != errors_.end())
              std::printf("%-9s %8ld  %-12s %s\n", kind.c_str(), db->rows, op[1], e->second.c_str());
            continue;
          }
          double ratio = ours->second / raw->second;
          TableLine(kind, db->rows, op[1], ours->second, raw->second, "<= 1.2x");
          std::printf("%-9s %8ld  %-12s %10.1f %10.1f %6.2fx%s\n", kind.c_str(), db->rows, op[1], ours->second,
                      raw->second, ratio, ratio > 1.5 ? "  over 1.5" : "");
          if (ratio > 1.5) over.push_back(base);
        }
      }
    }
    // How a page's cost follows the table: it should not.
    for (const std::string& kind : kinds) {
      long small = 0, large = 0;
      for (const auto& db : dbs) {
        if (db->kind != kind) continue;
        if (!small || db->rows < small) small = db->rows;
        if (db->rows > large) large = db->rows;
      }
      if (small == large) continue;
      for (const auto& op : kOps) {
        auto a = times_.find(kind + "/" + std::to_string(small) + "/" + op[0] + "/ours");
        auto b = times_.find(kind + "/" + std::to_string(large) + "/" + op[0] + "/ours");
        auto ra = times_.find(kind + "/" + std::to_string(small) + "/" + op[0] + "/raw");
        auto rb = times_.find(kind + "/" + std::to_string(large) + "/" + op[0] + "/raw");
        if (a == times_.end() || b == times_.end() || ra == times_.end() || rb == times_.end()) continue;
        std::printf("%s %s: %ld rows / %ld rows: ours %.2fx, raw %.2fx\n", kind.c_str(), op[1], large, small,
                    b->second / a->second, rb->second / ra->second);
      }
    }
    if (!over.empty()) {
      std::printf("over 1.5x the raw statement:");
      for (const auto& o : over) std::printf(" %s", o.c_str());
      std::printf("\n");
    }
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> fastest_;
  std::map<std::string, std::string> errors_;
  int64_t repetitions_ = 1;
};

std::vector<long> ParseRows(const std::string& list) {
  std::vector<long> out;
  std::size_t pos = 0;
  while (pos <= list.size()) {
    std::size_t end = list.find(',', pos);
    if (end == std::string::npos) end = list.size();
    long n = std::atol(list.substr(pos, end - pos).c_str());
    if (n <= 0) Die("--rows takes a list of positive numbers: " + list);
    out.push_back(n);
    pos = end + 1;
  }
  return out;
}

}  // namespace
}  // namespace kper::bench

int main(int argc, char** argv) {
  using namespace kper::bench;
  std::string sqlite_dir = "/tmp/kper-bench";
  std::string pg;
  std::vector<long> sizes{10000, 100000};
  const char* term = std::getenv("TERM");
  bool color = ::isatty(STDOUT_FILENO) && term && std::string(term) != "dumb";
  // Our flags first; the rest go to Google Benchmark.
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    auto value = [&](std::string_view flag) -> std::optional<std::string> {
      if (a.substr(0, flag.size()) != flag) return std::nullopt;
      return std::string(a.substr(flag.size()));
    };
    if (auto v = value("--sqlite-dir=")) {
      sqlite_dir = *v;
    } else if (auto v = value("--pg=")) {
      pg = *v;
    } else if (auto v = value("--rows=")) {
      sizes = ParseRows(*v);
    } else if (a == "--no-sqlite") {
      sqlite_dir.clear();
    } else {
      // A reporter of our own does not see how the library reads this flag.
      if (auto v = value("--benchmark_color=")) color = *v == "true" || *v == "yes";
      rest.push_back(argv[i]);
    }
  }
  int rest_argc = static_cast<int>(rest.size());
  benchmark::Initialize(&rest_argc, rest.data());
  if (benchmark::ReportUnrecognizedArguments(rest_argc, rest.data())) return 2;

  std::vector<std::unique_ptr<Database>> dbs;
  auto add = [&](const std::string& kind, long rows) {
    auto db = std::make_unique<Database>();
    db->kind = kind;
    db->rows = rows;
    if (kind == "sqlite")
      OpenSqlite(*db, sqlite_dir);
    else
      OpenPostgres(*db, pg);
    Prepare(*db);
    dbs.push_back(std::move(db));
  };
  if (!sqlite_dir.empty())
    for (long n : sizes) add("sqlite", n);
  if (!pg.empty())
    for (long n : sizes) add("postgres", n);
  if (dbs.empty()) Die("no database: give --sqlite-dir or --pg");

  using Fn = void (*)(benchmark::State&, Database*);
  const std::pair<const char*, Fn> ops[] = {{"fetch/ours", FetchOurs},    {"fetch/raw", FetchRaw},
                                            {"first/ours", FirstPageOurs}, {"first/raw", FirstPageRaw},
                                            {"next/ours", PageDownOurs},   {"next/raw", PageDownRaw}};
  for (const auto& db : dbs)
    for (const auto& [name, fn] : ops)
      benchmark::RegisterBenchmark((db->kind + "/" + std::to_string(db->rows) + "/" + name).c_str(), fn, db.get())
          ->Unit(benchmark::kMicrosecond)
          ->UseRealTime()
          ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

  SummaryReporter reporter(color);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary(dbs);
  benchmark::Shutdown();
  return 0;
}
