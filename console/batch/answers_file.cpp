/*
 * Turns a CSV file or standard input into CSV on standard output, with messages on standard error.
 * run_answers_file opens the input and run_rows takes its first record as the header; the same
 * reader then goes to write_rows, which hands it to run_ordered. There report_of makes an output
 * line and messages from a record, and the three sinks write lines, messages and progress. A bad
 * row becomes an error line, while an input that cannot be opened, a bad header or failed output
 * gives status 2.
 */
#include "answers_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#include "csv_line.h"
#include "header_columns.h"
#include "progress_line.h"

namespace morvane::batch {

namespace {

// False when the stream refused the text, now or at an earlier write.
bool put(std::FILE* stream, std::string_view text) {
  // An empty text writes nothing and passes, unless the stream already bears an error.
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::ferror(stream) == 0;
}

// The error comes in as a value because writing to standard error may itself change errno.
int refuse_output(std::string_view command, int error) {
  put(stderr,
      std::string(command) + ": the output cannot be written: " + std::strerror(error) + "\n");
  return 2;
}

int refuse_input(std::string_view command, const std::string& problem) {
  put(stderr, std::string(command) + ": " + problem + "\n");
  return 2;
}

// Runs on several threads at once, so it keeps its state in locals. The checks go from the outside
// in: the record's own error, its cell count, then the program's row function, which may thus rely
// on as many cells as names.
row_report report_of(const answers_program& program, const csv_record& record,
                     std::span<const std::string_view> names) {
  if (!record.error.empty()) return refused_row(program.command, record.number, "", record.error);
  // An empty line is a record of one empty cell, so under a header of three names it is refused
  // with "the row has 1 cells where the header has 3".
  if (record.cells.size() != names.size()) {
    return refused_row(program.command, record.number, "",
                       "the row has " + std::to_string(record.cells.size()) +
                           " cells where the header has " + std::to_string(names.size()));
  }
  answers_outcome outcome;
  // An exception from the row function costs this row alone: it becomes a refusal instead of
  // leaving the worker.
  try {
    outcome = program.row(names, record.cells);
  } catch (const std::exception& failure) {
    return refused_row(program.command, record.number, "",
                       std::string("the estimate failed: ") + failure.what());
  }
  // The refusal text decides, not the name: an empty name with a text refuses the row as a whole.
  if (!outcome.refusal.empty()) {
    return refused_row(program.command, record.number, outcome.refused_name, outcome.refusal);
  }
  std::string warnings;
  for (const std::string_view unreached : outcome.unreached) {
    warnings += std::string(program.command) + ": row " + std::to_string(record.number) +
                ", column " + std::string(unreached) +
                ": warning: " + std::string(program.unreached_warning) + "\n";
  }
  // Warnings do not refuse the row: its values are still written, and the last field is false
  // where refused_row gives true.
  return {csv_line(outcome.values), warnings, false};
}

// The bytes of a regular file, for the time left; 0 for a pipe or a terminal.
std::uint64_t input_size(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  return static_cast<std::uint64_t>(status.st_size);
}

// The rows after the header, in order, and the run's status; the progress line shown only on a
// terminal.
int write_rows(const answers_program& program, csv_reader& reader,
               std::span<const std::string_view> names, unsigned jobs, std::uint64_t size) {
  progress_line progress(size, [](std::string_view text) { put(stderr, text); });
  const bool shown = ::isatty(STDERR_FILENO) == 1;
  // The writer's errno, caught in its thread.
  int output_error = 0;
  const batch_sinks sinks{[&output_error](std::string_view line) {
                            if (put(stdout, line)) return true;
                            output_error = errno;
                            return false;
                          },
                          [&](std::string_view lines) {
                            // The progress line is taken away first, so that a message does not
                            // run on from it.
                            progress.erase();
                            put(stderr, lines);
                          },
                          [&](std::uint64_t rows, std::uint64_t offset) {
                            if (shown) progress.update(rows, offset);
                          }};
  const batch_totals totals = run_ordered(
      reader,
      [&program, names](const csv_record& record) { return report_of(program, record, names); },
      jobs, sinks);
  progress.erase();
  if (!totals.not_started.empty()) {
    return refuse_input(program.command, "no thread can be started: " + totals.not_started);
  }
  if (totals.output_failed) return refuse_output(program.command, output_error);
  // Standard output is buffered, so the last lines may meet a full disk only at this flush;
  // without it the run could report success for lines that were never written.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    return refuse_output(program.command, errno);
  }
  return totals.failed > 0 ? 1 : 0;
}

// Nothing reaches standard output until the header has been accepted, so a refused header leaves
// the output empty.
int run_rows(const answers_program& program, int descriptor, unsigned jobs) {
  csv_reader reader(descriptor_source(descriptor));
  // The reader may have buffered rows beyond the header, so write_rows must go on with this same
  // reader; a new one on the descriptor would miss them.
  const std::optional<csv_record> header = reader.next();
  if (!header) {
    return refuse_input(program.command,
                        "the input is empty: it needs a header row of answer names");
  }
  if (!header->error.empty()) {
    return refuse_input(program.command, "the header is not CSV: " + header->error);
  }
  const header_columns columns = columns_of_header(header->cells, program.answer_names);
  if (!columns.error.empty()) return refuse_input(program.command, columns.error);
  if (!put(stdout, csv_line(program.result_names))) return refuse_output(program.command, errno);
  return write_rows(program, reader, columns.names, jobs, input_size(descriptor));
}

// The answers file for reading, left to no program the run starts. Windows reads it, and the
// standard streams the run uses, as bytes, with no line end translated, as everywhere else.
int open_answers(const std::string& file) {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  constexpr int flags = O_RDONLY | O_BINARY | O_NOINHERIT;
#else
  constexpr int flags = O_RDONLY | O_CLOEXEC;
#endif
  // A file really named "-" has to be given with a path, such as "./-".
  return file == "-" ? STDIN_FILENO : ::open(file.c_str(), flags);
}

}  // namespace

// Row 3, column "wages" and the reason "bad" give the output line "error,3,wages,bad" and the
// message "row 3, column wages: bad" after the command. With no column the line keeps its four
// cells, "error,3,,bad".
row_report refused_row(std::string_view command, std::uint64_t row, std::string_view column,
                       const std::string& why) {
  const std::string number = std::to_string(row);
  const std::string where = column.empty() ? "" : ", column " + std::string(column);
  const std::vector<std::string> cells{"error", number, std::string(column), why};
  return {csv_line(cells), std::string(command) + ": row " + number + where + ": " + why + "\n",
          true};
}

int run_answers_file(const answers_program& program, const std::string& file, unsigned jobs) {
  const bool standard_input = file == "-";
  const int descriptor = open_answers(file);
  if (descriptor < 0) {
    return refuse_input(program.command, "cannot open '" + file + "': " + std::strerror(errno));
  }
  const int status = run_rows(program, descriptor, jobs);
  // Standard input was not opened here, so it is left open for the caller.
  if (!standard_input) ::close(descriptor);
  return status;
}

}  // namespace morvane::batch
