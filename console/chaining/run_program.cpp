#include "run_program.h"

#include <cstdlib>
#include <string>

namespace morvane {

void run_program(console& screen, files& disk, std::string_view program) {
  disk.close_all();
  screen.hand_over(std::string(program));
  std::abort();  // the compiler cannot see that a virtual noreturn call never comes back
}

}  // namespace morvane
