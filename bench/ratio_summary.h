// The console output of a benchmark program, then a table of each operation
// measured twice, "<name>/ours" and "<name>/raw", with the ratio between them
// (a repeated run counts by its median).
//
//   RatioSummary reporter("the browse (ours) against one raw ODBC statement ...; µs per operation");
//   benchmark::RunSpecifiedBenchmarks(&reporter);
//   reporter.Print();
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kper::bench {

class RatioSummary : public benchmark::ConsoleReporter {
 public:
  explicit RatioSummary(std::string headline, int width = 28) : headline_(std::move(headline)), width_(width) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Print() const;

 private:
  std::string headline_;
  int width_;
  std::map<std::string, double> times_;
};

}  // namespace kper::bench
