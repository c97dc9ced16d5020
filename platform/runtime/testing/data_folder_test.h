// A test fixture for what reads and writes files by name: each test gets its
// own empty data folder, removed again afterwards, and reads and writes its
// files byte for byte.
//
//   class IniFileTest : public kper::testing::DataFolderTest {};
//   TEST_F(IniFileTest, X) { Write("KPER.INI", "[A]\nb=1\n"); ... Read("KPER.INI") ... }
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/runtime/paths.h"

namespace kper::testing {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("kper-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
    SetDataFolder(folder_);
  }
  void TearDown() override {
    SetDataFolder("");
    std::filesystem::remove_all(folder_);
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::filesystem::path folder_;
};

}  // namespace kper::testing
