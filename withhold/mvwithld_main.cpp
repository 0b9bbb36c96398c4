#include "program.h"
#include "withholding_start.h"

int main(int argc, char** argv) {
  static constexpr morvane::program_about about{
      "MVWITHLD",
      "the withholding estimator of MORVANE: it fine-tunes the payroll withholding of each income "
      "source toward the tax still needed, and prints withholding estimates.",
      "mvwithld reads mvest.tax, the goal left by the income tax estimator.",
  };
  return morvane::run_main(about, argc, argv, morvane::withhold::run_withholding_estimator);
}
