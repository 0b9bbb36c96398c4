// The main of mvmenu, the main menu: the suite's one program image runs it when started as mvmenu.
#pragma once

namespace morvane::menu {

int mvmenu_main(int argc, char** argv);

}  // namespace morvane::menu
