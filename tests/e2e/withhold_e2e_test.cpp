// The withholding estimator as the user reaches it in the real suite: the goal it works toward
// comes from the estimate MVINCOME has just made, and one income source is estimated and printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"
#include "withholding_page.h"
#include "withholding_script.h"

namespace morvane::e2e {
namespace {

// The status panel once the weekly source of 300 is computed against a goal of 4,900.80: 36.319 a
// week, 1,888.588 over 52 weeks, 38.5% of the goal; nothing accumulated yet.
expected_screen computed_panel() {
  expected_screen panel;
  put_frame(panel, double_lines);
  panel.put(2, 5, "Income Source     : ACME TOOL");
  panel.put(4, 5, "Marital Status    : Single");
  panel.put(5, 5, "Exemptions        : 1");
  panel.put(6, 5, "Payroll Period    : Weekly");
  panel.put(7, 5, "Total Pay Amount  : 300.00");
  panel.put(8, 5, "Extra to Withhold :   0.00");
  panel.put(9, 5, "Number of Periods : 52");
  panel.put(4, 40, "Regular Withholdings :      36.32");
  panel.put(5, 40, "Extra Amount Desired :       0.00");
  panel.put(6, 40, "Total Withholdings   :      36.32");
  panel.put(7, 40, " Total times Periods :   1,888.59   39%");
  panel.put(8, 40, "Total Needed for 87  :   4,900.80  100%");
  panel.put(9, 40, " Accumulated Amount  :");
  return panel;
}

using WithholdingInTerminal = EstimateInTerminal;

TEST_F(WithholdingInTerminal, WorksTowardTheGoalOfTheIncomeEstimateAndPrintsASource) {
  auto session = start_the_estimate_up_to_the_tax();
  answer_each(*session, answers_after_the_tax);
  // No printed summary; the estimator's own menu hands over with the goal written.
  answer_each(*session, {"", "3"});

  EXPECT_EQ(file_contents(scratch_ / "mvest.tax"), "4900.8\r\n");
  answer_each(*session, scripted::weekly_300);

  // The accumulate question waits with the estimate on the panel.
  const expected_screen panel = computed_panel();
  for (int row = 2; row <= 9; ++row) {
    EXPECT_EQ(session->row_text(row), panel.row(row)) << "row " << row;
  }
  expect_frame(*session, double_lines);

  answer_each(*session, {"", "y"});
  const std::string printed_on = date_today();
  answer_each(*session, {""});
  const std::vector<std::string> page = printed_lines(file_contents(printer()));
  // Printed across midnight the heading carries the later date.
  const std::string today = date_today();
  EXPECT_EQ(page, golden::weekly_source_page(
                      page.size() > 1 && page[1].ends_with(today) ? today : printed_on));

  answer_each(*session, {"N"});
  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

}  // namespace
}  // namespace morvane::e2e
