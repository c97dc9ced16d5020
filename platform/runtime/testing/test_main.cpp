// The main of every test program. Before each test: the process state put
// back (state_reset.h), and a fresh temporary folder holding the data folder
// and the home folder, so no test reads or writes the user's files or sees
// what an earlier test of the same run left; removed after the test. The
// program runs in a temporary folder of its own, removed at its end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/runtime/paths.h"
#include "platform/runtime/state_reset.h"

namespace {

namespace fs = std::filesystem;

fs::path g_root;  // this process's folder, under $TMPDIR

class CleanStart : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    folder_ = g_root / ("test-" + std::to_string(++count_));
    std::error_code ec;
    fs::create_directories(folder_ / "home", ec);
    fs::create_directories(folder_ / "data", ec);
    ::setenv("HOME", (folder_ / "home").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("XDG_CONFIG_HOME", (folder_ / "home" / ".config").c_str(), 1);
    kper::SetDataFolder(folder_ / "data");
    kper::ResetState();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    kper::SetDataFolder(g_root);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

 private:
  fs::path folder_;
  int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string pattern = (fs::temp_directory_path() / "kper-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::perror("kper test: mkdtemp");
    return 1;
  }
  g_root = pattern;
  // A name resolved against the working directory (a file of the program's
  // own, a data folder put aside) lands here too, never in the build folder.
  std::error_code ec;
  fs::current_path(g_root, ec);
  // What runs outside a test (listing the tests, the suites' set-up) stays in it too.
  ::setenv("HOME", g_root.c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (g_root / ".cache").c_str(), 1);
  fs::create_directory(g_root / "runtime", ec);
  fs::permissions(g_root / "runtime", fs::perms::owner_all, ec);
  ::setenv("XDG_RUNTIME_DIR", (g_root / "runtime").c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  kper::SetDataFolder(g_root);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CleanStart);
  int rc = RUN_ALL_TESTS();
  fs::remove_all(g_root, ec);
  return rc;
}
