/*
 * Runs estimate_of on whole sets of answers and checks the figures it gives, from total income
 * down to the goal. A table of households covers the standard deduction, itemizing, the care
 * credit and the earned income credit. The other tests follow the goal through its steps, check
 * that answers to questions not reached change nothing, and fix the slots of the age and blindness
 * allowances. All cases but the couple start from one single filer with wages and change the
 * answers under test.
 */
#include "estimate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane::rules {
namespace {

// A single filer with one exemption and wages only.
estimate_answers single_with_wages(amount wages) {
  estimate_answers answers;
  answers.filing.filing_status = 1;
  // The count takes in the filer, so 1 means the filer alone and gives the 1900 of exemptions
  // expected below.
  answers.filing.dependents = 1;
  answers.income.wages = wages;
  return answers;
}

// The households' figures, worked by hand from the 1987 form and its schedules.
struct household {
  std::string name;
  estimate_answers answers;
  amount total_income;
  amount adjusted_gross_income;
  // The standard deduction, or the itemized total for the household that itemizes. Taxable income
  // is what this and the exemptions leave: 30000 - 2540 - 1900 = 25560.
  amount deduction_used;
  amount exemptions_total;
  amount taxable_income;
  amount tax;
  // Equal to the tax for the households without a credit.
  amount goal_tax;
};

std::vector<household> households() {
  std::vector<household> all;
  // The tax is 2448 + 8760 x .28, the 8760 being the income above 16800.
  all.push_back({"single, wages 30000", single_with_wages(30000), 30000, 30000, 2540, 1900, 25560,
                 4900.8f, 4900.8f});
  // (5560 - 1800) x .15 + 198.
  all.push_back(
      {"single, wages 10000", single_with_wages(10000), 10000, 10000, 2540, 1900, 5560, 762, 762});

  estimate_answers couple;
  // Filled by position, so the order of the members matters. The four trues give four allowances
  // of 600, which with a basic 5000 make the deduction of 7400.
  couple.filing = {2, true, true, true, true, 2, false};
  couple.income.wages = 50000;
  couple.credits.care = care_answers{2, 5000};
  // 330 + 25000 x .15 + 10800 x .28; the care credit 4800 x 20%.
  all.push_back(
      {"couple, 65 and blind, care credit", couple, 50000, 50000, 7400, 3800, 38800, 7104, 6144});

  estimate_answers itemizer = single_with_wages(40000);
  // State taxes and contributions count in full, so the sum is 1000 + 2000 + 6650 + 500 + 900.
  itemizer.itemized = itemized_answers{.medical_expenses = 4000,
                                       .state_local_income_taxes = 2000,
                                       .mortgage_interest = 6000,
                                       .other_interest = 1000,
                                       .contributions = 500,
                                       .casualty_losses = 5000,
                                       .casualty_events = 1};
  // Medical 1000 above 3000, interest 6000 + 650, casualty 4900 less 4000: 11050 in all;
  // 5304 + 50 x .35.
  all.push_back(
      {"single, itemizing", itemizer, 40000, 40000, 11050, 1900, 27050, 5321.5f, 5321.5f});

  estimate_answers head = single_with_wages(8000);
  head.filing.filing_status = 3;
  head.filing.dependents = 2;
  // The credit depends on this flag. It takes the goal below zero, to -467.4.
  head.payments.dependent_child = true;
  // 1660 x .11, less the credit of 1450 - 800.
  all.push_back({"head of household, earned income credit", head, 8000, 8000, 2540, 3800, 1660,
                 182.6f, 182.6f - 650});
  return all;
}

TEST(EstimateOf, WholeHouseholdsComeToTheirTax) {
  for (const household& each : households()) {
    const estimate found = estimate_of(each.answers);
    // Checked in the order the figures build on each other, so the first failure shows where a
    // household goes astray.
    EXPECT_FLOAT_EQ(found.adjustments.total_income, each.total_income) << each.name;
    EXPECT_FLOAT_EQ(found.adjustments.after_benefits.adjusted_gross_income,
                    each.adjusted_gross_income)
        << each.name;
    EXPECT_FLOAT_EQ(found.itemized.deduction_used, each.deduction_used) << each.name;
    EXPECT_FLOAT_EQ(found.filing.exemptions_total, each.exemptions_total) << each.name;
    EXPECT_FLOAT_EQ(found.tax.taxable_income, each.taxable_income) << each.name;
    EXPECT_FLOAT_EQ(found.tax.tax, each.tax) << each.name;
    EXPECT_FLOAT_EQ(found.goal.goal_tax, each.goal_tax) << each.name;
  }
}

// The second estimate of the printed-summary run: every other tax and payment taken once.
TEST(EstimateOf, TheGoalMovesAtEachStepInTurn) {
  estimate_answers answers = single_with_wages(30000);
  answers.credits.other_credits = 100;
  answers.other_taxes.credit_recapture = 50;
  // 1000 x 7.15% adds 71.5.
  answers.other_taxes.tips = tips_answers{1000, 0};
  answers.other_taxes.ira_amount_subject_to_tax = 5000;
  answers.other_taxes.added_other_taxes = 25;
  answers.payments.tax_withheld = 3000;
  answers.payments.estimated_payments = 1000;
  // 6200 above the wage base of 43800, at 7.15%, takes off 443.3.
  answers.payments.excess_ss_earnings = 50000;
  const estimate found = estimate_of(answers);
  const goal_steps& goal = found.goal;
  // Pairs of a step found and its value by hand, so the length must stay even. A step without an
  // answer repeats the one before, as the care credit does here; the estimated payments entry
  // shows 3000 and 1000 taken off together.
  const amount expected[] = {
      goal.after_tax,
      4900.8f,
      goal.after_care_credit,
      4900.8f,
      goal.after_other_credits,
      4800.8f,
      goal.after_credit_recapture,
      4850.8f,
      goal.after_tips_tax,
      4922.3f,
      goal.after_ira_additional_tax,
      5422.3f,
      goal.after_added_taxes,
      5447.3f,
      goal.after_estimated_payments,
      1447.3f,
      goal.goal_tax,
      1004.0f,
  };
  for (std::size_t at = 0; at < std::size(expected); at += 2) {
    // The tolerance of a cent allows for rounding carried along the running goal.
    EXPECT_NEAR(expected[at], expected[at + 1], 0.01f) << "step " << at / 2;
  }
  EXPECT_FLOAT_EQ(found.other_taxes.tips_ss_tax, 71.5f);
  EXPECT_EQ(found.other_taxes.ira_additional_tax, 500);
  EXPECT_FLOAT_EQ(found.payments.excess_ss, 443.3f);
}

TEST(EstimateOf, UnreachedAnswersDoNotCount) {
  estimate_answers answers = single_with_wages(30000);
  answers.filing.spouse_65_or_older = true;  // a single filer has no spouse to ask about
  answers.income.interest_income = 0;
  answers.income.alimony_received = 5000;  // behind the other-sources gate, which was declined
  // On a joint return this would take off 16200 x 7.15% = 1158.3.
  answers.payments.spouse_excess_ss_earnings = 60000;
  answers.payments.dependent_child = true;  // no earned income credit for a single filer
  const estimate found = estimate_of(answers);
  EXPECT_EQ(found.filing.standard_deduction, 2540);
  EXPECT_EQ(found.income.items.alimony_received, 0);
  EXPECT_EQ(found.adjustments.total_income, 30000);
  EXPECT_EQ(found.payments.spouse_excess_ss, 0);
  EXPECT_EQ(found.payments.earned_income_credit, 0);
  EXPECT_FLOAT_EQ(found.goal.goal_tax, 4900.8f);
}

TEST(EstimateOf, AllowancesKeepTheOrderTheyAreAskedIn) {
  estimate_answers joint = single_with_wages(0);
  joint.filing.filing_status = 2;
  joint.filing.taxpayer_blind = true;
  joint.filing.spouse_65_or_older = true;
  // The taxpayer's blindness fills the second slot and the spouse's age the third. An allowance
  // not claimed keeps its slot as 0, so the others do not move up.
  const std::array<amount, 4> joint_order{0, 600, 600, 0};
  EXPECT_EQ(estimate_of(joint).filing.allowances_as_asked, joint_order);
  estimate_answers single = single_with_wages(0);
  single.filing.taxpayer_blind = true;
  const std::array<amount, 4> single_order{0, 750, 0, 0};
  EXPECT_EQ(estimate_of(single).filing.allowances_as_asked, single_order);
}

}  // namespace
}  // namespace morvane::rules
