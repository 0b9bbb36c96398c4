/*
 * Checks the copying from estimate to summary record in two ways. A table pairs each record field
 * with a function that returns a reference to the value it should come from; the first test writes
 * a different number through every reference, builds the record and compares field by field. The
 * second test uses one realistic overpaid estimate and spells out expected figures. A field added
 * to the record needs a row in the table, or the count at the end of the first test reports it.
 */
#include "estimate_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "income_test_support.h"

namespace morvane::income {
namespace {

// Where a field of the record comes from: a value of one part of the estimate, of the estimate
// itself, or of the program.
using value_source = amount& (*)(income_program_values&);

// Both member pointers are template arguments, so each instantiation is an ordinary function that
// fits value_source. For example, of_part<income, &income_items::wages> returns
// values.estimate.income.wages. A member paired with the wrong part does not compile, because the
// pointer belongs to another struct.
template <auto part, auto member>
amount& of_part(income_program_values& values) {
  return (values.estimate.*part).*member;
}

// For values that sit directly in the estimate and in none of its parts, which in the table is
// goal_tax.
template <auto member>
amount& of_estimate(income_program_values& values) {
  return values.estimate.*member;
}

// For values outside the estimate, which in the table is care_credit_rate.
template <auto member>
amount& of_program(income_program_values& values) {
  return values.*member;
}

// Short names for the parts, to keep the table rows readable. They have to be constexpr, since
// of_part takes them as template arguments.
constexpr auto filing = &estimate_values::filing;
constexpr auto income = &estimate_values::income;
constexpr auto adjustments = &estimate_values::adjustments;
constexpr auto itemized = &estimate_values::itemized;
constexpr auto tax = &estimate_values::tax;
constexpr auto credits = &estimate_values::credits;
constexpr auto other_taxes = &estimate_values::other_taxes;
constexpr auto payments = &estimate_values::payments;

// One row of the table. The array has a fixed size of summary_field_count, and a shorter list
// would still compile with null pointers in the remaining rows, so the list must be kept full.
struct field_source {
  summary_field field;
  value_source source;
};

// In the record's order.
const std::array<field_source, summary_field_count> field_sources{{
    {&summary_record::filing_status, of_part<filing, &filing_values::filing_status>},
    {&summary_record::dependents, of_part<filing, &filing_values::dependents>},
    {&summary_record::special_allowance_total,
     of_part<filing, &filing_values::special_allowance_total>},
    {&summary_record::special_allowance_1, of_part<filing, &filing_values::special_allowance_1>},
    {&summary_record::special_allowance_2, of_part<filing, &filing_values::special_allowance_2>},
    {&summary_record::special_allowance_3, of_part<filing, &filing_values::special_allowance_3>},
    {&summary_record::special_allowance_4, of_part<filing, &filing_values::special_allowance_4>},
    {&summary_record::itemized_total, of_part<itemized, &itemized_values::itemized_total>},
    {&summary_record::standard_deduction, of_part<filing, &filing_values::standard_deduction>},
    {&summary_record::wages, of_part<income, &income_items::wages>},
    {&summary_record::interest_income, of_part<income, &income_items::interest_income>},
    {&summary_record::dividend_income, of_part<income, &income_items::dividend_income>},
    {&summary_record::state_refunds, of_part<income, &income_items::state_refunds>},
    {&summary_record::alimony_received, of_part<income, &income_items::alimony_received>},
    {&summary_record::business_income, of_part<income, &income_items::business_income>},
    {&summary_record::capital_gain, of_part<income, &income_items::capital_gain>},
    {&summary_record::capital_gain_distributions,
     of_part<income, &income_items::capital_gain_distributions>},
    {&summary_record::other_gains, of_part<income, &income_items::other_gains>},
    {&summary_record::pension_ira_distributions,
     of_part<income, &income_items::pension_ira_distributions>},
    {&summary_record::other_pensions, of_part<income, &income_items::other_pensions>},
    {&summary_record::rents_royalties, of_part<income, &income_items::rents_royalties>},
    {&summary_record::farm_income, of_part<income, &income_items::farm_income>},
    {&summary_record::unemployment_comp, of_part<income, &income_items::unemployment_comp>},
    {&summary_record::taxable_social_security,
     of_part<adjustments, &adjustment_values::taxable_social_security>},
    {&summary_record::other_income, of_part<income, &income_items::other_income>},
    {&summary_record::total_income, of_part<income, &income_items::total_income>},
    {&summary_record::adjustments_total,
     of_part<adjustments, &adjustment_values::adjustments_total>},
    {&summary_record::keogh, of_part<adjustments, &adjustment_values::keogh>},
    {&summary_record::savings_penalty, of_part<adjustments, &adjustment_values::savings_penalty>},
    {&summary_record::alimony_paid, of_part<adjustments, &adjustment_values::alimony_paid>},
    {&summary_record::ira_deduction, of_part<adjustments, &adjustment_values::ira_deduction>},
    {&summary_record::adjusted_gross_income,
     of_part<adjustments, &adjustment_values::adjusted_gross_income>},
    {&summary_record::medical_allowed, of_part<itemized, &itemized_values::medical_allowed>},
    {&summary_record::taxes_total, of_part<itemized, &itemized_values::taxes_total>},
    {&summary_record::interest_allowed, of_part<itemized, &itemized_values::interest_allowed>},
    {&summary_record::contributions, of_part<itemized, &itemized_values::contributions>},
    {&summary_record::misc_allowed, of_part<itemized, &itemized_values::misc_allowed>},
    {&summary_record::casualty_allowed, of_part<itemized, &itemized_values::casualty_allowed>},
    {&summary_record::moving_expenses, of_part<itemized, &itemized_values::moving_expenses>},
    {&summary_record::taxable_income, of_part<tax, &tax_values::taxable_income>},
    {&summary_record::tax, of_part<tax, &tax_values::tax>},
    {&summary_record::care_credit_rate, of_program<&income_program_values::care_credit_rate>},
    {&summary_record::care_credit, of_part<credits, &credit_values::care_credit>},
    {&summary_record::elderly_credit, of_part<credits, &credit_values::elderly_credit>},
    {&summary_record::other_credits, of_part<credits, &credit_values::other_credits>},
    {&summary_record::se_tax, of_part<other_taxes, &other_tax_values::se_tax>},
    {&summary_record::spouse_se_tax, of_part<other_taxes, &other_tax_values::spouse_se_tax>},
    {&summary_record::credit_recapture, of_part<other_taxes, &other_tax_values::credit_recapture>},
    {&summary_record::tips_ss_tax, of_part<other_taxes, &other_tax_values::tips_ss_tax>},
    {&summary_record::spouse_tips_ss_tax,
     of_part<other_taxes, &other_tax_values::spouse_tips_ss_tax>},
    {&summary_record::ira_additional_tax,
     of_part<other_taxes, &other_tax_values::ira_additional_tax>},
    {&summary_record::added_other_taxes,
     of_part<other_taxes, &other_tax_values::added_other_taxes>},
    {&summary_record::tax_withheld, of_part<payments, &payment_values::tax_withheld>},
    {&summary_record::estimated_payments, of_part<payments, &payment_values::estimated_payments>},
    {&summary_record::excess_ss, of_part<payments, &payment_values::excess_ss>},
    {&summary_record::spouse_excess_ss, of_part<payments, &payment_values::spouse_excess_ss>},
    {&summary_record::earned_income_credit,
     of_part<payments, &payment_values::earned_income_credit>},
    {&summary_record::exemptions_total, of_part<filing, &filing_values::exemptions_total>},
    {&summary_record::goal_tax, of_estimate<&estimate_values::goal_tax>},
}};

// A value no other source is given, with a fraction that survives single precision.
amount distinct_value(std::size_t index) {
  // Index 0 gives 1000.25, index 1 gives 1007.25 and index 58 gives 1406.25. Quarters are exact in
  // binary, so the test can compare for equality, and a field cut down to a whole number on the
  // way would be noticed.
  return 1000.25f + static_cast<amount>(index) * 7;
}

// All values are written before the record is built, so two fields copied from each other's source
// both fail. The numbers need not make sense as tax data, because summary_of only copies.
TEST(EstimateSummary, EveryFieldIsTakenFromItsOwnValue) {
  income_program_values values;
  for (std::size_t index = 0; index < field_sources.size(); ++index) {
    // The source returns a reference, so this assignment changes values itself. If two rows shared
    // a source, the later write would win and the comparison for the earlier row would fail.
    field_sources[index].source(values) = distinct_value(index);
  }
  const summary_record summary = summary_of(values);
  for (std::size_t index = 0; index < field_sources.size(); ++index) {
    const summary_field field = field_sources[index].field;
    // EXPECT keeps the loop going after a mismatch, so one run lists every wrong field by its
    // number.
    EXPECT_EQ(summary.*field, distinct_value(index)) << "field " << summary_field_number(field);
  }
  // The table names every field of the record once, so none goes unchecked.
  for (summary_field field : summary_fields) {
    // summary_fields is a list separate from the table, which is what makes this a check of the
    // table itself. A count of 0 is a forgotten field, and 2 is a field named twice.
    const auto named = std::count_if(field_sources.begin(), field_sources.end(),
                                     [&](const field_source& each) { return each.field == field; });
    EXPECT_EQ(named, 1) << "field " << summary_field_number(field);
  }
}

// The figures belong together as one return, so they can be checked by hand as well as against the
// record. Equality is exact even for the fractions, since nothing is calculated between the
// helper's estimate and these fields.
TEST(EstimateSummary, EstimateValuesGoToTheirFields) {
  const summary_record summary = summary_of(testing::overpaid_estimate());
  EXPECT_EQ(summary.filing_status, 2);
  EXPECT_EQ(summary.dependents, 3);
  EXPECT_EQ(summary.special_allowance_1, 600);
  EXPECT_EQ(summary.wages, 41234.56f);
  // A business loss has to keep its sign.
  EXPECT_EQ(summary.business_income, -1500.5f);
  EXPECT_EQ(summary.ira_deduction, 2000);
  // Wages of 41234.56 less the 1500.50 loss and the 2000 IRA deduction.
  EXPECT_EQ(summary.adjusted_gross_income, 37734.06f);
  EXPECT_EQ(summary.taxable_income, 26434.06f);
  EXPECT_EQ(summary.tax, 3645.1f);
  EXPECT_EQ(summary.care_credit_rate, 0.2f);
  EXPECT_EQ(summary.care_credit, 480);
  EXPECT_EQ(summary.tips_ss_tax, 57.2f);
  EXPECT_EQ(summary.tax_withheld, 4000);
  EXPECT_EQ(summary.excess_ss, 443.3f);
  // Three exemptions at 1900 each.
  EXPECT_EQ(summary.exemptions_total, 5700);
  // Tax of 3645.10 less the 480 credit plus 57.20 tax on tips is 3222.30; 4000 withheld and 443.30
  // excess make 4443.30 paid, which leaves -1221.
  EXPECT_EQ(summary.goal_tax, -1221);
}

}  // namespace
}  // namespace morvane::income
