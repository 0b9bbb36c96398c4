/*
 * Holds the body of the estimate summary as a constant table, so that layout and conditions are
 * data and the printing loop stays general. Small constexpr builders stand for the recurring kinds
 * of row; they fill the members of report_line that the row's test and value read, and leave the
 * rest at their defaults. The array keeps the rows in printed order, and report_body_lines hands
 * it out as a span. Separately, status_words turns a filing status into the words for the status
 * row.
 */
#include "report_table.h"

namespace morvane::printsum {

namespace {

using record = summary_record;

// With neither test nor value named, the defaults apply: the row prints whatever the summary
// holds.
constexpr report_line text(std::string_view picture) {
  return {.picture = picture};
}

// The start column follows from the picture's width: the closing line has 34 characters and starts
// in column 23.
constexpr report_line centred_text(std::string_view picture) {
  return {.picture = picture, .centred = true};
}

// The & in the picture takes the words at their full length, so the text after it follows
// directly, as in "Single Status."
constexpr report_line status_line(std::string_view picture) {
  return {.picture = picture, .shows = line_value::status_text};
}

// The 0 that such a row prints is plain text in the picture, so the field serves the test alone
// and no value is passed.
constexpr report_line text_when_zero(std::string_view picture, summary_field field) {
  return {.when = print_test::zero, .tested = field, .picture = picture};
}

// The count of age and blindness additions, printed when their total is not 0.
constexpr report_line allowances_unless_zero(std::string_view picture, summary_field total) {
  // What is tested and what is shown differ: a total of 1200 made of two additions of 600 prints
  // 2. A total other than 0 with no additions present prints 0.
  return {.when = print_test::not_zero,
          .tested = total,
          .picture = picture,
          .shows = line_value::allowance_count};
}

// No test is set, so the row prints even for 0, where unless_zero would drop it.
constexpr report_line amount_line(std::string_view picture, summary_field shown) {
  return {.picture = picture, .shows = line_value::field, .shown = shown};
}

// The field is given twice, as tested and as shown, so the amount that decides is the amount
// printed. Losses pass too, since the test is for any amount but 0: -1500.5 prints as 1,500.50-
// through the trailing minus in the picture.
constexpr report_line unless_zero(std::string_view picture, summary_field field) {
  return {.when = print_test::not_zero,
          .tested = field,
          .picture = picture,
          .shows = line_value::field,
          .shown = field};
}

// For a section that has a total of its own to test. A negative total brings the heading out as
// well, unlike heading_if_sum_above_zero.
constexpr report_line heading_unless_zero(std::string_view picture, summary_field field) {
  return {.when = print_test::not_zero, .tested = field, .picture = picture};
}

// For a section without a total field. The two fields are the ends of a run in file order and
// everything between them is added, so a field inserted into that run joins the sum. Ends of -50
// and 50 with zeros between add up to 0 and leave the heading out, though both amount rows still
// print.
constexpr report_line heading_if_sum_above_zero(std::string_view picture, summary_field first,
                                                summary_field last) {
  return {
      .when = print_test::sum_above_zero, .tested = first, .last_summed = last, .picture = picture};
}

// Used for a set of rows on the same count, one per width, of which exactly one passes: 12 needs
// two positions, so the ## row prints and the ### and # rows do not. A lone ### row would put a
// space in front of 12.
constexpr report_line count_line(std::string_view picture, summary_field count, int digits) {
  return {.when = print_test::digits_needed,
          .tested = count,
          .digits = digits,
          .picture = picture,
          .shows = line_value::field,
          .shown = count};
}

// Without a field the row is a bare heading. Its value kind must then be none, because
// line_value::field would have the printing code read the summary through a null member pointer.
constexpr report_line when_itemizing(std::string_view picture, summary_field shown = nullptr) {
  return {.when = print_test::itemizing,
          .picture = picture,
          .shows = shown == nullptr ? line_value::none : line_value::field,
          .shown = shown};
}

// The opposite test to when_itemizing, so where one row of each kind stand together exactly one of
// them prints.
constexpr report_line when_not_itemizing(std::string_view picture, summary_field shown) {
  return {.when = print_test::not_itemizing,
          .picture = picture,
          .shows = line_value::field,
          .shown = shown};
}

// Both conditions must hold: taxes of 3000 print while itemizing but stay out under the standard
// deduction, though the summary still carries the amount.
constexpr report_line itemized_unless_zero(std::string_view picture, summary_field field) {
  return {.when = print_test::itemizing_and_not_zero,
          .tested = field,
          .picture = picture,
          .shows = line_value::field,
          .shown = field};
}

// It has no test, so it prints even when the section before it is left out. Without adjustments,
// two empty lines in a row come before the adjusted gross income.
constexpr report_line empty_line = text("");

// A plain array: GCC 12 writes a deduced std::array of these lines to the writable data.
constexpr report_line body_lines[]{
    // Rows print in the order they stand here, and the tests read the first few by position.
    // Amounts line up by their pictures: label and padding take 59 characters and #####,###.##-
    // the next 13, so column 72 holds the minus sign or a space. The two deduction rows with
    // #,###.## end at column 71, which puts their cents under the others.
    text("          Summary of Filing Status and Exemptions:"),
    status_line("             & Status."),
    count_line("             ### Dependents used for this estimate.", &record::dependents, 3),
    count_line("             ## Dependents used for this estimate.", &record::dependents, 2),
    count_line("             # Dependents used for this estimate.", &record::dependents, 1),
    text_when_zero("             0 Special Allowances were used (Over 65 or Legally Blind).",
                   &record::special_allowance_total),
    allowances_unless_zero("             # Special Allowances (Over 65 or Legally Blind).",
                           &record::special_allowance_total),
    when_itemizing("             Itemized deductions exceed the Standard of        #,###.##",
                   &record::standard_deduction),
    when_not_itemizing("             Standard deduction exceeds allowable itemized of  #,###.##",
                       &record::itemized_total),
    empty_line,
    text("          Summary of Income Items:"),
    amount_line("             Salaries, Wages and Tip Income                #####,###.##-",
                &record::wages),
    unless_zero("             Interest Income                               #####,###.##-",
                &record::interest_income),
    unless_zero("             Dividend Income                               #####,###.##-",
                &record::dividend_income),
    unless_zero("             State and Local Income tax refunds            #####,###.##-",
                &record::state_refunds),
    unless_zero("             Alimony Received                              #####,###.##-",
                &record::alimony_received),
    unless_zero("             Business Income or Loss (- if loss)           #####,###.##-",
                &record::business_income),
    unless_zero("             Capital Gains or Losses (- if loss)           #####,###.##-",
                &record::capital_gain),
    unless_zero("             Other Capital Gain Distributions (- if loss)  #####,###.##-",
                &record::capital_gain_distributions),
    unless_zero("             Other Gains and Losses  (- if loss)           #####,###.##-",
                &record::other_gains),
    unless_zero("             Fully Taxable Pensions, IRAs, etc.            #####,###.##-",
                &record::pension_ira_distributions),
    unless_zero("             Taxable portion of other Pensions             #####,###.##-",
                &record::other_pensions),
    unless_zero("             Rent, royalty, Partnership, etc income        #####,###.##-",
                &record::rents_royalties),
    unless_zero("             Farm income or loss                           #####,###.##-",
                &record::farm_income),
    unless_zero("             Unemployment Compensation                     #####,###.##-",
                &record::unemployment_comp),
    unless_zero("             Taxable Social Security Benefits              #####,###.##-",
                &record::taxable_social_security),
    unless_zero("             Other Income or Losses (- if a loss)          #####,###.##-",
                &record::other_income),
    amount_line("                 Total Income                              #####,###.##-",
                &record::total_income),
    empty_line,
    heading_unless_zero("          Summary of Adjustments to Income:", &record::adjustments_total),
    unless_zero("             Keogh Plan Contributions                      #####,###.##-",
                &record::keogh),
    unless_zero("             Savings Withdrawal Penalty                    #####,###.##-",
                &record::savings_penalty),
    unless_zero("             Alimony Payments                              #####,###.##-",
                &record::alimony_paid),
    unless_zero("             Deductible IRA contributions                  #####,###.##-",
                &record::ira_deduction),
    unless_zero("                 Total of all Adjustments to Income        #####,###.##-",
                &record::adjustments_total),
    empty_line,
    amount_line("          Adjusted Gross Income                            #####,###.##-",
                &record::adjusted_gross_income),
    when_not_itemizing("             Less Standard Deduction Allowed               #####,###.##-",
                       &record::standard_deduction),
    when_itemizing("             Less Itemized Deductions:"),
    itemized_unless_zero("             Medical Expenses (7.5% limits)                #####,###.##-",
                         &record::medical_allowed),
    itemized_unless_zero("             Taxes                                         #####,###.##-",
                         &record::taxes_total),
    itemized_unless_zero("             Interest (35% limit on some interest)         #####,###.##-",
                         &record::interest_allowed),
    itemized_unless_zero("             Contributions                                 #####,###.##-",
                         &record::contributions),
    itemized_unless_zero("             Employee and Miscellaneous (2% limit)         #####,###.##-",
                         &record::misc_allowed),
    itemized_unless_zero("             Casualty Losses (10% and $100 limits)         #####,###.##-",
                         &record::casualty_allowed),
    itemized_unless_zero("             Moving Expenses                               #####,###.##-",
                         &record::moving_expenses),
    when_itemizing("                 Total Itemized Deductions Allowed         #####,###.##-",
                   &record::itemized_total),
    empty_line,
    amount_line("          Less Allowance for Dependents                    #####,###.##-",
                &record::exemptions_total),
    empty_line,
    amount_line("          Taxable Income                                   #####,###.##-",
                &record::taxable_income),
    empty_line,
    amount_line("          1987 Income Tax Estimated (Pay in 1988)          #####,###.##-",
                &record::tax),
    heading_if_sum_above_zero("             Less Allowable Credits", &record::care_credit,
                              &record::other_credits),
    unless_zero("                   Child and Dependent Care Credit         #####,###.##-",
                &record::care_credit),
    unless_zero("                   Elderly and Disabled Credit             #####,###.##-",
                &record::elderly_credit),
    unless_zero("                   All Other Credits                       #####,###.##-",
                &record::other_credits),
    heading_if_sum_above_zero("             Plus Additional Taxes", &record::se_tax,
                              &record::added_other_taxes),
    unless_zero("                   Self-employment Tax on Other Earnings   #####,###.##-",
                &record::se_tax),
    unless_zero("                   Spouse Self-employment Taxes            #####,###.##-",
                &record::spouse_se_tax),
    unless_zero("                   Tax on Investment Credit Recapture      #####,###.##-",
                &record::credit_recapture),
    unless_zero("                   Social Security Tax on Unreported Tips  #####,###.##-",
                &record::tips_ss_tax),
    unless_zero("                   Spouse Social Security Tax on Tips      #####,###.##-",
                &record::spouse_tips_ss_tax),
    unless_zero("                   Additional Tax on IRA Transactions      #####,###.##-",
                &record::ira_additional_tax),
    unless_zero("                   Other Taxes Added to the Estimate       #####,###.##-",
                &record::added_other_taxes),
    heading_if_sum_above_zero("             Less Payments", &record::tax_withheld,
                              &record::earned_income_credit),
    unless_zero("                   Income Tax Withheld from Wages          #####,###.##-",
                &record::tax_withheld),
    unless_zero("                   Estimated Tax Payments                  #####,###.##-",
                &record::estimated_payments),
    unless_zero("                   Excess Social Security Withholdings     #####,###.##-",
                &record::excess_ss),
    unless_zero("                   Excess Social Security for Spouse       #####,###.##-",
                &record::spouse_excess_ss),
    unless_zero("                   Earned Income Credit (Refundable)       #####,###.##-",
                &record::earned_income_credit),
    amount_line("            Tax needed to break even for 1987              #####,###.##-",
                &record::goal_tax),
    empty_line,
    empty_line,
    empty_line,
    centred_text("End of Income Tax Summary for 1987"),
};

}  // namespace

// The span points into the constant array, which lives as long as the program, so no rows are
// copied.
std::span<const report_line> report_body_lines() {
  return body_lines;
}

// Without a default label, a compiler that warns about unhandled enumerators can point out a new
// status. The shared return at the end serves unlisted and values outside the enumeration.
std::string_view status_words(rules::filing_status status) {
  switch (status) {
    case rules::filing_status::single:
      return "Single";
    case rules::filing_status::married_joint:
      return "Married filing Jointly";
    case rules::filing_status::head_of_household:
      return "Head of Household";
    case rules::filing_status::married_separate:
      return "Married filing Separately";
    case rules::filing_status::qualifying_widow:
      return "Qualifying Widow(er)";
    case rules::filing_status::unlisted:
      break;
  }
  return {};
}

}  // namespace morvane::printsum
