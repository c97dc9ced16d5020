#include "platform/runtime/paths.h"

#include <gtest/gtest.h>

namespace kper {
namespace {

class PathsTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDataFolder(""); }
};

TEST_F(PathsTest, SuiteNamesResolveAgainstTheDataFolder) {
  SetDataFolder("/srv/kper");
  struct Case {
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {".\\KVF.INI", "/srv/kper/KVF.INI"},
      {"KPER.INI", "/srv/kper/KPER.INI"},
      {"sub\\x.txt", "/srv/kper/sub/x.txt"},
      {".\\sub\\..\\KVFEMPR.INI", "/srv/kper/KVFEMPR.INI"},
      {"..\\otra\\x.txt", "/srv/otra/x.txt"},
      {"/tmp/trace.txt", "/tmp/trace.txt"},
      {"\\tmp\\trace.txt", "/tmp/trace.txt"},
      {"C:\\KPER\\X.INI", "/srv/kper/KPER/X.INI"},  // no drives here: the data folder stands in
      {"c:X.INI", "/srv/kper/X.INI"},
      {"", "/srv/kper"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.name).string(), c.path) << c.name;
}

TEST_F(PathsTest, DefaultIsTheCurrentDirectory) {
  SetDataFolder("");  // the test's own folder, which the test main set, put aside
  EXPECT_EQ(DataFolder(), std::filesystem::current_path());
  EXPECT_EQ(ResolvePath(".\\KVF.INI"), std::filesystem::current_path() / "KVF.INI");
  SetDataFolder("/srv/kper");
  EXPECT_EQ(DataFolder(), "/srv/kper");
  SetDataFolder("");
  EXPECT_EQ(DataFolder(), std::filesystem::current_path());
}

// A test that writes where nothing names a folder writes in the temporary
// folder of its run, never beside the test program in the build folder.
TEST_F(PathsTest, ATestRunsInsideTheTemporaryFolder) {
  SetDataFolder("");
  auto temporary = std::filesystem::canonical(std::filesystem::temp_directory_path());
  auto here = std::filesystem::canonical(DataFolder());
  EXPECT_EQ(here.string().rfind(temporary.string() + "/", 0), 0u) << here;
}

}  // namespace
}  // namespace kper
