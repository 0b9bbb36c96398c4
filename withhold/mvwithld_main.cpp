#include "mvwithld_main.h"

#include "program.h"
#include "program_names.h"
#include "withholding_start.h"

namespace morvane::withhold {

int mvwithld_main(int argc, char** argv) {
  static constexpr program_about about{
      program_name::withhold,
      "the withholding estimator of MORVANE: it fine-tunes the payroll withholding of each income "
      "source toward the tax still needed, and prints withholding estimates.",
      "mvwithld reads mvest.tax, the goal left by the income tax estimator.",
  };
  return run_main(about, argc, argv, run_withholding_estimator);
}

}  // namespace morvane::withhold
