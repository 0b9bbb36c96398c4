// MVINCOME, the income tax estimator: straight into an estimate at its start, then its selection
// menu until the end choice.
#pragma once

#include "answers_record.h"
#include "console.h"
#include "files.h"

namespace morvane::income {

// With a record, each estimate run's answers go into it (see estimate_run).
void run_income(console& screen, files& disk, answers_record* record = nullptr);

}  // namespace morvane::income
