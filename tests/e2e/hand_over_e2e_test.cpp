// Hand-overs in the real suite: the terminal stays in the programs' raw modes from one program
// to the next, keys typed meanwhile wait unechoed for the next program, and the end of the suite
// still gives the shell its own modes back.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "hand_over.h"
#include "pty_session.h"
#include "screen_expectations.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

// The suite with a guide that starts only once the keyboard holds `typed` bytes, or a signal
// that ends the suite is pending; the stand-in creates `started` when it runs.
session_options suite_with_a_slow_guide(const fs::path& scratch, const fs::path& started,
                                        std::size_t typed) {
  const fs::path suite = suite_without_a_guide(scratch);
  fs::copy_file(stand_in, suite / "mvguide");
  session_options options;
  options.program = suite / "mvstart";
  options.environment = {"MORVANE_TEST_BECOME=" + (built_programs / "mvguide").string(),
                         "MORVANE_TEST_STARTED=" + started.string(),
                         "MORVANE_TEST_TYPED=" + std::to_string(typed)};
  return options;
}

// The guide's menu after its five pages, as the guide shows it.
void expect_guide_menu(const pty_session& session) {
  expected_screen menu;
  put_frame(menu, double_lines);
  put_selection_menu(menu, 20);
  put_suite_title(menu);
  expect_screen(session, menu);
  EXPECT_EQ(session.cursor(), (position{20, 51}));
}

enum class typed_when { with_the_choice, while_the_guide_starts };

using KeysTypedAheadOfAHandOver = SuiteInTerminalEachWay<typed_when>;

// The menu hands over with its cursor at row 9, column 80: a key echoed there would stand in the
// column no program writes, and an Enter echoed would move the terminal's cursor.
TEST_P(KeysTypedAheadOfAHandOver, AreNotEchoedAndAnswerTheNextProgram) {
  // The answer to the guide's first page.
  const std::string typed = "z\r";
  const fs::path started = scratch_ / "guide-started";
  std::unique_ptr<pty_session> session;
  if (GetParam().way == typed_when::with_the_choice) {
    session = start_at_main_menu();
    session->send("1\r" + typed);
  } else {
    session = start_at_main_menu(suite_with_a_slow_guide(scratch_, started, typed.size()));
    session->send("1\r");
    wait_for_file(started);
    session->send(typed);
  }
  session->wait_for_key_wait();
  EXPECT_EQ(session->unannounced_bytes(), 0) << "bytes that no program wrote: echoes";
  for (int row = 1; row <= screen_rows; ++row) {
    EXPECT_EQ(session->cell(row, screen_columns), " ") << "row " << row;
  }
  // The guide's second page waits.
  EXPECT_EQ(text_at(*session, 11, 4, 21), "Rules for Data entry:");
  EXPECT_EQ(session->cursor(), (position{2, 76}));
  if (HasFailure()) return;

  for (int page = 3; page <= 6; ++page) {
    session->send("\r");
    session->wait_for_key_wait();
  }
  expect_guide_menu(*session);
  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

INSTANTIATE_TEST_SUITE_P(typed, KeysTypedAheadOfAHandOver,
                         testing::Values(named_way<typed_when>{typed_when::with_the_choice,
                                                               "with_the_choice"},
                                         named_way<typed_when>{typed_when::while_the_guide_starts,
                                                               "while_the_guide_starts"}),
                         way_name<typed_when>);

TEST_F(SuiteInTerminal, CtrlCWhileTheNextProgramStartsStillPutsTheTerminalBack) {
  const fs::path started = scratch_ / "guide-started";
  auto session = start_at_main_menu(suite_with_a_slow_guide(scratch_, started, 0));
  session->send("1\r");
  wait_for_file(started);
  session->send("\x03");
  const ending ended = session->wait_for_exit();
  EXPECT_EQ(ended.signal, SIGINT) << ended;
  expect_shell_screen(*session);
  expect_modes_restored(*session);
}

// Held back across the exec, the stop reaches the guide once its handlers are in place: the
// guide gives the terminal back, and when continued paints the screen it was handed whole.
TEST_F(SuiteInTerminal, CtrlZWhileTheNextProgramStartsStopsItThenRepaints) {
  const fs::path started = scratch_ / "guide-started";
  session_options options = suite_with_a_slow_guide(scratch_, started, 0);
  options.as_shell_job = true;
  auto session = start_at_main_menu(options);
  session->send("1\r");
  wait_for_file(started);
  session->send("\x1a");
  EXPECT_EQ(session->wait_for_stop(), SIGTSTP);
  expect_shell_screen(*session);
  expect_modes_restored(*session);

  session->bring_to_foreground();
  session->wait_for_key_wait();
  // The guide's first page, frame and all.
  expect_frame(*session, double_lines);
  EXPECT_NE(session->row_text(2).find("General Instructions"), std::string::npos)
      << session->screen_text();
  session->send("\x03");
  EXPECT_EQ(session->wait_for_exit().signal, SIGINT);
}

// What a hand-over leaves in the environment counts only during a hand-over: a suite started
// from a shell whose environment holds such variables starts from the terminal as it finds it.
class VariablesLeftFromElsewhere : public SuiteInTerminal,
                                   public testing::WithParamInterface<bool> {};

TEST_P(VariablesLeftFromElsewhere, AreNotTrusted) {
  termios other_modes{};
  cfsetispeed(&other_modes, B9600);
  cfsetospeed(&other_modes, B9600);
  session_options options;
  if (GetParam()) {
    options.environment = {
        "MORVANE_TERMINAL_MODES=" + carried_modes_text(other_modes),
        "MORVANE_TYPED_AHEAD=" + carried_keys_text({{key_kind::character, 'x'}})};
  } else {
    options.environment = {"MORVANE_TERMINAL_MODES=5:0:bf:8a3b", "MORVANE_TYPED_AHEAD=0.120,x"};
  }
  auto session = start(options);
  session->wait_for_key_wait();
  EXPECT_EQ(session->screen_text().find("Enter Selection Number"), std::string::npos)
      << "the start screen took a key nobody typed";
  session->send("\r");
  session->wait_for_key_wait();
  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

INSTANTIATE_TEST_SUITE_P(well_formed_or_not, VariablesLeftFromElsewhere, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& tested) {
                           return tested.param ? "well_formed" : "malformed";
                         });

}  // namespace
}  // namespace morvane::e2e
