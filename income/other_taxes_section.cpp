/*
 * Asks about the taxes added after the credits and shows the new goal after each one that applies.
 * Each helper writes its answers into the shared estimate_answers first, then has
 * rules::estimate_of work the whole estimate out again, and picks its outcome and goal from the
 * result; no tax is computed here. Taxpayer and spouse share the same functions, steered by
 * constant records of member pointers that say which answers, result and goal step belong to whom.
 * The answers must be stored before the estimate is taken, or the outcome shown would be the old
 * one.
 */
#include "other_taxes_section.h"

#include <optional>
#include <string>

#include "adjusting_pauses.h"
#include "estimate.h"
#include "filing_status.h"
#include "layout.h"
#include "other_tax_questions.h"
#include "questions_reached.h"
#include "section_banner.h"

namespace morvane::income {

namespace {

// The goal on the panel changes only after the user has left the pause, so the message and the old
// goal stand together until then.
void add_tax(console& screen, amount goal_tax, int message_row = 12) {
  adjusting_pause(screen, message_row);
  show_goal(screen, goal_tax);
}

// One person's self-employment tax: the questions, the message that stands for too small
// earnings, and where the answers and the results go.
struct self_employment_part {
  const self_employment_questions& asked;
  placed_text too_little;
  int too_little_cleared_from;
  // Member pointers rather than references, because the answers belong to the caller and each
  // estimate is a new object.
  rules::self_employment_answers rules::other_tax_answers::*answers;
  std::optional<rules::self_employment_result> rules::other_tax_result::*result;
  amount rules::goal_steps::*goal_after;
};

const self_employment_part taxpayer_self_employment{
    taxpayer_self_employment_questions,
    {question_row, 15, "No self-employment tax, earnings are less than $400."},
    10,
    &rules::other_tax_answers::self_employment,
    &rules::other_tax_result::self_employment,
    &rules::goal_steps::after_self_employment_tax,
};

const self_employment_part spouse_self_employment{
    spouse_self_employment_questions,
    {question_row, 8, "No self-employment tax for spouse, earnings are less than $400."},
    8,
    &rules::other_tax_answers::spouse_self_employment,
    &rules::other_tax_result::spouse_self_employment,
    &rules::goal_steps::after_spouse_self_employment_tax,
};

void self_employment_tax(console& screen, rules::estimate_answers& answers,
                         const self_employment_part& part) {
  // A reference into answers, so what is typed below is already in place when the estimate is
  // taken.
  rules::self_employment_answers& typed = answers.other_taxes.*part.answers;
  typed.earnings = amount_answer(question_step(screen, part.asked.earnings));
  // This limit is lower than the one for owing the tax: earnings of 399.99 still bring the wages
  // question and then end as earnings_below_threshold, while 0 skips it.
  if (rules::social_security_wages_reached(typed.earnings))
    typed.social_security_wages = amount_answer(question_step(screen, part.asked.wages));
  const rules::estimate found = rules::estimate_of(answers);
  switch ((found.other_taxes.*part.result)->outcome) {
    case rules::self_employment_case::earnings_below_threshold:
      message_pause(screen, part.too_little, part.too_little_cleared_from, 10);
      return;
    case rules::self_employment_case::wage_base_used_up:
      message_pause(
          screen,
          {question_row, 10, "No self-employment tax, maximum social security already paid."}, 10,
          10);
      return;
    case rules::self_employment_case::taxed:
      add_tax(screen, found.goal.*part.goal_after);
  }
}

// The spouse's self-employment tax is asked on a joint return only.
void self_employment_taxes(console& screen, rules::estimate_answers& answers, bool joint) {
  // The gate looks at the income items entered earlier, not at the earnings typed here: 400 in
  // total asks nothing, 400.01 does.
  if (!rules::self_employment_reached(rules::estimate_of(answers).income.items)) return;
  // Tests for yes where the other gates test for no, so an answer that is neither, such as x,
  // skips the tax.
  if (!is_yes_answer(question_step(screen, self_employment_question))) return;
  // Set before the calls below, since each of them takes an estimate from these answers and reads
  // its result.
  answers.other_taxes.self_employed = true;
  self_employment_tax(screen, answers, taxpayer_self_employment);
  if (joint) self_employment_tax(screen, answers, spouse_self_employment);
}

// No can be said twice, at the gate and at the amount; both ways leave credit_recapture as it was
// and show no pause.
void credit_recapture(console& screen, rules::estimate_answers& answers) {
  if (is_no_answer(question_step(screen, recapture_question))) return;
  const std::string answer = question_step(screen, recapture_amount_question);
  if (is_no_answer(answer)) return;
  answers.other_taxes.credit_recapture = amount_answer(answer);
  add_tax(screen, rules::estimate_of(answers).goal.after_credit_recapture, 13);
}

struct tips_part {
  const tips_questions& asked;
  std::optional<rules::tips_answers> rules::other_tax_answers::*answers;
  std::optional<rules::tips_result> rules::other_tax_result::*result;
  amount rules::goal_steps::*goal_after;
};

const tips_part taxpayer_tips{
    taxpayer_tips_questions,
    &rules::other_tax_answers::tips,
    &rules::other_tax_result::tips,
    &rules::goal_steps::after_tips_tax,
};

const tips_part spouse_tips{
    spouse_tips_questions,
    &rules::other_tax_answers::spouse_tips,
    &rules::other_tax_result::spouse_tips,
    &rules::goal_steps::after_spouse_tips_tax,
};

void tips_tax(console& screen, rules::estimate_answers& answers, const tips_part& part) {
  if (is_no_answer(question_step(screen, part.asked.gate))) return;
  // Starts an empty record only after the gate is passed, so a no leaves the optional as it was.
  rules::tips_answers& typed = (answers.other_taxes.*part.answers).emplace();
  typed.unreported_tips = amount_answer(question_step(screen, part.asked.tips));
  // Tips of 0 or -20 stop here, before the other income is asked; the record stays with the tips
  // typed.
  if (!rules::tips_other_income_reached(typed.unreported_tips)) {
    message_pause(screen, {question_row, 21, "No unreported tips - no additional tax."}, 21, 29);
    return;
  }
  typed.other_social_security_income =
      amount_answer(question_step(screen, part.asked.other_income));
  const rules::estimate found = rules::estimate_of(answers);
  if ((found.other_taxes.*part.result)->wage_base_used_up) {
    message_pause(screen,
                  {question_row, 12, "Maximum social security already paid - no additional tax."},
                  12, 29);
    return;
  }
  add_tax(screen, found.goal.*part.goal_after);
}

void ira_penalty(console& screen, rules::estimate_answers& answers) {
  if (is_no_answer(question_step(screen, ira_penalty_question))) return;
  // Takes answer_value, not amount_answer, to keep the number as read: the penalty is a tenth of
  // it and is then rounded once.
  answers.other_taxes.ira_amount_subject_to_tax =
      answer_value(question_step(screen, ira_penalty_amount_question));
  add_tax(screen, rules::estimate_of(answers).goal.after_ira_additional_tax);
}

void added_taxes(console& screen, rules::estimate_answers& answers) {
  if (is_no_answer(question_step(screen, added_taxes_question))) return;
  // A negative amount is accepted and lowers the goal: -250 turns 1000 into 750.
  answers.other_taxes.added_other_taxes =
      amount_answer(question_step(screen, added_taxes_amount_question));
  add_tax(screen, rules::estimate_of(answers).goal.after_added_taxes);
}

}  // namespace

// Expects the earlier sections to have filled in answers, as the filing status, the income items
// and the credits are read here. The helpers run in the order of the goal steps, because each
// shows the goal only as far as its own tax.
void ask_other_taxes_section(console& screen, rules::estimate_answers& answers) {
  show_goal(screen, rules::estimate_of(answers).goal.after_other_credits);
  section_banner(screen, {"Preparing to accept Other Taxes Information.", 18, 15, 29, 68});
  const bool joint =
      rules::spouse_questions_reached(rules::filing_status_of(answers.filing.filing_status));
  self_employment_taxes(screen, answers, joint);
  credit_recapture(screen, answers);
  tips_tax(screen, answers, taxpayer_tips);
  if (joint) tips_tax(screen, answers, spouse_tips);
  ira_penalty(screen, answers);
  added_taxes(screen, answers);
}

}  // namespace morvane::income
