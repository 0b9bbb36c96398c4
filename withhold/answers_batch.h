// MVWITHLD without its screens: many estimates, one income source a row of answers, each as the
// estimator would make it.
#pragma once

#include <string>

#include "answers_file.h"

namespace morvane::withhold {

// One line a column of a row: its name, a tab, its question's prompt or what the number is.
std::string answer_names_text();

// The income sources of a CSV file of answers, their estimates as the output's rows.
batch::answers_program answers_batch();

}  // namespace morvane::withhold
