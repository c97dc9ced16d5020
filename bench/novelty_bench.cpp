// The novelty queries on a generated NVS of 1,000,000 rows of 100,000
// employees, driven as a clerk drives them (the scripted display), each page
// next to the same rows read by one raw ODBC statement on the same connection:
//
//   novelty_bench --sqlite-dir=/tmp/kper-bench [--pg="Driver=PostgreSQL Unicode;..."] [--rows=1000000]
//
//   <query>/first   the first page (ScrollTop re-reads it)
//   <query>/next    the first page and page-down (the raw side: the same
//                   statement, then it again from the 16th row)
//
// for the period (period), specific (specific), general (general) and
// enrolment (enrolment) queries. Every employee has about ten novelties; one
// in a thousand has a hundred (forty in the period 2025-03 under one
// affiliation, half of them filed under his identity document), and those
// are the ones measured, so that a page-down reads a page. Before the
// benchmarks it prints the plans of the general query's two statements, as
// the list's view sends them: the IN of the code and the document is served
// by the index NVSLLAVE3 on both databases.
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
#include <string>
#include <vector>

#include "bench/bench_common.h"
#include "bench/ratio_summary.h"
#include "bench/raw_statement.h"
#include "platform/classlib/globals.h"
#include "platform/data/registry.h"
#include "platform/data/schema.h"
#include "platform/data/transaction.h"
#include "platform/data/view.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/scripted_display.h"
#include "social_security/novelty_queries.h"

namespace kper::bench {
namespace {

namespace fs = std::filesystem;
using data::Connection;

constexpr std::size_t kRawRows = 20;  // a page of 15 and the five the list reads ahead
constexpr int kOps = 40;
constexpr long kHeavyEvery = 1000;  // one employee in this many has a hundred novelties
constexpr long kHeavyRows = 100;

// ---- the database

// The n-th employee's code and identity document.
std::string Code(long n) {
  char s[16];
  std::snprintf(s, sizeof s, "E%06ld", n);
  return s;
}
std::string Document(long n) {
  char s[16];
  std::snprintf(s, sizeof s, "D%06ld", n);
  return s;
}

// The statements that write the rows, for a dialect: numbers r from 0.
std::string Series(bool postgres, long rows) {
  return postgres ? "SELECT r FROM generate_series(0, " + std::to_string(rows - 1) + ") AS g(r)"
                  : "WITH RECURSIVE g(r) AS (SELECT 0 UNION ALL SELECT r + 1 FROM g LIMIT " + std::to_string(rows) +
                        ") SELECT r FROM g";
}
std::string Digits(bool postgres, const std::string& n, int width) {
  return postgres ? "lpad(CAST(" + n + " AS TEXT), " + std::to_string(width) + ", '0')"
                  : "printf('%0" + std::to_string(width) + "d', " + n + ")";
}

// One statement per kind of employee: `emp` the employee's number and `k`
// his row's number, both SQL over r.
std::string Insert(bool postgres, long rows, const std::string& emp, const std::string& k, bool heavy) {
  const std::string code = "'E' || " + Digits(postgres, emp, 6), doc = "'D' || " + Digits(postgres, emp, 6);
  // Heavy: forty rows of 2025-03 under 01/11/01, the rest over the year's months and three affiliations.
  const std::string in_period = heavy ? "(" + k + ") < 40" : "0 = 1";
  const std::string month =
      "CASE WHEN " + in_period + " THEN '03' ELSE " + Digits(postgres, "(" + k + ") % " + (heavy ? "12" : "10") + " + 1", 2) + " END";
  auto by_affiliation = [&](const char* a, const char* b, const char* c) {
    return "CASE WHEN " + in_period + " OR (" + k + ") % 3 = 0 THEN '" + a + "' WHEN (" + k + ") % 3 = 1 THEN '" + b +
           "' ELSE '" + c + "' END";
  };
  const std::string novelty = heavy ? "CASE WHEN (" + k + ") % 4 = 0 THEN 'ING' ELSE 'N' || " +
                                          Digits(postgres, "(" + k + ") % 40", 2) + " END"
                                    : "CASE WHEN (" + k + ") = 0 THEN 'ING' ELSE 'VSP' END";
  // Half of a heavy employee's rows, a fifth of the others', filed under his document.
  const std::string under = "CASE WHEN (" + k + ") % " + (heavy ? "2" : "5") + " = 1 THEN " + doc + " ELSE " + code + " END";
  return "INSERT INTO NVS (ANO, MES, EMP_SS, SUCURSAL, SERVICIO, EMPLEADO, COD_NOVEDAD, DIAS, SALARIO, VALOR, "
         "DOCTO_IDENT, USUARIO) SELECT '2025', " + month + ", " + by_affiliation("01", "02", "07") + ", '11', " +
         by_affiliation("01", "02", "03") + ", " + under + ", " + novelty + ", 30, 1500000, 1500000, " + doc +
         ", 'BENCH' FROM (" + Series(postgres, rows) + ") AS s";
}

void Generate(Connection& c, long rows) {
  std::string error;
  if (!data::CreateTables(c, data::Registry::Tables(), &error)) Die(error);
  const bool postgres = c.dialect() == data::Dialect::kPostgreSQL;
  const long employees = rows / 10, heavy = employees / kHeavyEvery, heavy_rows = heavy * kHeavyRows;
  const long normal = employees - heavy, normal_rows = rows - heavy_rows;
  std::fprintf(stderr, "novelty_bench: generating %ld novelties of %ld employees...\n", rows, employees);
  data::Transaction tx(c);
  // Heavy employees: numbers 1000, 2000, ...; the others fill the numbers between, round robin.
  const std::string h = std::to_string(kHeavyEvery), n = std::to_string(normal);
  if (!c.Execute(Insert(postgres, heavy_rows, "(r / " + std::to_string(kHeavyRows) + " + 1) * " + h,
                        "r % " + std::to_string(kHeavyRows), true)) ||
      !c.Execute(Insert(postgres, normal_rows, "r % " + n + " + (r % " + n + ") / " + std::to_string(kHeavyEvery - 1) + " + 1",
                        "r / " + n, false)))
    Die(c.error().message);
  if (!tx.Commit()) Die(tx.error().message);
  if (!c.Execute("ANALYZE")) Die(c.error().message);
}

// ---- the queries

struct Query {
  const char *name, *title;
  void (*open)();
  std::string where;     // the raw statement's condition, its parameters in `params`
  std::string order;     // its order's columns
  std::vector<std::string> params;
};

std::string OrderBy(const std::string& columns) {
  std::string out;
  std::size_t start = 0;
  while (start < columns.size()) {
    std::size_t end = columns.find(',', start);
    std::string c = columns.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!c.empty() && c.front() == ' ') c.erase(c.begin());
    out += (out.empty() ? "" : ", ") + c + " COLLATE KPER_ES ASC NULLS FIRST";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return " ORDER BY " + out + ", CNSNVS ASC NULLS FIRST";
}

std::vector<Query> Queries(long employee) {
  const std::string code = Code(employee), doc = Document(employee);
  return {
      {"period", "Consulta de Novedades Periodo", XPER_SLCNVSPE, "ANO = ? AND MES = ? AND EMPLEADO = ?",
       "SERVICIO, COD_NOVEDAD, EMP_SS, SUCURSAL", {"2025", "03", code}},
      {"specific", "Consulta de Novedades Especificas", XPER_SLCNVSES,
       "ANO = ? AND MES = ? AND EMP_SS = ? AND SUCURSAL = ? AND SERVICIO = ? AND EMPLEADO = ?", "COD_NOVEDAD",
       {"2025", "03", "01", "11", "01", code}},
      {"general", "Consulta de Novedades General", XPER_SLCNVSGE, "EMPLEADO IN (?, ?)",
       "EMP_SS, SUCURSAL, SERVICIO, ANO, MES, COD_NOVEDAD", {code, doc}},
      {"enrolment", "Consulta de Novedades de Ingreso", XPER_SLCNVSUL, "EMPLEADO IN (?, ?) AND COD_NOVEDAD = ?",
       "EMP_SS, SUCURSAL, SERVICIO, ANO, MES, COD_NOVEDAD", {code, doc, "ING"}},
  };
}

// What the affiliation browse leaves for the queries: the employee, his
// affiliation 01/11/01, the period 2025-03 and the parameter row.
void Context(long employee) {
  EMP.Clear();
  EMP.EMPLEADO = Code(employee);
  EMP.DOCTO_IDENT = Document(employee);
  EMP.APELLIDO = "PEÑA GÓMEZ";
  ESE.Clear();
  ESE.EMP_SS = "01";
  ESE.SUCURSAL = "11";
  ESE.SERVICIO = "01";
  ESE.EMPLEADO = Code(employee);
  ESE.DOCTO_IDENT = Document(employee);
  GLO.ANO = "2025";
  GLO.MES = "03";
  PSS.Clear();
  PSS.NOVED_ING = "ING";
}

// The plans of the general query's first page and page-down, as its view sends them.
void PrintPlans(const std::string& kind, long employee) {
  Connection& c = Connection::Main();
  const bool postgres = c.dialect() == data::Dialect::kPostgreSQL;
  data::View probe(NVS);
  probe.SetOrder(NVS.NVSLLAVE3, data::TextOrder::kSpanish);
  std::vector<data::OrderTerm> terms(probe.order().begin() + 1,
                                     probe.order().begin() + static_cast<long>(probe.given_terms()));
  data::View v(NVS);
  v.SetOrder(terms);
  v.AddCondition("NVS.EMPLEADO IN (?, ?)", {data::Value::Text(Code(employee)), data::Value::Text(Document(employee))});
  std::vector<data::ViewRow> rows;
  if (v.ReadFirst(kRawRows, rows) != 0 || rows.size() < 16) Die(kind + ": the general query read too few rows");
  std::vector<std::pair<std::string, std::vector<data::Value>>> statements{{v.last_sql(), v.last_params()}};
  if (v.ReadAfter(rows[14], kRawRows, rows) != 0) Die(kind + ": page-down failed");
  statements.emplace_back(v.last_sql(), v.last_params());
  for (const auto& [sql, params] : statements) {
    std::printf("\n%s plan of: %s\n", kind.c_str(), sql.c_str());
    data::Statement st(c);
    if (!st.Run((postgres ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + sql, params)) Die(kind + ": " + st.error().message);
    while (st.Fetch()) {
      data::Value line = st.GetAny(postgres ? 1 : 4);
      std::printf("  %s\n", Cp1252ToUtf8(line.s).c_str());
    }
  }
}

// ---- a query, as a clerk drives it

using Script = std::function<void(ui::ScriptedDisplay&)>;

double RunQuery(const Query& q, long employee, const Script& steps) {
  Context(employee);
  ui::ScriptedDisplay d;
  steps(d);
  d.In(q.title).Press("?Close");
  auto start = std::chrono::steady_clock::now();
  GLOBALREQUEST = kNoRequest;
  q.open();
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!d.Done()) Die(std::string(q.name) + " left steps unused: " + d.Remaining());
  return s;
}

// One iteration: R operations in one window, less the window alone.
void Inside(benchmark::State& state, const Query& q, long employee, const Script& op) {
  double base = 1e9;
  for (int i = 0; i < 3; ++i) base = std::min(base, RunQuery(q, employee, [](ui::ScriptedDisplay&) {}));
  for (auto _ : state) {
    double t = RunQuery(q, employee, [&](ui::ScriptedDisplay& d) {
      for (int i = 0; i < kOps; ++i) op(d);
    });
    state.SetIterationTime(std::max(0.0, t - base) / kOps);
  }
}

struct Raw {
  std::unique_ptr<RawStatement> first, next;
};

Raw PrepareRaw(const Query& q) {
  Connection& c = Connection::Main();
  const std::string sql = "SELECT " + NVS.ColumnList("") + " FROM NVS WHERE " + q.where + OrderBy(q.order);
  const int n = static_cast<int>(q.params.size());
  Raw raw{std::make_unique<RawStatement>(), std::make_unique<RawStatement>()};
  raw.first->Prepare(c, NVS_Table::Info(), sql + " LIMIT 20", n, kRawRows, RawStatement::Columns::kText);
  raw.next->Prepare(c, NVS_Table::Info(), sql + " LIMIT 20 OFFSET 15", n, kRawRows, RawStatement::Columns::kText);
  for (std::size_t i = 0; i < q.params.size(); ++i) {
    raw.first->SetParam(i, Cp1252ToUtf16(q.params[i]));
    raw.next->SetParam(i, Cp1252ToUtf16(q.params[i]));
  }
  if (raw.first->Run() < 16) Die(std::string(q.name) + ": fewer rows than a page and one");
  return raw;
}

void Register(const std::string& kind, long rows, std::vector<Raw>& raws) {
  const long employee = kHeavyEvery * 7;
  const std::vector<Query> queries = Queries(employee);
  const std::string p = kind + "/" + std::to_string(rows) + "/";
  auto add = [&](const std::string& name, std::function<void(benchmark::State&)> fn) {
    benchmark::RegisterBenchmark((p + name).c_str(), [fn](benchmark::State& s) { fn(s); })
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(name.find("/raw") != std::string::npos ? 200 : 5)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  };
  for (std::size_t i = 0; i < queries.size(); ++i) {
    const Query q = queries[i];
    raws.push_back(PrepareRaw(q));
    RawStatement* first = raws.back().first.get();
    RawStatement* next = raws.back().next.get();
    add(std::string(q.name) + "/first/ours", [q, employee](benchmark::State& s) {
      Inside(s, q, employee, [&q](ui::ScriptedDisplay& d) { d.In(q.title).Scroll("?Browse:1", ui::EventKind::kScrollTop); });
    });
    add(std::string(q.name) + "/next/ours", [q, employee](benchmark::State& s) {
      Inside(s, q, employee, [&q](ui::ScriptedDisplay& d) {
        d.In(q.title).Scroll("?Browse:1", ui::EventKind::kScrollTop).Scroll("?Browse:1", ui::EventKind::kPageDown);
      });
    });
    add(std::string(q.name) + "/first/raw", [first](benchmark::State& s) {
      for (auto _ : s) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(first->Run());
        s.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      }
    });
    add(std::string(q.name) + "/next/raw", [first, next](benchmark::State& s) {
      for (auto _ : s) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(first->Run());
        benchmark::DoNotOptimize(next->Run());
        s.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      }
    });
  }
}

}  // namespace
}  // namespace kper::bench

int main(int argc, char** argv) {
  using namespace kper;
  using namespace kper::bench;
  std::string sqlite_dir = "/tmp/kper-bench";
  std::string pg;
  long rows = 1000000;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--sqlite-dir=", 0) == 0)
      sqlite_dir = a.substr(13);
    else if (a.rfind("--pg=", 0) == 0)
      pg = a.substr(5);
    else if (a.rfind("--rows=", 0) == 0)
      rows = std::atol(a.substr(7).c_str());
    else if (a == "--no-sqlite")
      sqlite_dir.clear();
    else
      rest.push_back(argv[i]);
  }
  if (rows < 10 * kHeavyEvery * 8) Die("--rows takes at least 80000");
  int rest_argc = static_cast<int>(rest.size());
  benchmark::Initialize(&rest_argc, rest.data());
  fs::path folder = fs::temp_directory_path() / ("kper-novelty-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  kper::SetDataFolder(folder);

  RatioSummary reporter("the queries (ours) against raw ODBC statements reading the same rows; µs per operation", 36);
  auto run = [&](const std::string& kind) {
    Connection& c = Connection::Main();
    if (kind == "sqlite")
      OpenKeptSqlite(c, fs::path(sqlite_dir) / ("nvs-" + std::to_string(rows) + "-" +
                                                SchemaId(kper::data::Registry::Tables()) + ".db"),
                     nullptr, [&] { Generate(c, rows); });
    else {
      OpenFreshPostgres(c, pg, "kper_nvs_" + std::to_string(rows));
      Generate(c, rows);
    }
    if (!kper::SaveUser({"BENCH", "Benchmark", "", true, true}) || !kper::SetUserContext("BENCH", "NOMINA"))
      Die(kind + ": cannot set up the user");
    GLO.USUARIO = "BENCH";
    PrintPlans(kind, kHeavyEvery * 7);
    std::vector<Raw> raws;
    benchmark::ClearRegisteredBenchmarks();
    Register(kind, rows, raws);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    raws.clear();
    c.Close();
  };
  if (!sqlite_dir.empty()) run("sqlite");
  if (!pg.empty()) run("postgres");
  reporter.Print();
  benchmark::Shutdown();
  fs::remove_all(folder);
  return 0;
}
