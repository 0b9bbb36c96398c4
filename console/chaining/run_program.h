// Handing control to another program of the suite, the screen staying as it is.
#pragma once

#include <string_view>

#include "console.h"
#include "files.h"

namespace morvane {

// Closes every file and hands control to the program of that name, with the file `disk` holds
// for it.
[[noreturn]] void run_program(console& screen, files& disk, std::string_view program);

}  // namespace morvane
