/*
 * Starts the guide by passing its name, its about texts and run_guide to the shared run_main,
 * whose result it returns.
 */
#include "mvguide_main.h"

#include "program.h"
#include "program_names.h"
#include "user_guide.h"

namespace morvane::guide {

int mvguide_main(int argc, char** argv) {
  static constexpr program_about about{
      program_name::guide,
      "the on-line user guide of MORVANE.",
      "mvguide reads and writes no file.",
  };
  return run_main(about, argc, argv, run_guide);
}

}  // namespace morvane::guide
