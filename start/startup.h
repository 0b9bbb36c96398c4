// MVSTART: prepares the screen for the suite, shows the banner, logs the start and hands over
// to the main menu.
#pragma once

#include "console.h"
#include "files.h"

namespace morvane::start {

void run_startup(console& screen, files& disk);

}  // namespace morvane::start
