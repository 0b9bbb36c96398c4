// A program's run over a CSV file of answers without its screens: the header matched to the
// program's answer names, each row worked on by its own function on several threads, the output
// lines in input order, the refused rows named on standard error, a progress line on a terminal.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csv_reader.h"
#include "ordered_batch.h"

namespace morvane::batch {

// The outcome of one row of cells, as the program's own row function gives it.
struct answers_outcome {
  std::vector<std::string> values;  // the output cells; none when refused
  // Set when the row is refused: the column (empty for the row as a whole) and why.
  std::string_view refused_name;
  std::string refusal;
  // Columns given, not empty, that the row's answers never reach.
  std::vector<std::string_view> unreached;
};

struct answers_program {
  std::string_view command;                        // as the messages name it, "mvincome"
  std::span<const std::string_view> answer_names;  // the columns the header may hold
  std::span<const std::string_view> result_names;  // the output's header
  std::string_view unreached_warning;              // after "row N, column NAME: warning: "
  // One row's cells by the header's names; called from several threads at once.
  std::function<answers_outcome(std::span<const std::string_view> names,
                                std::span<const std::string> cells)>
      row;
};

// The output line and messages of a refused row: "error", the row number, the column (empty
// when the row as a whole is refused) and why.
row_report refused_row(std::string_view command, std::uint64_t row, std::string_view column,
                       const std::string& why);

// The rows of the CSV `file` ("-" for standard input) on `jobs` threads, their outcomes as CSV on
// standard output in input order. Returns 0, 1 when a row was refused, 2 when the file, its
// header or the output failed.
int run_answers_file(const answers_program& program, const std::string& file, unsigned jobs);

}  // namespace morvane::batch
