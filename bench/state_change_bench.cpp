// The state changes of one employee among a generated master of 100,000: his
// retirement (the employee row, two affiliations with their novelties, his
// allotment, the retirement row, his agreement rows, the audit pair) and his
// re-entry (mode S with the enrolment novelty: the employee row, the two
// affiliations reactivated with their reported salary and novelty, the audit
// pair), each as one transaction, next to one raw ODBC statement reading his
// row by its key on the same connection:
//
//   state_change_bench --sqlite-dir=/tmp/kper-bench [--pg="Driver=PostgreSQL Unicode;..."] [--rows=100000]
//
// One iteration is a retirement followed by a re-entry, which leaves him as
// he started; each is timed on its own.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_common.h"
#include "bench/emp_generator.h"
#include "bench/raw_statement.h"
#include "frame/module_globals.h"
#include "platform/data/registry.h"
#include "platform/data/schema.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/scripted_display.h"
#include "state_changes/state_change.h"

namespace kper::bench {
namespace {

namespace fs = std::filesystem;
using data::Connection;

constexpr long kEmployee = 4242;  // the one who changes state

void Exec(const std::string& sql) {
  if (!Connection::Main().Execute(sql)) Die(sql + ": " + Connection::Main().error().message);
}
void Put(data::TableBuffer& t) {
  if (t.TryInsert() != 0) Die(t.label() + ": " + t.FileError());
}

// The suite's side: a user with every right, the settings and parameter
// rows, a payroll type, the period, and the employee's records, made again
// on each run (a kept file holds those of the run before).
void Prepare(const std::string& kind) {
  if (!SaveUser({"BENCH", "Benchmark", "", true, true}) || !SetUserContext("BENCH", "NOMINA"))
    Die(kind + ": cannot set up the user");
  GLO.USUARIO = "BENCH";
  const std::string code = EmployeeCode(kEmployee);
  for (const char* t : {"VSY", "PSS", "CAT", "TNM", "NVS", "EMR", "KVFLOG", "CDT"}) Exec(std::string("DELETE FROM ") + t);
  for (const char* t : {"ESE", "DTE", "EMPV", "HSL"})
    Exec(std::string("DELETE FROM ") + t + " WHERE EMPLEADO = '" + code + "'");
  VSY.Clear();
  VSY.IDVSY = 1;
  VSY.MNJ_VACACIONES = "E";
  Put(VSY);
  PSS.Clear();
  PSS.IDPSS = 1;
  PSS.NOVED_ING = "ING";
  PSS.NOVED_RET = "RET";
  PSS.NOVED_TRS = "TAE";
  PSS.NOVED_TRE = "TDE";
  PSS.NOVED_CSA = "VSP";
  PSS.NOVED_CCT = "VCT";
  Put(PSS);
  CAT.Clear();
  CAT.IDPERIODO = 3;
  CAT.ANO = "2025";
  CAT.MES = "03";
  CAT.F_INI = DATE(3, 1, 2025);
  CAT.F_FIN = DATE(3, 31, 2025);
  CAT.ESTADO = " ";
  CAT.TIPO_PLANILLA = "I";
  Put(CAT);
  TNM.Clear();
  TNM.TIPO_NOM = "QUI";
  TNM.HORS_POR_MES = 240;
  TNM.HRS_DIA = 8;
  TNM.DIAS_P = 15;
  Put(TNM);
  HSL.Clear();
  HSL.EMPLEADO = code;
  HSL.F_AUMENTO = DATE(1, 1, 2025);
  HSL.SALARIO = 1500000;
  HSL.TIPO_NOM = "QUI";
  HSL.TPSALARIO = "N";
  Put(HSL);
  EMP.Clear();
  EMP.EMPLEADO = code;
  if (EMP.TryFetch(EMP.EMPLLAVE) != 0) Die(kind + ": no employee " + code);
  EMP.ESTADO = " ";
  EMP.F_RETIRO = Date(0);
  EMP.F_ANTIGUEDAD = DATE(2, 15, 2025);
  EMP.TIPO_NOM = "QUI";
  EMP.JORNADA = "C";
  EMP.CNSHSL = HSL.CNSHSL;
  if (EMP.TryUpdate() != 0) Die(kind + ": EMP: " + EMP.FileError());
  for (const char* service : {"01", "02"}) {
    ESE.Clear();
    ESE.EMP_SS = service;
    ESE.SUCURSAL = "11";
    ESE.SERVICIO = service;
    ESE.EMPLEADO = code;
    ESE.SAL_REP = 3000000;
    ESE.ESTADO = " ";
    Put(ESE);
  }
  EMPV.Clear();
  EMPV.EMPLEADO = code;
  EMPV.CONVENIO = "CCT";
  EMPV.ESTADO = " ";
  Put(EMPV);
  CDT.Clear();
  CDT.CLASE_DOTA = "OVEROL";
  CDT.MODO = "Manual";
  Put(CDT);
  GIN.TIPO_PLANILLA = "I";
  GLO.ANO = "2025";
  GLO.MES = "03";
  MEM.F_D = DATE(3, 20, 2025);
  if (Connection::Main().dialect() == data::Dialect::kPostgreSQL) Exec("ANALYZE");
}

void ReadEmployee() {
  EMP.Clear();
  EMP.EMPLEADO = EmployeeCode(kEmployee);
  if (EMP.TryFetch(EMP.EMPLLAVE) != 0) Die("no employee " + EmployeeCode(kEmployee));
}

double Seconds(const std::function<void()>& op) {
  auto t0 = std::chrono::steady_clock::now();
  op();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

StateChange Window() {
  StateChange s;
  s.mnj_ctrol_emp = "N";
  s.mnj_ctrol_ecnc = "N";
  s.GEN_NVSESE = "S";
  s.GENNVSRING = "1";
  s.LogSetting = "BITACORA-EMP";
  return s;
}

// Retirement and re-entry in turn; `which` says which one is timed.
void Cycle(benchmark::State& state, bool time_retirement) {
  ui::ScriptedDisplay d;  // any message would end the run: none is expected
  for (auto _ : state) {
    StateChange s = Window();
    // The allotment the retirement releases.
    DTE.Clear();
    DTE.EMPLEADO = EmployeeCode(kEmployee);
    DTE.CLASE_DOTA = "OVEROL";
    DTE.TALLA = "M";
    Put(DTE);
    ReadEmployee();
    double retire = Seconds([&] { RetireEmployee(s); });
    ReadEmployee();
    if (EMP.ESTADO != "R") Die("the retirement did not retire him");
    double reenter = Seconds([&] { ReenterEmployee(s); });
    ReadEmployee();
    if (!EMP.ESTADO.IsBlank()) Die("the re-entry did not re-enter him");
    state.SetIterationTime(time_retirement ? retire : reenter);
  }
  if (!d.messages().empty()) Die("a message was shown: " + d.messages()[0].text);
}

void Raw(benchmark::State& state, RawStatement* raw) {
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(raw->Run());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}

class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration) times_[r.run_name.function_name] = r.GetAdjustedRealTime();
  }
  void Print() const {
    std::printf("\nthe state changes of one employee; µs per action, and the raw keyed read of his row\n");
    for (const auto& [name, t] : times_) std::printf("%-40s %12.1f\n", name.c_str(), t);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace kper::bench

int main(int argc, char** argv) {
  using namespace kper::bench;
  BenchArguments args = ParseArguments(argc, argv);
  const std::string& sqlite_dir = args.sqlite_dir;
  const std::string& pg = args.pg;
  const long rows = args.rows;
  std::vector<char*>& rest = args.rest;
  if (args.rows < kEmployee) Die("--rows takes a number of at least " + std::to_string(kEmployee));
  int rest_argc = static_cast<int>(rest.size());
  benchmark::Initialize(&rest_argc, rest.data());
  fs::path folder = fs::temp_directory_path() / ("kper-state-change-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  kper::SetDataFolder(folder);

  Summary reporter;
  auto run = [&](const std::string& kind) {
    kper::data::Connection& c = kper::data::Connection::Main();
    if (kind == "sqlite") {
      const fs::path file =
          fs::path(sqlite_dir) / ("statechange-" + std::to_string(rows) + "-" + SchemaId(kper::data::Registry::Tables()) + ".db");
      OpenKeptSqlite(c, file, nullptr, [&] {
        std::string error;
        if (!kper::data::CreateTables(c, kper::data::Registry::Tables(), &error)) Die("sqlite: " + error);
        std::fprintf(stderr, "state_change_bench: generating %ld employees on sqlite...\n", rows);
        if (!GenerateEmployees(EMP, rows, &error)) Die("sqlite: " + error);
      });
    } else {
      OpenFreshPostgres(c, pg, "kper_statechange_" + std::to_string(rows));
      std::string error;
      if (!kper::data::CreateTables(c, kper::data::Registry::Tables(), &error)) Die("postgres: " + error);
      std::fprintf(stderr, "state_change_bench: generating %ld employees on postgres...\n", rows);
      if (!GenerateEmployees(EMP, rows, &error)) Die("postgres: " + error);
    }
    Prepare(kind);
    // Freed before its connection closes.
    auto raw = std::make_unique<RawStatement>();
    raw->Prepare(c, EMP_Table::Info(),
                "SELECT " + EMP.ColumnList("") + " FROM EMP WHERE EMPLEADO = '" + EmployeeCode(kEmployee) + "'",
                0, 1);
    const std::string p = kind + "/" + std::to_string(rows) + "/";
    benchmark::ClearRegisteredBenchmarks();
    for (bool retirement : {true, false})
      benchmark::RegisterBenchmark((p + (retirement ? "retirement" : "re-entry")).c_str(),
                                   [retirement](benchmark::State& s) { Cycle(s, retirement); })
          ->Unit(benchmark::kMicrosecond)
          ->UseManualTime()
          ->Iterations(50);
    benchmark::RegisterBenchmark((p + "raw keyed read").c_str(), [r = raw.get()](benchmark::State& s) { Raw(s, r); })
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(500);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    raw.reset();
    c.Close();
  };
  if (!sqlite_dir.empty()) run("sqlite");
  if (!pg.empty()) run("postgres");
  reporter.Print();
  benchmark::Shutdown();
  fs::remove_all(folder);
  return 0;
}
