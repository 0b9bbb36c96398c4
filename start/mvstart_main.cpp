/*
 * Passes run_startup, the start screen's work, to run_main together with the command line and a
 * fixed description of the program and its log.
 */
#include "mvstart_main.h"

#include "program.h"
#include "program_names.h"
#include "startup.h"

namespace morvane::start {

int mvstart_main(int argc, char** argv) {
  static constexpr program_about about{
      program_name::start,
      "the start screen of MORVANE: it shows the banner, logs the start and opens the main menu.",
      "mvstart appends one line to MVUSE.log at every start.",
  };
  return run_main(about, argc, argv, run_startup);
}

}  // namespace morvane::start
