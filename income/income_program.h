// MVINCOME, the income tax estimator: straight into an estimate at its start, then its selection
// menu until the end choice.
#pragma once

#include "console.h"
#include "files.h"

namespace morvane::income {

void run_income(console& screen, files& disk);

}  // namespace morvane::income
