#include "goal_accumulation.h"

#include "goal_questions.h"
#include "layout.h"
#include "number.h"
#include "picture.h"
#include "question.h"
#include "status_panel.h"

namespace morvane::withhold {

namespace {

// An estimate this many percent of the goal or more shows no percentages.
constexpr amount percent_cut_off = 9999;
constexpr double widest_percent = 9999;

bool has_goal(const withholding_values& values) {
  return values.goal_tax > 0;
}

amount estimate_over_periods(const withholding_values& values) {
  return (values.regular_withholding + values.extra_tax) * values.period_count;
}

// A percentage that is not shown is blanked, so that no earlier one stays beside the new amounts;
// one too wide for "####%" is not shown.
void show_percent(console& screen, int row, bool shown, amount percent) {
  if (shown && round_to_integer(percent) <= widest_percent) {
    screen.show_at(row, percent_field_column, format_picture(percent_picture, {percent}));
  } else {
    clear_span(screen, {row, percent_field_column, static_cast<int>(percent_picture.size())});
  }
}

}  // namespace

void show_percentage_status(console& screen, withholding_values& values) {
  if (has_goal(values)) {
    values.period_percent = estimate_over_periods(values) / values.goal_tax * 100;
  }
  const bool shown = has_goal(values) && values.period_percent < percent_cut_off;
  show_percent(screen, 7, shown, values.period_percent);
  show_percent(screen, 8, shown, 100);
}

void ask_accumulate(console& screen, withholding_values& values) {
  if (is_yes_answer(question_step(screen, accumulate_question))) {
    values.accumulated_amount = estimate_over_periods(values) + values.accumulated_amount;
  }
  show_panel_amount(screen, 9, values.accumulated_amount);
  // Gated by the current estimate's share, not by the accumulated one.
  const bool shown =
      has_goal(values) && values.period_percent < percent_cut_off && values.accumulated_amount > 0;
  show_percent(screen, 9, shown,
               shown ? values.accumulated_amount / values.goal_tax * 100 : amount{0});
}

bool ask_to_print(console& screen) {
  return !is_no_answer(question_step(screen, print_question));
}

bool ask_other_wages(console& screen) {
  clear_to_frame(screen, 12, 4);
  return is_yes_answer(question_step(screen, other_wages_question));
}

}  // namespace morvane::withhold
