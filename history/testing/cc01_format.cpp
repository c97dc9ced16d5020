// A print-format library for the tests of the fund's report: loading it
// writes "cargada" and its entry writes the employee's code, each on a line
// of the file CC01_SALIDA names.
#include <cstdio>
#include <cstdlib>

extern "C" const char* KPER_FORMAT_EMPLOYEE(void);

namespace {

void WriteLine(const char* text) {
  const char* out = std::getenv("CC01_SALIDA");
  if (!out) return;
  if (std::FILE* f = std::fopen(out, "a")) {
    std::fprintf(f, "%s\n", text);
    std::fclose(f);
  }
}

__attribute__((constructor)) void Loaded() { WriteLine("cargada"); }

}  // namespace

extern "C" void CC01_F(void) { WriteLine(KPER_FORMAT_EMPLOYEE()); }
