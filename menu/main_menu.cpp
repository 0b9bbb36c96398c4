/*
 * Shows the menu, reads a checked choice and starts the program it names. Choices 1 to 3 announce
 * the loading and hand over; 4 and up match no program, so the screen is only cleared.
 */
#include "main_menu.h"

#include "frame.h"
#include "layout.h"
#include "menu.h"
#include "program_names.h"
#include "run_program.h"

namespace morvane::menu {

namespace {

// The last span blanks the refusal: its 39 is the length of that text at row 22, column 20.
constexpr span main_menu_clearing[] = {{12, 18, 33}, {14, 20, 26}, {15, 20, 37},
                                       {16, 20, 34}, {17, 20, 30}, {22, 20, 39}};

// The entries are blanked by their own lengths.
constexpr menu_form main_menu_form{
    .shows_suite_title = false,
    .prompt_row = 20,
    .lowest = 1,
    .lowest_limit = limit::included,
    .refusal = {22, 20, "Please enter the number of your choice!"},
    .prompt_clear_column = 20,
    .clearing = main_menu_clearing,
};

}  // namespace

void run_main_menu(console& screen, files& disk) {
  show_framed_screen_unless_handed(screen);
  clear_span(screen, {12, 4, 75, true});
  const amount choice = selection_menu(screen, main_menu_form);
  if (choice < 4) screen.show_at(12, 30, "Loading next program");
  clear_upper_pane(screen, true);
  if (choice == 1) run_program(screen, disk, program_name::guide);
  if (choice == 2) run_program(screen, disk, program_name::income);
  if (choice == 3) run_program(screen, disk, program_name::withhold);
  screen.clear_screen();
}

}  // namespace morvane::menu
