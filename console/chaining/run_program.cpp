#include "run_program.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace morvane {

void run_program(console& screen, files& disk, std::string_view program) {
  disk.close_all();
  const std::optional<held_file>& kept = disk.held();
  screen.hand_over(std::string(program), kept ? &*kept : nullptr);
  std::abort();  // the compiler cannot see that a virtual noreturn call never comes back
}

}  // namespace morvane
