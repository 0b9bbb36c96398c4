// Income source entry: the seven questions that describe one source, asked in their first form
// once a run, then in their same-as-last form on every further estimate.
#pragma once

#include "console.h"
#include "withholding_values.h"

namespace morvane::withhold {

void ask_first_form(console& screen, withholding_values& values);
void ask_same_as_last(console& screen, withholding_values& values);

}  // namespace morvane::withhold
