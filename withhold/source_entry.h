// Income source entry: the seven questions that describe one source, asked in their first form
// once a run, then in their same-as-last form on every further estimate.
#pragma once

#include "console.h"
#include "income_source.h"
#include "run_totals.h"

namespace morvane::withhold {

// How the same-as-last form went.
struct kept_answers {
  bool new_source = false;   // a different source: every question came in its first form
  bool same_period = false;  // the pay period of the last estimate was kept
};

// The goal and the accumulated amount of the run give the extra that meets the goal, which the
// help of the additional-tax questions tells.
void ask_first_form(console& screen, income_source& source, const run_totals& totals);
kept_answers ask_same_as_last(console& screen, income_source& source, const run_totals& totals);

}  // namespace morvane::withhold
