#include "answers_batch.h"

#include "answer_names.h"
#include "answers_file.h"
#include "answers_row.h"

namespace morvane::withhold {

std::string answer_names_text() {
  std::string lines;
  for (const std::string_view name : answer_names()) {
    lines += std::string(name) + "\t" + answer_prompt(name) + "\n";
  }
  return lines;
}

int run_answers_batch(const std::string& file, unsigned jobs) {
  const batch::answers_program program{"mvwithld", answer_names(), estimate_column_names,
                                       "the source's answers never reach this question",
                                       estimate_of_row};
  return batch::run_answers_file(program, file, jobs);
}

}  // namespace morvane::withhold
