#include "answers_batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <span>
#include <string_view>
#include <vector>

#include "answers_row.h"
#include "csv_line.h"
#include "csv_reader.h"
#include "header_columns.h"
#include "ordered_batch.h"
#include "progress_line.h"
#include "summary_record.h"

namespace morvane::income {

namespace {

constexpr std::string_view command = "mvincome";

void put(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

int refuse_input(const std::string& problem) {
  put(stderr, std::string(command) + ": " + problem + "\n");
  return 2;
}

// The output line of a refused row names it in place of its values: "error", the row number,
// the column (empty when the row as a whole is refused) and why.
batch::row_report refused_row(std::uint64_t row, std::string_view column, const std::string& why) {
  const std::string number = std::to_string(row);
  const std::string where = column.empty() ? "" : ", column " + std::string(column);
  const std::vector<std::string> cells{"error", number, std::string(column), why};
  return {batch::csv_line(cells),
          std::string(command) + ": row " + number + where + ": " + why + "\n", true};
}

batch::row_report household_report(const batch::csv_record& record,
                                   std::span<const std::string_view> names) {
  if (!record.error.empty()) return refused_row(record.number, "", record.error);
  if (record.cells.size() != names.size()) {
    return refused_row(record.number, "",
                       "the row has " + std::to_string(record.cells.size()) +
                           " cells where the header has " + std::to_string(names.size()));
  }
  row_outcome outcome;
  try {
    outcome = estimate_of_row(names, record.cells);
  } catch (const std::exception& failure) {
    return refused_row(record.number, "", std::string("the estimate failed: ") + failure.what());
  }
  if (!outcome.refused_name.empty()) {
    return refused_row(record.number, outcome.refused_name, outcome.refusal);
  }
  std::string warnings;
  for (const unreached_answer& unreached : outcome.unreached) {
    warnings += std::string(command) + ": row " + std::to_string(record.number) + ", column " +
                std::string(unreached.name) +
                ": warning: the household's answers never reach this question\n";
  }
  return {batch::csv_line(outcome.values), warnings, false};
}

// The bytes of a regular file, for the time left; 0 for a pipe or a terminal.
std::uint64_t input_size(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  return static_cast<std::uint64_t>(status.st_size);
}

// The rows after the header, in order; the progress line shown only on a terminal.
batch::batch_totals write_estimates(batch::csv_reader& reader,
                                    std::span<const std::string_view> names, unsigned jobs,
                                    std::uint64_t size) {
  batch::progress_line progress(size, [](std::string_view text) { put(stderr, text); });
  const bool shown = ::isatty(STDERR_FILENO) == 1;
  const batch::batch_sinks sinks{[](std::string_view line) { put(stdout, line); },
                                 [&](std::string_view lines) {
                                   progress.erase();
                                   put(stderr, lines);
                                 },
                                 [&](std::uint64_t rows, std::uint64_t offset) {
                                   if (shown) progress.update(rows, offset);
                                 }};
  const batch::batch_totals totals = batch::run_ordered(
      reader, [names](const batch::csv_record& record) { return household_report(record, names); },
      jobs, sinks);
  progress.erase();
  return totals;
}

int estimate_households(int descriptor, unsigned jobs) {
  batch::csv_reader reader(batch::descriptor_source(descriptor));
  const std::optional<batch::csv_record> header = reader.next();
  if (!header) return refuse_input("the input is empty: it needs a header row of answer names");
  if (!header->error.empty()) return refuse_input("the header is not CSV: " + header->error);
  const batch::header_columns columns = batch::columns_of_header(header->cells, answer_names());
  if (!columns.error.empty()) return refuse_input(columns.error);
  put(stdout, batch::csv_line(std::span<const std::string_view>(summary_field_names)));
  const batch::batch_totals totals =
      write_estimates(reader, columns.names, jobs, input_size(descriptor));
  return totals.failed > 0 ? 1 : 0;
}

}  // namespace

std::string answer_names_text() {
  std::string lines;
  for (const std::string_view name : answer_names()) {
    lines += std::string(name) + "\t" + std::string(answer_prompt(name)) + "\n";
  }
  return lines;
}

int run_answers_batch(const std::string& file, unsigned jobs) {
  const bool standard_input = file == "-";
  const int descriptor = standard_input ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return refuse_input("cannot open '" + file + "': " + std::strerror(errno));
  const int status = estimate_households(descriptor, jobs);
  if (!standard_input) ::close(descriptor);
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    put(stderr,
        std::string(command) + ": the output cannot be written: " + std::strerror(errno) + "\n");
    return 1;
  }
  return status;
}

}  // namespace morvane::income
