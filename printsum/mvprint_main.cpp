/*
 * Passes the printing program's name, its help texts and run_print as the body to the shared
 * run_main, and returns what that returns.
 */
#include "mvprint_main.h"

#include "print_program.h"
#include "program.h"
#include "program_names.h"

namespace morvane::printsum {

int mvprint_main(int argc, char** argv) {
  static constexpr program_about about{
      program_name::print,
      "the printing program of MORVANE: it prints the income tax estimate summary and returns to "
      "the main menu.",
      "mvprint reads mvest.tmp, the summary left by the income tax estimator.",
  };
  return run_main(about, argc, argv, run_print);
}

}  // namespace morvane::printsum
