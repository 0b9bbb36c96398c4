// A program of the suite started from a shell, with nothing handed over: its first screen stands
// in the frame as a run from the start screen shows it there, on a screen of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

struct started_alone {
  const char* program;
  const char* menu_choice;  // what the main menu is answered to reach it; empty: the menu itself
  // Reached from the start screen it keeps the banner above; started alone it has none.
  bool under_the_banner = false;
};

// The cells of the frame's rows and columns, row by row.
std::vector<std::string> frame_cells(const pty_session& session) {
  std::vector<std::string> cells;
  for (int row = 1; row <= 24; ++row) {
    const bool crossed = row == 1 || row == 10 || row == 24;
    for (int column = 2; column <= 79; ++column) {
      if (crossed || column == 2 || column == 79) cells.push_back(session.cell(row, column));
    }
  }
  return cells;
}

class StartedAlone : public SuiteInTerminal, public testing::WithParamInterface<started_alone> {};

TEST_P(StartedAlone, ShowsItsFirstScreenInTheFrameTheSuiteShows) {
  const started_alone& tested = GetParam();
  std::ofstream(scratch_ / "mvest.tax", std::ios::binary) << "5000\r\n";
  auto suite = start_at_main_menu();
  if (*tested.menu_choice != '\0') {
    suite->send(std::string(tested.menu_choice) + "\r");
    suite->wait_for_key_wait();
  }
  session_options options;
  options.program = built_programs / tested.program;
  auto alone = start(options);
  alone->wait_for_key_wait();
  const std::string shown = alone->screen_text();
  EXPECT_EQ(frame_cells(*alone), frame_cells(*suite)) << shown;
  for (std::string_view line : shell_lines) {
    EXPECT_EQ(shown.find(line), std::string::npos) << shown;
  }
  if (!tested.under_the_banner) {
    EXPECT_EQ(shown, suite->screen_text());
    EXPECT_EQ(alone->cursor(), suite->cursor());
  }
  // The shell's screen was kept aside, and comes back however the program ends.
  alone->send("\x03");
  alone->wait_for_exit();
  expect_shell_screen(*alone);
}

INSTANTIATE_TEST_SUITE_P(programs, StartedAlone,
                         testing::Values(started_alone{"mvwithld", "3"},
                                         started_alone{"mvincome", "2"},
                                         started_alone{"mvguide", "1"},
                                         started_alone{"mvmenu", "", true}),
                         [](const testing::TestParamInfo<started_alone>& tested) {
                           return std::string(tested.param.program);
                         });

}  // namespace
}  // namespace morvane::e2e
