/*
 * Runs an estimate at once, then loops over the menu, where an accepted choice first saves the
 * goal tax and then hands over to another program, ends the run or estimates again. The values
 * live outside the loop, so a choice saves the goal tax of the latest estimate.
 */
#include "income_program.h"

#include "estimate_run.h"
#include "frame.h"
#include "hand_over_files.h"
#include "layout.h"
#include "menu.h"
#include "program_names.h"
#include "run_program.h"

namespace morvane::income {

namespace {

// Each span is row, column and width, and all end at column 78, just inside the frame. Row 19 is
// left to the prompt's own clear column.
constexpr span income_menu_clearing[] = {{12, 18, 61}, {14, 20, 59}, {15, 20, 59},
                                         {16, 20, 59}, {17, 20, 59}, {21, 20, 59}};

constexpr menu_form income_menu_form{
    .shows_suite_title = true,
    .prompt_row = 19,
    // Any choice above 0 up to 4 is taken; fractions start a new estimate.
    .lowest = 0,
    .lowest_limit = limit::excluded,
    .refusal = {21, 20, "Please enter a number from the menu!"},
    .prompt_clear_column = 20,
    .clearing = income_menu_clearing,
};

void hand_over_to(console& screen, files& disk, std::string_view program) {
  screen.show_at(question_row, 30, "Loading next program");
  run_program(screen, disk, program);
}

}  // namespace

void run_income(console& screen, files& disk, answers_record* record) {
  show_framed_screen_unless_handed(screen);
  // The program that started this one left its hand-over message there.
  clear_span(screen, {question_row, 10, 69});
  income_program_values values;
  estimate_run(screen, disk, values, record);
  for (;;) {
    const amount choice = selection_menu(screen, income_menu_form);
    write_goal_file(screen, disk, values.estimate.goal.goal_tax);
    // Were run_program to return, choices 1 and 3 would go on to a new estimate.
    if (choice == 1) hand_over_to(screen, disk, program_name::guide);
    if (choice == 3) hand_over_to(screen, disk, program_name::withhold);
    if (choice == 4) break;
    estimate_run(screen, disk, values, record);
  }
  screen.clear_screen();
}

}  // namespace morvane::income
