/*
 * Works out a whole estimate from its answers, in the order of the form: filing, income,
 * adjustments, itemized deductions, tax, then credits, other taxes and payments. Each step reads
 * results stored by the steps before it, so the calls in estimate_of cannot be reordered. The last
 * three steps receive the partly filled estimate and return both their own part and the goal
 * steps. Results start out zeroed, so a question that was not asked leaves 0 or an empty optional
 * behind.
 */
#include "estimate.h"

#include <array>

#include "adjusted_gross_income.h"
#include "exemptions.h"
#include "goal_moves.h"
#include "income_tax.h"
#include "itemized_deductions.h"
#include "questions_reached.h"
#include "standard_deduction.h"
#include "total_income.h"

namespace morvane::rules {

namespace {

// Reads the four allowances from a half-filled result, so filing_of must set them before it calls
// this.
std::array<amount, 4> allowances_as_asked(const filing_result& filing) {
  if (spouse_questions_reached(filing.status)) {
    return {filing.taxpayer_65_allowance, filing.spouse_65_allowance,
            filing.taxpayer_blind_allowance, filing.spouse_blind_allowance};
  }
  return {filing.taxpayer_65_allowance, filing.taxpayer_blind_allowance, 0, 0};
}

filing_result filing_of(const filing_answers& answers) {
  filing_result found{};
  found.filing_status = answers.filing_status;
  found.status = filing_status_of(answers.filing_status);
  found.dependents = answers.dependents;
  found.pension_covered = answers.pension_covered;
  const amount allowance = age_or_blindness_allowance(found.status);
  const auto addition = [allowance](bool yes) { return yes ? allowance : 0.0f; };
  found.taxpayer_65_allowance = addition(answers.taxpayer_65_or_older);
  found.taxpayer_blind_allowance = addition(answers.taxpayer_blind);
  // When the spouse questions are not reached, both spouse allowances keep the 0 they started
  // with, even if the answers hold true.
  if (spouse_questions_reached(found.status)) {
    found.spouse_65_allowance = addition(answers.spouse_65_or_older);
    found.spouse_blind_allowance = addition(answers.spouse_blind);
  }
  found.allowances_as_asked = allowances_as_asked(found);
  const standard_deduction standard =
      standard_deduction_of(found.status, found.allowances_as_asked);
  found.special_allowance_total = standard.special_allowance_total;
  found.standard_base = standard.base;
  found.standard_extra = standard.extra;
  found.standard_deduction = standard.deduction;
  found.exemptions_total = exemptions_total_of(answers.dependents);
  return found;
}

// Copies the answers into the result and corrects them there, so that later steps read the amounts
// that count and not those typed. Both items and total are references into the result, which is
// why returning it early loses nothing.
income_result income_of(const income_answers& answers) {
  income_result found{};
  found.items = answers;
  income_answers& items = found.items;
  amount& total = found.total_income;
  total = 0;
  for (const amount item :
       {items.wages, items.interest_income, items.dividend_income, items.state_refunds}) {
    total = total_income_with(total, item);
  }
  if (!answers.other_sources) {
    // The list names the first four members in declaration order, and the rest fall back to their
    // defaults. Amounts left in the other items, such as a capital gain or benefits, therefore
    // cannot reach the tax or the benefits step.
    items = {items.wages, items.interest_income, items.dividend_income, items.state_refunds};
    return found;
  }
  // The counted gain replaces the typed one before the sum below, so the total here and the tax in
  // tax_of both use the same figure.
  const capital_gain_counted counted = capital_gain_within_loss_limit(answers.capital_gain);
  items.capital_gain = counted.capital_gain;
  found.capital_loss_limited = counted.limited;
  for (const amount item :
       {items.alimony_received, items.business_income, items.capital_gain,
        items.capital_gain_distributions, items.other_gains, items.pension_ira_distributions,
        items.other_pensions, items.rents_royalties, items.farm_income, items.unemployment_comp}) {
    total = total_income_with(total, item);
  }
  // Benefits have their own function because they do not enter this total in full; adjustments_of
  // puts a new total beside it once the taxable part is known.
  total = total_income_with_benefits(total, items.social_security_benefits);
  total = total_income_with(total, items.other_income);
  return found;
}

ira_result ira_of(const ira_answers& answers, const filing_result& filing, amount total_income,
                  amount other_adjustments) {
  ira_maximum maximum =
      ira_maximum_of(filing.status, filing.pension_covered, total_income, other_adjustments);
  // The couple's maximum is built from the one just found, so this has to follow ira_maximum_of
  // and come before the planned amount is limited.
  if (spouse_questions_reached(filing.status)) {
    maximum = couple_ira_maximum(maximum, answers.iras, filing.pension_covered);
  }
  const ira_deduction allowed = ira_deduction_of(answers.planned, maximum.maximum);
  return {maximum.ira_income, maximum.table_row, maximum.maximum,
          answers.planned,    allowed.deduction, allowed.limited};
}

// Sums the three plain adjustments first, because the IRA maximum depends on them, then finds
// adjusted gross income, and last corrects it for taxable benefits.
adjustment_result adjustments_of(const adjustment_answers& answers, const filing_result& filing,
                                 const income_result& income) {
  adjustment_result found{};
  found.keogh = answers.keogh;
  found.savings_penalty = answers.savings_penalty;
  found.alimony_paid = answers.alimony_paid;
  for (const amount item : {answers.keogh, answers.savings_penalty, answers.alimony_paid}) {
    found.other_adjustments_total = adjustments_total_with(found.other_adjustments_total, item);
  }
  if (answers.ira) {
    found.ira = ira_of(*answers.ira, filing, income.total_income, found.other_adjustments_total);
    found.ira_deduction = found.ira->deduction;
  }
  const adjusted_income adjusted =
      adjusted_income_of(income.total_income, found.other_adjustments_total, found.ira_deduction);
  found.adjustments_total = adjusted.adjustments_total;
  found.before_benefits = {adjusted.adjusted_gross_income, adjusted.limits};
  found.total_income = income.total_income;
  // Filled in before the benefits are looked at, so that later steps can read after_benefits in
  // every case. Without taxed benefits it equals before_benefits, and the taxable amount stays 0.
  found.after_benefits = found.before_benefits;
  const amount benefits = income.items.social_security_benefits;
  if (!benefits_taxed(benefits)) return found;
  const benefits_adjustment taxed = adjusted_for_taxable_benefits(
      filing.status, income.total_income, adjusted.adjusted_gross_income, benefits);
  found.benefits = taxed.taxation;
  found.taxable_social_security = taxed.taxation.taxable;
  found.total_income = taxed.total_income;
  found.after_benefits = {taxed.adjusted_gross_income, taxed.limits};
  return found;
}

// The categories in the order of the table, each on the running totals of those before it.
itemized_result itemized_of(const itemized_answers& answers, const percentage_limits& limits) {
  // The running totals pass from one category to the next, each call taking what the previous one
  // returned. Handing a call an older value would drop the categories in between from the final
  // sums.
  itemized_result found{};
  found.medical_expenses = answers.medical_expenses;
  const medical_deduction medical =
      medical_deduction_of(answers.medical_expenses, limits.limit_7_5_percent);
  found.medical_allowed = medical.allowed;
  itemized_totals totals = medical.totals;
  for (const amount each :
       {answers.state_local_income_taxes, answers.real_estate_taxes, answers.other_taxes}) {
    totals = with_fully_allowed(totals, each);
  }
  found.taxes_total = taxes_total_of(answers.state_local_income_taxes, answers.real_estate_taxes,
                                     answers.other_taxes);
  totals = with_fully_allowed(totals, answers.mortgage_interest);
  // The mortgage interest is already in the totals by now and is also passed by itself, so both
  // must come from the same answer.
  const interest_deduction interest =
      interest_deduction_of(totals, answers.mortgage_interest, answers.other_interest);
  found.interest_total = interest.interest_total;
  found.other_interest_disallowed = interest.other_disallowed;
  found.interest_allowed = interest.interest_allowed;
  found.contributions = answers.contributions;
  totals = with_fully_allowed(interest.totals, answers.contributions);
  totals = with_employee_business_expenses(totals, answers.employee_business_expenses,
                                           limits.limit_2_percent);
  const miscellaneous_deduction misc = miscellaneous_deduction_of(
      totals, answers.employee_business_expenses, answers.misc_expenses, limits.limit_2_percent);
  found.misc_combined = misc.combined;
  found.misc_allowed = misc.allowed;
  found.casualty_losses = answers.casualty_losses;
  // An event count left over from an answer without casualty losses is replaced by 0.
  const amount events =
      casualty_events_reached(answers.casualty_losses) ? answers.casualty_events : 0.0f;
  const casualty_deduction casualty =
      casualty_deduction_of(misc.totals, answers.casualty_losses, events, limits.limit_10_percent);
  found.casualty_reduced_by = casualty.reduced_by;
  found.casualty_allowed = casualty.allowed;
  found.moving_expenses = answers.moving_expenses;
  totals = with_fully_allowed(casualty.totals, answers.moving_expenses);
  // Only the totals after moving expenses are complete. The deduction used and the itemizing flag
  // are left for estimate_of to set.
  found.expense_total = totals.expense_total;
  found.itemized_total = totals.allowed_total;
  return found;
}

// Needs the deduction used to be chosen already. The filing status goes in as typed, because a
// fractional answer still picks a rate schedule.
tax_result tax_of(const estimate& so_far) {
  const income_answers& items = so_far.income.items;
  const income_tax found = income_tax_of({
      .adjusted_gross_income = so_far.adjustments.after_benefits.adjusted_gross_income,
      .deduction_used = so_far.itemized.deduction_used,
      .exemptions_total = so_far.filing.exemptions_total,
      .filing_status_answer = so_far.filing.filing_status,
      .capital_gain = items.capital_gain,
      .capital_gain_distributions = items.capital_gain_distributions,
      .other_gains = items.other_gains,
  });
  return {found.taxable_income, found.schedule,          found.tax,
          found.net_gains,      found.income_less_gains, found.tax_on_rest};
}

}  // namespace

estimate estimate_of(const estimate_answers& answers) {
  estimate found{};
  found.filing = filing_of(answers.filing);
  found.income = income_of(answers.income);
  found.adjustments = adjustments_of(answers.adjustments, found.filing, found.income);
  if (answers.itemized) {
    found.itemized = itemized_of(*answers.itemized, found.adjustments.after_benefits.limits);
  }
  // Also runs when the user does not itemize: the itemized total is then 0 and is weighed against
  // the standard deduction. With 5,000 itemized against a standard 3,000, the deduction used is
  // 5,000 and itemizing is true.
  const deduction_choice chosen =
      deduction_used_of(found.itemized.itemized_total, found.filing.standard_deduction);
  found.itemized.deduction_used = chosen.deduction_used;
  found.itemized.itemizing = chosen.itemizing;
  found.tax = tax_of(found);
  // The goal starts as the full tax, and has to be stored before credits_of reads the estimate.
  found.goal.after_tax = found.tax.tax;
  const part_and_goal<credit_result> credits = credits_of(answers.credits, found);
  found.credits = credits.part;
  // This replaces the whole set of goal steps, not just the new ones, and must be done before the
  // next call, which takes its starting goal from the estimate.
  found.goal = credits.goal;
  const part_and_goal<other_tax_result> other_taxes = other_taxes_of(answers.other_taxes, found);
  found.other_taxes = other_taxes.part;
  found.goal = other_taxes.goal;
  const part_and_goal<payment_result> payments = payments_of(answers.payments, found);
  found.payments = payments.part;
  found.goal = payments.goal;
  return found;
}

}  // namespace morvane::rules
