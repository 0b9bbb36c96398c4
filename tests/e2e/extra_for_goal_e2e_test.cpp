// The extra per payday that meets the goal, as the help of the additional-tax questions tells it
// in the real MVWITHLD: typed as told, the estimate reaches the goal on the panel.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"
#include "withholding_script.h"

namespace morvane::e2e {
namespace {

using ExtraForGoalInTerminal = SuiteInTerminal;

// "?" at the question waiting now: the help's line on `row`, the extra it tells, and the pause.
std::string extra_told_on(pty_session& session, int row, int pause_row) {
  session.send("?\r");
  session.wait_for_key_wait();
  const std::string line = text_at(session, row, 4, 75);
  const std::string before = "To meet the goal in 52 paydays, withhold an extra $";
  const std::size_t end = line.find(" each payday.");
  EXPECT_EQ(session.cursor(), (position{pause_row, 76}));
  session.send("\r");
  session.wait_for_key_wait();
  if (!line.starts_with(before) || end == std::string::npos) {
    ADD_FAILURE() << "no extra told on row " << row << ":\n" << session.screen_text();
    return "";
  }
  return line.substr(before.size(), end - before.size());
}

const scripted::script declined_and_estimating_again{
    {"print this estimate", ""},
    {"estimate other wages", ""},
};

// The same source, every answer kept up to the additional tax.
const scripted::script kept_up_to_the_additional_tax{
    {"Same Income Source", ""},  {"Same Marital Status", ""}, {"Same number of Exemptions", ""},
    {"Same Payroll Period", ""}, {"Same Total Pay", ""},
};

TEST_F(ExtraForGoalInTerminal, TheExtraToldMeetsTheGoalOfTheSourceAndOfTheAccumulatedOnes) {
  std::ofstream(scratch_ / "mvest.tax", std::ios::binary) << "5000\r\n";
  auto session = start_at_main_menu();
  session->send("3\r");
  session->wait_for_key_wait();

  // A first source: the estimate alone reaches the goal, 100% on row 7.
  scripted::script first_form = scripted::weekly_300;
  first_form.resize(5);
  answer_each(*session, first_form);
  const std::string alone = extra_told_on(*session, 19, 20);
  EXPECT_EQ(alone, "59.84");
  answer_each(*session, scripted::script{{"additional tax you wish to withhold", alone},
                                         {"number of pay periods this estimate is for", ""}});
  EXPECT_EQ(text_at(*session, 7, 40, 39), " Total times Periods :   5,000.27  100%");
  answer_each(*session, scripted::joined(
                            {{{"Accumulate this estimate", "N"}}, declined_and_estimating_again}));

  // The same source without an extra, accumulated: 1,888.59 toward the goal.
  answer_each(*session, scripted::joined({kept_up_to_the_additional_tax,
                                          {{"Same amount of additional Tax", "N"},
                                           {"additional tax you wish to withhold", ""},
                                           {"Same number of pay periods", ""},
                                           {"Accumulate this estimate", ""}},
                                          declined_and_estimating_again}));
  EXPECT_EQ(text_at(*session, 9, 40, 39), " Accumulated Amount  :   1,888.59   38%");

  // What is left of the goal, told at both questions; accumulated, it reaches 100% on row 9.
  answer_each(*session, kept_up_to_the_additional_tax);
  const std::string rest = extra_told_on(*session, 15, 16);
  EXPECT_EQ(rest, "23.52");
  answer_each(*session, scripted::script{{"Same amount of additional Tax", "N"}});
  EXPECT_EQ(extra_told_on(*session, 19, 20), rest);
  answer_each(*session, scripted::script{{"additional tax you wish to withhold", rest},
                                         {"Same number of pay periods", ""},
                                         {"Accumulate this estimate", ""}});
  EXPECT_EQ(text_at(*session, 9, 40, 39), " Accumulated Amount  :   5,000.22  100%");
  expect_frame(*session, double_lines);

  answer_each(*session,
              scripted::script{{"print this estimate", ""}, {"estimate other wages", "N"}});
  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

}  // namespace
}  // namespace morvane::e2e
