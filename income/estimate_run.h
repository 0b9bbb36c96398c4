// One estimate: from the title line and answers that start empty, through the sections of
// questions, to the print question: the run comes back only when no printed summary is asked for.
#pragma once

#include "amount.h"
#include "answers_record.h"
#include "console.h"
#include "estimate.h"
#include "files.h"

namespace morvane::income {

// What MVINCOME keeps from one estimate run to the next.
struct income_program_values {
  rules::estimate estimate;  // the last run's, whose goal the selection menu writes
  // The summary file has always carried the rate of the last care credit worked out since the
  // program started, whichever run it was in; no reader uses it.
  amount last_care_credit_rate = 0;
};

// The title line and every question of one estimate, up to the print question: the estimate, and
// its care credit rate when it has one, go into `values`.
void ask_estimate(console& screen, income_program_values& values);

// With a record, the run's answers go into it as one row when the print question is reached.
void estimate_run(console& screen, files& disk, income_program_values& values,
                  answers_record* record = nullptr);

}  // namespace morvane::income
