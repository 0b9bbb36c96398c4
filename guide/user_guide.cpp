#include "user_guide.h"

#include "frame.h"
#include "guide_menu.h"
#include "program_names.h"
#include "run_program.h"
#include "show_guide.h"

namespace morvane::guide {

void run_guide(console& screen, files& disk) {
  show_framed_screen_unless_handed(screen);
  amount choice = 1;
  while (choice == 1) {
    show_guide(screen);
    choice = guide_menu(screen);
  }
  // Unlike the main menu, the guide hands over without a loading message.
  if (choice == 2) run_program(screen, disk, program_name::income);
  if (choice == 3) run_program(screen, disk, program_name::withhold);
  screen.clear_screen();
}

}  // namespace morvane::guide
