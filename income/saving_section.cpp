/*
 * Asks whether to print the estimate and either clears the panel and returns, or writes the goal
 * and summary files, pauses and hands over to the printing program.
 */
#include "saving_section.h"

#include <string>

#include "estimate_summary.h"
#include "hand_over_files.h"
#include "joined.h"
#include "layout.h"
#include "program_names.h"
#include "question.h"
#include "run_program.h"
#include "summary_panel.h"

namespace morvane::income {

void save_estimate(console& screen, files& disk, const income_program_values& values) {
  screen.move_cursor(question_row, 11);
  std::string answer = screen.read_line(print_question_prompt);
  // Pressing enter alone counts as no.
  if (answer.empty()) answer = joined('N');
  clear_to_frame(screen, question_row, 10);
  if (is_no_answer(answer)) {
    clear_summary_panel(screen);
    return;
  }
  // Both files must be complete before run_program, since control does not come back here.
  write_goal_file(screen, disk, values.estimate.goal.goal_tax);
  write_summary_file(screen, disk, summary_of(values.estimate, values.last_care_credit_rate));
  standalone_pause(screen, 14, 29);
  clear_upper_pane(screen, true);
  run_program(screen, disk, program_name::print);
}

}  // namespace morvane::income
