/*
 * Runs the estimator from scripted answers and reads its screen back, to check the questions that
 * close an estimate and the goal percentages on the status panel. Each test builds a goal_run,
 * whose constructor writes the goal file, queues the answers and runs the session until they run
 * out; the test then looks at where the cursor waits and at the text on fixed rows and columns.
 * Longer scripts join groups: a first form, the closing questions, then the questions that offer
 * the last estimate's values again. Many expected amounts rest on one weekly pay of 300, which
 * withholds 1,888.59 over 52 weeks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "estimator_session.h"
#include "layout.h"

namespace morvane::withhold {
namespace {

using scripted::weekly_300;
using testing::estimator_session;

using testing::script;

// Parts of the prompts, without their default marks, by which a script names the question that
// each answer is for.
const std::string accumulate = "Accumulate this estimate with others";
const std::string print = "like to print this estimate";
const std::string other_wages = "estimate other wages at this time";
const std::string pause = "Press enter to continue";

// Every answer of the last estimate kept for the next one.
const script all_kept = {
    {"Same Income Source", ""},
    {"Same Marital Status", ""},
    {"Same number of Exemptions", ""},
    {"Same Payroll Period", ""},
    {"Same Total Pay", ""},
    {"Same amount of additional Tax", ""},
    {"Same number of pay periods", ""},
};

// A session with the goal file holding `goal`, run through the answers of `groups` until they
// run out.
struct goal_run : estimator_session {
  // The goal file and the answers have to be in place before run(), which plays the whole script
  // inside the constructor, so a test only reads a session that has stopped.
  goal_run(std::string_view goal, std::initializer_list<testing::script> groups) {
    write_goal_file(std::string(goal) + "\r\n");
    answers(testing::joined(groups));
    run();
  }
  // The five columns from 74 hold four digits and a percent sign, so a blanked percentage reads as
  // five spaces.
  std::string percent(int row) const { return screen.text_at(row, 74, 5); }
  std::string panel_amount(int row) const { return screen.text_at(row, 63, 10); }
  // The end questions take their answers on row 12. A cursor left elsewhere, such as on row 23
  // under a help text, fails this even though the session is waiting.
  bool waits_at(int column) const {
    return waiting && screen.shown().cursor_row() == 12 && screen.shown().cursor_column() == column;
  }
};

// The accumulate question answers in column 63 too, since both prompts start at column 18 and are
// 44 characters long. The position alone does not tell the two apart; the accumulated amount on
// row 9 helps to.
constexpr int print_answer_column = 63;

// The script stops before the accumulate question is answered. 1,888.59 of 2,000 is 94.43%, shown
// as 94%, and row 9 has no percentage because nothing is in the sum yet.
TEST(PercentageStatus, ShowsTheEstimatesShareOfTheGoal) {
  goal_run run("2000", {weekly_300});
  ASSERT_TRUE(run.waits_at(63)) << "at the accumulate question";
  EXPECT_EQ(run.panel_amount(7), "  1,888.59");
  EXPECT_EQ(run.percent(7), "  94%");
  EXPECT_EQ(run.panel_amount(8), "  2,000.00");
  EXPECT_EQ(run.percent(8), " 100%");
  EXPECT_EQ(run.percent(9), "     ");
}

TEST(Accumulation, AddsEachEstimateAnsweredWithYes) {
  goal_run once("2000", {weekly_300, {{accumulate, ""}}});
  ASSERT_TRUE(once.waits_at(print_answer_column));
  EXPECT_EQ(once.panel_amount(9), "  1,888.59");
  EXPECT_EQ(once.percent(9), "  94%");

  // The second pass keeps every earlier value, so the same 1,888.59 is added again: 3,777.18 is
  // 188.86% of 2,000, shown as 189%. The sum may pass the goal.
  goal_run twice("2000", {weekly_300,
                          {{accumulate, ""}, {print, ""}, {other_wages, "Y"}},
                          all_kept,
                          {{accumulate, "yes"}}});
  ASSERT_TRUE(twice.waits_at(print_answer_column));
  EXPECT_EQ(twice.panel_amount(9), "  3,777.18");
  EXPECT_EQ(twice.percent(9), " 189%");

  // An answer that is not a yes leaves the sum at zero. "?x" shows that a question mark with more
  // behind it counts as an answer and not as a call for help: the run moves on to the print
  // question.
  for (std::string_view declined : {"N", "x", "?x"}) {
    goal_run run("2000", {weekly_300, {{accumulate, std::string(declined)}}});
    ASSERT_TRUE(run.waits_at(print_answer_column)) << declined;
    EXPECT_EQ(run.panel_amount(9), "      0.00") << declined;
    EXPECT_EQ(run.percent(9), "     ") << declined;
  }
}

// A goal of zero or below counts as none and blanks even the percentage on the goal's own row,
// while accumulating works as usual.
TEST(PercentageStatus, NoGoalShowsNoPercentages) {
  for (std::string_view goal : {"0", "-150"}) {
    goal_run run(goal, {weekly_300, {{accumulate, ""}}});
    ASSERT_TRUE(run.waits_at(print_answer_column)) << goal;
    for (int row : {7, 8, 9}) EXPECT_EQ(run.percent(row), "     ") << goal << " row " << row;
    EXPECT_EQ(run.panel_amount(9), "  1,888.59") << goal;
  }
}

// 1,888.59 against a goal of 10 is about 18,886%, past the cut-off. The goal's own 100% goes too,
// since the estimate's share decides for all three rows; the accumulated amount stays.
TEST(PercentageStatus, AnEstimateOf9999PercentOrMoreShowsNone) {
  goal_run run("10", {weekly_300, {{accumulate, ""}}});
  ASSERT_TRUE(run.waits_at(print_answer_column));
  for (int row : {7, 8, 9}) EXPECT_EQ(run.percent(row), "     ") << "row " << row;
  EXPECT_EQ(run.panel_amount(9), "  1,888.59");
}

TEST(PercentageStatus, PercentagesThatAreNotShownLeaveNoOldOnesBehind) {
  // Goal 20: the first estimate is 9443% of it; doubling the pay passes the cut-off.
  goal_run first("20", {weekly_300, {{accumulate, ""}}});
  ASSERT_TRUE(first.waits_at(print_answer_column));
  EXPECT_EQ(first.percent(7), "9443%");
  EXPECT_EQ(first.percent(9), "9443%");

  // The doubled pay adds 7,776.08 - 1,888.59 = 5,887.49, about 29,437% of 20. The first estimate
  // left 9443% on rows 7 and 9, so blank fields here show that the old text was cleared and not
  // merely left unwritten.
  goal_run beyond("20", {weekly_300,
                         {{accumulate, ""}, {print, ""}, {other_wages, "Y"}},
                         {
                             {"Same Income Source", ""},
                             {"Same Marital Status", ""},
                             {"Same number of Exemptions", ""},
                             {"Same Payroll Period", ""},
                             {"Same Total Pay", "N"},
                             {"total pay for the Payroll Period", "600"},
                             {"Same amount of additional Tax", ""},
                             {"Same number of pay periods", ""},
                         },
                         {{accumulate, ""}}});
  ASSERT_TRUE(beyond.waits_at(print_answer_column));
  EXPECT_EQ(beyond.percent(7), "     ");
  EXPECT_EQ(beyond.percent(8), "     ");
  EXPECT_EQ(beyond.panel_amount(9), "  7,776.08");
  EXPECT_EQ(beyond.percent(9), "     ") << "gated by the current estimate";

  // The current estimate is below the cut-off, but the sum no longer fits "####%".
  goal_run overflowing("20", {weekly_300,
                              {{accumulate, ""}, {print, ""}, {other_wages, "Y"}},
                              all_kept,
                              {{accumulate, ""}}});
  // 3,777.18 is about 18,886% of 20, too wide for four digits. Row 7 keeps its 9443% while the
  // sum's field on row 9 is blanked.
  ASSERT_TRUE(overflowing.waits_at(print_answer_column));
  EXPECT_EQ(overflowing.percent(7), "9443%");
  EXPECT_EQ(overflowing.panel_amount(9), "  3,777.18");
  EXPECT_EQ(overflowing.percent(9), "     ");
}

TEST(EstimateQuestions, HelpShowsOnItsRows) {
  struct helped {
    script before;
    std::string asked;  // the question the help is asked at
    std::string_view first_line;
    int last_row;
    int answer_column;
  };
  const helped cases[] = {
      {{},
       accumulate,
       "Once you have fine-tuned the withholding from an income source you should",
       23,
       63},
      {{{accumulate, ""}},
       print,
       "You may print a report of each income source as you have it fine-tuned for",
       19,
       63},
      {{{accumulate, ""}, {print, ""}},
       other_wages,
       "If you enter Yes, or press return, you may return to fine-tuning your",
       16,
       70},
  };
  // Each case runs twice, because a run stops where its answers do: once with the help still on
  // the screen, once with Enter given to its pause.
  for (const helped& each : cases) {
    goal_run shown("2000", {weekly_300, each.before, {{each.asked, "?"}}});
    ASSERT_TRUE(shown.waiting);
    EXPECT_EQ(shown.screen.text_at(14, 4, static_cast<int>(each.first_line.size())),
              each.first_line);
    EXPECT_EQ(shown.screen.text_at(each.last_row, 53, 23), continue_prompt);

    goal_run again("2000", {weekly_300, each.before, {{each.asked, "?"}, {pause, ""}}});
    EXPECT_TRUE(again.waits_at(each.answer_column)) << each.first_line;
    // A help row may fill the 75 columns from 4 to 78, so all of them have to be blank once the
    // question is asked again.
    for (int row = 14; row <= each.last_row; ++row) {
      EXPECT_EQ(again.screen.text_at(row, 4, 75), std::string(75, ' ')) << row;
    }
  }
}

// Enter means No here, unlike at the other two end questions. Any answer that is not a no prints,
// so X does, and printing adds a pause that the second loop has to answer.
TEST(EstimateQuestions, PrintsUnlessTheAnswerIsNo) {
  for (std::string_view skipped : {"", "N", "no"}) {
    goal_run run("2000", {weekly_300, {{accumulate, ""}, {print, std::string(skipped)}}});
    EXPECT_TRUE(run.waits_at(70)) << "at the other wages question after " << skipped;
    EXPECT_EQ(run.printed(), "") << skipped;
  }
  for (std::string_view printing : {"Y", "X"}) {
    goal_run run("2000",
                 {weekly_300, {{accumulate, ""}, {print, std::string(printing)}, {pause, ""}}});
    ASSERT_TRUE(run.waits_at(70)) << printing;
    EXPECT_NE(run.printed().find("MORVANE ESTIMATE SUMMARY"), std::string::npos) << printing;
  }
}

// Enter takes the default Yes. The next prompt starts at column 27, so columns 4 to 26 are checked
// for blanks: the other wages prompt began at column 10 and would show there if row 12 were not
// cleared.
TEST(EstimateQuestions, OtherWagesGoesOnWithTheSameAsLastQuestions) {
  goal_run run("2000", {weekly_300, {{accumulate, ""}, {print, ""}, {other_wages, ""}}});
  ASSERT_TRUE(run.waits_at(54));
  EXPECT_EQ(run.screen.text_at(12, 27, 26), "Same Income Source? <Yes>:");
  EXPECT_EQ(run.screen.text_at(12, 4, 23), std::string(23, ' '));
}

TEST(EstimateQuestions, DecliningOtherWagesEndsTheRunAtTheMenu) {
  goal_run run("2000", {weekly_300, {{accumulate, ""}, {print, ""}, {other_wages, "N"}}});
  ASSERT_TRUE(run.waiting);
  // The panel's rows must hold nothing of the finished run once the menu is back.
  for (int row = 2; row <= 9; ++row) {
    EXPECT_EQ(run.screen.text_at(row, 5, 74), std::string(74, ' ')) << "row " << row;
  }
  EXPECT_EQ(run.screen.text_at(19, 27, 23), "Enter Selection Number:");
  EXPECT_TRUE(testing::frame_is_complete(run.screen.shown()));

  // A new run from the menu starts from nothing.
  goal_run again("2000", {weekly_300,
                          {
                              {accumulate, ""},
                              {print, ""},
                              {other_wages, "N"},
                              {"Enter Selection Number", "3"},
                          },
                          weekly_300,
                          {{accumulate, "N"}}});
  // The first run had accumulated 1,888.59 and the new one declines, so 0.00 shows that the sum
  // was reset. The new run is also answered with the full first form, not with the short questions
  // about the last estimate.
  ASSERT_TRUE(again.waits_at(print_answer_column));
  EXPECT_EQ(again.panel_amount(9), "      0.00");
  EXPECT_EQ(again.screen.text_at(25, 26, 30), "1987 WITHHOLDING TAX ESTIMATOR");
}

// Monthly pay of 100 with 5.17 of regular tax leaves room for 94.83, so the 98 asked for is
// lowered and the first form ends in a pause. The second pass keeps the extra with Enter and has
// no such pause, as 94.83 already fits the pay.
TEST(EstimateQuestions, AKeptExtraIsTheLoweredOne) {
  const script monthly_100 = {
      {"Enter Income Source Name", "A"},
      {"Enter your Marital Status", "1"},
      {"number of exemptions used for Withholding", "0"},
      {"Enter the Payroll Period", "4"},
      {"total pay for the Payroll Period", "100"},
      {"additional tax you wish to withhold", "98"},
      {"number of pay periods this estimate is for", ""},
      {pause, ""},  // the extra lowered
  };
  goal_run run("2000", {monthly_100,
                        {{accumulate, ""}, {print, ""}, {other_wages, "Y"}},
                        all_kept,
                        {{accumulate, ""}}});
  ASSERT_TRUE(run.waits_at(print_answer_column));
  EXPECT_EQ(run.screen.text_at(8, 25, 10), " 98.00    ") << "the extra as typed";
  EXPECT_EQ(run.panel_amount(5), "     94.83");
  EXPECT_EQ(run.panel_amount(6), "    100.00");
}

// Weekly pay of 300 withholds 36.319 a week. Against a goal of 1,000 over 13 weeks the extra must
// bring 13 x (36.319 + extra) to 1,000: $40.61 does (1,000.08), $40.60 does not (999.95); with
// the 472.15 of a first such estimate accumulated it must bring the rest, 527.85: $4.29 (527.92).
TEST(AccumulateHelp, TellsTheExtraOverTheEstimatesOwnPaydays) {
  // The extra of 10 already typed must not be taken off what the help tells: it gives the whole
  // extra, $40.61, and not the $30.61 still lacking.
  const script quarter_with_extra_10 = scripted::first_form({.extra = "10", .periods = "13"});
  struct told_case {
    const char* what;
    std::string goal;
    script before;     // up to the accumulate question
    std::string line;  // row 22
  };
  const told_case cases[] = {
      {"an extra needed", "1000", quarter_with_extra_10,
       "To meet the goal in 13 paydays, withhold an extra $40.61 each payday."},
      {"none needed", "400", quarter_with_extra_10,
       "The regular withholding meets the goal in 13 paydays: no extra is needed."},
      {"beyond the pay", "10000", quarter_with_extra_10,
       "Even the whole pay cannot meet the goal in 13 paydays."},
      {"after an estimate accumulated", "1000",
       testing::joined({scripted::first_form({.periods = "13"}),
                        {{accumulate, ""}, {print, ""}, {other_wages, "Y"}},
                        all_kept}),
       "To meet the goal in 13 paydays, withhold an extra $4.29 each payday."},
  };
  // The other outcomes follow from the same pay: 13 x 36.319 = 472.15 already covers 400, and 13 x
  // 300 = 3,900 falls short of 10,000.
  for (const told_case& each : cases) {
    SCOPED_TRACE(each.what);
    goal_run run(each.goal, {each.before, {{accumulate, "?"}}});
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(run.screen.text_at(21, 4, 75),
              "you fine-tune; the goal is 100%." + std::string(43, ' '));
    // The goal line is the ninth help line from row 14, so it stands on row 22. Padding it to 75
    // columns shows that no longer text is left behind it.
    EXPECT_EQ(run.screen.text_at(22, 4, 75), each.line + std::string(75 - each.line.size(), ' '));
    // The 40 characters of the text and 9 spaces put the pause prompt at column 53 of the same
    // row.
    EXPECT_EQ(run.screen.text_at(23, 4, 75), "Press enter or answer Yes to accumulate." +
                                                 std::string(9, ' ') +
                                                 std::string(continue_prompt) + "   ");
    EXPECT_EQ(run.screen.shown().cursor_row(), 23);
  }
}

// The help of the additional-tax question counts the whole year; the extra the accumulate help
// tells for 13 weeks, typed at the next estimate, meets the goal.
TEST(AccumulateHelp, TheExtraToldMeetsTheGoalOverThoseWeeks) {
  // The help is opened and closed first, then the same question is answered No. The second
  // estimate changes only the extra: 13 x (36.319 + 40.61) = 1,000.08, just past the goal, which
  // rounds to 100%.
  goal_run told("1000", {scripted::first_form({.periods = "13"}),
                         {{accumulate, "?"}, {pause, ""}, {accumulate, "N"}},
                         {{print, ""}, {other_wages, "Y"}},
                         {{"Same Income Source", ""},
                          {"Same Marital Status", ""},
                          {"Same number of Exemptions", ""},
                          {"Same Payroll Period", ""},
                          {"Same Total Pay", ""},
                          {"Same amount of additional Tax", "N"},
                          {"additional tax you wish to withhold", "40.61"},
                          {"Same number of pay periods", ""}}});
  ASSERT_TRUE(told.waits_at(63)) << "at the accumulate question";
  EXPECT_EQ(told.panel_amount(7), "  1,000.08");
  EXPECT_EQ(told.percent(7), " 100%");
}

}  // namespace
}  // namespace morvane::withhold
