// A clerk's morning on the demo company with a generated master of employees
// beside it (100,000 by default), driven through the scripted display:
//
//   clerk_bench --sqlite-dir=/tmp/kper-bench [--pg="Driver=PostgreSQL Unicode;..."] [--rows=100000] [--runs=15]
//
//   browse open   the employee browse from its call to its first page shown
//   form open     from "Cambiar" on a stored employee to his form shown
//   save          from "Aceptar" on the changed form, through the browse's
//                 post-update sequence, to the browse shown again
//   salary open   the employee's salary history from its call to its list shown
//
// Each run changes the employee's telephone, so every save writes. The table
// gives the median and the fastest of the runs, against the goals. A save
// commits twice (the form's transaction, then the third party the browse's
// post-update sequence rewrites), each a synchronous write of the database's
// log: run it also on a folder in memory (--sqlite-dir=/dev/shm/...,
// --sqlite-name=) to tell the program's share from the disk's.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_common.h"
#include "bench/emp_generator.h"
#include "data/demo_data.h"
#include "history/xper_brwhsl.h"
#include "platform/classlib/globals.h"
#include "platform/data/registry.h"
#include "platform/data/schema.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/scripted_display.h"
#include "register/structure_fields.h"
#include "register/xper_brwemp.h"

namespace kper::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using data::Connection;

const char* const kEmployee = "1005";  // a principal of the demo company, with salary rows and affiliations

void Fill(const std::string& kind, long rows) {
  Connection& c = Connection::Main();
  std::string error;
  if (!data::CreateTables(c, data::Registry::Tables(), &error)) Die(kind + ": " + error);
  if (!demo::InsertDemoData(&error)) Die(kind + ": demo data: " + error);
  std::fprintf(stderr, "clerk_bench: generating %ld employees on %s...\n", rows, kind.c_str());
  if (!GenerateEmployees(EMP, rows, &error)) Die(kind + ": " + error);
}

void Prepare(const std::string& kind) {
  if (!SaveUser({"BENCH", "Benchmark", "", true, true}) || !SetUserContext("BENCH", "NOMINA"))
    Die(kind + ": cannot set up the user");
  GLO.USUARIO = "BENCH";
  GLO.COMPANIA = demo::kCompany;
  GLO.CIAUSR = demo::kCompany;
}

struct Times {
  std::vector<double> browse, form, save, salary;  // ms
};

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void RunOnce(Times& times, int run) {
  Clock::time_point start, browse_shown, change_pressed, form_shown, ok_pressed, browse_again;
  {
    ui::ScriptedDisplay d;
    d.In("Empleados")
        .Type("?EMP:EMPLEADO", kEmployee)
        .Check([&](ui::Window&) { browse_shown = Clock::now(); })
        .Check([&](ui::Window&) { change_pressed = Clock::now(); })
        .Press("?CHANGE:3");
    d.In("Registro de Empleados")
        .Check([&](ui::Window&) { form_shown = Clock::now(); })
        .TypeOnly("?EMP:TELEFONO", "601 555" + std::to_string(1000 + run % 9000))
        .Check([&](ui::Window&) { ok_pressed = Clock::now(); })
        .Press("?OK");
    d.In("Empleados").Check([&](ui::Window&) { browse_again = Clock::now(); }).Press("?CLOSE");
    start = Clock::now();
    XPER_BRWEMP("");
    if (!d.Done()) Die("the clerk's script was left unused: " + d.Remaining());
    for (const auto& m : d.messages()) Die("the clerk was shown a message: " + m.text);
  }
  times.browse.push_back(Ms(start, browse_shown));
  times.form.push_back(Ms(change_pressed, form_shown));
  times.save.push_back(Ms(ok_pressed, browse_again));
  {
    ui::ScriptedDisplay d;
    Clock::time_point shown;
    d.In("Hístoria Salarial").Check([&](ui::Window&) { shown = Clock::now(); }).Press("?Close");
    GLO.EMPLEADO = kEmployee;
    EMP.Clear();
    EMP.EMPLEADO = kEmployee;
    if (EMP.TryFetch(EMP.EMPLLAVE) != 0) Die("no employee " + std::string(kEmployee));
    Clock::time_point t0 = Clock::now();
    XPER_BRWHSL();
    if (!d.Done()) Die("the salary history's script was left unused: " + d.Remaining());
    times.salary.push_back(Ms(t0, shown));
  }
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
double Min(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

void Print(const std::string& kind, long rows, const Times& t) {
  struct Line {
    const char* name;
    const std::vector<double>* v;
    const char* goal;
  };
  const Line lines[] = {{"browse open", &t.browse, "-"},
                        {"form open", &t.form, kind.rfind("sqlite", 0) == 0 ? "<= 10 ms" : "-"},
                        {"save", &t.save, kind.rfind("sqlite", 0) == 0 ? "<= 10 ms" : "-"},
                        {"salary browse open", &t.salary, "-"}};
  for (const Line& l : lines) {
    std::printf("%-9s %8ld  %-20s %10.2f %10.2f  %s\n", kind.c_str(), rows, l.name, Median(*l.v), Min(*l.v), l.goal);
    TableLine(kind, rows, std::string("clerk: ") + l.name + " (median)", Median(*l.v) * 1000, -1,
              std::string(l.goal) == "-" ? "-" : "<= 10000 µs");
  }
}

}  // namespace
}  // namespace kper::bench

int main(int argc, char** argv) {
  using namespace kper::bench;
  BenchArguments places = ParseArguments(argc, argv);
  int runs = 15;
  std::string sqlite_name = "sqlite";  // --sqlite-name=: how the table names this SQLite folder's runs
  for (std::size_t i = 1; i < places.rest.size(); ++i) {
    std::string a = places.rest[i];
    if (a.rfind("--sqlite-name=", 0) == 0) {
      sqlite_name = a.substr(14);
      continue;
    }
    if (a.rfind("--runs=", 0) != 0 || (runs = std::atoi(a.substr(7).c_str())) <= 0) Die("unknown argument " + a);
  }
  const std::string& sqlite_dir = places.sqlite_dir;
  const std::string& pg = places.pg;
  const long rows = places.rows;
  fs::path folder = fs::temp_directory_path() / ("kper-clerk-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  kper::SetDataFolder(folder);

  std::map<std::string, Times> results;
  auto run = [&](const std::string& kind) {
    Connection& c = Connection::Main();
    if (kind == "sqlite") {
      fs::path file = fs::path(sqlite_dir) /
                      ("clerk-" + std::to_string(rows) + "-" + SchemaId(kper::data::Registry::Tables()) + ".db");
      OpenKeptSqlite(c, file, nullptr, [&] { Fill(kind, rows); });
    } else {
      OpenFreshPostgres(c, pg, "kper_clerk_" + std::to_string(rows));
      Fill(kind, rows);
      if (!c.Execute("ANALYZE")) Die("postgres: " + c.error().message);
    }
    Prepare(kind);
    kper::LoadOrgHierarchyQueue();
    Times t;
    RunOnce(t, 0);  // warms the caches a clerk's first minutes warm
    t = Times();
    for (int i = 1; i <= runs; ++i) RunOnce(t, i);
    results[kind == "sqlite" ? sqlite_name : kind] = t;
    c.Close();
  };
  if (!sqlite_dir.empty()) run("sqlite");
  if (!pg.empty()) run("postgres");
  std::printf("\nthe clerk's timings over %d runs (ms): median, fastest\n", runs);
  std::printf("%-9s %8s  %-20s %10s %10s  %s\n", "database", "rows", "operation", "median", "fastest", "goal");
  for (const auto& [kind, t] : results) Print(kind, rows, t);
  fs::remove_all(folder);
  return 0;
}
