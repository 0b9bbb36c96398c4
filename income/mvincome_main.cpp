#include "mvincome_main.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "answers_batch.h"
#include "answers_record.h"
#include "income_program.h"
#include "program.h"
#include "program_names.h"
#include "recording_console.h"
#include "terminal.h"

namespace morvane::income {

namespace {

constexpr unsigned most_jobs = 1024;

constexpr program_option batch_options[] = {
    {"answers", "FILE", "estimate each household of CSV FILE, - for standard input"},
    {"jobs", "N", "estimate N households at once (all cores by default)"},
    {"answer-names", "", "list the answers' names and prompts, one a line"},
    {"record", "FILE", "run as usual, each estimate's answers a row of CSV FILE for --answers"},
};

int refused(const std::string& problem) {
  return usage_refused(program_name::income, problem);
}

std::optional<unsigned> jobs_of(const std::string& text) {
  unsigned jobs = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, jobs);
  if (failure != std::errc{} || stop != end || jobs < 1 || jobs > most_jobs) return std::nullopt;
  return jobs;
}

// The interactive program, each estimate's answers appended to `file`.
int run_recording(const program_about& about, char** argv, const std::string& file) {
  answers_record record(file);
  return run_on_terminal(
      about, argv, [&record](console& screen, files& disk) { run_income(screen, disk, &record); },
      [&record](const std::filesystem::path& folder, const terminal_settings& settings) {
        return std::make_unique<recording_console<terminal_console>>(record, folder, settings);
      });
}

// --answers FILE with --jobs N at most, or --answer-names alone, or --record FILE alone; each
// once.
int run_batch(const program_about& about, char** argv, const std::vector<chosen_option>& chosen) {
  const auto recording = [](const chosen_option& option) { return option.name == "record"; };
  if (std::any_of(chosen.begin(), chosen.end(), recording)) {
    if (chosen.size() > 1) return refused("option '--record' goes alone");
    if (chosen.front().value.empty()) return refused("option '--record' needs a file name");
    return run_recording(about, argv, chosen.front().value);
  }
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

int mvincome_main(int argc, char** argv) {
  static constexpr program_about about{
      program_name::income,
      "the income tax estimator of MORVANE: it follows the 1987 Form 1040 to estimate the tax and "
      "the amount still needed to break even.",
      "mvincome writes mvest.tax (the tax still needed, for the withholding estimator) and, when a "
      "printed summary is asked for, mvest.tmp (the summary that mvprint prints). With --record, "
      "--answers gives each recorded row the summary its estimate saved, but for the care credit "
      "rate, which a later estimate carries on from an earlier one since the start.",
  };
  return run_main(about, argc, argv, [](console& screen, files& disk) { run_income(screen, disk); },
                  {batch_options, [argv](const std::vector<chosen_option>& chosen) {
                     return run_batch(about, argv, chosen);
                   }});
}

}  // namespace morvane::income
