/*
 * Keeps one time per benchmark name as results come in. Afterwards names ending in /ours are
 * paired with their /raw twins, and both times are printed with their quotient. ReportRuns fills
 * times_ and Print only reads it, so Print comes after the benchmarks have run.
 */
#include "bench/ratio_summary.h"

#include <cstdio>
#include <cstdlib>

#include "bench/bench_common.h"

namespace kper::bench {

void RatioSummary::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& r : runs) {
    if (r.error_occurred) continue;
    // The fastest repetition where there is one: a burst of load elsewhere
    // on the machine only ever slows a run down.
    const std::string& name = r.run_name.function_name;
    if (r.aggregate_name == "min") {
      times_[name] = r.GetAdjustedRealTime();
      // Remembered so that a median arriving later does not replace the minimum.
      fastest_.insert(name);
    } else if ((r.run_type == Run::RT_Iteration || r.aggregate_name == "median") && !fastest_.count(name)) {
      times_[name] = r.GetAdjustedRealTime();
    }
  }
}

void RatioSummary::Print() const {
  std::printf("\n%s\n", headline_.c_str());
  std::printf("%-*s %12s %12s %8s\n", width_, "operation", "ours µs", "raw µs", "ratio");
  for (const auto& [name, t] : times_) {
    if (name.size() < 5 || name.substr(name.size() - 5) != "/ours") continue;
    std::string base = name.substr(0, name.size() - 5);
    auto raw = times_.find(base + "/raw");
    if (goal_) {
      // "postgres/100000/first/1": the database, its employees, the operation.
      std::size_t a = base.find('/'), b = base.find('/', a + 1);
      // Here a is 8 and b is 15: 100000 employees, and the operation is first/1 behind the prefix.
      const std::string operation = table_prefix_ + base.substr(b + 1);
      TableLine(base.substr(0, a), std::atol(base.substr(a + 1, b - a - 1).c_str()), operation, t,
                raw == times_.end() ? -1 : raw->second, raw == times_.end() ? "-" : goal_(operation));
    }
    if (raw == times_.end()) {
      std::printf("%-*s %12.1f %12s %8s\n", width_, base.c_str(), t, "-", "-");
      continue;
    }
    // 30 µs against 20 µs prints as 1.5x: above 1, ours is the slower.
    std::printf("%-*s %12.1f %12.1f %7.1fx\n", width_, base.c_str(), t, raw->second, t / raw->second);
  }
}

}  // namespace kper::bench
