// A test fixture for what reads and writes files by name: the test's own
// empty data folder (the test main makes one for each test and removes it
// afterwards), read and written byte for byte.
//
//   class IniFileTest : public kper::testing::DataFolderTest {};
//   TEST_F(IniFileTest, X) { Write("KPER.INI", "[A]\nb=1\n"); ... Read("KPER.INI") ... }
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/runtime/paths.h"

namespace kper::testing {

class DataFolderTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  const std::filesystem::path folder_ = DataFolder();
};

}  // namespace kper::testing
