// Employees for the benchmarks: a deterministic stream of plausible EMP rows
// (codes "E000001", ..., Colombian surnames and names with their accents,
// repeated values, dates left empty where a real master leaves them empty).
//
//   EmployeeGenerator gen;                 // the same rows on every run
//   gen.Fill(EMP, 1);                      // EMP.EMPLEADO == "E000001"
//   std::string error;
//   GenerateEmployees(EMP, 10000, &error); // inserts E000001..E010000 in one transaction
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/suite/tables/emp.h"

namespace kper::bench {

// Changes whenever the generator writes different rows, so that files of
// employees kept between runs are built again.
constexpr int kEmployeeGeneratorVersion = 1;

// The code of the n-th employee (1-based): "E000001".
std::string EmployeeCode(long n);

class EmployeeGenerator {
 public:
  explicit EmployeeGenerator(uint32_t seed = 20240305) : rng_(seed) {}
  // Clears `emp` and fills it as the n-th employee; call with n = 1, 2, ... in
  // turn for the same rows on every run.
  void Fill(EMP_Table& emp, long n);

 private:
  int Pick(int count) { return static_cast<int>(rng_() % static_cast<uint32_t>(count)); }
  bool Chance(int percent) { return Pick(100) < percent; }
  std::mt19937 rng_;
};

// Inserts employees 1..rows into `emp`'s table (on its connection) in one
// transaction; false with the reason in `error`.
[[nodiscard]] bool GenerateEmployees(EMP_Table& emp, long rows, std::string* error);

}  // namespace kper::bench
