// Each open file number holds one state: an input file read at open (whole, up to the bound of
// the suite's formats) with the position of the next value, an output file growing in a hidden
// file beside its target until close renames it over the target, an append file written line by
// line, or the printer. The printer is one device with one current line, whether reached by
// `printer` or by a number opened on "lpt1:".
#include "files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include "errors.h"
#include "joined.h"
#include "line_end.h"
#include "names.h"
#include "open_to_append.h"
#include "posix_io.h"
#include "printed_line.h"
#include "printer_device.h"
#include "value_lines.h"

namespace morvane {

namespace fs = std::filesystem;

namespace {

constexpr int highest_file_number = 15;
constexpr char form_feed = '\f';

[[noreturn]] void fail(int code, std::string_view subject) {
  throw file_failure(code, std::string(subject));
}

std::string number_subject(int number) {
  return joined('#', std::to_string(number));
}

bool is_printer_name(std::string_view name) {
  return same_name(name, printer_name);
}

// A name that stays inside the directory.
bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

void sync_directory(const fs::path& directory) {
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

struct files::open_file_state {
  enum class use { input, output, append, device };

  open_file_state(use how, std::string_view given) : what(how), name(given) {}
  ~open_file_state() {
    if (descriptor >= 0) ::close(descriptor);
    if (!partial.empty()) ::unlink(partial.c_str());
  }
  open_file_state(const open_file_state&) = delete;
  open_file_state& operator=(const open_file_state&) = delete;

  use what;
  std::string name;  // as the program gave it
  fs::path target;

  std::string text;       // input: the whole file, or nothing of one too long
  bool too_long = false;  // input: longer than longest_stored_file
  read_position next;

  int descriptor = -1;
  fs::path partial;   // output: the file that becomes the target at close; removed if unfinished
  off_t written = 0;  // output: the length of the lines written whole

  std::string line;  // what print_items has put on the current line, not yet sent
};

namespace {

// A stored file is a plain file: a FIFO, a device or a folder in its place is refused.
void refuse_unless_plain_file(int descriptor, std::string_view name) {
  struct stat found {};
  if (::fstat(descriptor, &found) != 0) fail(disk_error_code(errno), name);
  if (!S_ISREG(found.st_mode)) fail(error_code::not_a_file, name);
}

// Whether `path` still names the file open on `descriptor`: not removed, nor replaced.
bool names_descriptor(const fs::path& path, int descriptor) {
  struct stat opened_file {};
  struct stat named_file {};
  return ::fstat(descriptor, &opened_file) == 0 && ::lstat(path.c_str(), &named_file) == 0 &&
         opened_file.st_dev == named_file.st_dev && opened_file.st_ino == named_file.st_ino;
}

// A partial's name after its prefix: the writer's process id, a dash, and mkstemp's letters.
bool is_partial_rest(std::string_view rest) {
  int owner = 0;
  const auto [stop, bad] = std::from_chars(rest.data(), rest.data() + rest.size(), owner);
  return bad == std::errc{} && stop != rest.data() + rest.size() && *stop == '-' && owner > 0;
}

// Removes the unfinished copies of a file that killed writers left behind: every partial no
// writer holds locked, whatever process, container or machine wrote it. This program's own are
// passed over, as its own lock may not stop it where locks are the process's (over NFS).
void remove_stale_partials(
    const fs::path& directory, std::string_view prefix,
    const std::map<int, std::unique_ptr<files::open_file_state>>& open_files) {
  std::error_code failure;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, failure)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) ||
        !is_partial_rest(std::string_view(name).substr(prefix.size())) ||
        std::any_of(open_files.begin(), open_files.end(),
                    [&](const auto& open) { return open.second->partial == entry.path(); })) {
      continue;
    }
    // Read and write, so that the lock is taken where locks are byte ranges (over NFS).
    const int descriptor =
        ::open(entry.path().c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) continue;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && names_descriptor(entry.path(), descriptor)) {
      ::unlink(entry.path().c_str());
    }
    ::close(descriptor);
  }
}

// Reads a stored file whole from its descriptor; one too long is kept as nothing but that.
void read_whole(files::open_file_state& file) {
  // One byte beyond the bound tells a file that is too long.
  file.text.resize(longest_stored_file + 1);
  std::size_t length = 0;
  while (length < file.text.size()) {
    const ssize_t got = ::pread(file.descriptor, file.text.data() + length,
                                file.text.size() - length, static_cast<off_t>(length));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail(disk_error_code(errno), file.name);
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  file.text.resize(length);
  if (length > longest_stored_file) {
    file.too_long = true;
    file.text.clear();
  }
}

// Reads an input file whole at its opening.
void read_input_file(files::open_file_state& file, bool exists) {
  if (!exists) fail(error_code::file_not_found, file.name);
  // Without blocking, so that a FIFO in the file's place is refused, not waited on.
  file.descriptor = ::open(file.target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file.descriptor < 0) fail(disk_error_code(errno), file.name);
  refuse_unless_plain_file(file.descriptor, file.name);
  read_whole(file);
  ::close(file.descriptor);
  file.descriptor = -1;
}

// Waits within `patience` until no other holder keeps the existing target locked, as a suite
// keeps the summary it saved until it is printed; then refuses it as a file already open.
void wait_until_let_go(const files::open_file_state& file, std::chrono::milliseconds patience) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // Opened for writing: a file that may not be written is not replaced behind its owner's
    // back, and where locks are byte ranges only a writer takes one.
    const int descriptor =
        ::open(file.target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) return;
    if (descriptor < 0) fail(disk_error_code(errno), file.name);
    const auto left = std::max(std::chrono::milliseconds{0},
                               std::chrono::duration_cast<std::chrono::milliseconds>(
                                   give_up - std::chrono::steady_clock::now()));
    const int failure = lock_within(descriptor, left);
    const bool still_named = failure == 0 && names_descriptor(file.target, descriptor);
    ::close(descriptor);
    if (failure == EWOULDBLOCK) fail(error_code::file_already_open, file.name);
    // A file that cannot be locked here is held by no one; one replaced meanwhile is waited on.
    if (failure != 0 || still_named || std::chrono::steady_clock::now() >= give_up) return;
  }
}

// Makes the partial, locked from the start. A writer clearing stale partials may take it in the
// moment before the lock, and remove it: then another is made.
void make_partial(files::open_file_state& file, const std::string& stem) {
  constexpr int attempts = 3;
  for (int attempt = 1;; ++attempt) {
    std::string partial = stem + "XXXXXX";
    const int descriptor = ::mkstemp(partial.data());
    if (descriptor < 0) fail(disk_error_code(errno), file.name);
    set_close_on_exec(descriptor);
    // Where files take no locks, a partial is held by no one and judged stale by no one.
    const bool taken = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!taken && names_descriptor(partial, descriptor)) {
      file.descriptor = descriptor;
      file.partial = partial;
      return;
    }
    ::close(descriptor);
    if (attempt == attempts) fail(error_code::file_already_open, file.name);
  }
}

// Opens the hidden file beside the target that close renames over it. A symbolic link in the
// target's place is replaced as a file is: the rename never follows it.
void open_output_file(files::open_file_state& file, bool exists, const fs::path& directory,
                      const std::map<int, std::unique_ptr<files::open_file_state>>& open_files,
                      std::chrono::milliseconds lock_wait) {
  struct stat found {};
  if (exists && ::lstat(file.target.c_str(), &found) == 0 && !S_ISLNK(found.st_mode)) {
    if (!S_ISREG(found.st_mode)) fail(error_code::not_a_file, file.name);
    wait_until_let_go(file, lock_wait);
  }
  const std::string partial_prefix = joined('.', file.target.filename().string(), ".partial-");
  remove_stale_partials(directory, partial_prefix, open_files);
  make_partial(file, (directory / (partial_prefix + std::to_string(::getpid()) + "-")).string());
  if (::fchmod(file.descriptor, new_file_mode()) != 0) fail(disk_error_code(errno), file.name);
}

void open_append_file(files::open_file_state& file, bool exists) {
  struct stat found {};
  if (exists && ::stat(file.target.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
    fail(error_code::not_a_file, file.name);
  }
  // The folder may be shared: a link in the file's place and another user's file there are not
  // written to, as a file that may not be written is not.
  const append_opening opening = open_to_append(file.target, append_target::file);
  if (opening.link_in_place || opening.foreign_file) {
    fail(error_code::permission_denied, file.name);
  }
  if (opening.descriptor < 0) fail(disk_error_code(opening.os_error), file.name);
  file.descriptor = opening.descriptor;
  refuse_unless_plain_file(file.descriptor, file.name);
}

// The handed file when it is a plain file, kept from any command the program starts.
std::optional<held_file> plain_handed_file(std::optional<held_file> handed) {
  struct stat found {};
  if (!handed || ::fstat(handed->descriptor, &found) != 0 || !S_ISREG(found.st_mode)) {
    return std::nullopt;
  }
  set_close_on_exec(handed->descriptor);
  return handed;
}

// Closing the descriptor lets go of the lock.
void let_go(std::optional<held_file>& file) {
  if (file) ::close(file->descriptor);
  file.reset();
}

}  // namespace

files::files(fs::path directory, printer_setting printer_to, std::optional<held_file> handed,
             std::chrono::milliseconds lock_wait)
    : directory_(std::move(directory)),
      printer_to_(std::move(printer_to)),
      handed_(plain_handed_file(std::move(handed))),
      lock_wait_(lock_wait),
      printer_device_(std::make_unique<printer_device>(printer_to_, directory_)) {}

// A program that ends without closing its files (the standard error report) leaves every old
// file whole, and a report it had not finished is not printed.
files::~files() {
  open_.clear();
  let_go(handed_);
  let_go(held_);
  printer_device_->discard_report();
}

void files::check_fault(file_step::kind what, std::string_view name, int number) const {
  if (!fault_) return;
  if (const int code = fault_(file_step{what, name, number})) {
    fail(code, is_printer_name(name) ? std::string_view(printer_device_->subject()) : name);
  }
}

files::open_file_state& files::opened(int number) {
  const auto found = open_.find(number);
  if (found == open_.end()) fail(error_code::bad_file_number, number_subject(number));
  return *found->second;
}

void files::open_file(std::string_view name, file_mode mode, int number) {
  using use = open_file_state::use;
  if (number < 1 || number > highest_file_number) {
    fail(error_code::bad_file_number, number_subject(number));
  }
  if (open_.contains(number)) fail(error_code::file_already_open, name);
  if (is_printer_name(name)) {
    if (mode == file_mode::input) fail(error_code::bad_file_mode, printer_name);
    check_fault(file_step::kind::open, printer_name, number);
    // The device itself is opened at the first printed line.
    open_[number] = std::make_unique<open_file_state>(use::device, printer_name);
    return;
  }
  if (!is_plain_name(name)) fail(error_code::file_not_found, name);
  check_fault(file_step::kind::open, name, number);

  const std::optional<std::string> entry = matching_entry(directory_, name);
  const use how = mode == file_mode::input    ? use::input
                  : mode == file_mode::output ? use::output
                                              : use::append;
  auto file = std::make_unique<open_file_state>(how, name);
  file->target = directory_ / (entry ? *entry : std::string(name));
  if (how == use::input && handed_ && same_name(handed_->name, name)) {
    // Read where the previous program left it; closing the file lets go of it.
    file->descriptor = std::exchange(handed_, std::nullopt)->descriptor;
    read_whole(*file);
  } else if (how == use::input) {
    read_input_file(*file, entry.has_value());
  } else if (how == use::output) {
    open_output_file(*file, entry.has_value(), directory_, open_, lock_wait_);
  } else {
    open_append_file(*file, entry.has_value());
  }
  open_[number] = std::move(file);
}

namespace {

// Writes `text` to an output or append file whole, or fails leaving the file as it was.
void send_to_disk(files::open_file_state& file, std::string_view text) {
  if (file.what == files::open_file_state::use::output) {
    if (const int failure = write_all_at(file.descriptor, text, file.written)) {
      while (::ftruncate(file.descriptor, file.written) != 0 && errno == EINTR) {
      }
      fail(disk_error_code(failure), file.name);
    }
    file.written += static_cast<off_t>(text.size());
  } else if (const int failure = append_whole(file.descriptor, text)) {
    fail(disk_error_code(failure), file.name);
  }
}

}  // namespace

void files::write_values(int number, const std::vector<file_value>& values) {
  open_file_state& file = opened(number);
  if (file.what == open_file_state::use::input) fail(error_code::bad_file_mode, file.name);
  check_fault(file_step::kind::write, file.name, number);
  if (file.what == open_file_state::use::device) {
    printer_device_->send(
        as_printed(printer_device_->line + values_line(values), printer_to_.text));
    printer_device_->line.clear();
  } else {
    send_to_disk(file, file.line + values_line(values));
    file.line.clear();
  }
}

void files::read_values(int number, const std::vector<value_target>& targets) {
  open_file_state& file = opened(number);
  if (file.what != open_file_state::use::input) fail(error_code::bad_file_mode, file.name);
  check_fault(file_step::kind::read, file.name, number);
  if (file.too_long) fail(error_code::type_mismatch, file.name);
  read_position position = file.next;
  std::vector<file_value> values;
  for (const value_target& target : targets) {
    const std::optional<field> value = next_field(file.text, position);
    if (!value) fail(error_code::input_past_end, file.name);
    if (std::holds_alternative<amount*>(target)) {
      const std::optional<amount> number_read = number_in(*value);
      if (!number_read) fail(error_code::type_mismatch, file.name);
      values.emplace_back(*number_read);
    } else {
      values.emplace_back(value->text);
    }
  }
  // Nothing is taken from the file unless every target can be filled.
  for (std::size_t index = 0; index < targets.size(); ++index) {
    if (amount* const* number_target = std::get_if<amount*>(&targets[index])) {
      **number_target = std::get<amount>(values[index]);
    } else {
      *std::get<std::string*>(targets[index]) = std::get<std::string>(values[index]);
    }
  }
  file.next = position;
}

void files::print_items(int number, const std::vector<item>& items, bool stay) {
  open_file_state* file = number == printer ? nullptr : &opened(number);
  if (file != nullptr && file->what == open_file_state::use::input) {
    fail(error_code::bad_file_mode, file->name);
  }
  const bool on_printer = file == nullptr || file->what == open_file_state::use::device;
  std::string& kept = on_printer ? printer_device_->line : file->line;
  std::string line = line_with(kept, items);
  // A form feed finishes the page: it goes out at once, even with the position staying.
  const bool page_finished = on_printer && line.find(form_feed) != std::string::npos;
  if (stay && !page_finished) {
    kept = std::move(line);
    return;
  }
  check_fault(file_step::kind::print, on_printer ? printer_name : file->name, number);
  if (!stay) line += line_end;
  if (on_printer) {
    printer_device_->send(as_printed(std::move(line), printer_to_.text));
  } else {
    send_to_disk(*file, line);
  }
  kept.clear();
}

void files::close_file(int number) {
  close_opened(number, false);
}

void files::close_and_hold(int number) {
  close_opened(number, true);
}

void files::close_opened(int number, bool hold) {
  using use = open_file_state::use;
  open_file_state& file = opened(number);
  if (hold && file.what != use::output) fail(error_code::bad_file_mode, file.name);
  check_fault(file_step::kind::close, file.name, number);
  if (file.what == use::device) {
    printer_device_->close(false);
  } else if (file.what == use::append) {
    if (!file.line.empty()) {
      send_to_disk(file, file.line);
      file.line.clear();
    }
  } else if (file.what == use::output) {
    // Until the rename the old file stays whole, and a failed step is undone for a retry.
    const auto undo_and_fail = [&file](int failure) {
      while (::ftruncate(file.descriptor, file.written) != 0 && errno == EINTR) {
      }
      fail(disk_error_code(failure), file.name);
    };
    if (const int failure = write_all_at(file.descriptor, file.line, file.written)) {
      undo_and_fail(failure);
    }
    if (::fsync(file.descriptor) != 0) undo_and_fail(errno);
    if (::rename(file.partial.c_str(), file.target.c_str()) != 0) undo_and_fail(errno);
    file.partial.clear();
    sync_directory(directory_);
    if (hold) {
      let_go(held_);
      // The lock taken on the partial goes with its descriptor.
      held_ = held_file{std::exchange(file.descriptor, -1), file.target.filename().string()};
    }
  }
  open_.erase(number);
}

void files::discard_report() {
  printer_device_->discard_report();
}

void files::close_printer() {
  if (!printer_device_->has_work()) return;
  check_fault(file_step::kind::close, printer_name, printer);
  printer_device_->close(true);
}

void files::close_all() {
  while (!open_.empty()) close_file(open_.begin()->first);
  let_go(handed_);
  close_printer();
}

}  // namespace morvane
