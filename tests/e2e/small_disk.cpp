/*
 * Mounts a tmpfs when constructed, detaches it when destroyed, and can fill it through an ordinary
 * file.
 */
#include "small_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace morvane::e2e {

small_disk::small_disk(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directory(folder_);
  if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") == 0) {
    mounted_ = true;
  } else {
    mount_failure_ = std::strerror(errno);
  }
}

small_disk::~small_disk() {
  if (mounted_) {
    // MNT_DETACH lets the unmount succeed even while a file on it is still open.
    EXPECT_EQ(::umount2(folder_.c_str(), MNT_DETACH), 0) << std::strerror(errno);
  }
}

int small_disk::fill() const {
  const int filler = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (filler < 0) return errno;
  const std::string block(4096, 'x');
  int failure = 0;
  // Needs a mounted disk, whose 256 KB end the loop within 65 writes; in a plain folder it would
  // fill the host's disk.
  while (failure == 0) {
    if (::write(filler, block.data(), block.size()) < 0) failure = errno;
  }
  ::close(filler);
  return failure;
}

}  // namespace morvane::e2e
