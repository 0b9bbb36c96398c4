/*
 * Runs the start screen on a memory console and a scratch folder, then checks the screen, the
 * hand-over and the log. A queued key carries the run past the banner; without one it stops there,
 * which shows what comes before the key.
 */
#include "startup.h"

#include <gtest/gtest.h>

#include <regex>

#include "files.h"
#include "memory_console.h"
#include "program_run.h"
#include "screen_fixture.h"

namespace morvane::start {
namespace {

struct started : testing::program_run {};

// Makes one complete start with its own files object, so repeated calls share only what is in the
// folder.
void start_once(started& run, const std::filesystem::path& folder, key pressed) {
  files disk(folder, printer_setting::parse(""));
  run.screen.press(pressed);
  const testing::program_end end = run.run_steps([&] { run_startup(run.screen, disk); });
  EXPECT_NE(end.way, testing::program_end::how::stopped) << testing::end_text(end);
}

TEST(Startup, DrawsTheFrameAndBannerAndHandsOverToTheMenu) {
  testing::scratch_directory folder;
  started run;
  // Row 5, column 5 lies beside the banner, so the cell loop below fails if the screen is not
  // cleared first.
  run.screen.show_at(5, 5, "left over from before");
  start_once(run, folder.path(), {key_kind::function, 1});
  EXPECT_EQ(run.handed_to, "MVMENU");
  const screen& shown = run.screen.shown();
  EXPECT_TRUE(testing::frame_is_complete(shown));
  for (int row = 2; row <= 5; ++row) {
    for (int column = 3; column <= 78; ++column) {
      const unsigned char cell = shown.at(row, column);
      const bool in_banner = column >= 17 && column <= 58;
      if (in_banner) {
        // The block characters of code page 437: 219 full, 220 lower half, 223 upper half.
        EXPECT_TRUE(cell == ' ' || cell == 219 || cell == 220 || cell == 223);
      } else {
        EXPECT_EQ(cell, ' ') << row << "," << column;
      }
    }
  }
  EXPECT_NE(run.screen.text_at(2, 17, 42), std::string(42, ' '));
  EXPECT_EQ(run.screen.text_at(12, 30, 20), "Loading Next Program");
  EXPECT_EQ(run.screen.text_at(21, 5, 74), std::string(74, ' '));
  EXPECT_EQ(run.screen.text_at(22, 5, 74), std::string(74, ' '));
  EXPECT_EQ(run.screen.row_text(25), std::string(80, ' '));
}

TEST(Startup, ShowsTheRevisionNoteUntilAKeyIsPressed) {
  testing::scratch_directory folder;
  files disk(folder.path(), printer_setting::parse(""));
  memory_console screen;
  // No key is queued, so the run ends at the banner's wait, with the note still shown and no log
  // created.
  EXPECT_THROW(run_startup(screen, disk), memory_console::out_of_keys);
  EXPECT_EQ(screen.text_at(21, 5, 73),
            "This product will be revised annually to reflect changes in the tax laws ");
  EXPECT_EQ(screen.text_at(22, 5, 73),
            "that will help you forecast your Federal income tax needs.               ");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "MVUSE.log"));
}

TEST(Startup, AppendsOneLogLinePerStart) {
  testing::scratch_directory folder;
  for (int start = 0; start < 2; ++start) {
    started run;
    start_once(run, folder.path(), {key_kind::character, 'x'});
  }
  const std::string log = folder.read("MVUSE.log");
  const std::regex two_starts(
      "(\"[0-9]{2}-[0-9]{2}-[0-9]{4}\",\"[0-9]{2}:[0-9]{2}:[0-9]{2}\"\r\n){2}");
  // regex_match must cover the whole text, so a missing, extra or overwritten record fails.
  EXPECT_TRUE(std::regex_match(log, two_starts)) << log;
}

}  // namespace
}  // namespace morvane::start
