/*
 * Builds answers in code, works out the estimate and checks the summary record made from it, with
 * no screen involved. One household fills nearly the whole record and is compared through a table
 * of fields and hand-worked amounts; a second, small one checks where a single filer's addition
 * lands. The table is itself checked against the record's field list.
 */
#include "estimate_summary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "estimate.h"
#include "estimate_answers.h"
#include "summary_record.h"

namespace morvane::income {
namespace {

// A couple that answers nearly every question: 65 and over, three exemptions, every income
// item, an IRA, itemized deductions, credits, other taxes and payments.
rules::estimate_answers busy_couple() {
  rules::estimate_answers answers;
  // These lists go by position, so a member added or moved in the answer types shifts the values
  // after it. Here 2 is the filing status and 3 the number of exemptions.
  answers.filing = {2, true, false, false, false, 3, false};
  // The capital loss of 5000 is chosen to be over its limit: it counts as 3000, and the items then
  // add up to 44800.
  answers.income = {40000, 500, 300, 200, true, 1000, 2000, -5000, 100,
                    50,    400, 600, 700, 800,  900,  0,    250};
  answers.adjustments = {1000, 50, 450, rules::ira_answers{rules::couple_iras::two_iras, 2000}};
  answers.itemized = rules::itemized_answers{.medical_expenses = 4000,
                                             .state_local_income_taxes = 2000,
                                             .real_estate_taxes = 1500,
                                             .mortgage_interest = 6000,
                                             .other_interest = 1000,
                                             .contributions = 500,
                                             .misc_expenses = 1000,
                                             .moving_expenses = 300};
  // The 3000 of expenses is above the 2400 allowed for one dependent, so the credit of 480 also
  // proves that the ceiling was applied.
  answers.credits = {rules::care_answers{1, 3000}, std::nullopt, 100};
  answers.other_taxes.self_employed = true;
  // The social security items meet a wage base of 43800 from different sides. Wages of 40000 leave
  // 3800, so the 2000 of earnings is taxed whole. Other income of 43000 leaves 800 of the 1000 in
  // tips. Earnings of 50000 are 6200 over it. The spouse's items are not set and must come out as
  // 0.
  answers.other_taxes.self_employment = {2000, 40000};
  answers.other_taxes.credit_recapture = 50;
  answers.other_taxes.tips = rules::tips_answers{1000, 43000};
  answers.other_taxes.ira_amount_subject_to_tax = 1000;
  answers.other_taxes.added_other_taxes = 25;
  answers.payments.tax_withheld = 3000;
  answers.payments.estimated_payments = 500;
  answers.payments.excess_ss_earnings = 50000;
  return answers;
}

// The field is a pointer to a member of the record, which lets one loop compare the whole table.
struct expected_field {
  summary_field field;
  amount value;
};

// Worked by hand. Total income 44800, the capital loss held to 3000; adjustments 1500 and the
// IRA's 2000; the limits of an adjusted gross income of 41300: 826, 3097.50 and 4130. Itemized:
// medical 902.50, taxes 3500, interest 6000 + 650, contributions 500, miscellaneous 174, moving
// 300. Taxable 41300 - 12026.50 - 5700; its tax 330 + 20573.50 x .15. Care credit 2400 x 20%;
// self-employment tax 2000 x 12.3%; tips taxed on the 800 of the wage base left at 7.15%; the
// excess social security 6200 x 7.15%.
const expected_field busy_couple_fields[] = {
    {&summary_record::filing_status, 2},
    {&summary_record::dependents, 3},
    {&summary_record::special_allowance_total, 600},
    {&summary_record::special_allowance_1, 600},
    {&summary_record::special_allowance_2, 0},
    {&summary_record::special_allowance_3, 0},
    {&summary_record::special_allowance_4, 0},
    {&summary_record::itemized_total, 12026.5f},
    {&summary_record::standard_deduction, 5600},
    {&summary_record::wages, 40000},
    {&summary_record::interest_income, 500},
    {&summary_record::dividend_income, 300},
    {&summary_record::state_refunds, 200},
    {&summary_record::alimony_received, 1000},
    {&summary_record::business_income, 2000},
    {&summary_record::capital_gain, -3000},
    {&summary_record::capital_gain_distributions, 100},
    {&summary_record::other_gains, 50},
    {&summary_record::pension_ira_distributions, 400},
    {&summary_record::other_pensions, 600},
    {&summary_record::rents_royalties, 700},
    {&summary_record::farm_income, 800},
    {&summary_record::unemployment_comp, 900},
    {&summary_record::taxable_social_security, 0},
    {&summary_record::other_income, 250},
    {&summary_record::total_income, 44800},
    {&summary_record::adjustments_total, 3500},
    {&summary_record::keogh, 1000},
    {&summary_record::savings_penalty, 50},
    {&summary_record::alimony_paid, 450},
    {&summary_record::ira_deduction, 2000},
    {&summary_record::adjusted_gross_income, 41300},
    {&summary_record::medical_allowed, 902.5f},
    {&summary_record::taxes_total, 3500},
    {&summary_record::interest_allowed, 6650},
    {&summary_record::contributions, 500},
    {&summary_record::misc_allowed, 174},
    {&summary_record::casualty_allowed, 0},
    {&summary_record::moving_expenses, 300},
    {&summary_record::taxable_income, 23573.5f},
    {&summary_record::tax, 3416.025f},
    {&summary_record::care_credit_rate, 0.25f},  // an earlier run's
    {&summary_record::care_credit, 480},
    {&summary_record::elderly_credit, 0},
    {&summary_record::other_credits, 100},
    {&summary_record::se_tax, 246},
    {&summary_record::spouse_se_tax, 0},
    {&summary_record::credit_recapture, 50},
    {&summary_record::tips_ss_tax, 57.2f},
    {&summary_record::spouse_tips_ss_tax, 0},
    {&summary_record::ira_additional_tax, 100},
    {&summary_record::added_other_taxes, 25},
    {&summary_record::tax_withheld, 3000},
    {&summary_record::estimated_payments, 500},
    {&summary_record::excess_ss, 443.3f},
    {&summary_record::spouse_excess_ss, 0},
    {&summary_record::earned_income_credit, 0},
    {&summary_record::exemptions_total, 5700},
    {&summary_record::goal_tax,
     3416.025f - 480 - 100 + 246 + 50 + 57.2f + 100 + 25 - 3000 - 500 - 443.3f},
};

TEST(EstimateSummary, EveryFieldOfAWholeHousehold) {
  // The rate passed in differs on purpose from this household's own .20. Finding .25 in the record
  // proves that it comes from the argument and not from the estimate.
  const summary_record summary = summary_of(rules::estimate_of(busy_couple()), 0.25f);
  for (const expected_field& each : busy_couple_fields) {
    // The tolerance is half a cent, since the tax of 3416.025 does not end on a whole cent. The
    // goal comes to -629.075: payments beyond the tax make it negative, and it is not held at 0.
    EXPECT_NEAR(summary.*each.field, each.value, 0.005f)
        << "field " << summary_field_number(each.field);
  }
  // The loop above checks just the fields that have a row. This one fails when a field of the
  // record has no row, with a count of 0, or has two.
  for (const summary_field field : summary_fields) {
    EXPECT_EQ(std::count_if(std::begin(busy_couple_fields), std::end(busy_couple_fields),
                            [field](const expected_field& each) { return each.field == field; }),
              1)
        << "field " << summary_field_number(field) << " is worked out once above";
  }
}

TEST(EstimateSummary, ASingleFilerKeepsTheBlindnessAdditionSecond) {
  rules::estimate_answers answers;
  // The flag for the second addition is the one set. Its 750 must stay in the second place with 0
  // before it, not move up to the first, and it raises the standard deduction from 3000 to 3750.
  answers.filing = {1, false, true, false, false, 1, false};
  const summary_record summary = summary_of(rules::estimate_of(answers), 0);
  EXPECT_EQ(summary.special_allowance_1, 0);
  EXPECT_EQ(summary.special_allowance_2, 750);
  EXPECT_EQ(summary.special_allowance_total, 750);
  EXPECT_EQ(summary.standard_deduction, 3750);
}

}  // namespace
}  // namespace morvane::income
