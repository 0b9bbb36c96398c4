#include "withholding_start.h"

#include "frame.h"
#include "goal_questions.h"
#include "layout.h"
#include "program_names.h"
#include "question.h"
#include "run_program.h"
#include "withholding_menu.h"
#include "withholding_run.h"
#include "withholding_trap.h"

namespace morvane::withhold {

namespace {

constexpr int goal_file_number = 1;

}  // namespace

amount starting_goal(console& screen, files& disk) {
  amount goal = 0;
  bool unreadable = false;
  for (const record_step& step : goal_reading_steps(disk, goal_file_number, goal)) {
    // Closing is no part of finding the goal: a failure there is an ordinary one.
    const bool closing = step.what == file_step::kind::close;
    const step_outcome outcome =
        trapped_step(screen, closing ? withholding_trap : goal_file_trap, step.run);
    if (outcome != step_outcome::resumed) continue;
    // With no file open there is nothing to close; an unreadable one is closed first.
    if (step.what == file_step::kind::open) return missing_goal_dialog(screen);
    if (step.what == file_step::kind::read) unreadable = true;
  }
  if (unreadable) return missing_goal_dialog(screen);
  return goal;
}

amount missing_goal_dialog(console& screen) {
  screen.show_at(12, 4,
                 "The estimate of income tax needed for 1987 is missing.  Would you like to");
  std::string answer = question_step(screen, goal_wanted_question);
  while (!is_yes_answer(answer) && !is_no_answer(answer)) {
    show_help_paragraph(screen, yes_or_no_reminder);
    answer = question_step(screen, goal_wanted_question);
  }
  clear_to_frame(screen, 12, 4);
  clear_to_frame(screen, 13, 4);
  if (is_no_answer(answer)) return 0;
  return static_cast<amount>(answer_value(question_step(screen, goal_amount_question)));
}

void run_withholding_estimator(console& screen, files& disk) {
  show_framed_screen_unless_handed(screen);
  income_source source;
  run_totals totals{.goal_tax = starting_goal(screen, disk)};
  withholding_run(screen, disk, source, totals);
  for (;;) {
    const amount choice = withholding_menu(screen);
    if (choice == 1) run_program(screen, disk, program_name::guide);
    if (choice == 2) run_program(screen, disk, program_name::income);
    // 4, or a fraction that is none of the entries, ends the program.
    if (choice != 3) break;
    withholding_run(screen, disk, source, totals);
  }
  screen.clear_screen();
}

}  // namespace morvane::withhold
