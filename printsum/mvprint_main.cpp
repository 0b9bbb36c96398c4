#include "print_program.h"
#include "program.h"

int main(int argc, char** argv) {
  static constexpr morvane::program_about about{
      "MVPRINT",
      "the printing program of MORVANE: it prints the income tax estimate summary and returns to "
      "the main menu.",
      "mvprint reads mvest.tmp, the summary left by the income tax estimator.",
  };
  return morvane::run_main(about, argc, argv, morvane::printsum::run_print);
}
