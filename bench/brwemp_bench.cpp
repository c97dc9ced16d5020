// The employee browse on a generated master of 100,000 employees, driven as a
// clerk drives it (the scripted display), each operation next to the same
// rows read by one raw ODBC statement on the same connection:
//
//   brwemp_bench --sqlite-dir=/tmp/kper-bench [--pg="Driver=PostgreSQL Unicode;..."] [--rows=100000]
//
//   open       the whole window: security, 35 tables, parameters, first page, close
//   first/<k>  the first page of sort order k (a tab; ScrollTop re-reads it)
//   locate     a locator jump by surname (tab "Por Apellido")
//   next       page-down by surname
//   search     page-down by surname with a per-user data filter (its rows tested in one statement)
//   header     the first page of the "Apellido Nombre" header sort
//
// The list orders its texts by the Spanish collation (KPER_ES, every column
// but the unique code), and so do the raw statements.
// An operation's time is taken inside one window: a run with R operations
// less a run without them, divided by R. The raw statement reads the 20 rows
// the list reads for a page of 15 (the page and the five it reads ahead).
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_common.h"
#include "bench/emp_generator.h"
#include "bench/ratio_summary.h"
#include "bench/raw_statement.h"
#include "platform/classlib/globals.h"
#include "platform/data/registry.h"
#include "platform/data/schema.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/scripted_display.h"
#include "register/xper_brwemp.h"

namespace kper::bench {
namespace {

namespace fs = std::filesystem;
using data::Connection;

constexpr std::size_t kRawRows = 20;
constexpr int kOps = 40;
constexpr int kPage = 15;  // the rows the browse's list shows

// ---- the database

struct Database {
  std::string kind;
  long rows = 0;
  std::vector<std::string> surnames;           // of random employees, for the locator (UTF-8)
  // (surname, name, code) of the page ends the browse pages down from, Windows-1252, by operation
  std::map<std::string, std::vector<std::vector<std::string>>> bounds;
  std::map<std::string, std::unique_ptr<RawStatement>> raw;
};

const char* const kOrderColumns[8] = {"APELLIDO, NOMBRE", "OFICIO", "TIPO_NOM, CLASE_NOM", "DPTO", "CCOSTO",
                                      "AREA", "DOCTO_IDENT", "EMPLEADO"};
// The tab of each order: order 8 (the code) is tab 1, order k the tab k + 1.
int TabOfOrder(int order) { return order == 8 ? 1 : order + 1; }

std::string OrderBy(const std::string& columns) {
  std::string out;
  std::size_t start = 0;
  while (start < columns.size()) {
    std::size_t end = columns.find(',', start);
    std::string c = columns.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!c.empty() && c.front() == ' ') c.erase(c.begin());
    if (c != "EMPLEADO") c += " COLLATE KPER_ES";
    out += (out.empty() ? "" : ", ") + c + " ASC NULLS FIRST";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (columns.find("EMPLEADO") == std::string::npos) out += ", EMPLEADO ASC NULLS FIRST";
  return " ORDER BY " + out;
}

void Schema(Connection& c, const std::string& kind) {
  std::string error;
  if (!data::CreateTables(c, data::Registry::Tables(), &error)) Die(kind + ": " + error);
}

// The suite's side of the browse: a user with every right, the settings row.
void Prepare(Database& db) {
  Connection& c = Connection::Main();
  if (!SaveUser({"BENCH", "Benchmark", "", true, true}) || !SetUserContext("BENCH", "NOMINA"))
    Die(db.kind + ": cannot set up the user");
  GLO.USUARIO = "BENCH";
  VSY.Clear();
  VSY.IDVSY = 1;
  if (VSY.TryFetch(VSY.VSYLLAVE) != 0) {
    VSY.Clear();
    VSY.IDVSY = 1;
    VSY.MNJ_VACACIONES = "E";
    if (VSY.Insert() != 0) Die(db.kind + ": VSY: " + VSY.FileError());
  }
  std::mt19937 rng(7);
  for (int i = 0; i < 64; ++i) {
    EMP.Clear();
    EMP.EMPLEADO = EmployeeCode(1 + static_cast<long>(rng() % static_cast<uint32_t>(db.rows)));
    if (EMP.TryFetch(EMP.EMPLLAVE) != 0) Die(db.kind + ": no employee " + EMP.EMPLEADO.str());
    db.surnames.push_back(EMP.APELLIDO.str());
  }
  const std::string columns = EMP.ColumnList("");
  // The list shows every column as text: its raw statement reads them so.
  auto prepare = [&](const std::string& name, const std::string& sql, int params) {
    auto raw = std::make_unique<RawStatement>();
    raw->Prepare(c, EMP_Table::Info(), sql, params, kRawRows, RawStatement::Columns::kText);
    db.raw[name] = std::move(raw);
  };
  for (int k = 1; k <= 8; ++k)
    prepare("first/" + std::to_string(k),
            "SELECT " + columns + " FROM EMP" + OrderBy(kOrderColumns[k - 1]) + " LIMIT 20", 0);
  const std::string by_name = OrderBy("APELLIDO, NOMBRE");
  prepare("locate", "SELECT " + columns + " FROM EMP WHERE APELLIDO COLLATE KPER_ES >= ?" + by_name + " LIMIT 20", 1);
  const std::string a = "APELLIDO COLLATE KPER_ES", n = "NOMBRE COLLATE KPER_ES";
  const std::string after = " " + a + " >= ? AND (" + a + " > ? OR (" + a + " = ? AND (" + n + " > ? OR (" + n +
                            " = ? AND EMPLEADO > ?))))";
  prepare("next", "SELECT " + columns + " FROM EMP WHERE" + after + by_name + " LIMIT 20", 6);
  prepare("search", "SELECT " + columns + " FROM EMP WHERE (ESTADO <> 'X') AND" + after + by_name + " LIMIT 20", 6);
  prepare("header", "SELECT " + columns + " FROM EMP" + by_name + " LIMIT 20", 0);
  // The raw statement starts after the same rows the browse's page-downs start after: the
  // end of each page of 15 from the top. The server plans a statement by its values, so
  // bounds from elsewhere in the order would measure a different plan.
  for (const auto& [name, where] : {std::pair<std::string, std::string>{"next", ""}, {"search", " WHERE ESTADO <> 'X'"}}) {
    data::Statement st(c);
    if (!st.Run("SELECT APELLIDO, NOMBRE, EMPLEADO FROM EMP" + where + by_name + " LIMIT " +
                std::to_string(kPage * kOps)))
      Die(db.kind + ": page ends: " + st.error().message);
    for (int row = 1; st.Fetch(); ++row) {
      if (row % kPage != 0) continue;
      std::vector<std::string> b;
      for (int col = 1; col <= 3; ++col) b.push_back(st.Get(col, data::Value::Type::kText).s);
      db.bounds[name].push_back(std::move(b));
    }
    if (db.bounds[name].size() != static_cast<std::size_t>(kOps)) Die(db.kind + ": too few employees to page down");
  }
}

void OpenSqlite(Database& db, const fs::path& dir) {
  const fs::path file = dir / ("brwemp-" + std::to_string(db.rows) + "-" + SchemaId(data::Registry::Tables()) + ".db");
  Connection& c = Connection::Main();
  OpenKeptSqlite(c, file, nullptr, [&] {
    Schema(c, "sqlite");
    std::fprintf(stderr, "brwemp_bench: generating %ld employees on sqlite...\n", db.rows);
    std::string error;
    if (!GenerateEmployees(EMP, db.rows, &error)) Die("sqlite: " + error);
  });
}

void OpenPostgres(Database& db, const std::string& server) {
  Connection& c = Connection::Main();
  OpenFreshPostgres(c, server, "kper_brwemp_" + std::to_string(db.rows));
  Schema(c, "postgres");
  std::fprintf(stderr, "brwemp_bench: generating %ld employees on postgres...\n", db.rows);
  std::string error;
  if (!GenerateEmployees(EMP, db.rows, &error)) Die("postgres: " + error);
  if (!c.Execute("ANALYZE")) Die("postgres: " + c.error().message);
}

// ---- the browse, as a clerk drives it

using Script = std::function<void(ui::ScriptedDisplay&)>;

// Opens the browse, runs the steps, closes it; answers the seconds it took.
double RunBrowse(const Script& steps) {
  ui::ScriptedDisplay d;
  steps(d);
  d.In("Empleados").Press("?CLOSE");
  auto start = std::chrono::steady_clock::now();
  XPER_BRWEMP("");
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!d.Done()) Die("the browse left steps unused: " + d.Remaining());
  return s;
}

double Fastest(const Script& steps, int runs) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) best = std::min(best, RunBrowse(steps));
  return best;
}

// One benchmark iteration: R operations in one window, less the window alone.
void Inside(benchmark::State& state, const Script& setup, const std::function<void(ui::ScriptedDisplay&, int)>& op) {
  double base = Fastest(setup, 3);
  for (auto _ : state) {
    double t = RunBrowse([&](ui::ScriptedDisplay& d) {
      setup(d);
      for (int i = 0; i < kOps; ++i) op(d, i);
    });
    state.SetIterationTime(std::max(0.0, t - base) / kOps);
  }
}

void Search(bool on) {
  data::Statement st(Connection::Main());
  if (!st.Run("DELETE FROM FSV")) Die("FSV: " + st.error().message);
  if (!on) return;
  FSV.Clear();
  FSV.USUARIO = "BENCH";
  FSV.TABLA = "EMP";
  FSV.FILTRO = "ESTADO <> 'X'";
  if (FSV.Insert() != 0) Die("FSV: " + FSV.FileError());
}

void Raw(benchmark::State& state, Database* db, const std::string& name) {
  RawStatement& raw = *db->raw[name];
  std::size_t i = 0;
  for (auto _ : state) {
    // The parameters are converted on the clock, as the browse converts its own.
    auto t0 = std::chrono::steady_clock::now();
    if (name == "locate") raw.SetParam(0, Cp1252ToUtf16(Utf8ToCp1252(db->surnames[i % db->surnames.size()])));
    if (name == "next" || name == "search") {
      const auto& bounds = db->bounds[name];
      const auto& b = bounds[i % bounds.size()];
      const std::string values[] = {b[0], b[0], b[0], b[1], b[1], b[2]};
      for (std::size_t k = 0; k < 6; ++k) raw.SetParam(k, Cp1252ToUtf16(values[k]));
    }
    benchmark::DoNotOptimize(raw.Run());
    ++i;
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}

void Register(Database* db) {
  const std::string p = db->kind + "/" + std::to_string(db->rows) + "/";
  auto add = [&](const std::string& name, std::function<void(benchmark::State&)> fn) {
    benchmark::RegisterBenchmark((p + name).c_str(), [fn](benchmark::State& s) { fn(s); })
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(name.find("/raw") != std::string::npos ? 200 : 5)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  };
  add("open/ours", [](benchmark::State& s) {
    Search(false);
    for (auto _ : s) s.SetIterationTime(RunBrowse([](ui::ScriptedDisplay&) {}));
  });
  for (int k = 1; k <= 8; ++k) {
    std::string tab = "?TAB:" + std::to_string(TabOfOrder(k));
    add("first/" + std::to_string(k) + "/ours", [tab](benchmark::State& s) {
      Search(false);
      Inside(s, [tab](ui::ScriptedDisplay& d) { d.In("Empleados").ChooseTab(tab); },
             [](ui::ScriptedDisplay& d, int) { d.In("Empleados").Scroll("?BROWSE:1", ui::EventKind::kScrollTop); });
    });
    add("first/" + std::to_string(k) + "/raw", [db, k](benchmark::State& s) { Raw(s, db, "first/" + std::to_string(k)); });
  }
  add("locate/ours", [db](benchmark::State& s) {
    Search(false);
    Inside(s, [](ui::ScriptedDisplay& d) { d.In("Empleados").ChooseTab("?TAB:2"); },
           [db](ui::ScriptedDisplay& d, int i) {
             d.In("Empleados").Type("?EMP:APELLIDO", db->surnames[static_cast<std::size_t>(i) % db->surnames.size()]);
           });
  });
  add("locate/raw", [db](benchmark::State& s) { Raw(s, db, "locate"); });
  for (const char* name : {"next", "search"}) {
    bool search = std::string(name) == "search";
    add(std::string(name) + "/ours", [search](benchmark::State& s) {
      Search(search);
      Inside(s, [](ui::ScriptedDisplay& d) { d.In("Empleados").ChooseTab("?TAB:2"); },
             [](ui::ScriptedDisplay& d, int) { d.In("Empleados").Scroll("?BROWSE:1", ui::EventKind::kPageDown); });
      Search(false);
    });
    add(std::string(name) + "/raw", [db, name](benchmark::State& s) { Raw(s, db, name); });
  }
  add("header/ours", [](benchmark::State& s) {
    Search(false);
    Inside(s, [](ui::ScriptedDisplay& d) { d.In("Empleados").HeaderClick("?BROWSE:1", 4); },
           [](ui::ScriptedDisplay& d, int) { d.In("Empleados").Scroll("?BROWSE:1", ui::EventKind::kScrollTop); });
  });
  add("header/raw", [db](benchmark::State& s) { Raw(s, db, "header"); });
}

}  // namespace
}  // namespace kper::bench

int main(int argc, char** argv) {
  using namespace kper::bench;
  BenchArguments args = ParseArguments(argc, argv);
  const std::string& sqlite_dir = args.sqlite_dir;
  const std::string& pg = args.pg;
  const long rows = args.rows;
  std::vector<char*>& rest = args.rest;
  int rest_argc = static_cast<int>(rest.size());
  benchmark::Initialize(&rest_argc, rest.data());
  // The browse's settings file and trace go to a folder of their own.
  fs::path folder = fs::temp_directory_path() / ("kper-brwemp-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  kper::SetDataFolder(folder);

  // One database at a time: the browse works on the suite's connection.
  RatioSummary reporter("the browse (ours) against one raw ODBC statement reading the same 20 rows; µs per operation");
  reporter.AddToTable("browse ", [](const std::string& op) { return op == "browse search" ? "<= 2x" : "<= 1.2x"; });
  auto run = [&](const std::string& kind) {
    Database db;
    db.kind = kind;
    db.rows = rows;
    if (kind == "sqlite")
      OpenSqlite(db, sqlite_dir);
    else
      OpenPostgres(db, pg);
    Prepare(db);
    benchmark::ClearRegisteredBenchmarks();
    Register(&db);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    db.raw.clear();
    kper::data::Connection::Main().Close();
  };
  if (!sqlite_dir.empty()) run("sqlite");
  if (!pg.empty()) run("postgres");
  reporter.Print();
  benchmark::Shutdown();
  fs::remove_all(folder);
  return 0;
}
