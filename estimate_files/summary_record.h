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

// The fields in file order, field 1 first. The record's members and its file order are both
// made from this one list, so that neither can miss a field or place it elsewhere.
// clang-format off
#define MORVANE_SUMMARY_FIELDS(field)                                                             \
  /* line 1 */                                                                                    \
  field(filing_status)            /* 1 single ... 5 qualifying widow(er) */                       \
  field(dependents)               /* exemptions, the taxpayer included */                         \
  field(special_allowance_total)  /* the age and blindness additions together */                  \
  field(special_allowance_1)      /* each addition: 0, 600 or 750 */                              \
  field(special_allowance_2)                                                                      \
  field(special_allowance_3)                                                                      \
  field(special_allowance_4)                                                                      \
  field(itemized_total)           /* allowable itemized deductions */                             \
  field(standard_deduction)                                                                       \
  /* line 2 */                                                                                    \
  field(wages)                                                                                    \
  field(interest_income)                                                                          \
  field(dividend_income)                                                                          \
  field(state_refunds)                                                                            \
  field(alimony_received)                                                                         \
  field(business_income)                                                                          \
  field(capital_gain)                                                                             \
  field(capital_gain_distributions)                                                               \
  field(other_gains)                                                                              \
  field(pension_ira_distributions)                                                                \
  /* line 3 */                                                                                    \
  field(other_pensions)                                                                           \
  field(rents_royalties)                                                                          \
  field(farm_income)                                                                              \
  field(unemployment_comp)                                                                        \
  field(taxable_social_security)                                                                  \
  field(other_income)                                                                             \
  field(total_income)                                                                             \
  field(adjustments_total)                                                                        \
  field(keogh)                                                                                    \
  field(savings_penalty)                                                                          \
  /* line 4 */                                                                                    \
  field(alimony_paid)                                                                             \
  field(ira_deduction)                                                                            \
  field(adjusted_gross_income)                                                                    \
  field(medical_allowed)                                                                          \
  field(taxes_total)                                                                              \
  field(interest_allowed)                                                                         \
  field(contributions)                                                                            \
  field(misc_allowed)                                                                             \
  field(casualty_allowed)                                                                         \
  field(moving_expenses)                                                                          \
  /* line 5 */                                                                                    \
  field(taxable_income)                                                                           \
  field(tax)                                                                                      \
  field(care_credit_rate)         /* of the last care credit since MVINCOME started */            \
  field(care_credit)                                                                              \
  field(elderly_credit)                                                                           \
  field(other_credits)                                                                            \
  field(se_tax)                                                                                   \
  field(spouse_se_tax)                                                                            \
  field(credit_recapture)                                                                         \
  field(tips_ss_tax)                                                                              \
  /* line 6 */                                                                                    \
  field(spouse_tips_ss_tax)                                                                       \
  field(ira_additional_tax)                                                                       \
  field(added_other_taxes)                                                                        \
  field(tax_withheld)                                                                             \
  field(estimated_payments)                                                                       \
  field(excess_ss)                                                                                \
  field(spouse_excess_ss)                                                                         \
  field(earned_income_credit)                                                                     \
  field(exemptions_total)         /* dependents x 1900 */                                         \
  field(goal_tax)                 /* the tax still needed; negative when overpaid */
// clang-format on

// One estimate's values, its members in file order.
struct summary_record {
#define MORVANE_SUMMARY_MEMBER(name) amount name = 0;
  MORVANE_SUMMARY_FIELDS(MORVANE_SUMMARY_MEMBER)
#undef MORVANE_SUMMARY_MEMBER
};

using summary_field = amount summary_record::*;

inline constexpr int summary_field_count = 59;

// Field n of the file is summary_fields[n - 1].
inline constexpr std::array summary_fields{
#define MORVANE_SUMMARY_PLACE(name) &summary_record::name,
    MORVANE_SUMMARY_FIELDS(MORVANE_SUMMARY_PLACE)
#undef MORVANE_SUMMARY_PLACE
};
static_assert(summary_fields.size() == summary_field_count);

// The field number (1 to 59) of a member of the record.
int summary_field_number(summary_field field);

// Open for output, the six lines, close: one step each.
record_steps summary_writing_steps(files& disk, int number, const summary_record& record);

// Open for input, fields 1 to 53, fields 54 to 59, close: one step each.
record_steps summary_reading_steps(files& disk, int number, summary_record& record);

}  // namespace morvane
