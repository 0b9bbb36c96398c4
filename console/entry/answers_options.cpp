/*
 * Checks the chosen options in turn, then either writes the names to standard output or hands the
 * file and a number of jobs to the batch run. Refusals come before any of that work and return
 * what usage_refused gives. Writing the names returns 0, or 1 when standard output does not take
 * them.
 */
#include "answers_options.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <thread>

namespace morvane {

namespace {

constexpr unsigned most_jobs = 1024;

std::optional<unsigned> jobs_of(const std::string& text) {
  unsigned jobs = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, jobs);
  // The whole text has to be the number: "8x" stops early, an empty text or one too large for
  // `unsigned` fails to parse, and 0 and 1025 are out of range.
  if (failure != std::errc{} || stop != end || jobs < 1 || jobs > most_jobs) return std::nullopt;
  return jobs;
}

bool written(const std::string& text) {
  // The flush brings out a write error that buffering would hide from fwrite.
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
         std::fflush(stdout) == 0;
}

}  // namespace

int run_answers_options(std::string_view name, const std::vector<chosen_option>& chosen,
                        const batch::answers_program& program, const std::string& names_text) {
  const auto refused = [name](const std::string& problem) { return usage_refused(name, problem); };
  std::optional<std::string> file;
  std::optional<unsigned> jobs;
  bool names = false;
  for (const chosen_option& option : chosen) {
    const std::string typed = "'--" + std::string(option.name) + "'";
    // Tested before the value is stored, so anything already set means a second use, even if the
    // first value was empty.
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
  // Repeats are refused by now, so a second entry is a different option.
  if (names && chosen.size() > 1) return refused("option '--answer-names' goes alone");
  if (names) return written(names_text) ? 0 : 1;
  if (!file) return refused("option '--jobs' needs '--answers'");
  // The library may answer 0 when it cannot tell the number of cores; one job is used then.
  const unsigned cores = std::thread::hardware_concurrency();
  return batch::run_answers_file(program, *file, jobs.value_or(cores > 0 ? cores : 1));
}

}  // namespace morvane
