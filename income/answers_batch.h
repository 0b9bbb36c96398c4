// MVINCOME without its screens: the estimates of many households, one a row of answers, as the
// interview would make them one after the other.
#pragma once

#include <string>

namespace morvane::income {

// One line a question in the order the interview first reaches it: the answer's name, a tab,
// its prompt.
std::string answer_names_text();

// The households of the CSV `file` ("-" for standard input) estimated on `jobs` threads, their
// summaries as CSV on standard output in input order. Returns 0, 1 when a row was refused, 2
// when the file or its header was.
int run_answers_batch(const std::string& file, unsigned jobs);

}  // namespace morvane::income
