/*
 * Asks the two closing questions through question_step and turns each answer into a plain bool for
 * the caller.
 */
#include "estimate_end_questions.h"

#include "goal_questions.h"
#include "layout.h"
#include "question.h"

namespace morvane::withhold {

bool ask_to_print(console& screen) {
  return !is_no_answer(question_step(screen, print_question));
}

bool ask_other_wages(console& screen) {
  clear_to_frame(screen, question_row, 4);
  return is_yes_answer(question_step(screen, other_wages_question));
}

}  // namespace morvane::withhold
