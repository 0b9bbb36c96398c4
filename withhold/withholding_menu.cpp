/*
 * Runs the estimator's selection menu by handing a fixed description of it to the shared
 * selection_menu and passing the choice back to the caller.
 */
#include "withholding_menu.h"

#include "layout.h"
#include "menu.h"

namespace morvane::withhold {

namespace {

constexpr std::string_view withholding_menu_help =
    "Enter a number from the menu shown above.  You may either load the on-line\n"
    "user's guide, or compute income tax for 1987, or compute changes to your\n"
    "payroll withholdings, or end";
constexpr span withholding_menu_clearing[] = {{12, 18, 61, true}, {14, 20, 59, true},
                                              {15, 20, 59, true}, {16, 20, 59, true},
                                              {17, 20, 59, true}, {21, 20, 59, true}};

// The help text has two line breaks, so it fills three rows, 21 to 23; a longer text needs
// last_row moved with it. The form sets no upper bound, only that 1 is the lowest choice accepted.
constexpr menu_form withholding_menu_form{
    .shows_suite_title = true,
    .prompt_row = 19,
    .lowest = 1,
    .lowest_limit = limit::included,
    .refusal = {21, 20, "Please enter the number of your choice!"},
    .help = {.first_row = 21,
             .last_row = 23,
             .pause = pause_place::last_text_row,
             .text = withholding_menu_help},
    .prompt_clear_column = 20,
    .clearing = withholding_menu_clearing,
};

}  // namespace

amount withholding_menu(console& screen) {
  return selection_menu(screen, withholding_menu_form);
}

}  // namespace morvane::withhold
