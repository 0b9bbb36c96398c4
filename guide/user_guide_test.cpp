/*
 * Plays the whole guide against a console in memory and checks what the user would see. A test
 * queues answers in a guide_run, run_the_guide plays them on the screen that the real startup and
 * main menu leave behind, and the test then looks at the screen and at how the run ended. The
 * number of queued answers decides where the guide stops: each page takes one, so none stops at
 * page one and five reach the menu. Answers must therefore be queued before the run starts.
 */
#include "user_guide.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "files.h"
#include "layout.h"
#include "main_menu.h"
#include "memory_console.h"
#include "program_run.h"
#include "screen_fixture.h"
#include "startup.h"

namespace morvane::guide {
namespace {

const std::string guide_title =
    "                                 USER GUIDE 1987                              ";
// 37 + 7 + 35 characters make 79, the width the tests read from row 25.
const std::string suite_title = std::string(37, ' ') + "MORVANE" + std::string(35, ' ');
const std::string blank_pane_row(75, ' ');

// The screen as the main menu hands it to the guide.
screen after_main_menu() {
  testing::scratch_directory folder;
  files disk(folder.path(), printer_setting::parse(""));
  memory_console screen;
  // Both programs share this console, so the key for the startup and the choice for the main menu
  // are queued together, in the order they are read.
  screen.type(" ");
  screen.answer("1");
  const testing::program_end started =
      testing::run_to_the_end([&] { start::run_startup(screen, disk); });
  // EXPECT is used because a fatal ASSERT returns without a value and does not compile in a
  // function that returns a screen.
  EXPECT_EQ(started.way, testing::program_end::how::handed_over) << testing::end_text(started);
  const testing::program_end chosen =
      testing::run_to_the_end([&] { menu::run_main_menu(screen, disk); });
  EXPECT_EQ(chosen.way, testing::program_end::how::handed_over) << testing::end_text(chosen);
  return screen.shown();
}

// Carries the console with its queued answers into a run and the outcome out of it: `waiting` when
// the guide still wants input, `handed_to` when it started another program. Each one is played
// once, so a test that looks at two moments plays the guide twice.
struct guide_run : testing::program_run {};

void press_enter(guide_run& run, int times) {
  for (int time = 0; time < times; ++time) run.screen.answer("");
}

// A run may end waiting for input, handing over or finishing; only `stopped` is a failure here.
// Which of the others was meant is for the calling test to check.
void run_the_guide(guide_run& run) {
  testing::scratch_directory folder;
  files disk(folder.path(), printer_setting::parse(""));
  run.screen.show_screen(after_main_menu());
  const testing::program_end end = run.run_steps([&] { run_guide(run.screen, disk); });
  EXPECT_NE(end.way, testing::program_end::how::stopped) << testing::end_text(end);
}

struct quoted_line {
  int row;
  std::string text;
};

// The headings and first lines each page must show.
const std::vector<std::vector<quoted_line>>& quoted_lines() {
  static const std::vector<std::vector<quoted_line>> pages{
      {{2, "General Instructions ...        "},
       {3, "This program was designed to help you avoid a cash shortage when the time "},
       {11, "Before you start:              "},
       {12, "1. This program does not prepare tax returns.  It allows you to estimate  "},
       {16, "2. Remember that this is an estimate.  Your actual withholdings for a pay "},
       {19, "3. This program can be used for those `what if' situations where you would"},
       {22, "4. Use this program throughout the year.  As you gather information during"}},
      {{11, "Rules for Data entry:" + std::string(53, ' ')},
       {12, "1. When you are asked to enter an amount, or other numbers, do not enter  "},
       {16, "2. You will need to press enter to actually enter any menu option, number,"},
       {22, "4. This system creates certain historical files that are used during the  "}},
      {{2, "Estimating 1987 Income Taxes ...  "},
       {3, "  This program can be used to estimate your 1987 Federal taxes - the key  "},
       {11, "1. IRA's - the IRA deduction is being phased out and if you are covered by"},
       {19, "2. There are some expense categories that you will not be asked to enter  "}},
      {{2, "Withholding Tax Estimations...  "},
       {3, "This module was designed for people that have income subject to withholding"},
       {9, std::string(75, ' ')},
       {11, "1. Plan to enter each pay source twice.  Enter it once for the portion of "},
       {16, "2. Things to have on hand before you begin:  the last check stub from each"},
       {21, "3. When you accumulate an amount you accumulate the withholding amount per"},
       {23, "4. Enter a question mark (?) if you need additional help with a question. "}},
      {{11, "5. Accumulated amounts are cleared when you exit the module.  Your work is"},
       {13, "6. Once you have fine-tuned your withholdings you must file a W-4 form     "},
       {20, "7. When you complete a W-4 use the number of exemptions and extra tax to be"}},
  };
  return pages;
}

// `page` counts from 0, while the failure messages count from 1. The ASSERT leaves only this
// helper, so a calling test goes on after it.
void expect_page_waiting(const guide_run& run, std::size_t page) {
  const memory_console& screen = run.screen;
  ASSERT_TRUE(run.waiting) << "page " << page + 1;
  for (const quoted_line& line : quoted_lines()[page]) {
    EXPECT_EQ(screen.text_at(line.row, 4, static_cast<int>(line.text.size())), line.text)
        << "page " << page + 1 << " row " << line.row;
  }
  EXPECT_EQ(screen.text_at(25, 1, 79), guide_title + " ") << "page " << page + 1;
  EXPECT_EQ(screen.text_at(2, 50, 26), "Press enter to continue...") << "page " << page + 1;
  // The prompt starts at column 50 and has 26 characters, so the cursor waits at 50 + 26 = 76.
  EXPECT_EQ(screen.shown().cursor_row(), 2);
  EXPECT_EQ(screen.shown().cursor_column(), 76);
  EXPECT_TRUE(testing::frame_is_complete(screen.shown())) << "page " << page + 1;
  for (int row = 2; row <= 23; ++row) {
    if (row == 10) continue;
    // The texts begin at column 4, so one placed a column too far left would show up here.
    EXPECT_EQ(screen.text_at(row, 3, 1), " ") << "page " << page + 1 << " row " << row;
  }
}

// An answer edited at a wait can reach over the frame; the guide's end leaves the frame whole.
TEST(UserGuide, AnswersTypedAtTheWaitsLeaveTheFrameWhole) {
  guide_run run;
  run.screen.type("abc");
  run.screen.press({key_kind::left, 0});
  run.screen.answer("d");
  // The edited answer passes the first wait and these four pass the others, so the run stops at
  // the menu, after the panes were blanked.
  press_enter(run, 4);
  run_the_guide(run);
  ASSERT_TRUE(run.waiting);
  EXPECT_TRUE(testing::frame_is_complete(run.screen.shown()));
  // The 75 blanks run from column 4 to 78; the 76th cell is the frame at column 79.
  EXPECT_EQ(run.screen.text_at(2, 4, 76), std::string(75, ' ') + frame_char);
}

// The wait's answer has the three cells from column 76: what fits them stays there, beside the
// frame, until a page's text covers it; only a longer answer scrolls.
TEST(UserGuide, WhatIsTypedAtAWaitStaysBesideThePrompt) {
  struct typed_case {
    std::string typed;
    std::string shown;  // columns 76 to 78 at the next page's wait
  };
  const typed_case cases[] = {{"a", "a  "}, {"abc", "abc"}, {"abcd", "cd "}};
  for (const typed_case& each : cases) {
    guide_run run;
    run.screen.answer(each.typed);
    run_the_guide(run);
    expect_page_waiting(run, 1);
    // Page two writes nothing on row 2 but the prompt, which ends at column 75, so the first
    // answer is still there. Of "abcd" the first two letters have scrolled out of the three cells.
    EXPECT_EQ(run.screen.text_at(2, 76, 4), each.shown + frame_char) << each.typed;
  }
}

TEST(UserGuide, ShowsTheFivePagesInOrderThenTheMenu) {
  for (std::size_t page = 0; page < quoted_lines().size(); ++page) {
    guide_run run;
    // The index of a page is also the number of waits before it: 0 stops at page one, 4 at page
    // five.
    press_enter(run, static_cast<int>(page));
    run_the_guide(run);
    expect_page_waiting(run, page);
  }
  guide_run run;
  press_enter(run, 5);
  run_the_guide(run);
  ASSERT_TRUE(run.waiting);
  const memory_console& screen = run.screen;
  EXPECT_EQ(screen.text_at(25, 1, 79), suite_title);
  EXPECT_EQ(screen.text_at(12, 4, 75), std::string(14, ' ') +
                                           "         Estimator Selection Menu                 " +
                                           std::string(11, ' '));
  EXPECT_EQ(screen.text_at(14, 20, 26), "1.  Review the User Guide.");
  EXPECT_EQ(screen.text_at(17, 20, 30), "4.  End Tax Estimator Program.");
  EXPECT_EQ(screen.text_at(20, 27, 38), "Enter Selection Number:               ");
  EXPECT_EQ(screen.shown().cursor_row(), 20);
  // The prompt takes columns 27 to 49 with its 23 characters; after one blank the answer is read
  // at 51.
  EXPECT_EQ(screen.shown().cursor_column(), 51);
  // Left out are the rows the menu uses, 12, 14 to 17 and 20, and row 10, which is in neither
  // pane.
  for (int row : {2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 18, 19, 21, 22, 23}) {
    EXPECT_EQ(screen.text_at(row, 4, 75), blank_pane_row) << "row " << row;
  }
  EXPECT_TRUE(testing::frame_is_complete(screen.shown()));
}

TEST(UserGuide, PagesTwoAndFiveKeepTheUpperPaneOfThePageBefore) {
  // These are the indexes of pages one and four: that many answers stop at the page itself, one
  // more at the page after it.
  for (std::size_t kept : {0u, 3u}) {
    guide_run before;
    press_enter(before, static_cast<int>(kept));
    run_the_guide(before);
    guide_run after;
    press_enter(after, static_cast<int>(kept) + 1);
    run_the_guide(after);
    ASSERT_TRUE(before.waiting && after.waiting);
    for (int row = 2; row <= 9; ++row) {
      // Whole rows are compared, so the waits are passed with a bare Enter; typed letters would
      // stay on row 2 and make it differ.
      EXPECT_EQ(after.screen.row_text(row), before.screen.row_text(row))
          << "page " << kept + 2 << " row " << row;
    }
  }
}

TEST(UserGuide, TypingAtAWaitLeavesTheFrameWhole) {
  guide_run run;
  run.screen.answer("typed at the wait");
  run_the_guide(run);
  expect_page_waiting(run, 1);
  guide_run to_menu;
  to_menu.screen.answer("typed at the wait");
  press_enter(to_menu, 3);
  // This is the fifth answer, typed at page five, so only the blanking before the menu can remove
  // it from row 2.
  to_menu.screen.answer("more typing");
  run_the_guide(to_menu);
  ASSERT_TRUE(to_menu.waiting);
  EXPECT_EQ(to_menu.screen.text_at(2, 4, 75), blank_pane_row);
  EXPECT_TRUE(testing::frame_is_complete(to_menu.screen.shown()));
}

TEST(UserGuide, MenuRefusesAnswersOutsideOneToFour) {
  // "1,5" must not be taken for 1.5, which lies inside the range and would be accepted.
  for (const char* refused : {"0", "5", "", "?", "abc", "1,5", "-1"}) {
    guide_run run;
    press_enter(run, 5);
    run.screen.answer(refused);
    run_the_guide(run);
    ASSERT_TRUE(run.waiting) << refused;
    const memory_console& screen = run.screen;
    // The console is new for each answer, so one refusal is exactly one beep.
    EXPECT_EQ(screen.beeps(), 1) << refused;
    EXPECT_EQ(screen.text_at(22, 22, 36), "Please enter a number from the menu!") << refused;
    // 23 characters and 29 blanks cover columns 27 to 78, so nothing of the refused answer may
    // remain.
    EXPECT_EQ(screen.text_at(20, 27, 52), "Enter Selection Number:" + std::string(29, ' '))
        << refused;
    EXPECT_EQ(screen.shown().cursor_column(), 51) << refused;
    EXPECT_TRUE(testing::frame_is_complete(screen.shown())) << refused;
  }
}

TEST(UserGuide, ChoiceOneShowsTheGuideAgain) {
  guide_run run;
  press_enter(run, 5);
  run.screen.answer("1");
  run_the_guide(run);
  expect_page_waiting(run, 0);

  guide_run again;
  press_enter(again, 5);
  again.screen.answer("1");
  // The second showing has its own five waits; without these the 3 would be used up at page one
  // instead of reaching the menu.
  press_enter(again, 5);
  again.screen.answer("3");
  run_the_guide(again);
  EXPECT_EQ(again.handed_to, "MVWITHLD");
}

TEST(UserGuide, HandsOverWithoutALoadingMessage) {
  struct choice {
    const char* answer;
    const char* program;
  };
  // The last case shows that the answer is compared as a number: a leading blank and a decimal
  // zero still give 2.
  for (const choice& each :
       {choice{"2", "MVINCOME"}, choice{"3", "MVWITHLD"}, choice{" 2.0", "MVINCOME"}}) {
    guide_run run;
    press_enter(run, 5);
    run.screen.answer(each.answer);
    run_the_guide(run);
    ASSERT_EQ(run.handed_to, each.program) << each.answer;
    const memory_console& screen = run.screen;
    for (int row = 2; row <= 23; ++row) {
      if (row == 10) continue;
      // A loading message would leave text in these rows. The frame and title are still up because
      // the guide's own clear_screen comes after run_program and is not reached.
      EXPECT_EQ(screen.text_at(row, 4, 75), blank_pane_row) << "row " << row;
    }
    EXPECT_EQ(screen.text_at(25, 1, 79), suite_title);
    EXPECT_TRUE(testing::frame_is_complete(screen.shown()));
  }
}

TEST(UserGuide, EndChoicesClearTheScreen) {
  // The fractions pass the range check from 1 to 4 but equal none of 1, 2 and 3, so the guide
  // neither repeats nor starts a program. 3.99 shows that a choice is not cut down to 3.
  for (const char* ending : {"4", "2.5", "1.5", "3.99"}) {
    guide_run run;
    press_enter(run, 5);
    run.screen.answer(ending);
    run_the_guide(run);
    EXPECT_FALSE(run.handed_to.has_value()) << ending;
    EXPECT_FALSE(run.waiting) << ending;
    // A finished run leaves a screen equal to a newly made one, without frame or title.
    EXPECT_EQ(run.screen.shown(), screen()) << ending;
  }
}

}  // namespace
}  // namespace morvane::guide
