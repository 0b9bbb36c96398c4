// The summary record: the 59 values of one income tax estimate that MVINCOME leaves in the
// summary file "mvest.tmp" for MVPRINT to print, and the layout of that file.
//
// The file is six lines written by files::write_values, one call per line: line 1 holds fields
// 1 to 9, lines 2 to 6 ten fields each (10 to 19, ..., 50 to 59), in the order of
// summary_fields. Every field is a number; write_values gives each one as value_text (a minus
// sign for a negative value, at most 7 significant digits, so an amount of 100,000 or more keeps
// at most one decimal), and read_values reads back the number so written. Each writing replaces
// the whole file.
//
// Writing it (MVINCOME), each step through the program's error trap so that a failed step is
// retried alone:
//   disk.open_file(summary_file_name, file_mode::output, number);
//   for (int line = 1; line <= summary_line_count; ++line)
//     disk.write_values(number, summary_line_values(record, line));
//   disk.close_file(number);
// Reading it (MVPRINT): read_values with summary_targets(record, first, count); the values are
// found by their order, whatever lines they stand on.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "amount.h"
#include "files.h"

namespace morvane {

inline constexpr std::string_view summary_file_name = "mvest.tmp";

struct summary_record {
  amount filing_status = 0;  // 1 single, 2 joint, 3 head of household, 4 separate, 5 widow(er)
  amount dependents = 0;     // exemptions, the taxpayer included
  amount special_allowance_total = 0;  // the age and blindness additions together
  amount special_allowance_1 = 0;      // each addition: 0, 600 or 750
  amount special_allowance_2 = 0;
  amount special_allowance_3 = 0;
  amount special_allowance_4 = 0;
  amount itemized_total = 0;  // allowable itemized deductions
  amount standard_deduction = 0;
  amount wages = 0;
  amount interest_income = 0;
  amount dividend_income = 0;
  amount state_refunds = 0;
  amount alimony_received = 0;
  amount business_income = 0;
  amount capital_gain = 0;
  amount capital_gain_distributions = 0;
  amount other_gains = 0;
  amount pension_ira_distributions = 0;
  amount other_pensions = 0;
  amount rents_royalties = 0;
  amount farm_income = 0;
  amount unemployment_comp = 0;
  amount taxable_social_security = 0;
  amount other_income = 0;
  amount total_income = 0;
  amount adjustments_total = 0;
  amount keogh = 0;
  amount savings_penalty = 0;
  amount alimony_paid = 0;
  amount ira_deduction = 0;
  amount adjusted_gross_income = 0;
  amount medical_allowed = 0;
  amount taxes_total = 0;
  amount interest_allowed = 0;
  amount contributions = 0;
  amount misc_allowed = 0;
  amount casualty_allowed = 0;
  amount moving_expenses = 0;
  amount taxable_income = 0;
  amount tax = 0;
  amount care_credit_rate = 0;  // of the last care credit since MVINCOME started; not printed
  amount care_credit = 0;
  amount elderly_credit = 0;
  amount other_credits = 0;
  amount se_tax = 0;
  amount spouse_se_tax = 0;
  amount credit_recapture = 0;
  amount tips_ss_tax = 0;
  amount spouse_tips_ss_tax = 0;
  amount ira_additional_tax = 0;
  amount added_other_taxes = 0;
  amount tax_withheld = 0;
  amount estimated_payments = 0;
  amount excess_ss = 0;
  amount spouse_excess_ss = 0;
  amount earned_income_credit = 0;
  amount exemptions_total = 0;  // dependents x 1900
  amount goal_tax = 0;          // the tax still needed to break even; negative when overpaid
};

using summary_field = amount summary_record::*;

inline constexpr int summary_field_count = 59;
inline constexpr int summary_line_count = 6;

// The fields in file order: field 1 first.
inline constexpr std::array<summary_field, summary_field_count> summary_fields{
    &summary_record::filing_status,
    &summary_record::dependents,
    &summary_record::special_allowance_total,
    &summary_record::special_allowance_1,
    &summary_record::special_allowance_2,
    &summary_record::special_allowance_3,
    &summary_record::special_allowance_4,
    &summary_record::itemized_total,
    &summary_record::standard_deduction,
    &summary_record::wages,
    &summary_record::interest_income,
    &summary_record::dividend_income,
    &summary_record::state_refunds,
    &summary_record::alimony_received,
    &summary_record::business_income,
    &summary_record::capital_gain,
    &summary_record::capital_gain_distributions,
    &summary_record::other_gains,
    &summary_record::pension_ira_distributions,
    &summary_record::other_pensions,
    &summary_record::rents_royalties,
    &summary_record::farm_income,
    &summary_record::unemployment_comp,
    &summary_record::taxable_social_security,
    &summary_record::other_income,
    &summary_record::total_income,
    &summary_record::adjustments_total,
    &summary_record::keogh,
    &summary_record::savings_penalty,
    &summary_record::alimony_paid,
    &summary_record::ira_deduction,
    &summary_record::adjusted_gross_income,
    &summary_record::medical_allowed,
    &summary_record::taxes_total,
    &summary_record::interest_allowed,
    &summary_record::contributions,
    &summary_record::misc_allowed,
    &summary_record::casualty_allowed,
    &summary_record::moving_expenses,
    &summary_record::taxable_income,
    &summary_record::tax,
    &summary_record::care_credit_rate,
    &summary_record::care_credit,
    &summary_record::elderly_credit,
    &summary_record::other_credits,
    &summary_record::se_tax,
    &summary_record::spouse_se_tax,
    &summary_record::credit_recapture,
    &summary_record::tips_ss_tax,
    &summary_record::spouse_tips_ss_tax,
    &summary_record::ira_additional_tax,
    &summary_record::added_other_taxes,
    &summary_record::tax_withheld,
    &summary_record::estimated_payments,
    &summary_record::excess_ss,
    &summary_record::spouse_excess_ss,
    &summary_record::earned_income_credit,
    &summary_record::exemptions_total,
    &summary_record::goal_tax,
};

// A member added to the record without a place in the file order would silently go unwritten.
static_assert(sizeof(summary_record) == summary_field_count * sizeof(amount));

// How many fields each line of the file holds, line 1 first.
inline constexpr std::array<int, summary_line_count> summary_line_lengths{9, 10, 10, 10, 10, 10};

// The field number (1 to 59) of a member of the record.
int summary_field_number(summary_field field);

// The values of line `line` (1 to 6) of the file, for one write_values call.
std::vector<file_value> summary_line_values(const summary_record& record, int line);

// Targets for one read_values call: `count` fields from field number `first` on.
std::vector<value_target> summary_targets(summary_record& record, int first, int count);

}  // namespace morvane
