/*
 * Drives the whole estimator by script up to its selection menu, then checks what a choice does to
 * the screen and to the program. menu_run plays one estimate and declines other wages, so the
 * choices handed to it are the first answers the menu gets. A run whose script is used up is left
 * waiting at the next question, and the tests read the screen in that state.
 */
#include "withholding_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "estimator_session.h"
#include "layout.h"

namespace morvane::withhold {
namespace {

using scripted::weekly_300;
using testing::estimator_session;

// A first run with one estimate, declined at the other wages question, then `choices` at the menu.
struct menu_run : estimator_session {
  explicit menu_run(const std::vector<std::string_view>& choices) {
    write_goal_file("2000\r\n");
    answers(testing::joined({weekly_300,
                             {
                                 {"Accumulate this estimate with others", ""},
                                 {"like to print this estimate", ""},
                                 {"estimate other wages at this time", "N"},
                             }}));
    // Must follow the script above, since these answers are meant for the menu that comes after
    // it.
    answers(choices);
    run();
  }
};

TEST(WithholdingMenu, ShowsTheSelectionMenuAfterTheFirstRun) {
  menu_run run({});
  ASSERT_TRUE(run.waiting);
  const memory_console& screen = run.screen;
  EXPECT_EQ(screen.row_text(25), std::string(37, ' ') + "MORVANE" + std::string(36, ' '));
  EXPECT_EQ(screen.text_at(12, 18, 50), "         Estimator Selection Menu                 ");
  EXPECT_EQ(screen.text_at(14, 20, 26), "1.  Review the User Guide.");
  EXPECT_EQ(screen.text_at(17, 20, 30), "4.  End Tax Estimator Program.");
  EXPECT_EQ(screen.text_at(19, 27, 38), "Enter Selection Number:               ");
  // The 23 characters of the prompt end in column 49; one blank follows and the answer starts in
  // column 51.
  EXPECT_EQ(screen.shown().cursor_row(), 19);
  EXPECT_EQ(screen.shown().cursor_column(), 51);
}

// A refusal beeps once, explains itself on row 21 and puts the cursor back at the start of the
// answer, so the menu goes on waiting.
TEST(WithholdingMenu, RefusesChoicesOutsideOneToFour) {
  for (std::string_view refused : {"0", "5", "", "abc", "-1"}) {
    menu_run run({refused});
    ASSERT_TRUE(run.waiting) << refused;
    EXPECT_EQ(run.screen.beeps(), 1) << refused;
    EXPECT_EQ(run.screen.text_at(21, 20, 39), "Please enter the number of your choice!");
    EXPECT_EQ(run.screen.shown().cursor_column(), 51);
  }
}

TEST(WithholdingMenu, HelpOnRows21To23) {
  menu_run shown({"?"});
  ASSERT_TRUE(shown.waiting);
  EXPECT_EQ(shown.screen.text_at(21, 4, 74),
            "Enter a number from the menu shown above.  You may either load the on-line");
  EXPECT_EQ(shown.screen.text_at(22, 4, 72),
            "user's guide, or compute income tax for 1987, or compute changes to your");
  // 28 characters of text and 21 blanks bring the pause prompt to column 53. Its 23 characters end
  // in column 75, which leaves the cursor at 76.
  EXPECT_EQ(shown.screen.text_at(23, 4, 72),
            "payroll withholdings, or end" + std::string(21, ' ') + std::string(continue_prompt));
  EXPECT_EQ(shown.screen.shown().cursor_column(), 76);

  // Enter at the pause must blank all three help rows and ask for the number again.
  menu_run again({"?", ""});
  ASSERT_TRUE(again.waiting);
  for (int row = 21; row <= 23; ++row) {
    EXPECT_EQ(again.screen.text_at(row, 4, 75), std::string(75, ' ')) << row;
  }
  EXPECT_EQ(again.screen.text_at(19, 27, 38), "Enter Selection Number:               ");
  EXPECT_EQ(again.screen.shown().cursor_column(), 51);
}

TEST(WithholdingMenu, HandsOverToTheGuideAndTheIncomeEstimator) {
  struct hand_over {
    std::string_view choice;
    std::string_view program;
  };
  for (const hand_over& each : {hand_over{"1", "MVGUIDE"}, hand_over{"2", "MVINCOME"}}) {
    // The refused 9 first puts a message on row 21, so the loop below also proves that the refusal
    // is gone at the hand-over.
    menu_run run({"9", each.choice});
    ASSERT_EQ(run.handed_to, each.program);
    for (int row : {12, 14, 15, 16, 17, 19, 21}) {
      EXPECT_EQ(run.screen.text_at(row, 18, 61), std::string(61, ' ')) << row;
    }
    EXPECT_TRUE(testing::frame_is_complete(run.screen.shown()));
  }
}

// 3.5 and 1.5 lie within the menu's range but equal none of 1, 2 and 3, so
// run_withholding_estimator leaves its loop just as it does for 4.
TEST(WithholdingMenu, FourOrAnyOtherFractionEndsTheProgram) {
  for (std::string_view ending : {"4", "3.5", "1.5", "4.0"}) {
    menu_run run({ending});
    EXPECT_TRUE(run.ended) << ending;
    // The comparison is with a newly made screen, so nothing of the frame or the panel may be
    // left.
    EXPECT_EQ(run.screen.shown(), screen()) << ending;
  }
}

// The run before reset questions_asked, which is why the full first form appears instead of the
// shorter question about the last source. The goal of 2,000 is still there because the totals
// outlive a single run.
TEST(WithholdingMenu, ThreeStartsANewRunInTheFirstForm) {
  menu_run run({"3"});
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 4, 25), "Enter Income Source Name:");
  EXPECT_EQ(run.screen.text_at(25, 26, 30), "1987 WITHHOLDING TAX ESTIMATOR");
  EXPECT_EQ(run.screen.text_at(8, 63, 10), "  2,000.00");
  for (int row : {14, 15, 16, 17, 19, 21}) {
    EXPECT_EQ(run.screen.text_at(row, 3, 76), std::string(76, ' ')) << row;
  }
}

}  // namespace
}  // namespace morvane::withhold
