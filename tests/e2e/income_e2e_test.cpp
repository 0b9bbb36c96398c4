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

using IncomeInTerminal = EstimateInTerminal;

TEST_F(IncomeInTerminal, EstimateWithAPrintedSummaryThenBackToTheMainMenu) {
  auto session = start_the_estimate_up_to_the_tax();

  // The credits banner waits: the tax is on the panel, every finished section marked.
  for (int row = 2; row <= 9; ++row) {
    EXPECT_EQ(text_at(*session, row, 3, 76), scripted::panel_with_the_tax[row - 2])
        << "row " << row;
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

  const std::vector<std::string> page = printed_lines(file_contents(printer()));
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
