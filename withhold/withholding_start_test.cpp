/*
 * Checks how the program comes by its goal: from the goal file, from the dialog when that file
 * gives none, or after a disk failure has been mended. Each session gets its file, faults and
 * answers first and is then run until it needs a key that the script does not hold. Reaching the
 * source name question shows that start-up is over, and the goal is then read from row 8 of the
 * panel.
 */
#include "withholding_start.h"

#include <gtest/gtest.h>

#include "errors.h"
#include "estimator_session.h"
#include "layout.h"

namespace morvane::withhold {
namespace {

using testing::estimator_session;

constexpr std::string_view dialog_first_line =
    "The estimate of income tax needed for 1987 is missing.  Would you like to";
// These 60 characters start in column 4 and end in column 63, so after one blank the cursor waits
// in column 65.
constexpr std::string_view dialog_question =
    "enter an amount to use as a goal within this program? <Y/N>:";

// The 25 characters of the source name prompt fill columns 4 to 28 of row 12; after one blank the
// answer starts in column 30.
bool asks_for_the_source_name(const estimator_session& run) {
  return run.waiting && run.screen.shown().cursor_row() == 12 &&
         run.screen.shown().cursor_column() == 30;
}

TEST(StartUp, ReadsTheGoalFromTheGoalFileAndOpensInTheEstimator) {
  estimator_session run;
  run.write_goal_file("2000\r\n");
  run.run();
  ASSERT_TRUE(asks_for_the_source_name(run));
  EXPECT_EQ(run.screen.text_at(8, 63, 10), "  2,000.00");
  // withholding_run writes a title of 78 characters, 25 + 30 + 23; the row read back is 80 wide,
  // with the last two columns blank.
  EXPECT_EQ(run.screen.row_text(25),
            std::string(25, ' ') + "1987 WITHHOLDING TAX ESTIMATOR" + std::string(25, ' '));
  EXPECT_EQ(run.screen.text_at(2, 5, 19), "Income Source     :");
  EXPECT_EQ(run.screen.text_at(7, 40, 22), " Total times Periods :");
  EXPECT_EQ(run.screen.text_at(9, 40, 22), " Accumulated Amount  :");
}

// The number ends at the comma, so 99 and the second line play no part, and a negative goal is
// taken as it stands.
TEST(StartUp, TakesOnlyTheFirstNumberOfTheGoalFile) {
  estimator_session run;
  run.write_goal_file("-1234.5,99\r\n7\r\n");
  run.run();
  ASSERT_TRUE(asks_for_the_source_name(run));
  EXPECT_EQ(run.screen.text_at(8, 63, 10), " -1,234.50");
}

TEST(StartUp, AMissingOrUnreadableGoalFileStartsTheDialog) {
  // The null pointer stands for no file at all, where the failed open leads straight to the
  // dialog. The other contents open but fail at the read, so the file is closed before the same
  // dialog appears.
  for (const char* content :
       {static_cast<const char*>(nullptr), "", "\r\n", "abc\r\n", "\"2000\"\r\n", "12x\r\n"}) {
    estimator_session run;
    if (content != nullptr) run.write_goal_file(content);
    run.run();
    const std::string label = content == nullptr ? "no file" : content;
    ASSERT_TRUE(run.waiting) << label;
    EXPECT_EQ(run.screen.text_at(12, 4, 73), dialog_first_line) << label;
    EXPECT_EQ(run.screen.text_at(13, 4, 60), dialog_question) << label;
    EXPECT_EQ(run.screen.shown().cursor_row(), 13);
    EXPECT_EQ(run.screen.shown().cursor_column(), 65);
  }
}

TEST(MissingGoalDialog, AnAnswerNeitherYesNorNoIsExplainedAndAskedAgain) {
  // yES is refused because the accepted spellings do not cover every mix of capitals.
  for (std::string_view neither : {"maybe", "", "?", "yES"}) {
    estimator_session run;
    run.answer({neither});
    run.run();
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(run.screen.text_at(14, 4, 75),
              "Enter either Yes or No - no help available yet.  Press enter to continue" +
                  std::string(3, ' '))
        << neither;
    // The typed answer has been wiped: 14 blanks from column 65 reach column 78, and the frame in
    // column 79 must survive.
    EXPECT_EQ(run.screen.text_at(13, 65, 15), std::string(14, ' ') + frame_char);
    EXPECT_EQ(run.screen.shown().cursor_row(), 14);
    EXPECT_EQ(run.screen.shown().cursor_column(), 76);

    estimator_session again;
    // Whatever is typed at the reminder only ends its pause. It is not taken as the answer, and
    // the question is asked afresh.
    again.answer({neither, "anything"});
    again.run();
    ASSERT_TRUE(again.waiting);
    EXPECT_EQ(again.screen.text_at(14, 4, 75), std::string(75, ' '));
    EXPECT_EQ(again.screen.text_at(14, 79, 1), frame_char);
    EXPECT_EQ(again.screen.text_at(13, 4, 60), dialog_question);
    EXPECT_EQ(again.screen.shown().cursor_column(), 65);
  }
}

// No leaves a goal of 0 and blanks the question, and the estimator opens as usual.
TEST(MissingGoalDialog, NoGivesNoGoal) {
  for (std::string_view no : {"N", "n", "NO", "no", "No"}) {
    estimator_session run;
    run.answer({no});
    run.run();
    ASSERT_TRUE(asks_for_the_source_name(run)) << no;
    EXPECT_EQ(run.screen.text_at(8, 63, 10), "      0.00");
    EXPECT_EQ(run.screen.text_at(13, 4, 75), std::string(75, ' '));
    EXPECT_TRUE(testing::frame_is_complete(run.screen.shown()));
  }
}

TEST(MissingGoalDialog, YesAsksForTheGoalAmount) {
  estimator_session asked;
  asked.answers(testing::script{
      {"enter an amount to use as a goal", "maybe"},
      {"Enter either Yes or No", ""},
      {"enter an amount to use as a goal", "yes"},
  });
  asked.run();
  ASSERT_TRUE(asked.waiting);
  EXPECT_EQ(asked.screen.text_at(12, 6, 61),
            "Enter the amount of tax to use as a goal in this program <0>:");
  EXPECT_EQ(asked.screen.shown().cursor_column(), 68);
  // The yes or no question took two rows and this one takes only row 12, so row 13 has to be blank
  // by now.
  EXPECT_EQ(asked.screen.text_at(13, 4, 75), std::string(75, ' '));

  struct typed {
    std::string_view amount;
    std::string_view shown;
  };
  // An empty answer gives the offered 0. 1,500 with its comma also gives 0, neither 1 nor 1500,
  // while -20 is accepted.
  for (const typed& each : {typed{"1500", "  1,500.00"}, typed{"", "      0.00"},
                            typed{"1,500", "      0.00"}, typed{"-20", "    -20.00"}}) {
    estimator_session run;
    run.answer({"Y", each.amount});
    run.run();
    ASSERT_TRUE(asks_for_the_source_name(run)) << each.amount;
    EXPECT_EQ(run.screen.text_at(8, 63, 10), each.shown);
  }
}

TEST(MissingGoalDialog, GoalAmountHasHelp) {
  estimator_session run;
  run.answer({"y", "?"});
  run.run();
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(14, 4, 71),
            "This program can be used to fine-tune your income tax withholdings from");
  EXPECT_EQ(run.screen.text_at(17, 53, 23), continue_prompt);

  // After the pause the help rows are blanked and the same question returns, so 750 is taken as
  // the goal.
  estimator_session again;
  again.answers(testing::script{
      {"enter an amount to use as a goal", "y"},
      {"amount of tax to use as a goal", "?"},
      {"Press enter to continue", ""},  // the help's pause
      {"amount of tax to use as a goal", "750"},
  });
  again.run();
  ASSERT_TRUE(asks_for_the_source_name(again));
  EXPECT_EQ(again.screen.text_at(8, 63, 10), "    750.00");
  for (int row = 14; row <= 17; ++row) {
    EXPECT_EQ(again.screen.text_at(row, 4, 75), std::string(75, ' ')) << row;
  }
}

TEST(StartUp, ADiskFailureAtTheGoalFileIsRetriedAfterEnter) {
  estimator_session run;
  run.write_goal_file("2000\r\n");
  int failures = 1;
  run.disk.set_fault_seam([&](const file_step& step) {
    // The count is touched only at an open, because && stops at the first false part. With
    // failures at 1 the first open fails and a repeated one would succeed.
    return step.what == file_step::kind::open && failures-- > 0 ? error_code::disk_not_ready : 0;
  });
  run.run();
  ASSERT_TRUE(run.waiting);
  // The 45 characters of the message and the 26 of the prompt run from column 5 to 75, which puts
  // the cursor at 76.
  EXPECT_EQ(run.screen.text_at(11, 5, 71),
            "Disk drive is not ready - is the door closed?Press enter when corrected");
  EXPECT_EQ(run.screen.shown().cursor_column(), 76);
  EXPECT_EQ(run.screen.beeps(), 1);

  estimator_session mended;
  mended.write_goal_file("2000\r\n");
  // The first session used up the count, and both seams refer to the same variable, so it must be
  // set again.
  failures = 1;
  mended.disk.set_fault_seam([&](const file_step& step) {
    // This time the open succeeds and the first read fails. The retried read must still deliver
    // the whole goal.
    return step.what == file_step::kind::read && failures-- > 0 ? error_code::permission_denied : 0;
  });
  mended.answer({""});
  mended.run();
  ASSERT_TRUE(asks_for_the_source_name(mended));
  EXPECT_EQ(mended.screen.text_at(8, 63, 10), "  2,000.00");
  // The failure message is wiped from row 11 up to the frame.
  EXPECT_EQ(mended.screen.text_at(11, 5, 74), std::string(74, ' '));
  EXPECT_EQ(mended.screen.text_at(11, 79, 1), frame_char);
}

// too_many_files is on no list of the goal file's trap, so the user is offered no retry and the
// failure ends the program.
TEST(StartUp, AnUntrappedFailureEndsWithTheStandardReport) {
  estimator_session run;
  run.write_goal_file("2000\r\n");
  run.disk.set_fault_seam([](const file_step&) { return error_code::too_many_files; });
  run.run_steps([&] { run_withholding_estimator(run.screen, run.disk); });
  EXPECT_EQ(run.stopped_code, error_code::too_many_files) << "the program went on";
}

}  // namespace
}  // namespace morvane::withhold
