#include "answers_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "answers_row.h"
#include "csv_line.h"
#include "errors.h"
#include "feed_console.h"
#include "file_lock.h"
#include "income_trap.h"
#include "os_errors.h"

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

[[noreturn]] void fail(int code, const std::string& name) {
  throw file_failure(code, name);
}

// Up to `room` bytes of the file from `offset`, fewer only at its end.
std::string bytes_at(int descriptor, std::size_t room, off_t offset, const std::string& name) {
  std::string bytes(room, '\0');
  std::size_t got = 0;
  while (got < room) {
    const ssize_t read =
        ::pread(descriptor, bytes.data() + got, room - got, offset + static_cast<off_t>(got));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) fail(disk_error_code(errno), name);
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  bytes.resize(got);
  return bytes;
}

// What the row is written after in a file of `size` bytes: the header when it is empty, a line
// feed when its last line is left open. A file headed otherwise is not a file of answers rows,
// and a row put there would be refused, or read under the wrong names, by --answers.
std::string before_row(int descriptor, off_t size, const std::string& name) {
  const std::string header = batch::csv_line(answer_names());
  if (size == 0) return header;
  // Room for a carriage return before the line feed, which the reader takes as one line end.
  std::string first = bytes_at(descriptor, header.size() + 1, 0, name);
  const std::size_t end = first.find('\n');
  if (end == std::string::npos && first.size() > header.size()) fail(error_code::not_a_file, name);
  first.resize(std::min(end, first.size()));
  if (first.ends_with('\r') && end != std::string::npos) first.pop_back();
  if (first != std::string_view(header).substr(0, header.size() - 1))
    fail(error_code::not_a_file, name);
  return bytes_at(descriptor, 1, size - 1, name) == "\n" ? "" : "\n";
}

}  // namespace

answers_record::answers_record(std::filesystem::path file, fault_seam seam)
    : file_(std::move(file)), fault_(std::move(seam)) {}

void answers_record::took(std::string_view name, std::string_view typed) {
  if (const std::optional<std::size_t> number = answer_number(interview_answer_names, name))
    texts_[*number] = typed;
}

std::vector<std::string> answers_record::row() const {
  return {texts_.begin(), texts_.end()};
}

void answers_record::append_run(console& screen) {
  const std::string line = batch::csv_line(row());
  trapped_step(screen, income_trap, [&] { append(line); });
  texts_ = {};
}

void answers_record::append(std::string_view row_line) const {
  const std::string name = file_.string();
  const auto check = [&](file_step::kind what) {
    if (!fault_) return;
    if (const int code = fault_(file_step{what, name, 0})) fail(code, name);
  };
  check(file_step::kind::open);
  // Non-blocking, so that a FIFO put in its place cannot hold the program at the open.
  const open_descriptor file(::open(
      file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666));
  if (file.number < 0) fail(disk_error_code(errno), name);
  struct stat found {};
  if (::fstat(file.number, &found) != 0) fail(disk_error_code(errno), name);
  if (!S_ISREG(found.st_mode)) fail(error_code::not_a_file, name);
  if (const int failure = lock_within(file.number, lock_patience)) {
    // A writer that keeps the file is met as a drive not ready: the user can retry.
    fail(failure == EWOULDBLOCK ? error_code::disk_not_ready : disk_error_code(failure), name);
  }
  // Looked at again under the lock: another writer may have put the header or a row in
  // meanwhile.
  if (::fstat(file.number, &found) != 0) fail(disk_error_code(errno), name);
  check(file_step::kind::write);
  const std::string text = before_row(file.number, found.st_size, name) + std::string(row_line);
  ssize_t written = -1;
  do {
    written = ::write(file.number, text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(text.size())) return;
  const int failure = written < 0 ? errno : ENOSPC;
  // A part of a row is no row: the file goes back to its old end.
  if (written > 0) {
    while (::ftruncate(file.number, found.st_size) != 0 && errno == EINTR) {
    }
  }
  fail(disk_error_code(failure), name);
}

}  // namespace morvane::income
