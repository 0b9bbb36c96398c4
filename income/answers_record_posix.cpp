#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "answers_record.h"
#include "answers_record_steps.h"
#include "errors.h"
#include "os_errors.h"
#include "posix_io.h"

namespace morvane::income {

namespace {

// Closing the descriptor also lets go of its lock.
struct open_descriptor {
  explicit open_descriptor(int opened) : number(opened) {}
  int number;
  ~open_descriptor() {
    if (number >= 0) ::close(number);
  }
  open_descriptor(const open_descriptor&) = delete;
  open_descriptor& operator=(const open_descriptor&) = delete;
};

// Up to `room` bytes of the file from `offset`, fewer only at its end.
std::string bytes_at(int descriptor, std::size_t room, off_t offset, const std::string& name) {
  std::string bytes(room, '\0');
  std::size_t got = 0;
  while (got < room) {
    const ssize_t read =
        ::pread(descriptor, bytes.data() + got, room - got, offset + static_cast<off_t>(got));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) record_step_failed(disk_error_code(errno), name);
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

void answers_record::append(std::string_view row_line) const {
  const std::string name = file_.string();
  check_seam(fault_, file_step::kind::open, name);
  // Non-blocking, so that a FIFO put in its place cannot hold the program at the open.
  const open_descriptor file(::open(
      file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666));
  if (file.number < 0) record_step_failed(disk_error_code(errno), name);
  struct stat found {};
  if (::fstat(file.number, &found) != 0) record_step_failed(disk_error_code(errno), name);
  if (!S_ISREG(found.st_mode)) record_step_failed(error_code::not_a_file, name);
  lock_record(file.number, name);
  // Looked at again under the lock: another writer may have put the header or a row in
  // meanwhile.
  if (::fstat(file.number, &found) != 0) record_step_failed(disk_error_code(errno), name);
  check_seam(fault_, file_step::kind::write, name);
  const std::string text =
      before_row([&](std::size_t room,
                     file_offset offset) { return bytes_at(file.number, room, offset, name); },
                 found.st_size, name) +
      std::string(row_line);
  // A part of a row is no row: append_whole puts the file back to its old end.
  if (const int failure = append_whole(file.number, text)) {
    record_step_failed(disk_error_code(failure), name);
  }
}

}  // namespace morvane::income
