/*
 * Starts the income tax estimator and sorts out its command line: a plain interactive run, an
 * interactive run that records its answers, or a run over a file of answers. mvincome_main hands
 * run_main one callback for the plain run and another for the options, and the latter separates
 * recording from the batch options.
 */
#include "mvincome_main.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "answers_batch.h"
#include "answers_options.h"
#include "answers_record.h"
#include "income_program.h"
#include "program.h"
#include "program_names.h"
#include "recording_console.h"
#include "terminal.h"

namespace morvane::income {

namespace {

// The name "record" is compared as text in run_batch, so renaming it here alone would send the
// option down the batch path.
constexpr program_option batch_options[] = {
    {"answers", "FILE", "estimate each household of CSV FILE, - for standard input"},
    {"jobs", "N", "estimate N households at once (all cores by default)"},
    {"answer-names", "", "list the answers' names and prompts, one a line"},
    {"record", "FILE", "run as usual, each estimate's answers kept as a row of FILE"},
};

int refused(const std::string& problem) {
  return usage_refused(program_name::income, problem);
}

// The interactive program, each estimate's answers appended to `file`.
int run_recording(const program_about& about, char** argv, const std::string& file) {
  // Lives until run_on_terminal returns. Both callbacks hold references to this one record, so the
  // program and the console it runs on write to the same place.
  answers_record record(file);
  return run_on_terminal(
      about, argv, [&record](console& screen, files& disk) { run_income(screen, disk, &record); },
      [&record](const std::filesystem::path& folder, const terminal_settings& settings) {
        return std::make_unique<recording_console<terminal_console>>(record, folder, settings);
      });
}

// --record FILE alone, or the options of a run over a file of answers.
int run_batch(const program_about& about, char** argv, const std::vector<chosen_option>& chosen) {
  const auto recording = [](const chosen_option& option) { return option.name == "record"; };
  if (std::any_of(chosen.begin(), chosen.end(), recording)) {
    // Checked first, so that front() below is certain to be the record option. Giving --record
    // twice is refused here as well.
    if (chosen.size() > 1) return refused("option '--record' goes alone");
    if (chosen.front().value.empty()) return refused("option '--record' needs a file name");
    return run_recording(about, argv, chosen.front().value);
  }
  return run_answers_options(program_name::income, chosen, answers_batch(), answer_names_text());
}

}  // namespace

int mvincome_main(int argc, char** argv) {
  // Being static, it can be used in the callback below without being captured.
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
