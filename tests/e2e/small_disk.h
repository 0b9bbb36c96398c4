// A small file system of the test's own (a 256 KB tmpfs), mounted where the test may mount one,
// so that a full or read-only disk is a real one and filling it harms nobody else.
#pragma once

#include <filesystem>
#include <string>

namespace morvane::e2e {

class small_disk {
 public:
  // Creates `folder` and mounts the file system on it; a folder that cannot hold one stays a
  // plain folder, and says why.
  explicit small_disk(std::filesystem::path folder);
  ~small_disk();
  small_disk(const small_disk&) = delete;
  small_disk& operator=(const small_disk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& mount_failure() const { return mount_failure_; }

  // Writes the file "filler" until the disk has no room left; the error that stopped it.
  int fill() const;

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string mount_failure_;
};

}  // namespace morvane::e2e
