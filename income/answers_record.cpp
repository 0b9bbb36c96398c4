/*
 * Collects a run's answers in slots ordered as interview_answer_names and turns them into a CSV
 * row for the record file. The free functions are the steps the system's own append takes around
 * its file calls: the fault seam, the lock, and the choice of what goes before the row. A step
 * that fails throws file_failure, which ends that append.
 */
#include "answers_record.h"

#include <algorithm>
#include <utility>

#include "answers_record_steps.h"
#include "answers_row.h"
#include "csv_line.h"
#include "errors.h"
#include "feed_console.h"
#include "file_lock.h"
#include "income_trap.h"
#include "os_errors.h"

namespace morvane::income {

void record_step_failed(int code, const std::string& name) {
  throw file_failure(code, name);
}

void check_seam(const fault_seam& seam, file_step::kind what, const std::string& name) {
  if (!seam) return;
  if (const int code = seam(file_step{what, name, 0})) record_step_failed(code, name);
}

void lock_record(int descriptor, const std::string& name) {
  if (const int failure = lock_within(descriptor, lock_patience)) {
    record_step_failed(
        held_elsewhere(failure) ? error_code::disk_not_ready : disk_error_code(failure), name);
  }
}

std::string before_row(const bytes_reader& bytes_at, file_offset size, const std::string& name) {
  const std::string header = batch::csv_line(answer_names());
  if (size == 0) return header;
  // Room for a carriage return before the line feed, which the reader takes as one line end.
  std::string first = bytes_at(header.size() + 1, 0);
  const std::size_t end = first.find('\n');
  // Suppose the header is "a,b" and a line feed, so five bytes are read. "a,b,c" fills them with
  // no line feed and is refused as too long, while a file holding just "a,b" passes and gets its
  // missing line feed from the last return.
  if (end == std::string::npos && first.size() > header.size())
    record_step_failed(error_code::not_a_file, name);
  // With no line feed found, end is npos, and min keeps resize at the present length.
  first.resize(std::min(end, first.size()));
  if (first.ends_with('\r') && end != std::string::npos) first.pop_back();
  if (first != std::string_view(header).substr(0, header.size() - 1))
    record_step_failed(error_code::not_a_file, name);
  return bytes_at(1, size - 1) == "\n" ? "" : "\n";
}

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
  // Reached only when the step returns, so an exception that gets out leaves the answers in place.
  texts_ = {};
}

}  // namespace morvane::income
