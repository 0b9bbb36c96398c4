#include "open_to_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace morvane {

namespace {

bool is_shared(const std::filesystem::path& folder) {
  struct stat found {};
  const std::filesystem::path checked = folder.empty() ? std::filesystem::path(".") : folder;
  if (::stat(checked.c_str(), &found) != 0) return false;
  return found.st_uid != ::geteuid() || (found.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool is_link(const std::filesystem::path& path) {
  struct stat found {};
  return ::lstat(path.c_str(), &found) == 0 && S_ISLNK(found.st_mode);
}

}  // namespace

append_opening open_to_append(const std::filesystem::path& path, append_target target) {
  append_opening opening;
  const bool file = target == append_target::file;
  // Looked at before the open: a folder that is the user's alone stays so, for no one else can
  // change it.
  const bool shared = is_shared(path.parent_path());
  const bool followed = !file || !shared;
  const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | (file ? O_CREAT : 0) |
                    (followed ? 0 : O_NOFOLLOW);
  opening.descriptor = ::open(path.c_str(), flags, 0666);
  if (opening.descriptor < 0) {
    opening.os_error = errno;
    opening.link_in_place = !followed && opening.os_error == ELOOP && is_link(path);
    return opening;
  }
  // Judged on what was opened, so that nothing swapped in after a look at the path is written.
  // A device node is made by its system, not planted; root or lp may own a printer's.
  struct stat opened {};
  if (shared && ::fstat(opening.descriptor, &opened) == 0 && !S_ISCHR(opened.st_mode) &&
      opened.st_uid != ::geteuid()) {
    ::close(opening.descriptor);
    opening.descriptor = -1;
    opening.foreign_file = true;
  }
  return opening;
}

}  // namespace morvane
