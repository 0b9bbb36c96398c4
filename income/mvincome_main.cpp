#include "mvincome_main.h"

#include "income_program.h"
#include "program.h"
#include "program_names.h"

namespace morvane::income {

int mvincome_main(int argc, char** argv) {
  static constexpr program_about about{
      program_name::income,
      "the income tax estimator of MORVANE: it follows the 1987 Form 1040 to estimate the tax and "
      "the amount still needed to break even.",
      "mvincome writes mvest.tax (the tax still needed, for the withholding estimator) and, when a "
      "printed summary is asked for, mvest.tmp (the summary that mvprint prints).",
  };
  return run_main(about, argc, argv, run_income);
}

}  // namespace morvane::income
