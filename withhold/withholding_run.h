// One stay in the estimator, from its title line until the user declines to estimate other
// wages: the source questions, the computation, the goal, and the printed estimate on request.
#pragma once

#include "console.h"
#include "files.h"
#include "income_source.h"
#include "run_totals.h"

namespace morvane::withhold {

void withholding_run(console& screen, files& disk, income_source& source, run_totals& totals);

}  // namespace morvane::withhold
