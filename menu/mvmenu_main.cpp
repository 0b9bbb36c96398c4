/*
 * Passes the menu's name, its help texts and run_main_menu as the body to the shared run_main, and
 * returns what that returns.
 */
#include "mvmenu_main.h"

#include "main_menu.h"
#include "program.h"
#include "program_names.h"

namespace morvane::menu {

int mvmenu_main(int argc, char** argv) {
  static constexpr program_about about{
      program_name::menu,
      "the main menu of MORVANE: it starts the user guide, the income tax estimator or the "
      "withholding estimator, or ends the suite.",
      "mvmenu reads and writes no file.",
  };
  return run_main(about, argc, argv, run_main_menu);
}

}  // namespace morvane::menu
