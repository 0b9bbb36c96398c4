/*
 * Hands the batch program the interview's answer names, summary columns and row estimator, and
 * lists the names with their prompts, one to a line.
 */
#include "answers_batch.h"

#include "answers_row.h"
#include "summary_record.h"

namespace morvane::income {

std::string answer_names_text() {
  std::string lines;
  for (const std::string_view name : answer_names()) {
    lines += std::string(name) + "\t" + std::string(answer_prompt(name)) + "\n";
  }
  return lines;
}

batch::answers_program answers_batch() {
  return {"mvincome", answer_names(), summary_field_names,
          "the household's answers never reach this question", estimate_of_row};
}

}  // namespace morvane::income
