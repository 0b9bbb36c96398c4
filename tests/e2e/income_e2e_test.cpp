// The income tax estimator as the user reaches it in the real suite: from the main menu through
// an estimate, its printed summary and the hand-over back to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

// The summary panel of the scripted estimate once its tax is known, from column 3.
const std::vector<std::string> panel_with_the_tax{
    "  Total Income             :  30,000.00 <-       1987 Estimate Criteria     ",
    "  Less Adjustments         :       0.00 <-      2.0% Limit    :     600.00  ",
    "  Adjusted Gross Income    :  30,000.00         7.5% Limit    :   2,250.00  ",
    "  less Itemized Deductions :       0.00 <-     10.0% Limit    :   3,000.00  ",
    "    or Standard Deduction  :   2,540.00 <*     Each Exemption :   1,900.00  ",
    "  less     Exemptions      :   1,900.00        IRA Maximum    :             ",
    "  Taxable Income           :  25,560.00        No Company Pension Plan      ",
    "  Estimate of Tax Needed   :   4,900.80 <=     Single, 1 exemption          ",
};

using income_in_terminal = suite_in_terminal;

TEST_F(income_in_terminal, estimate_with_a_printed_summary_then_back_to_the_main_menu) {
  const std::filesystem::path printer = scratch_ / "printer.prn";
  session_options options;
  options.environment = {"MORVANE_PRINTER=" + printer.string()};
  auto session = start_at_main_menu(options);
  session->send("2\r");
  session->wait_for_key_wait();
  answer_each(*session, answers_up_to_the_tax);

  // The credits banner waits: the tax is on the panel, every finished section marked.
  for (int row = 2; row <= 9; ++row) {
    EXPECT_EQ(text_at(*session, row, 3, 76), panel_with_the_tax[row - 2]) << "row " << row;
  }
  EXPECT_EQ(text_at(*session, 12, 15, 52), "Preparing to accept Credits Against Tax Information.");
  expect_frame(*session, double_lines);

  answer_each(*session, answers_after_the_tax);
  answer_each(*session, {"y", ""});
  const std::string printed_on = date_today();
  session->watch_for(12, 20, "Loading Main Menu.");
  session->send("\r");
  session->wait_for_key_wait();

  EXPECT_TRUE(session->was_seen("Loading Main Menu."));
  expected_screen menu;
  put_frame(menu, double_lines);
  put_selection_menu(menu, 20);
  // The main menu draws no title line: the estimator's stays.
  menu.put(25, 27, "1987 INCOME TAX FORECASTER");
  expect_screen(*session, menu);
  EXPECT_EQ(session->cursor(), (position{20, 51}));

  const std::vector<std::string> page = printed_lines(file_contents(printer));
  // Printed across midnight the heading carries the later date.
  const std::string today = date_today();
  EXPECT_EQ(page, summary_report(page.size() > 1 && page[1].ends_with(today) ? today : printed_on));
  EXPECT_EQ(file_contents(scratch_ / "mvest.tax"), "4900.8\r\n");
  EXPECT_EQ(file_contents(scratch_ / "mvest.tmp"), summary_file_text);

  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

}  // namespace
}  // namespace morvane::e2e
