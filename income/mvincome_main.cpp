#include "income_program.h"
#include "program.h"

int main(int argc, char** argv) {
  static constexpr morvane::program_about about{
      "MVINCOME",
      "the income tax estimator of MORVANE: it follows the 1987 Form 1040 to estimate the tax and "
      "the amount still needed to break even.",
      "mvincome writes mvest.tax (the tax still needed, for the withholding estimator) and, when a "
      "printed summary is asked for, mvest.tmp (the summary that mvprint prints).",
  };
  return morvane::run_main(about, argc, argv, morvane::income::run_income);
}
