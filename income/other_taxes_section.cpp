/*
 * Asks about the taxes other than income tax and raises the estimate's goal by each tax found.
 * Each step asks a gate question, returns early on a refusal, keeps the typed and computed figures
 * in estimate.other_taxes and ends in add_tax, which changes estimate.goal_tax.
 * ask_other_taxes_section fixes the order, and each step builds on the goal left by the one
 * before. Self-employment tax and tips tax run one function for both taxpayer and spouse, with a
 * part record telling which questions to ask and which fields to fill.
 */
#include "other_taxes_section.h"

#include "counts_as_amount.h"
#include "filing_status.h"
#include "goal_adjustment.h"
#include "goal_tax.h"
#include "ira_additional_tax.h"
#include "layout.h"
#include "other_tax_questions.h"
#include "section_banner.h"
#include "social_security_taxes.h"

namespace morvane::income {

namespace {

// The goal changes first, but the panel shows the new figure only after the pause, so the message
// stands beside the old goal until the user continues.
void add_tax(console& screen, estimate_values& estimate, amount tax, int message_row = 12) {
  estimate.goal_tax = rules::goal_raised_by(estimate.goal_tax, tax);
  adjusting_pause(screen, message_row);
  show_goal(screen, estimate.goal_tax);
}

// One person's self-employment tax: the questions, the message that stands for too small
// earnings, and where the values go.
struct self_employment_part {
  const self_employment_questions& asked;
  placed_text too_little;
  int too_little_cleared_from;
  // Pointers to members, applied as taxes.*part.earnings. All four must name the same person's
  // fields, or one spouse's figures overwrite the other's.
  amount other_tax_values::*earnings;
  amount other_tax_values::*wages;
  amount other_tax_values::*base_left;
  amount other_tax_values::*tax;
};

// The question table lives in another file, but a reference is just bound here and not read, so
// the order in which the two files are initialized does not matter for it.
const self_employment_part taxpayer_self_employment{
    taxpayer_self_employment_questions,
    {question_row, 15, "No self-employment tax, earnings are less than $400."},
    10,
    &other_tax_values::se_earnings,
    &other_tax_values::se_ss_wages,
    &other_tax_values::se_base_left,
    &other_tax_values::se_tax,
};

const self_employment_part spouse_self_employment{
    spouse_self_employment_questions,
    {question_row, 8, "No self-employment tax for spouse, earnings are less than $400."},
    8,
    &other_tax_values::spouse_se_earnings,
    &other_tax_values::spouse_ss_wages,
    &other_tax_values::spouse_se_base_left,
    &other_tax_values::spouse_se_tax,
};

// There are three ways out: too little earned, the wage base used up, or a tax. The first two show
// a message and leave the goal and the tax field as they were.
void self_employment_tax(console& screen, estimate_values& estimate,
                         const self_employment_part& part) {
  other_tax_values& taxes = estimate.other_taxes;
  amount& earnings = taxes.*part.earnings;
  earnings = amount_answer(question_step(screen, part.asked.earnings));
  // Earnings of 0 skip the wages question; 399.99 still brings it up, because the threshold is
  // tested further down.
  if (rules::counts_as_amount(earnings))
    taxes.*part.wages = amount_answer(question_step(screen, part.asked.wages));
  // With 10000 earned and 40000 in wages, 43800 - 40000 = 3800 is left to tax, which gives 467.40.
  const rules::self_employment_tax found =
      rules::self_employment_tax_of(earnings, taxes.*part.wages);
  if (found.outcome == rules::self_employment_case::earnings_below_threshold) {
    message_pause(screen, part.too_little, part.too_little_cleared_from, 10);
    return;
  }
  // Stored before the next test, so the field is set even when the base is used up.
  taxes.*part.base_left = found.base_left;
  if (found.outcome == rules::self_employment_case::wage_base_used_up) {
    message_pause(
        screen, {question_row, 10, "No self-employment tax, maximum social security already paid."},
        10, 10);
    return;
  }
  taxes.*part.tax = found.tax;
  add_tax(screen, estimate, found.tax);
}

// The spouse's self-employment tax is asked on a joint return only.
void self_employment_taxes(console& screen, estimate_values& estimate, bool joint) {
  const income_items& income = estimate.income;
  // The three incomes count together: 100 + 200 + 100 is exactly 400 and skips the questions for
  // both spouses.
  if (!rules::may_owe_self_employment_tax(income.business_income, income.rents_royalties,
                                          income.farm_income))
    return;
  // Tests for yes where the other gates test for no, so an answer such as x skips the tax.
  if (!is_yes_answer(question_step(screen, self_employment_question))) return;
  self_employment_tax(screen, estimate, taxpayer_self_employment);
  if (joint) self_employment_tax(screen, estimate, spouse_self_employment);
}

void credit_recapture(console& screen, estimate_values& estimate) {
  if (is_no_answer(question_step(screen, recapture_question))) return;
  // Kept as text, since a spelling of no must be caught before the answer is turned into an
  // amount.
  const std::string answer = question_step(screen, recapture_amount_question);
  if (is_no_answer(answer)) return;
  estimate.other_taxes.credit_recapture = amount_answer(answer);
  add_tax(screen, estimate, estimate.other_taxes.credit_recapture, 13);
}

// Needs no message fields, because the messages in tips_tax name no person and serve both.
struct tips_part {
  const tips_questions& asked;
  amount other_tax_values::*tips;
  amount other_tax_values::*other_income;
  amount other_tax_values::*base_left;
  amount other_tax_values::*tax;
};

const tips_part taxpayer_tips{
    taxpayer_tips_questions,
    &other_tax_values::unreported_tips,
    &other_tax_values::tips_other_ss_income,
    &other_tax_values::tips_base_left,
    &other_tax_values::tips_ss_tax,
};

const tips_part spouse_tips{
    spouse_tips_questions,
    &other_tax_values::spouse_unreported_tips,
    &other_tax_values::spouse_tips_other_ss_income,
    &other_tax_values::spouse_tips_base_left,
    &other_tax_values::spouse_tips_ss_tax,
};

void tips_tax(console& screen, estimate_values& estimate, const tips_part& part) {
  other_tax_values& taxes = estimate.other_taxes;
  if (is_no_answer(question_step(screen, part.asked.gate))) return;
  // Stored before the check, so the field also takes a zero or a negative figure such as -20.
  const amount tips = taxes.*part.tips = amount_answer(question_step(screen, part.asked.tips));
  if (!rules::counts_as_amount(tips)) {
    message_pause(screen, {question_row, 21, "No unreported tips - no additional tax."}, 21, 29);
    return;
  }
  taxes.*part.other_income = amount_answer(question_step(screen, part.asked.other_income));
  // With 1000 in tips and 43000 of other income, 800 is left to tax, which gives 57.20.
  const rules::tips_tax found = rules::tips_tax_of(tips, taxes.*part.other_income);
  taxes.*part.base_left = found.base_left;
  if (found.wage_base_used_up) {
    message_pause(screen,
                  {question_row, 12, "Maximum social security already paid - no additional tax."},
                  12, 29);
    return;
  }
  taxes.*part.tax = found.tax;
  add_tax(screen, estimate, found.tax);
}

void ira_penalty(console& screen, estimate_values& estimate) {
  if (is_no_answer(question_step(screen, ira_penalty_question))) return;
  // Read as a double, so that the typed number is not rounded to an amount before the tenth is
  // taken.
  const double typed = answer_value(question_step(screen, ira_penalty_amount_question));
  estimate.other_taxes.ira_additional_tax = rules::ira_additional_tax_of(typed);
  // There is no test for zero, so a penalty of 0 still goes through the adjusting pause.
  add_tax(screen, estimate, estimate.other_taxes.ira_additional_tax);
}

void added_taxes(console& screen, estimate_values& estimate) {
  if (is_no_answer(question_step(screen, added_taxes_question))) return;
  estimate.other_taxes.added_other_taxes =
      amount_answer(question_step(screen, added_taxes_amount_question));
  add_tax(screen, estimate, estimate.other_taxes.added_other_taxes);
}

}  // namespace

void ask_other_taxes_section(console& screen, estimate_values& estimate) {
  show_goal(screen, estimate.goal_tax);
  section_banner(screen, {"Preparing to accept Other Taxes Information.", 18, 15, 29, 68});
  const bool joint = rules::is_joint(rules::filing_status_of(estimate.filing.filing_status));
  self_employment_taxes(screen, estimate, joint);
  credit_recapture(screen, estimate);
  tips_tax(screen, estimate, taxpayer_tips);
  if (joint) tips_tax(screen, estimate, spouse_tips);
  ira_penalty(screen, estimate);
  added_taxes(screen, estimate);
}

}  // namespace morvane::income
