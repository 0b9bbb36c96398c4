// MVMENU: the suite's main menu; hands over to the chosen program or ends the suite.
#pragma once

#include "console.h"
#include "files.h"

namespace morvane::menu {

void run_main_menu(console& screen, files& disk);

}  // namespace morvane::menu
