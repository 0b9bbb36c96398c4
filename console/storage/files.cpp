// Each open file number holds one state: an input file read at open (whole, up to the bound of
// the suite's formats) with the position of the next value, an output file growing in a hidden
// file beside its target until close renames it over the target, an append file written line by
// line, or the printer. The printer is one device with one current line, whether reached by
// `printer` or by a number opened on "lpt1:".
#include "files.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include "errors.h"
#include "joined.h"
#include "line_end.h"
#include "names.h"
#include "open_file_state.h"
#include "open_to_append.h"
#include "printed_line.h"
#include "printer_device.h"
#include "value_lines.h"

namespace morvane {

namespace fs = std::filesystem;

void fail_file_step(int code, std::string_view subject) {
  throw file_failure(code, std::string(subject));
}

namespace {

constexpr int highest_file_number = 15;
constexpr char form_feed = '\f';

std::string number_subject(int number) {
  return joined('#', std::to_string(number));
}

bool is_printer_name(std::string_view name) {
  return same_name(name, printer_name);
}

// A name that stays inside the directory.
bool is_plain_name(std::string_view name) {
#ifdef _WIN32
  // A backslash parts a path there as well, and a colon names a drive or a stream.
  const std::string_view separators("/\\:\0", 4);
#else
  const std::string_view separators("/\0", 2);
#endif
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(separators) == std::string_view::npos;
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
    remove_if_stale(entry.path());
  }
}

}  // namespace

void read_whole(files::open_file_state& file) {
  // One byte beyond the bound tells a file that is too long.
  file.text.resize(longest_stored_file + 1);
  std::size_t length = 0;
  while (length < file.text.size()) {
    std::size_t got = 0;
    if (const int failure =
            read_at(file.descriptor, file.text.data() + length, file.text.size() - length,
                    static_cast<file_offset>(length), got)) {
      fail_file_step(disk_error_code(failure), file.name);
    }
    if (got == 0) break;
    length += got;
  }
  file.text.resize(length);
  if (length > longest_stored_file) {
    file.too_long = true;
    file.text.clear();
  }
}

namespace {

// Opens the hidden file beside the target that close renames over it. A symbolic link in the
// target's place is replaced as a file is: the rename never follows it.
void open_output_file(files::open_file_state& file, bool exists, const fs::path& directory,
                      const std::map<int, std::unique_ptr<files::open_file_state>>& open_files,
                      std::chrono::milliseconds lock_wait) {
  std::error_code failure;
  const fs::file_status found = fs::symlink_status(file.target, failure);
  if (exists && fs::exists(found) && !fs::is_symlink(found)) {
    if (!fs::is_regular_file(found)) fail_file_step(error_code::not_a_file, file.name);
    wait_until_let_go(file, lock_wait);
  }
  const std::string partial_prefix = joined('.', file.target.filename().string(), ".partial-");
  remove_stale_partials(directory, partial_prefix, open_files);
  make_partial(file, (directory / (partial_prefix + partial_owner() + "-")).string());
}

void open_append_file(files::open_file_state& file, bool exists) {
  std::error_code failure;
  const fs::file_status found = fs::status(file.target, failure);
  if (exists && fs::exists(found) && !fs::is_regular_file(found)) {
    fail_file_step(error_code::not_a_file, file.name);
  }
  // The folder may be shared: a link in the file's place and another user's file there are not
  // written to, as a file that may not be written is not.
  const append_opening opening = open_to_append(file.target, append_target::file);
  if (opening.link_in_place || opening.foreign_file) {
    fail_file_step(error_code::permission_denied, file.name);
  }
  if (opening.descriptor < 0) fail_file_step(disk_error_code(opening.os_error), file.name);
  file.descriptor = opening.descriptor;
  refuse_unless_plain_file(file.descriptor, file.name);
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
    fail_file_step(code,
                   is_printer_name(name) ? std::string_view(printer_device_->subject()) : name);
  }
}

files::open_file_state& files::opened(int number) {
  const auto found = open_.find(number);
  if (found == open_.end()) fail_file_step(error_code::bad_file_number, number_subject(number));
  return *found->second;
}

void files::open_file(std::string_view name, file_mode mode, int number) {
  using use = open_file_state::use;
  if (number < 1 || number > highest_file_number) {
    fail_file_step(error_code::bad_file_number, number_subject(number));
  }
  if (open_.contains(number)) fail_file_step(error_code::file_already_open, name);
  if (is_printer_name(name)) {
    if (mode == file_mode::input) fail_file_step(error_code::bad_file_mode, printer_name);
    check_fault(file_step::kind::open, printer_name, number);
    // The device itself is opened at the first printed line.
    open_[number] = std::make_unique<open_file_state>(use::device, printer_name);
    return;
  }
  if (!is_plain_name(name)) fail_file_step(error_code::file_not_found, name);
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
      cut_back_partial(file);
      fail_file_step(disk_error_code(failure), file.name);
    }
    file.written += static_cast<file_offset>(text.size());
  } else if (const int failure = append_whole(file.descriptor, text)) {
    fail_file_step(disk_error_code(failure), file.name);
  }
}

}  // namespace

void files::write_values(int number, const std::vector<file_value>& values) {
  open_file_state& file = opened(number);
  if (file.what == open_file_state::use::input)
    fail_file_step(error_code::bad_file_mode, file.name);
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
  if (file.what != open_file_state::use::input)
    fail_file_step(error_code::bad_file_mode, file.name);
  check_fault(file_step::kind::read, file.name, number);
  if (file.too_long) fail_file_step(error_code::type_mismatch, file.name);
  read_position position = file.next;
  std::vector<file_value> values;
  for (const value_target& target : targets) {
    const std::optional<field> value = next_field(file.text, position);
    if (!value) fail_file_step(error_code::input_past_end, file.name);
    if (std::holds_alternative<amount*>(target)) {
      const std::optional<amount> number_read = number_in(*value);
      if (!number_read) fail_file_step(error_code::type_mismatch, file.name);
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
    fail_file_step(error_code::bad_file_mode, file->name);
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
  if (hold && file.what != use::output) fail_file_step(error_code::bad_file_mode, file.name);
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
      cut_back_partial(file);
      fail_file_step(disk_error_code(failure), file.name);
    };
    if (const int failure = write_all_at(file.descriptor, file.line, file.written)) {
      undo_and_fail(failure);
    }
    if (const int failure = replace_target(file, directory_, hold)) undo_and_fail(failure);
    if (hold) {
      let_go(held_);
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
