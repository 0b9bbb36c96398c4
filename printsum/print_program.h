// MVPRINT: prints the estimate MVINCOME left in the summary file, then hands over to the main
// menu.
#pragma once

#include "console.h"
#include "files.h"

namespace morvane::printsum {

void run_print(console& screen, files& disk);

}  // namespace morvane::printsum
