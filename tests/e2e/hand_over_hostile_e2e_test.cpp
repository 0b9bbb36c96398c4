// Hand-over variables a program did not get from a hand-over, and a key-wait count out of range,
// on a terminal already raw (as `stty raw -echo` leaves it, where the modes alone cannot tell a
// hand-over from a shell): the program starts as the user started it, Ctrl-C still ends it, and
// the terminal gets its own modes back.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hand_over.h"
#include "pty_session.h"
#include "screen_expectations.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

// What the program shows while it waits, as the user started it.
enum class waits_at { start_screen, main_menu, main_menu_over_the_shell, main_menu_on_its_screen };

struct stale_variables {
  const char* name;
  const char* program;
  std::vector<std::string> environment;
  waits_at shown;
};

void PrintTo(const stale_variables& tested, std::ostream* out) {
  *out << tested.name;
}

const std::string zero_modes = "MORVANE_TERMINAL_MODES=" + carried_modes_text(termios{});
// The keys that would pass the start screen, or choose the main menu's end.
const std::string enter_typed = "MORVANE_TYPED_AHEAD=" + carried_keys_text({{key_kind::enter, 0}});
const std::string end_choice_typed =
    "MORVANE_TYPED_AHEAD=" + carried_keys_text({{key_kind::character, '4'}, {key_kind::enter, 0}});
const std::string blank_screen = "MORVANE_SCREEN=" + screen_text(screen());

const stale_variables stale_cases[] = {
    {"start_with_modes_and_keys", "mvstart", {zero_modes, enter_typed}, waits_at::start_screen},
    {"menu_with_modes_and_keys", "mvmenu", {zero_modes, end_choice_typed}, waits_at::main_menu},
    {"menu_with_another_process_named",
     "mvmenu",
     {zero_modes, end_choice_typed, "MORVANE_HAND_OVER_PID=1"},
     waits_at::main_menu},
    {"menu_with_a_screen", "mvmenu", {blank_screen}, waits_at::main_menu_over_the_shell},
    {"menu_with_the_alternate_screen",
     "mvmenu",
     {"MORVANE_ALTERNATE_SCREEN=1"},
     waits_at::main_menu_on_its_screen},
    // Counted on from, this would overflow (the sanitizers stop the program there).
    {"start_with_a_count_past_the_range",
     "mvstart",
     {"MORVANE_KEYWAIT_UNANNOUNCED=9223372036854775807 9223372036854775807"},
     waits_at::start_screen},
};

class StaleHandOverVariables : public SuiteInTerminal,
                               public testing::WithParamInterface<stale_variables> {};

TEST_P(StaleHandOverVariables, AreIgnoredOnARawTerminal) {
  const stale_variables& tested = GetParam();
  session_options options;
  options.program = built_programs / tested.program;
  options.raw_terminal = true;
  options.environment = tested.environment;
  auto session = start(options);
  ASSERT_TRUE(session->wait_for_key_wait_or_end(failure_guard)) << "the program ended by itself:\n"
                                                                << session->screen_text();
  const std::string shown = session->screen_text();
  if (tested.shown == waits_at::start_screen) {
    EXPECT_NE(shown.find("This product will be revised annually"), std::string::npos) << shown;
    EXPECT_FALSE(fs::exists(scratch_ / "MVUSE.log")) << "a start was logged before a key";
  } else {
    EXPECT_NE(shown.find("Enter Selection Number"), std::string::npos) << shown;
  }
  if (tested.shown == waits_at::main_menu_over_the_shell) {
    for (std::size_t line = 0; line < std::size(shell_lines); ++line) {
      EXPECT_EQ(shown.find(shell_lines[line]), std::string::npos) << shown;
    }
  }

  session->send("\x03");
  const ending ended = session->wait_for_exit();
  EXPECT_EQ(ended.signal, SIGINT) << ended;
  // Found raw, the terminal is given back cooked, by Ctrl-C too: raw, it is of no use to a shell.
  const termios now = session->modes();
  EXPECT_EQ(now.c_lflag & (ICANON | ECHO | ISIG), tcflag_t{ICANON | ECHO | ISIG})
      << describe_modes(now);
  EXPECT_EQ(now.c_oflag & (OPOST | ONLCR), tcflag_t{OPOST | ONLCR}) << describe_modes(now);
  EXPECT_EQ(now.c_iflag & ICRNL, tcflag_t{ICRNL}) << describe_modes(now);
  if (tested.shown == waits_at::main_menu_on_its_screen) {
    // Started alone, the menu takes the alternate screen itself: it leaves only that one.
    const auto count = [&](std::string_view sequence) {
      std::size_t found = 0;
      const std::string received = session->received();
      for (std::size_t at = received.find(sequence); at != std::string::npos;
           at = received.find(sequence, at + 1)) {
        ++found;
      }
      return found;
    };
    EXPECT_EQ(count("\x1b[?1049l"), count("\x1b[?1049h"))
        << "left an alternate screen it never entered";
  }
}

INSTANTIATE_TEST_SUITE_P(stale, StaleHandOverVariables, testing::ValuesIn(stale_cases),
                         [](const testing::TestParamInfo<stale_variables>& tested) {
                           return std::string(tested.param.name);
                         });

}  // namespace
}  // namespace morvane::e2e
