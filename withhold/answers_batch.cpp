/*
 * Describes the row estimator to the batch runner, pairing its input and output columns with the
 * function that turns one row into an estimate, and lists the input columns as text.
 */
#include "answers_batch.h"

#include "answer_names.h"
#include "answers_row.h"

namespace morvane::withhold {

std::string answer_names_text() {
  std::string lines;
  for (const std::string_view name : answer_names()) {
    lines += std::string(name) + "\t" + answer_prompt(name) + "\n";
  }
  return lines;
}

batch::answers_program answers_batch() {
  return {"mvwithld", answer_names(), estimate_column_names,
          "the source's answers never reach this question", estimate_of_row};
}

}  // namespace morvane::withhold
