// Where a system has no exec (Windows), the next program runs in the same process: a hand-over
// ends the running program with this, which the image's main catches to start the next one there.
// The files are closed before it is thrown, and the console's state stays with the process.
#pragma once

#include <string>

namespace morvane {

struct program_handed_over {
  std::string program;  // the next program's name, as the hand-over gave it
};

}  // namespace morvane
