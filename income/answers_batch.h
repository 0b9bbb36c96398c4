// MVINCOME without its screens: the estimates of many households, one a row of answers, as the
// interview would make them one after the other.
#pragma once

#include <string>

#include "answers_file.h"

namespace morvane::income {

// One line a question in the order the interview first reaches it: the answer's name, a tab,
// its prompt.
std::string answer_names_text();

// The households of a CSV file of answers, their summaries as the output's rows.
batch::answers_program answers_batch();

}  // namespace morvane::income
