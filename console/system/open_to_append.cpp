#include "open_to_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace morvane {

namespace {

// A folder whose group or every user may write in it: a file there may be anyone's.
bool others_may_write_in(const std::filesystem::path& folder) {
  struct stat found {};
  const std::filesystem::path checked = folder.empty() ? std::filesystem::path(".") : folder;
  return ::stat(checked.c_str(), &found) == 0 && (found.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool is_link(const std::filesystem::path& path) {
  struct stat found {};
  return ::lstat(path.c_str(), &found) == 0 && S_ISLNK(found.st_mode);
}

}  // namespace

append_opening open_to_append(const std::filesystem::path& path, append_target target) {
  append_opening opening;
  const bool file = target == append_target::file;
  const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | (file ? O_CREAT | O_NOFOLLOW : 0);
  opening.descriptor = ::open(path.c_str(), flags, 0666);
  if (opening.descriptor < 0) {
    opening.os_error = errno;
    opening.link_in_place = file && opening.os_error == ELOOP && is_link(path);
    return opening;
  }
  // Judged on what was opened, so that nothing swapped in after a look at the path is written.
  // A device node is made by its system, not planted; root or lp may own a printer's.
  struct stat opened {};
  const bool foreign = ::fstat(opening.descriptor, &opened) == 0 && !S_ISCHR(opened.st_mode) &&
                       opened.st_uid != ::geteuid() && others_may_write_in(path.parent_path());
  if (foreign) {
    ::close(opening.descriptor);
    opening.descriptor = -1;
    opening.foreign_file = true;
  }
  return opening;
}

}  // namespace morvane
