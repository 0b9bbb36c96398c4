#include "program.h"
#include "startup.h"

int main(int argc, char** argv) {
  static constexpr morvane::program_about about{
      "MVSTART",
      "the start screen of MORVANE: it shows the banner, logs the start and opens the main menu.",
      "mvstart appends one line to MVUSE.log at every start.",
  };
  return morvane::run_main(about, argc, argv, morvane::start::run_startup);
}
