// The SQL texts of databases as earlier versions of the program left them
// (tests/data/migrations/<name>.sql).
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace test_support {

inline std::string read_migration_fixture(const std::string& name) {
  std::ifstream file(std::filesystem::path(VELKORA_TEST_DATA) / "migrations" / (name + ".sql"), std::ios::binary);
  EXPECT_TRUE(file) << name;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace test_support
