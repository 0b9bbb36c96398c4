// The summary record: the 59 values of one income tax estimate that MVINCOME leaves in the
// summary file "mvest.tmp" for MVPRINT to print, and the steps that write and read that file.
//
// The file is six lines written by files::write_values, one call per line: line 1 holds fields
// 1 to 9, lines 2 to 6 ten fields each (10 to 19, ..., 50 to 59), in the order of
// summary_fields. Every field is a number; write_values gives each one as value_text (a minus
// sign for a negative value, at most 7 significant digits, so an amount of 100,000 or more keeps
// at most one decimal), and read_values reads back the number so written. Each writing replaces
// the whole file. It is read in two parts, 53 values and then 6, whatever lines they stand on.
#pragma once

#include <array>
#include <string_view>

#include "amount.h"
#include "files.h"
#include "record_steps.h"

namespace morvane {

inline constexpr std::string_view summary_file_name = "mvest.tmp";

// The fields in file order, field 1 first, each with where in an income tax estimate it comes
// from: a member of `estimate` (a rules::estimate), or the program's last care credit rate. The
// record's members, its file order and its filling from an estimate are all made from this one
// list, so that none of them can miss a field or place it elsewhere.
// clang-format off
#define MORVANE_SUMMARY_FIELDS(field)                                                              \
  /* line 1 */                                                                                     \
  /* 1 single ... 5 qualifying widow(er) */                                                        \
  field(filing_status, estimate.filing.filing_status)                                              \
  /* exemptions, the taxpayer included */                                                          \
  field(dependents, estimate.filing.dependents)                                                    \
  /* the age and blindness additions together */                                                   \
  field(special_allowance_total, estimate.filing.special_allowance_total)                          \
  /* each addition: 0, 600 or 750 */                                                               \
  field(special_allowance_1, estimate.filing.allowances_as_asked[0])                               \
  field(special_allowance_2, estimate.filing.allowances_as_asked[1])                               \
  field(special_allowance_3, estimate.filing.allowances_as_asked[2])                               \
  field(special_allowance_4, estimate.filing.allowances_as_asked[3])                               \
  /* allowable itemized deductions */                                                              \
  field(itemized_total, estimate.itemized.itemized_total)                                          \
  field(standard_deduction, estimate.filing.standard_deduction)                                    \
  /* line 2 */                                                                                     \
  field(wages, estimate.income.items.wages)                                                        \
  field(interest_income, estimate.income.items.interest_income)                                    \
  field(dividend_income, estimate.income.items.dividend_income)                                    \
  field(state_refunds, estimate.income.items.state_refunds)                                        \
  field(alimony_received, estimate.income.items.alimony_received)                                  \
  field(business_income, estimate.income.items.business_income)                                    \
  field(capital_gain, estimate.income.items.capital_gain)                                          \
  field(capital_gain_distributions, estimate.income.items.capital_gain_distributions)              \
  field(other_gains, estimate.income.items.other_gains)                                            \
  field(pension_ira_distributions, estimate.income.items.pension_ira_distributions)                \
  /* line 3 */                                                                                     \
  field(other_pensions, estimate.income.items.other_pensions)                                      \
  field(rents_royalties, estimate.income.items.rents_royalties)                                    \
  field(farm_income, estimate.income.items.farm_income)                                            \
  field(unemployment_comp, estimate.income.items.unemployment_comp)                                \
  field(taxable_social_security, estimate.adjustments.taxable_social_security)                     \
  field(other_income, estimate.income.items.other_income)                                          \
  field(total_income, estimate.adjustments.total_income)                                           \
  field(adjustments_total, estimate.adjustments.adjustments_total)                                 \
  field(keogh, estimate.adjustments.keogh)                                                         \
  field(savings_penalty, estimate.adjustments.savings_penalty)                                     \
  /* line 4 */                                                                                     \
  field(alimony_paid, estimate.adjustments.alimony_paid)                                           \
  field(ira_deduction, estimate.adjustments.ira_deduction)                                         \
  field(adjusted_gross_income, estimate.adjustments.after_benefits.adjusted_gross_income)          \
  field(medical_allowed, estimate.itemized.medical_allowed)                                        \
  field(taxes_total, estimate.itemized.taxes_total)                                                \
  field(interest_allowed, estimate.itemized.interest_allowed)                                      \
  field(contributions, estimate.itemized.contributions)                                            \
  field(misc_allowed, estimate.itemized.misc_allowed)                                              \
  field(casualty_allowed, estimate.itemized.casualty_allowed)                                      \
  field(moving_expenses, estimate.itemized.moving_expenses)                                        \
  /* line 5 */                                                                                     \
  field(taxable_income, estimate.tax.taxable_income)                                               \
  field(tax, estimate.tax.tax)                                                                     \
  /* of the last care credit since MVINCOME started, in whichever run */                           \
  field(care_credit_rate, last_care_credit_rate)                                                   \
  field(care_credit, estimate.credits.care_credit)                                                 \
  field(elderly_credit, estimate.credits.elderly_credit)                                           \
  field(other_credits, estimate.credits.other_credits)                                             \
  field(se_tax, estimate.other_taxes.se_tax)                                                       \
  field(spouse_se_tax, estimate.other_taxes.spouse_se_tax)                                         \
  field(credit_recapture, estimate.other_taxes.credit_recapture)                                   \
  field(tips_ss_tax, estimate.other_taxes.tips_ss_tax)                                             \
  /* line 6 */                                                                                     \
  field(spouse_tips_ss_tax, estimate.other_taxes.spouse_tips_ss_tax)                               \
  field(ira_additional_tax, estimate.other_taxes.ira_additional_tax)                               \
  field(added_other_taxes, estimate.other_taxes.added_other_taxes)                                 \
  field(tax_withheld, estimate.payments.tax_withheld)                                              \
  field(estimated_payments, estimate.payments.estimated_payments)                                  \
  field(excess_ss, estimate.payments.excess_ss)                                                    \
  field(spouse_excess_ss, estimate.payments.spouse_excess_ss)                                      \
  field(earned_income_credit, estimate.payments.earned_income_credit)                              \
  /* dependents x 1900 */                                                                          \
  field(exemptions_total, estimate.filing.exemptions_total)                                        \
  /* the tax still needed; negative when overpaid */                                               \
  field(goal_tax, estimate.goal.goal_tax)
// clang-format on

// One estimate's values, its members in file order.
struct summary_record {
#define MORVANE_SUMMARY_MEMBER(name, from) amount name = 0;
  MORVANE_SUMMARY_FIELDS(MORVANE_SUMMARY_MEMBER)
#undef MORVANE_SUMMARY_MEMBER
};

using summary_field = amount summary_record::*;

inline constexpr int summary_field_count = 59;

// Field n of the file is summary_fields[n - 1].
inline constexpr std::array summary_fields{
#define MORVANE_SUMMARY_PLACE(name, from) &summary_record::name,
    MORVANE_SUMMARY_FIELDS(MORVANE_SUMMARY_PLACE)
#undef MORVANE_SUMMARY_PLACE
};
static_assert(summary_fields.size() == summary_field_count);

// The name of field n is summary_field_names[n - 1]: the record member's own.
inline constexpr std::array<std::string_view, summary_field_count> summary_field_names{
#define MORVANE_SUMMARY_NAME(name, from) #name,
    MORVANE_SUMMARY_FIELDS(MORVANE_SUMMARY_NAME)
#undef MORVANE_SUMMARY_NAME
};

// The field number (1 to 59) of a member of the record.
int summary_field_number(summary_field field);

// Open for output, the six lines, close: one step each. The close keeps the file held for the
// program handed over to (files::close_and_hold).
record_steps summary_writing_steps(files& disk, int number, const summary_record& record);

// Open for input, fields 1 to 53, fields 54 to 59, close: one step each.
record_steps summary_reading_steps(files& disk, int number, summary_record& record);

}  // namespace morvane
