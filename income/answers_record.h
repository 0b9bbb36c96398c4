// The answers of each interactive estimate run kept as one row of a CSV file of the kind
// --answers reads, so that the file estimates the same households again.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "answer_names.h"
#include "console.h"
#include "files.h"

namespace morvane::income {

class answers_record {
 public:
  // `seam` fails the steps of the append as the files' own fault seam fails theirs.
  explicit answers_record(std::filesystem::path file, fault_seam seam = {});

  // The answer to the question named `name`, as typed; a later answer stands over an earlier.
  // A name that is no answer's is left out.
  void took(std::string_view name, std::string_view typed);
  // The run's texts in the order of answer_names(), empty for a question not asked.
  std::vector<std::string> row() const;
  // Appends the run's row, after the header when the file is new or empty, under MVINCOME's
  // error trap; a file headed by other names is refused as not a file of answers rows. The next
  // run starts with no answers.
  void append_run(console& screen);

 private:
  void append(std::string_view row_line) const;

  std::filesystem::path file_;
  fault_seam fault_;
  std::array<std::string, answer_count> texts_{};
};

}  // namespace morvane::income
