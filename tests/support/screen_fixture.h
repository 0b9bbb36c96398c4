// Helpers for running programs on the in-memory console in tests.
#pragma once

#include <filesystem>
#include <string>

#include "memory_console.h"

namespace morvane::testing {

// A fresh directory for the files one test writes, removed when the test ends.
class scratch_directory {
 public:
  scratch_directory();
  ~scratch_directory();
  scratch_directory(const scratch_directory&) = delete;
  scratch_directory& operator=(const scratch_directory&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Whether the frame drawn by the startup program is complete on `shown`.
bool frame_is_complete(const screen& shown);

}  // namespace morvane::testing
