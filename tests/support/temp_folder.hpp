// A fresh folder under the system's temporary folder, removed with its
// content when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "helpers/ids.hpp"

namespace test_support {

class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / ("velkora-test-" + helpers::create_unique_id())) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Points VELKORA_DATA_DIR at a fresh folder for the life of the object.
class TempDataDir {
 public:
  TempDataDir() : data_dir_(folder_.path() / "data") { ::setenv("VELKORA_DATA_DIR", data_dir_.c_str(), 1); }
  ~TempDataDir() { ::unsetenv("VELKORA_DATA_DIR"); }

  const std::filesystem::path& path() const { return data_dir_; }
  const std::filesystem::path& root() const { return folder_.path(); }

 private:
  TempFolder folder_;
  std::filesystem::path data_dir_;
};

}  // namespace test_support
