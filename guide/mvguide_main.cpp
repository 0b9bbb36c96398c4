#include "program.h"
#include "user_guide.h"

int main(int argc, char** argv) {
  static constexpr morvane::program_about about{
      "MVGUIDE",
      "the on-line user guide of MORVANE.",
      "mvguide reads and writes no file.",
  };
  return morvane::run_main(about, argc, argv, morvane::guide::run_guide);
}
