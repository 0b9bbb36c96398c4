/*
 * Carries the goal from the tax to its final figure in three passes: credits, other taxes,
 * payments. Each pass copies the steps so far, picks up the last step of the pass before, and
 * writes the running goal after each of its own steps. The caller must therefore run them in that
 * order and put the returned steps back into the estimate in between. Filing, income, adjustments
 * and tax must be filled in first, because the passes read them to decide which answers count.
 */
#include "goal_moves.h"

#include "care_credit.h"
#include "credit_limit.h"
#include "earned_income_credit.h"
#include "excess_social_security.h"
#include "goal_tax.h"
#include "ira_additional_tax.h"
#include "questions_reached.h"
#include "social_security_taxes.h"

namespace morvane::rules {

namespace {

// Gates the spouse's self-employment, tips and excess social security, so that answers left over
// from another filing status do not move the goal.
bool joint(const estimate& so_far) {
  return spouse_questions_reached(so_far.filing.status);
}

self_employment_result self_employment_of(const self_employment_answers& answers) {
  // Wages typed for a question these earnings do not reach count as zero, so they cannot use up
  // the wage base.
  const amount wages =
      social_security_wages_reached(answers.earnings) ? answers.social_security_wages : 0.0f;
  const self_employment_tax found = self_employment_tax_of(answers.earnings, wages);
  self_employment_result result{found.outcome, 0, 0};
  // Below the threshold base_left stays 0, and the outcome tells that apart from a base really
  // used up.
  if (found.outcome != self_employment_case::earnings_below_threshold) {
    result.base_left = found.base_left;
  }
  // For the untaxed outcomes the tax stays 0, so the figure reported agrees with a goal that does
  // not move.
  if (found.outcome == self_employment_case::taxed) result.tax = found.tax;
  return result;
}

tips_result tips_of(const tips_answers& answers) {
  tips_result result{tips_other_income_reached(answers.unreported_tips), false, 0, 0};
  // Tips that do not count return with zeros before any tax is worked out.
  if (!result.counted) return result;
  const tips_tax found = tips_tax_of(answers.unreported_tips, answers.other_social_security_income);
  result.wage_base_used_up = found.wage_base_used_up;
  result.base_left = found.base_left;
  if (!found.wage_base_used_up) result.tax = found.tax;
  return result;
}

// A tax that is worked out raises the goal; a case with no tax leaves it.
amount raised_by_self_employment(amount goal_tax, const self_employment_result& found) {
  return found.outcome == self_employment_case::taxed ? goal_raised_by(goal_tax, found.tax)
                                                      : goal_tax;
}

amount raised_by_tips(amount goal_tax, const tips_result& found) {
  // Both flags are needed: tips that were not counted also have wage_base_used_up false.
  return found.counted && !found.wage_base_used_up ? goal_raised_by(goal_tax, found.tax) : goal_tax;
}

}  // namespace

// The order of the credits matters. The care credit is worked out against the tax itself, while
// the elderly and other credits are each fitted to the goal left by those before. With a tax of
// 7104 and a care credit of 960, the elderly credit is measured against 6144.
part_and_goal<credit_result> credits_of(const credit_answers& answers, const estimate& so_far) {
  credit_result found{};
  goal_steps goal = so_far.goal;
  amount moving = goal.after_tax;
  if (answers.care) {
    const care_credit care =
        care_credit_of(answers.care->dependents, answers.care->expenses,
                       so_far.adjustments.after_benefits.adjusted_gross_income, so_far.tax.tax);
    found.care = care_result{care.expense_limit, care.expenses_at_ceiling, care.rate, care.credit,
                             care.limited_to_tax};
    found.care_credit = care.credit;
    moving = goal_lowered_by(moving, found.care_credit);
  }
  // Set outside the condition, as are the later steps, so a credit not claimed repeats the
  // previous value instead of leaving a gap.
  goal.after_care_credit = moving;
  if (answers.elderly_credit) {
    found.elderly_credit = credit_within_goal(*answers.elderly_credit, moving);
    moving = goal_lowered_by(moving, found.elderly_credit);
  }
  goal.after_elderly_credit = moving;
  if (answers.other_credits) {
    found.other_credits = credit_within_goal(*answers.other_credits, moving);
    moving = goal_lowered_by(moving, found.other_credits);
  }
  goal.after_other_credits = moving;
  return {found, goal};
}

part_and_goal<other_tax_result> other_taxes_of(const other_tax_answers& answers,
                                               const estimate& so_far) {
  other_tax_result found{};
  goal_steps goal = so_far.goal;
  amount moving = goal.after_other_credits;
  // Both the income items and the filer's own answer must open this part; either alone leaves the
  // self-employment result empty.
  if (self_employment_reached(so_far.income.items) && answers.self_employed) {
    found.self_employment = self_employment_of(answers.self_employment);
    found.se_tax = found.self_employment->tax;
    moving = raised_by_self_employment(moving, *found.self_employment);
  }
  goal.after_self_employment_tax = moving;
  // The spouse's part opens only after the taxpayer's. It asks whether that result exists, not
  // whether it was taxed, so a taxpayer below the threshold does not shut out the spouse.
  if (found.self_employment && joint(so_far)) {
    found.spouse_self_employment = self_employment_of(answers.spouse_self_employment);
    found.spouse_se_tax = found.spouse_self_employment->tax;
    moving = raised_by_self_employment(moving, *found.spouse_self_employment);
  }
  goal.after_spouse_self_employment_tax = moving;
  if (answers.credit_recapture) {
    found.credit_recapture = *answers.credit_recapture;
    moving = goal_raised_by(moving, found.credit_recapture);
  }
  goal.after_credit_recapture = moving;
  if (answers.tips) {
    found.tips = tips_of(*answers.tips);
    found.tips_ss_tax = found.tips->tax;
    moving = raised_by_tips(moving, *found.tips);
  }
  goal.after_tips_tax = moving;
  // Needs a joint return but not the taxpayer's own tips.
  if (answers.spouse_tips && joint(so_far)) {
    found.spouse_tips = tips_of(*answers.spouse_tips);
    found.spouse_tips_ss_tax = found.spouse_tips->tax;
    moving = raised_by_tips(moving, *found.spouse_tips);
  }
  goal.after_spouse_tips_tax = moving;
  if (answers.ira_amount_subject_to_tax) {
    // An amount of 5000 gives a tax of 500.
    found.ira_additional_tax = ira_additional_tax_of(*answers.ira_amount_subject_to_tax);
    moving = goal_raised_by(moving, found.ira_additional_tax);
  }
  goal.after_ira_additional_tax = moving;
  if (answers.added_other_taxes) {
    found.added_other_taxes = *answers.added_other_taxes;
    moving = goal_raised_by(moving, found.added_other_taxes);
  }
  goal.after_added_taxes = moving;
  return {found, goal};
}

// Starts from the goal after the added taxes, so other_taxes_of must have run even when there are
// no other taxes.
part_and_goal<payment_result> payments_of(const payment_answers& answers, const estimate& so_far) {
  payment_result found{};
  goal_steps goal = so_far.goal;
  amount moving = goal.after_added_taxes;
  if (answers.tax_withheld) {
    found.tax_withheld = *answers.tax_withheld;
    moving = goal_lowered_by(moving, found.tax_withheld);
  }
  goal.after_tax_withheld = moving;
  if (answers.estimated_payments) {
    found.estimated_payments = *answers.estimated_payments;
    moving = goal_lowered_by(moving, found.estimated_payments);
  }
  goal.after_estimated_payments = moving;
  if (answers.excess_ss_earnings) {
    found.excess_ss = excess_social_security_of(*answers.excess_ss_earnings);
    moving = goal_lowered_by(moving, found.excess_ss);
  }
  goal.after_excess_ss = moving;
  // Each spouse is measured against a separate wage base: earnings of 40000 each give no excess,
  // though 80000 for one person would.
  if (answers.spouse_excess_ss_earnings && joint(so_far)) {
    found.spouse_excess_ss = excess_social_security_of(*answers.spouse_excess_ss_earnings);
    moving = goal_lowered_by(moving, found.spouse_excess_ss);
  }
  goal.after_spouse_excess_ss = moving;
  const amount adjusted_gross_income = so_far.adjustments.after_benefits.adjusted_gross_income;
  const income_answers& items = so_far.income.items;
  // Earned income stays 0 when the status or adjusted gross income rules the credit out. It must
  // be settled before the next test, which reads it.
  if (earned_income_credit_allowed_for(so_far.filing.status, adjusted_gross_income)) {
    found.earned_income = earned_income_of(items.wages, items.business_income, items.farm_income);
  }
  if (dependent_child_reached(so_far.filing.status, adjusted_gross_income, found.earned_income) &&
      answers.dependent_child) {
    found.earned_income_credit = earned_income_credit_for(found.earned_income);
  }
  // Taken off even when the credit is 0, so goal_tax is filled on every path. It can end below
  // zero: 182.6 less 650 gives -467.4.
  goal.goal_tax = goal_lowered_by(moving, found.earned_income_credit);
  return {found, goal};
}

}  // namespace morvane::rules
