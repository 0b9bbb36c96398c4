#include "main_menu.h"
#include "program.h"

int main(int argc, char** argv) {
  static constexpr morvane::program_about about{
      "MVMENU",
      "the main menu of MORVANE: it starts the user guide, the income tax estimator or the "
      "withholding estimator, or ends the suite.",
      "mvmenu reads and writes no file.",
  };
  return morvane::run_main(about, argc, argv, morvane::menu::run_main_menu);
}
