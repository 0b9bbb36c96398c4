/*
 * Hands run_main the program's texts, the interactive estimator and the batch options with the
 * function that serves them. The function receives the options chosen and passes them on to
 * run_answers_options.
 */
#include "mvwithld_main.h"

#include <vector>

#include "answers_batch.h"
#include "answers_options.h"
#include "program.h"
#include "program_names.h"
#include "withholding_start.h"

namespace morvane::withhold {

namespace {

// Each row gives an option's name, its value's placeholder and its help; answer-names has an empty
// placeholder because it takes no value.
constexpr program_option batch_options[] = {
    {"answers", "FILE", "estimate each income source of CSV FILE, - for standard input"},
    {"jobs", "N", "estimate N sources at once (all cores by default)"},
    {"answer-names", "", "list the columns' names and prompts, one a line"},
};

}  // namespace

int mvwithld_main(int argc, char** argv) {
  static constexpr program_about about{
      program_name::withhold,
      "the withholding estimator of MORVANE: it fine-tunes the payroll withholding of each income "
      "source toward the tax still needed, and prints withholding estimates.",
      "mvwithld reads mvest.tax, the goal left by the income tax estimator.",
  };
  return run_main(about, argc, argv, run_withholding_estimator,
                  {batch_options, [](const std::vector<chosen_option>& chosen) {
                     // The batch and the names' text are asked for inside the lambda, so a run
                     // that never calls it does not evaluate them.
                     return run_answers_options(program_name::withhold, chosen, answers_batch(),
                                                answer_names_text());
                   }});
}

}  // namespace morvane::withhold
