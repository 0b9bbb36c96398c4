#include "mvwithld_main.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "answers_batch.h"
#include "program.h"
#include "program_names.h"
#include "withholding_start.h"

namespace morvane::withhold {

namespace {

constexpr unsigned most_jobs = 1024;

constexpr program_option batch_options[] = {
    {"answers", "FILE", "estimate each income source of CSV FILE, - for standard input"},
    {"jobs", "N", "estimate N sources at once (all cores by default)"},
    {"answer-names", "", "list the columns' names and prompts, one a line"},
};

int refused(const std::string& problem) {
  return usage_refused(program_name::withhold, problem);
}

std::optional<unsigned> jobs_of(const std::string& text) {
  unsigned jobs = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, jobs);
  if (failure != std::errc{} || stop != end || jobs < 1 || jobs > most_jobs) return std::nullopt;
  return jobs;
}

// --answers FILE with --jobs N at most, or --answer-names alone; each once.
int run_batch(const std::vector<chosen_option>& chosen) {
  std::optional<std::string> file;
  std::optional<unsigned> jobs;
  bool names = false;
  for (const chosen_option& option : chosen) {
    const std::string typed = "'--" + std::string(option.name) + "'";
    if ((option.name == "answers" && file) || (option.name == "jobs" && jobs) ||
        (option.name == "answer-names" && names)) {
      return refused("option " + typed + " given twice");
    }
    if (option.name == "answers") file = option.value;
    if (option.name == "answer-names") names = true;
    if (option.name == "jobs" && !(jobs = jobs_of(option.value))) {
      return refused("option " + typed + " takes a number from 1 to " + std::to_string(most_jobs) +
                     ", not '" + option.value + "'");
    }
  }
  if (names && chosen.size() > 1) return refused("option '--answer-names' goes alone");
  if (names) {
    const std::string text = answer_names_text();
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
  }
  if (!file) return refused("option '--jobs' needs '--answers'");
  const unsigned cores = std::thread::hardware_concurrency();
  return run_answers_batch(*file, jobs.value_or(cores > 0 ? cores : 1));
}

}  // namespace

int mvwithld_main(int argc, char** argv) {
  static constexpr program_about about{
      program_name::withhold,
      "the withholding estimator of MORVANE: it fine-tunes the payroll withholding of each income "
      "source toward the tax still needed, and prints withholding estimates.",
      "mvwithld reads mvest.tax, the goal left by the income tax estimator.",
  };
  return run_main(about, argc, argv, run_withholding_estimator, {batch_options, run_batch});
}

}  // namespace morvane::withhold
