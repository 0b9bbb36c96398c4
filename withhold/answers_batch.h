// MVWITHLD without its screens: many estimates, one income source a row of answers, each as the
// estimator would make it.
#pragma once

#include <string>

namespace morvane::withhold {

// One line a column of a row: its name, a tab, its question's prompt or what the number is.
std::string answer_names_text();

// The rows of the CSV `file` ("-" for standard input) estimated on `jobs` threads, as CSV on
// standard output in input order. Returns 0, 1 when a row was refused, 2 when the file or its
// header was.
int run_answers_batch(const std::string& file, unsigned jobs);

}  // namespace morvane::withhold
