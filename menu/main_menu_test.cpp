/*
 * Runs the main menu on the screen the startup program leaves and checks what it shows, refuses
 * and starts. Answers are queued on the console before the run, and once they are used up the run
 * stops waiting, so the screen can be read as it stands. Otherwise a run ends by handing over to a
 * program or by a plain return.
 */
#include "main_menu.h"

#include <gtest/gtest.h>

#include <optional>

#include "files.h"
#include "layout.h"
#include "memory_console.h"
#include "program_run.h"
#include "screen_fixture.h"
#include "startup.h"

namespace morvane::menu {
namespace {

// The screen as the startup program hands it to the menu.
screen after_startup() {
  testing::scratch_directory folder;
  files disk(folder.path(), printer_setting::parse(""));
  memory_console screen;
  // The one key press startup is given on its way to the hand-over.
  screen.type(" ");
  const testing::program_end end =
      testing::run_to_the_end([&] { start::run_startup(screen, disk); });
  EXPECT_EQ(end.way, testing::program_end::how::handed_over) << testing::end_text(end);
  return screen.shown();
}

struct menu_run : testing::program_run {};

void run_menu(menu_run& run) {
  testing::scratch_directory folder;
  files disk(folder.path(), printer_setting::parse(""));
  run.screen.show_screen(after_startup());
  const testing::program_end end = run.run_steps([&] { run_main_menu(run.screen, disk); });
  // Waiting, handing over and returning are left for each test to judge; only a stopped run fails
  // here.
  EXPECT_NE(end.way, testing::program_end::how::stopped) << testing::end_text(end);
}

TEST(MainMenu, ShowsTheMenuOverTheStartupScreen) {
  menu_run run;
  run_menu(run);
  ASSERT_TRUE(run.waiting);
  const memory_console& screen = run.screen;
  // 14 + 50 + 11 = 75 characters cover columns 4 to 78, so anything left of the startup text on
  // this row would show.
  EXPECT_EQ(screen.text_at(12, 4, 75), std::string(14, ' ') +
                                           "         Estimator Selection Menu                 " +
                                           std::string(11, ' '));
  EXPECT_EQ(screen.text_at(14, 20, 26), "1.  Review the User Guide.");
  EXPECT_EQ(screen.text_at(15, 20, 37), "2.  Estimate 1987 Federal Income Tax.");
  EXPECT_EQ(screen.text_at(16, 20, 34), "3.  Estimate Payroll Withholdings.");
  EXPECT_EQ(screen.text_at(17, 20, 30), "4.  End Tax Estimator Program.");
  EXPECT_EQ(screen.text_at(20, 27, 38), "Enter Selection Number:               ");
  EXPECT_EQ(screen.shown().cursor_row(), 20);
  // The prompt fills columns 27 to 49 and one blank follows, so typing begins at 51.
  EXPECT_EQ(screen.shown().cursor_column(), 51);
  EXPECT_NE(screen.text_at(2, 17, 42), std::string(42, ' ')) << "the banner stays";
  EXPECT_EQ(screen.row_text(25), std::string(80, ' '));
}

TEST(MainMenu, RefusesAnswersOutsideOneToFour) {
  for (const char* refused : {"0", "5", "-1", "", "?", "abc", "1,000", "$2"}) {
    menu_run run;
    // Typed from column 51, thirty letters reach column 80 and run over the frame's side at 79,
    // which the last check wants restored.
    run.screen.answer(std::string(30, 'x'));
    run.screen.answer(refused);
    run_menu(run);
    ASSERT_TRUE(run.waiting) << refused;
    // One beep for the letters and one for the answer under test.
    EXPECT_EQ(run.screen.beeps(), 2) << refused;
    EXPECT_EQ(run.screen.text_at(22, 20, 39), "Please enter the number of your choice!");
    // 23 prompt characters and 29 blanks reach from column 27 to 78, right up to the frame.
    EXPECT_EQ(run.screen.text_at(20, 27, 52), "Enter Selection Number:" + std::string(29, ' '))
        << "the old answer is wiped after " << refused;
    EXPECT_EQ(run.screen.text_at(20, 79, 1), frame_char);
  }
}

TEST(MainMenu, HandsOverToTheChosenProgram) {
  struct choice {
    const char* answer;
    const char* program;
  };
  // The last case shows that blanks before the number and letters after it are ignored.
  for (const choice& each : {choice{"1", "MVGUIDE"}, choice{"2", "MVINCOME"},
                             choice{"3", "MVWITHLD"}, choice{"  3xyz", "MVWITHLD"}}) {
    menu_run run;
    // The refused 9 puts a message on row 22, so the check of that row below proves it was wiped.
    run.screen.answer("9");
    run.screen.answer(each.answer);
    run_menu(run);
    ASSERT_EQ(run.handed_to, each.program) << each.answer;
    const memory_console& screen = run.screen;
    // The text starts at column 4 + 26 = 30, and the blanks around it show that the menu's heading
    // is gone.
    EXPECT_EQ(screen.text_at(12, 4, 75),
              std::string(26, ' ') + "Loading next program" + std::string(29, ' '));
    for (int row = 2; row <= 9; ++row) {
      EXPECT_EQ(screen.text_at(row, 3, 76), std::string(76, ' ')) << "row " << row;
    }
    for (int row : {14, 15, 16, 17, 20, 22}) {
      EXPECT_EQ(screen.text_at(row, 3, 76), std::string(76, ' ')) << "row " << row;
    }
    EXPECT_TRUE(testing::frame_is_complete(screen.shown()));
  }
}

TEST(MainMenu, EndChoicesClearTheScreen) {
  // 1.5 and 2.5 lie inside the accepted range but equal no program number, so they end the menu
  // just as 4 does.
  for (const char* ending : {"4", "2.5", "4.0", "1.5"}) {
    menu_run run;
    run.screen.answer(ending);
    run_menu(run);
    EXPECT_FALSE(run.handed_to.has_value()) << ending;
    EXPECT_FALSE(run.waiting) << ending;
    // A newly built screen is the measure of a cleared one, so no frame may be left either.
    EXPECT_EQ(run.screen.shown(), screen()) << ending;
  }
}

TEST(MainMenu, LongAnswerLeavesTheFrameWhole) {
  menu_run run;
  // Forty blanks push the trailing text beyond the end of the row; the 1 in front must still
  // count, and the frame must be whole at the hand-over.
  run.screen.answer("1" + std::string(40, ' ') + "trailing text past the frame");
  run_menu(run);
  ASSERT_EQ(run.handed_to, "MVGUIDE");
  EXPECT_TRUE(testing::frame_is_complete(run.screen.shown()));
}

}  // namespace
}  // namespace morvane::menu
