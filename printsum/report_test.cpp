/*
 * Checks the printed estimate summary from the outside: a summary record is written, the whole
 * printing program is run, and the text that reached the printer is compared. Most tests start
 * from wages_only, change a few fields and look at single lines, by position near the top of the
 * body or by search further down. Two tests compare the complete output, one for a nearly empty
 * summary and one with all sections filled. The rest cover centring, status words, count widths,
 * the choice of deduction and the section headings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print_fixture.h"
#include "summary_record.h"

namespace morvane::printsum {
namespace {

// The report of `summary`, printed with Enter at the printer prompt.
std::string report_of(const summary_record& summary) {
  // The summary and the typed answer must both be in place before run() starts, since the program
  // reads the one and waits for the other. The printed text is collected after it returns.
  testing::print_run run;
  run.write_summary(summary);
  run.screen.answer("");
  run.run();
  // The hand-over to the menu shows that the run came to its proper end. EXPECT is used because
  // the ASSERT macros need a function that returns void, so the printed text is returned even when
  // this check fails.
  EXPECT_EQ(run.handed_to, "MVMENU");
  return run.printed();
}

// The printed lines of the report after its heading, line ends removed.
std::vector<std::string> body_lines_of(const summary_record& summary) {
  const std::string printed = report_of(summary);
  std::vector<std::string> lines;
  // The heading is passed over by its length and is not compared here; the two whole-report tests
  // compare it.
  for (std::size_t at = testing::report_heading().size(); at < printed.size();) {
    const std::size_t end = printed.find("\r\n", at);
    if (end == std::string::npos) {
      // The form feed after the closing line has no line end, so it comes out as a last entry of
      // its own.
      lines.push_back(printed.substr(at));
      break;
    }
    lines.push_back(printed.substr(at, end - at));
    // Steps over the carriage return and the line feed. An empty printed line therefore stays in
    // the list as an empty string, which keeps the positions used by the tests correct.
    at = end + 2;
  }
  return lines;
}

// The match is on the complete line, so the leading spaces and the space in the sign column have
// to be part of the wanted text.
bool has_line(const std::vector<std::string>& lines, const std::string& wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// A small estimate whose figures agree: 30,000 less 3,760 standard deduction and 1,900 for
// dependents leaves 24,340 taxable. With no credits, further taxes or payments, the goal tax
// equals the tax. The fields not set here count as 0, which is what keeps the optional rows out of
// the report.
summary_record wages_only() {
  summary_record summary;
  summary.filing_status = 1;
  summary.dependents = 1;
  summary.standard_deduction = 3760;
  summary.wages = 30000;
  summary.total_income = 30000;
  summary.adjusted_gross_income = 30000;
  summary.taxable_income = 24340;
  summary.tax = 4110.5f;
  summary.exemptions_total = 1900;
  summary.goal_tax = 4110.5f;
  return summary;
}

TEST(SummaryReport, WagesOnlyPrintsTheStatusBlockIncomeAndTaxLinesAndNoEmptySections) {
  // The two empty lines after Total Income are the one that closes the income section and the one
  // that would close the adjustments, whose heading and rows are all absent. The three empty lines
  // near the end always stand before the closing line. Amounts of 0 or more end in a space where a
  // minus sign could be.
  const std::string body =
      "          Summary of Filing Status and Exemptions:\r\n"
      "             Single Status.\r\n"
      "             1 Dependents used for this estimate.\r\n"
      "             0 Special Allowances were used (Over 65 or Legally Blind).\r\n"
      "             Standard deduction exceeds allowable itemized of      0.00\r\n"
      "\r\n"
      "          Summary of Income Items:\r\n"
      "             Salaries, Wages and Tip Income                   30,000.00 \r\n"
      "                 Total Income                                 30,000.00 \r\n"
      "\r\n"
      "\r\n"
      "          Adjusted Gross Income                               30,000.00 \r\n"
      "             Less Standard Deduction Allowed                   3,760.00 \r\n"
      "\r\n"
      "          Less Allowance for Dependents                        1,900.00 \r\n"
      "\r\n"
      "          Taxable Income                                      24,340.00 \r\n"
      "\r\n"
      "          1987 Income Tax Estimated (Pay in 1988)              4,110.50 \r\n"
      "            Tax needed to break even for 1987                  4,110.50 \r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      "                      End of Income Tax Summary for 1987\r\n"
      "\f";
  // Compares everything from the heading to the form feed, so an extra, missing or misplaced line
  // anywhere fails.
  EXPECT_EQ(report_of(wages_only()), testing::report_heading() + body);
}

// Within each section the amounts differ from one another, so two rows that had their fields
// exchanged would show up in the comparison. The totals are set by hand like the rest, and the
// report prints them as they stand without adding anything up.
TEST(SummaryReport, FullEstimatePrintsEveryLineWithItsOwnField) {
  summary_record summary;
  summary.filing_status = 2;
  summary.dependents = 4;
  // Two of the four additions are present, the first and the third, so the row shows 2. The gap
  // between them does not matter, and the total of 1200 serves only to choose this row over the
  // one that says 0.
  summary.special_allowance_total = 1200;
  summary.special_allowance_1 = 600;
  summary.special_allowance_3 = 600;
  // More than the standard deduction of 3760, so the itemizing rows print and the rows for the
  // standard deduction stay out.
  summary.itemized_total = 9876.54f;
  summary.standard_deduction = 3760;
  summary.wages = 45000.25f;
  summary.interest_income = 1234.56f;
  summary.dividend_income = 321.09f;
  summary.state_refunds = 150;
  summary.alimony_received = 2400;
  // Negative amounts check that a loss is printed and not dropped, with its sign at the end:
  // 1,500.50- here, and likewise 300.00- and 800.00- further down.
  summary.business_income = -1500.5f;
  summary.capital_gain = 2000;
  summary.capital_gain_distributions = 75.25f;
  summary.other_gains = -300;
  summary.pension_ira_distributions = 5000;
  summary.other_pensions = 1200.75f;
  summary.rents_royalties = 3600;
  summary.farm_income = -800;
  summary.unemployment_comp = 1000;
  summary.taxable_social_security = 2500;
  summary.other_income = 99.99f;
  // A float holds this only nearly. Around 61,882 neighbouring values are 1/256 apart, about
  // 0.004, which is close enough for two decimals to come out as .40.
  summary.total_income = 61882.4f;
  summary.adjustments_total = 4250;
  summary.keogh = 1000;
  summary.savings_penalty = 50;
  summary.alimony_paid = 1200;
  summary.ira_deduction = 2000;
  summary.adjusted_gross_income = 57632.4f;
  summary.medical_allowed = 812.5f;
  summary.taxes_total = 3200;
  summary.interest_allowed = 4100.25f;
  summary.contributions = 900;
  summary.misc_allowed = 400;
  summary.casualty_allowed = 250;
  summary.moving_expenses = 214.79f;
  summary.taxable_income = 40155.86f;
  summary.tax = 7500.5f;
  // The rate has no row in the report; the credit in the next field is what gets printed.
  summary.care_credit_rate = 0.2f;
  summary.care_credit = 480;
  summary.elderly_credit = 150;
  summary.other_credits = 100;
  summary.se_tax = 1230.6f;
  summary.spouse_se_tax = 980.4f;
  summary.credit_recapture = 60;
  summary.tips_ss_tax = 71.5f;
  summary.spouse_tips_ss_tax = 35.75f;
  summary.ira_additional_tax = 200;
  summary.added_other_taxes = 10;
  summary.tax_withheld = 6000;
  summary.estimated_payments = 1500;
  summary.excess_ss = 120.5f;
  summary.spouse_excess_ss = 60.25f;
  summary.earned_income_credit = 0.5f;
  summary.exemptions_total = 7600;
  // A negative goal is printed with the trailing minus as well, in a row that has no test and so
  // is always there.
  summary.goal_tax = -1234.5f;
  // Shows every section with its heading. What stays out are the rows that exclude one another
  // with a printed one: the two other widths of the dependents count, the row for no special
  // allowances, and the two rows for the standard deduction.
  const std::string body =
      "          Summary of Filing Status and Exemptions:\r\n"
      "             Married filing Jointly Status.\r\n"
      "             4 Dependents used for this estimate.\r\n"
      "             2 Special Allowances (Over 65 or Legally Blind).\r\n"
      "             Itemized deductions exceed the Standard of        3,760.00\r\n"
      "\r\n"
      "          Summary of Income Items:\r\n"
      "             Salaries, Wages and Tip Income                   45,000.25 \r\n"
      "             Interest Income                                   1,234.56 \r\n"
      "             Dividend Income                                     321.09 \r\n"
      "             State and Local Income tax refunds                  150.00 \r\n"
      "             Alimony Received                                  2,400.00 \r\n"
      "             Business Income or Loss (- if loss)               1,500.50-\r\n"
      "             Capital Gains or Losses (- if loss)               2,000.00 \r\n"
      "             Other Capital Gain Distributions (- if loss)         75.25 \r\n"
      "             Other Gains and Losses  (- if loss)                 300.00-\r\n"
      "             Fully Taxable Pensions, IRAs, etc.                5,000.00 \r\n"
      "             Taxable portion of other Pensions                 1,200.75 \r\n"
      "             Rent, royalty, Partnership, etc income            3,600.00 \r\n"
      "             Farm income or loss                                 800.00-\r\n"
      "             Unemployment Compensation                         1,000.00 \r\n"
      "             Taxable Social Security Benefits                  2,500.00 \r\n"
      "             Other Income or Losses (- if a loss)                 99.99 \r\n"
      "                 Total Income                                 61,882.40 \r\n"
      "\r\n"
      "          Summary of Adjustments to Income:\r\n"
      "             Keogh Plan Contributions                          1,000.00 \r\n"
      "             Savings Withdrawal Penalty                           50.00 \r\n"
      "             Alimony Payments                                  1,200.00 \r\n"
      "             Deductible IRA contributions                      2,000.00 \r\n"
      "                 Total of all Adjustments to Income            4,250.00 \r\n"
      "\r\n"
      "          Adjusted Gross Income                               57,632.40 \r\n"
      "             Less Itemized Deductions:\r\n"
      "             Medical Expenses (7.5% limits)                      812.50 \r\n"
      "             Taxes                                             3,200.00 \r\n"
      "             Interest (35% limit on some interest)             4,100.25 \r\n"
      "             Contributions                                       900.00 \r\n"
      "             Employee and Miscellaneous (2% limit)               400.00 \r\n"
      "             Casualty Losses (10% and $100 limits)               250.00 \r\n"
      "             Moving Expenses                                     214.79 \r\n"
      "                 Total Itemized Deductions Allowed             9,876.54 \r\n"
      "\r\n"
      "          Less Allowance for Dependents                        7,600.00 \r\n"
      "\r\n"
      "          Taxable Income                                      40,155.86 \r\n"
      "\r\n"
      "          1987 Income Tax Estimated (Pay in 1988)              7,500.50 \r\n"
      "             Less Allowable Credits\r\n"
      "                   Child and Dependent Care Credit               480.00 \r\n"
      "                   Elderly and Disabled Credit                   150.00 \r\n"
      "                   All Other Credits                             100.00 \r\n"
      "             Plus Additional Taxes\r\n"
      "                   Self-employment Tax on Other Earnings       1,230.60 \r\n"
      "                   Spouse Self-employment Taxes                  980.40 \r\n"
      "                   Tax on Investment Credit Recapture             60.00 \r\n"
      "                   Social Security Tax on Unreported Tips         71.50 \r\n"
      "                   Spouse Social Security Tax on Tips             35.75 \r\n"
      "                   Additional Tax on IRA Transactions            200.00 \r\n"
      "                   Other Taxes Added to the Estimate              10.00 \r\n"
      "             Less Payments\r\n"
      "                   Income Tax Withheld from Wages              6,000.00 \r\n"
      "                   Estimated Tax Payments                      1,500.00 \r\n"
      "                   Excess Social Security Withholdings           120.50 \r\n"
      "                   Excess Social Security for Spouse              60.25 \r\n"
      "                   Earned Income Credit (Refundable)               0.50 \r\n"
      "            Tax needed to break even for 1987                  1,234.50-\r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      "                      End of Income Tax Summary for 1987\r\n"
      "\f";
  EXPECT_EQ(report_of(summary), testing::report_heading() + body);
}

TEST(SummaryReport, HeadingsAndClosingLineAreCentred) {
  const std::string printed = report_of(wages_only());
  // Gives the column in which a text starts, counted from 1, by measuring from the character after
  // the previous line feed. On the first line there is no earlier line feed, and the line then
  // starts at 0.
  const auto start_of = [&](const std::string& text) {
    const std::size_t at = printed.find(text);
    const std::size_t line_start =
        printed.rfind('\n', at) == std::string::npos ? 0 : printed.rfind('\n', at) + 1;
    return static_cast<int>(at - line_start) + 1;
  };
  EXPECT_EQ(start_of("MORVANE ESTIMATE SUMMARY"), 28);
  // Searches for the fixed beginning of the line alone, because the date after it changes from day
  // to day. The width still includes the date's ten positions.
  EXPECT_EQ(start_of("1987 TAX YEAR FORECAST"), 20);
  EXPECT_EQ(start_of("End of Income Tax Summary for 1987"), 23);
}

TEST(SummaryReport, StatusWordsForEveryFilingStatus) {
  const std::vector<std::pair<amount, std::string>> cases{
      {1, "Single"},
      {2, "Married filing Jointly"},
      {3, "Head of Household"},
      {4, "Married filing Separately"},
      {5, "Qualifying Widow(er)"},
      {2.5f, ""},  // a status between the codes has no words
  };
  // The status line is the second of the body, after the section title. For 2.5 the line is still
  // printed, with nothing between the indent and " Status."
  for (const auto& [status, words] : cases) {
    summary_record summary = wages_only();
    summary.filing_status = status;
    EXPECT_EQ(body_lines_of(summary)[1], "             " + words + " Status.") << status;
  }
}

TEST(SummaryReport, DependentsAndAllowanceLinesTakeTheirWidthFromTheCount) {
  struct allowance_case {
    amount dependents;
    std::array<amount, 5> allowances;  // the total, then the four additions
    std::string dependents_line;
    std::string allowances_line;
  };
  const std::string used = " Dependents used for this estimate.";
  const std::string none = "0 Special Allowances were used (Over 65 or Legally Blind).";
  const std::string some = " Special Allowances (Over 65 or Legally Blind).";
  // The counts 9, 10, 99 and 100 stand on both sides of the two changes of width. The second case
  // has additions but a total of 0 and gets the row for none, and the last has a total of -600
  // without additions and gets the other row with a count of 0: the total picks the row and the
  // additions give the number.
  const std::vector<allowance_case> cases{
      {1, {0, 0, 0, 0, 0}, "1" + used, none},
      {9, {0, 600, 750, 0, 0}, "9" + used, none},
      {10, {600, 600, 0, 0, 0}, "10" + used, "1" + some},
      {12, {1200, 600, 0, 600, 0}, "12" + used, "2" + some},
      {99, {3000, 750, 750, 750, 750}, "99" + used, "4" + some},
      {100, {-600, 0, 0, 0, 0}, "100" + used, "0" + some},
  };
  for (const allowance_case& each : cases) {
    summary_record summary = wages_only();
    summary.dependents = each.dependents;
    summary.special_allowance_total = each.allowances[0];
    summary.special_allowance_1 = each.allowances[1];
    summary.special_allowance_2 = each.allowances[2];
    summary.special_allowance_3 = each.allowances[3];
    summary.special_allowance_4 = each.allowances[4];
    const std::vector<std::string> lines = body_lines_of(summary);
    // Positions 2 and 3 hold for every case, because exactly one of the three dependents rows and
    // exactly one of the two allowance rows prints.
    EXPECT_EQ(lines[2], "             " + each.dependents_line) << each.dependents;
    EXPECT_EQ(lines[3], "             " + each.allowances_line) << each.dependents;
  }
}

TEST(SummaryReport, DeductionLinesFollowTheLargerDeduction) {
  summary_record itemizing = wages_only();
  // One cent above the standard deduction of 3760 is enough to itemize. The taxes and
  // contributions set below add up to the same 3,760.01.
  itemizing.itemized_total = 3760.01f;
  itemizing.taxes_total = 3000;
  itemizing.contributions = 760.01f;
  itemizing.medical_allowed = 0;
  const std::vector<std::string> itemized = body_lines_of(itemizing);
  EXPECT_EQ(itemized[4], "             Itemized deductions exceed the Standard of        3,760.00");
  // The taxes follow the heading directly because the medical amount is 0, and the other itemized
  // amounts are absent for the same reason. The empty string at the end shows that nothing comes
  // between the total and the empty line.
  const std::vector<std::string> expected_block{
      "          Adjusted Gross Income                               30,000.00 ",
      "             Less Itemized Deductions:",
      "             Taxes                                             3,000.00 ",
      "             Contributions                                       760.01 ",
      "                 Total Itemized Deductions Allowed             3,760.01 ",
      "",
  };
  const auto block = std::find(itemized.begin(), itemized.end(), expected_block[0]);
  // ASSERT stops the test here if the first line is not found; reading six lines from the end
  // iterator would be undefined behaviour.
  ASSERT_NE(block, itemized.end());
  EXPECT_EQ(std::vector<std::string>(block, block + 6), expected_block);

  // Equal deductions count as the standard one; the itemized amounts are then not printed.
  summary_record standard = itemizing;
  standard.itemized_total = 3760;
  const std::vector<std::string> standard_lines = body_lines_of(standard);
  EXPECT_EQ(standard_lines[4],
            "             Standard deduction exceeds allowable itemized of  3,760.00");
  // The amount now comes from the standard deduction field, while the line near the top shows the
  // itemized total. Both are 3760 in this case.
  EXPECT_TRUE(has_line(standard_lines,
                       "             Less Standard Deduction Allowed                   3,760.00 "));
  EXPECT_FALSE(has_line(standard_lines, "             Less Itemized Deductions:"));
  // taxes_total is still 3000 in this record, so the line is absent because of the deduction
  // chosen and not for want of an amount.
  EXPECT_FALSE(has_line(
      standard_lines, "             Taxes                                             3,000.00 "));
}

TEST(SummaryReport, SectionHeadingsNeedAPositiveSumWhileTheirLinesNeedOnlyANonZeroAmount) {
  struct section_case {
    summary_field first;
    summary_field second;
    amount first_amount;
    amount second_amount;
    bool heading_printed;
  };
  const std::string credits = "             Less Allowable Credits";
  const std::string taxes = "             Plus Additional Taxes";
  const std::string payments = "             Less Payments";
  // The two fields are the ends of the run that the heading adds up, and the fields between them
  // are 0 in wages_only. The pair -50 and 50 shows that both ends count: leaving out the first
  // would give 50 and print the heading. With 50.01 the sum is just above 0 and the heading
  // appears.
  const std::vector<std::pair<std::string, section_case>> cases{
      {credits, {&summary_record::care_credit, &summary_record::other_credits, 100, 0, true}},
      {credits, {&summary_record::care_credit, &summary_record::other_credits, -50, 0, false}},
      {credits, {&summary_record::care_credit, &summary_record::other_credits, -50, 50, false}},
      {credits, {&summary_record::care_credit, &summary_record::other_credits, -50, 50.01f, true}},
      {taxes, {&summary_record::se_tax, &summary_record::added_other_taxes, -10, 0, false}},
      {taxes, {&summary_record::se_tax, &summary_record::added_other_taxes, -10, 20, true}},
      {payments,
       {&summary_record::tax_withheld, &summary_record::earned_income_credit, -5, 0, false}},
      {payments,
       {&summary_record::tax_withheld, &summary_record::earned_income_credit, -5, 5.5f, true}},
  };
  for (const auto& [heading, each] : cases) {
    summary_record summary = wages_only();
    // The fields are set through member pointers, so one loop serves all three sections. The goal
    // tax is left as it was, since the report does not work it out from these amounts.
    summary.*each.first = each.first_amount;
    summary.*each.second = each.second_amount;
    const std::vector<std::string> lines = body_lines_of(summary);
    EXPECT_EQ(has_line(lines, heading), each.heading_printed)
        << heading << " " << each.first_amount << " " << each.second_amount;
    // Counts the amount rows of the three sections, which are indented by 19 spaces and are 72
    // characters long. Total Income has an indent of 17 and is not counted; the closing line is
    // indented further, but with 56 characters it fails the length test.
    const std::size_t amount_lines = std::count_if(lines.begin(), lines.end(), [](auto& line) {
      return line.starts_with("                   ") && line.size() == 72;
    });
    // The first amount is never 0 in these cases, so its row is always expected, even where the
    // heading is absent. The second adds a row when it is not 0.
    EXPECT_EQ(amount_lines, each.second_amount == 0 ? 1u : 2u) << heading;
  }
  // A negative total of adjustments still prints the section, its heading and its total.
  summary_record adjusted = wages_only();
  // The single adjustments all stay 0, so their rows are left out; the heading tests the total
  // field and not a sum of the rows.
  adjusted.adjustments_total = -100;
  const std::vector<std::string> lines = body_lines_of(adjusted);
  EXPECT_TRUE(has_line(lines, "          Summary of Adjustments to Income:"));
  EXPECT_TRUE(
      has_line(lines, "                 Total of all Adjustments to Income              100.00-"));
}

}  // namespace
}  // namespace morvane::printsum
