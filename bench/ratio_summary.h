// The console output of a benchmark program, then a table of each operation
// measured twice, "<name>/ours" and "<name>/raw", with the ratio between them
// (a repeated run counts by its fastest repetition, else by its median).
//
//   RatioSummary reporter("the browse (ours) against one raw ODBC statement ...; µs per operation");
//   benchmark::RunSpecifiedBenchmarks(&reporter);
//   reporter.Print();
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kper::bench {

class RatioSummary : public benchmark::ConsoleReporter {
 public:
  explicit RatioSummary(std::string headline, int width = 28) : headline_(std::move(headline)), width_(width) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Print() const;
  // Print also adds each operation ("sqlite/100000/next") to scripts/bench's
  // table (TableLine), as `prefix` and its name, with the goal `goal` gives it.
  void AddToTable(std::string prefix, std::function<std::string(const std::string&)> goal) {
    table_prefix_ = std::move(prefix);
    goal_ = std::move(goal);
  }

 private:
  std::string headline_;
  int width_;
  std::string table_prefix_;
  std::function<std::string(const std::string&)> goal_;
  std::map<std::string, double> times_;
  std::set<std::string> fastest_;  // names whose time is their fastest repetition
};

}  // namespace kper::bench
