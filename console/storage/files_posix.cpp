// The stored files' steps on POSIX: a partial is locked with flock from its making and renamed
// over its target while still open, then the folder is synced.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "errors.h"
#include "file_lock.h"
#include "open_file_state.h"
#include "os_errors.h"

namespace morvane {

namespace fs = std::filesystem;

namespace {

void sync_directory(const fs::path& directory) {
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// Whether `path` still names the file open on `descriptor`: not removed, nor replaced.
bool names_descriptor(const fs::path& path, int descriptor) {
  struct stat opened_file {};
  struct stat named_file {};
  return ::fstat(descriptor, &opened_file) == 0 && ::lstat(path.c_str(), &named_file) == 0 &&
         opened_file.st_dev == named_file.st_dev && opened_file.st_ino == named_file.st_ino;
}

}  // namespace

files::open_file_state::~open_file_state() {
  if (descriptor >= 0) ::close(descriptor);
  if (!partial.empty()) ::unlink(partial.c_str());
}

void refuse_unless_plain_file(int descriptor, std::string_view name) {
  struct stat found {};
  if (::fstat(descriptor, &found) != 0) fail_file_step(disk_error_code(errno), name);
  if (!S_ISREG(found.st_mode)) fail_file_step(error_code::not_a_file, name);
}

void remove_if_stale(const fs::path& path) {
  // Read and write, so that the lock is taken where locks are byte ranges (over NFS).
  const int descriptor = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return;
  if (lock_now(descriptor) && names_descriptor(path, descriptor)) ::unlink(path.c_str());
  ::close(descriptor);
}

int read_at(int descriptor, char* into, std::size_t size, file_offset offset, std::size_t& got) {
  for (;;) {
    const ssize_t read = ::pread(descriptor, into, size, static_cast<off_t>(offset));
    if (read >= 0) {
      got = static_cast<std::size_t>(read);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

void read_input_file(files::open_file_state& file, bool exists) {
  if (!exists) fail_file_step(error_code::file_not_found, file.name);
  // Without blocking, so that a FIFO in the file's place is refused, not waited on.
  file.descriptor = ::open(file.target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file.descriptor < 0) fail_file_step(disk_error_code(errno), file.name);
  refuse_unless_plain_file(file.descriptor, file.name);
  read_whole(file);
  ::close(file.descriptor);
  file.descriptor = -1;
}

void wait_until_let_go(const files::open_file_state& file, std::chrono::milliseconds patience) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // Opened for writing: a file that may not be written is not replaced behind its owner's
    // back, and where locks are byte ranges only a writer takes one.
    const int descriptor =
        ::open(file.target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) return;
    if (descriptor < 0) fail_file_step(disk_error_code(errno), file.name);
    const auto left = std::max(std::chrono::milliseconds{0},
                               std::chrono::duration_cast<std::chrono::milliseconds>(
                                   give_up - std::chrono::steady_clock::now()));
    const int failure = lock_within(descriptor, left);
    const bool still_named = failure == 0 && names_descriptor(file.target, descriptor);
    ::close(descriptor);
    if (held_elsewhere(failure)) fail_file_step(error_code::file_already_open, file.name);
    // A file that cannot be locked here is held by no one; one replaced meanwhile is waited on.
    if (failure != 0 || still_named || std::chrono::steady_clock::now() >= give_up) return;
  }
}

// A writer clearing stale partials may take it in the moment before the lock, and remove it:
// then another is made.
void make_partial(files::open_file_state& file, const std::string& stem) {
  constexpr int attempts = 3;
  for (int attempt = 1;; ++attempt) {
    std::string partial = stem + "XXXXXX";
    const int descriptor = ::mkstemp(partial.data());
    if (descriptor < 0) fail_file_step(disk_error_code(errno), file.name);
    set_close_on_exec(descriptor);
    // Where files take no locks, a partial is held by no one and judged stale by no one.
    const bool taken = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!taken && names_descriptor(partial, descriptor)) {
      file.descriptor = descriptor;
      file.partial = partial;
      if (::fchmod(file.descriptor, new_file_mode()) != 0) {
        fail_file_step(disk_error_code(errno), file.name);
      }
      return;
    }
    ::close(descriptor);
    if (attempt == attempts) fail_file_step(error_code::file_already_open, file.name);
  }
}

std::string partial_owner() {
  return std::to_string(::getpid());
}

void cut_back_partial(files::open_file_state& file) {
  while (::ftruncate(file.descriptor, file.written) != 0 && errno == EINTR) {
  }
}

// The partial is renamed while open: its descriptor, and the lock taken on it, go on with the
// target.
int replace_target(files::open_file_state& file, const fs::path& directory, bool /*keep*/) {
  if (::fsync(file.descriptor) != 0) return errno;
  if (::rename(file.partial.c_str(), file.target.c_str()) != 0) return errno;
  file.partial.clear();
  sync_directory(directory);
  return 0;
}

std::optional<held_file> plain_handed_file(std::optional<held_file> handed) {
  struct stat found {};
  if (!handed || ::fstat(handed->descriptor, &found) != 0 || !S_ISREG(found.st_mode)) {
    return std::nullopt;
  }
  set_close_on_exec(handed->descriptor);
  return handed;
}

void let_go(std::optional<held_file>& file) {
  if (file) ::close(file->descriptor);
  file.reset();
}

}  // namespace morvane
