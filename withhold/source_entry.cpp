/*
 * Asks for the answers that describe an income source, stores each in the caller's income_source
 * and shows it on the status panel. The first form asks everything; the other form asks first
 * whether each answer stays and falls back to the same asking functions when it does not. The
 * order is part of the logic: the marital choice sets the default for exemptions, the pay sets the
 * form in which the extra is shown, and the line against the goal needs the answers before it.
 */
#include "source_entry.h"

#include <string>

#include "extra_for_goal_line.h"
#include "number.h"
#include "picture.h"
#include "question.h"
#include "source_choices.h"
#include "source_questions.h"
#include "status_panel.h"

namespace morvane::withhold {

namespace {

// Drops any fraction and does not check the range. The callers cast the result straight to an
// enumeration, so the question must have let through only listed choices.
int choice_of(std::string_view answer) {
  return static_cast<int>(answer_value(answer));
}

void ask_source_name(console& screen, income_source& source) {
  source.name = question_step(screen, source_name_question);
  show_answer_field(screen, source_name_field,
                    format_picture("\\" + std::string(50, ' ') + "\\", {source.name}));
}

void ask_marital_status(console& screen, income_source& source) {
  source.criteria.marital =
      static_cast<rules::marital_choice>(choice_of(question_step(screen, marital_status_question)));
  show_answer_field(screen, marital_field, entry_of(source.criteria.marital).panel_text);
}

void ask_exemptions(console& screen, income_source& source) {
  // The marital choice must already be set, by this round or an earlier one: Single offers 1, both
  // married choices offer 2.
  const std::string_view exemption_default = entry_of(source.criteria.marital).exemption_default;
  source.criteria.exemptions =
      amount_answer(question_step(screen, exemptions_question(exemption_default).asked()));
  show_answer_field(
      screen, exemptions_field,
      format_picture(exemptions_picture(source.criteria.exemptions), {source.criteria.exemptions}));
}

void ask_pay_period(console& screen, income_source& source) {
  source.criteria.period =
      static_cast<rules::pay_period>(choice_of(question_step(screen, pay_period_question)));
  show_answer_field(screen, pay_period_field, entry_of(source.criteria.period).panel_name);
}

void ask_total_pay(console& screen, income_source& source) {
  source.criteria.total_pay = amount_answer(question_step(screen, total_pay_question));
  show_answer_field(
      screen, total_pay_field,
      format_picture(pay_picture(source.criteria.total_pay), {source.criteria.total_pay}));
}

// What Enter at the first form of the question on the number of periods gives: the year's.
amount full_year_paydays(const income_source& source) {
  return static_cast<amount>(entry_of(source.criteria.period).max_periods);
}

// `goal_line`: the line of the help against a goal, empty without one.
void ask_additional_tax(console& screen, income_source& source, const std::string& goal_line) {
  const std::string answer =
      goal_line.empty() ? question_step(screen, additional_tax_question)
                        : question_step(screen, additional_tax_question_with(goal_line).asked());
  source.criteria.extra_requested = amount_answer(answer);
  // Sized by the pay, not by the extra itself.
  show_answer_field(
      screen, extra_field,
      format_picture(pay_picture(source.criteria.total_pay), {source.criteria.extra_requested}));
}

void fix_period_count_at_one(console& screen, income_source& source) {
  source.criteria.period_count = 1;
  show_answer_field(screen, period_count_field, "1");
}

void ask_period_count(console& screen, income_source& source) {
  // Annual and daily pay end here with a count of 1 and no question, also when the user has just
  // changed to such a period.
  if (has_fixed_period_count(source.criteria.period)) {
    show_answer_field(screen, pay_period_field, entry_of(source.criteria.period).panel_name);
    fix_period_count_at_one(screen, source);
    return;
  }
  const auto max_periods = static_cast<amount>(entry_of(source.criteria.period).max_periods);
  const std::string answer = question_step(screen, period_count_question(max_periods).asked());
  // An empty answer is Enter and stands for the year's number, 52 for weekly pay, so it is told
  // apart before the text is read as a number.
  const bool full_year = answer.empty();
  source.criteria.period_count = full_year ? max_periods : amount_answer(answer);
  // Enter takes the two-place form whatever the number: for quarterly pay it shows 4 in two
  // places, while a typed 4 gets one.
  const std::string_view form = full_year || source.criteria.period_count > 9 ? "##" : "#";
  show_answer_field(screen, period_count_field,
                    format_picture(form, {source.criteria.period_count}));
}

bool keeps_last(console& screen, const question& same) {
  return is_yes_answer(question_step(screen, same));
}

bool keeps_additional_tax(console& screen, const std::string& goal_line) {
  if (goal_line.empty()) return keeps_last(screen, same_additional_tax_question);
  return keeps_last(screen, same_additional_tax_question_with(goal_line).asked());
}

}  // namespace

void ask_first_form(console& screen, income_source& source, const run_totals& totals) {
  ask_source_name(screen, source);
  ask_marital_status(screen, source);
  ask_exemptions(screen, source);
  ask_pay_period(screen, source);
  ask_total_pay(screen, source);
  // The number of periods has not been asked yet, so the line against the goal assumes a full
  // year, which is also what Enter will give at the next question.
  ask_additional_tax(screen, source,
                     extra_for_goal_line(source, totals, full_year_paydays(source)));
  ask_period_count(screen, source);
}

// Changes the source in place, so an answer that is kept needs no step here. The result tells the
// caller whether the source is new and whether its pay period was kept.
kept_answers ask_same_as_last(console& screen, income_source& source, const run_totals& totals) {
  kept_answers kept;
  kept.new_source = !keeps_last(screen, same_source_question);
  if (kept.new_source) {
    // Clears the old source's values from the panel before the new name is shown, so they do not
    // stand beside it while the questions go on.
    blank_source_values(screen);
    ask_source_name(screen, source);
  }
  // A new source asks every question in its first form.
  const auto changes = [&](const question& same) {
    // For a new source the test stops at its first half, and the question about keeping the old
    // answer is not shown.
    return kept.new_source || !keeps_last(screen, same);
  };
  if (changes(same_marital_status_question)) ask_marital_status(screen, source);
  if (changes(same_exemptions_question)) ask_exemptions(screen, source);
  // False for a new source as well, so the number of periods is then asked afresh further down.
  kept.same_period = !changes(same_pay_period_question);
  if (!kept.same_period) ask_pay_period(screen, source);
  if (changes(same_total_pay_question)) ask_total_pay(screen, source);
  // Enter at the coming question on the number of periods keeps the last number when the
  // period was kept, and gives the year's otherwise.
  const amount paydays =
      kept.same_period ? source.criteria.period_count : full_year_paydays(source);
  const std::string goal_line = extra_for_goal_line(source, totals, paydays);
  // When the extra is kept, the stored amount stays as it is, including one lowered by the last
  // computation.
  if (kept.new_source || !keeps_additional_tax(screen, goal_line)) {
    ask_additional_tax(screen, source, goal_line);
  }
  // A kept annual or daily period goes straight to 1, without asking whether the number stays.
  if (kept.same_period && has_fixed_period_count(source.criteria.period)) {
    fix_period_count_at_one(screen, source);
  } else if (!kept.same_period || !keeps_last(screen, same_period_count_question)) {
    ask_period_count(screen, source);
  }
  return kept;
}

}  // namespace morvane::withhold
