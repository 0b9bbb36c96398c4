#include "run_program.h"

#include <cstdlib>

namespace morvane {

void run_program(console& screen, files& disk, const std::string& program) {
  disk.close_all();
  screen.hand_over(program);
  std::abort();  // the compiler cannot see that a virtual noreturn call never comes back
}

}  // namespace morvane
