// The questions around the goal: asking for one when the goal file is missing, and, after each
// estimate, accumulating it, printing it and going on to other wages.
#pragma once

#include <string_view>

#include "made_question.h"
#include "question.h"

namespace morvane::withhold {

extern const question goal_wanted_question;
// Shown, with its pause, after an answer to goal_wanted_question that is neither yes nor no.
extern const help_paragraph yes_or_no_reminder;
extern const question goal_amount_question;

extern const question accumulate_question;
// The accumulate question with the line that tells the extra meeting the goal over this
// estimate's own paydays on a row of its help; the line must outlive the question.
made_question accumulate_question_with(std::string_view goal_line);
extern const question print_question;
extern const question other_wages_question;

}  // namespace morvane::withhold
