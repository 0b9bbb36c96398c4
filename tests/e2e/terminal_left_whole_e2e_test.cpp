// What the terminal shows, and how it is left, after what the programs do not do themselves: the
// window resized, or a printer command writing on the terminal, while no key is read; the
// terminal's replies among the keys; a stop report with standard error gone; a terminal already
// raw, or otherwise unfit, at the start.
#include <gtest/gtest.h>
#include <termios.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

void write_script(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, fs::perms::owner_all);
}

// The program started by a shell that first runs `before` (shell words, ending in a command
// separator) and then becomes the program with `redirection`.
session_options started_by_a_shell(const fs::path& program, const std::string& before,
                                   const std::string& redirection) {
  session_options options;
  options.program = "/bin/sh";
  options.arguments = {"-c", before + " exec \"$0\" " + redirection, program.string()};
  return options;
}

// ---------------------------------------------------------------------------------------------
// mvprint waits for a printer command, reading no key, and then hands over to the main menu.

struct while_printing {
  const char* written_on_the_terminal;  // by the command, as printf's format; nothing when empty
  bool resized;  // the window made narrower and wide again while the command runs
};

using TerminalWhilePrinting = SuiteInTerminalEachWay<while_printing>;

TEST_P(TerminalWhilePrinting, LeavesTheMainMenuWholeAfterTheHandOver) {
  const while_printing& tested = GetParam().way;
  const fs::path command = scratch_ / "slow-printer";
  const std::string noted = (scratch_ / "printing").string();
  std::string script = "#!/bin/sh\ncat > /dev/null\n";
  if (*tested.written_on_the_terminal != '\0') {
    script += std::string("printf '") + tested.written_on_the_terminal + "' > /dev/tty\n";
  }
  script += ": > \"$1.started\"\nwhile [ ! -e \"$1.go\" ]; do sleep 0.01; done\n";
  write_script(command, script);
  session_options options;
  options.environment = {"MORVANE_PRINTER=|" + command.string() + " " + noted,
                         "MORVANE_PRINTER_WAIT=30"};
  auto session = start_at_main_menu(options);
  estimate_to_the_print_wait(*session);

  session->send("\r");
  wait_for_file(noted + ".started");
  if (tested.resized) {
    session->resize(screen_rows, 60);
    session->resize(screen_rows, screen_columns);
  }
  std::ofstream(noted + ".go").flush();
  session->wait_for_key_wait();
  expect_screen(*session, main_menu_after_printing());
  EXPECT_EQ(session->cursor(), (position{20, 51}));

  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

INSTANTIATE_TEST_SUITE_P(
    commands, TerminalWhilePrinting,
    testing::Values(named_way<while_printing>{{"", true}, "window_resized"},
                    named_way<while_printing>{
                        {"\\033[2J\\033[12;30Hjunk from the printer\\033[24;70H", false},
                        "command_writes_on_the_terminal"}),
    way_name<while_printing>);

// ---------------------------------------------------------------------------------------------
// A reply of the terminal, or a mouse report, arriving just before a key typed at the menu.

using TerminalReplyAtTheMenu = SuiteInTerminalEachWay<const char*>;

TEST_P(TerminalReplyAtTheMenu, IsNotTypedIntoTheAnswer) {
  auto session = start_at_main_menu();
  session->send(std::string(GetParam().way) + "4");
  session->wait_for_key_wait();
  EXPECT_EQ(text_at(*session, 20, 51, 12), "4           ");
  EXPECT_EQ(session->cursor(), (position{20, 52}));
  session->send("\r");
  expect_normal_end(*session, session->wait_for_exit());
}

INSTANTIATE_TEST_SUITE_P(
    replies, TerminalReplyAtTheMenu,
    testing::Values(named_way<const char*>{"\x1b]52;c;aGVsbG8=\a", "clipboard"},
                    named_way<const char*>{"\x1bP1$r0m\x1b\\", "setting_asked"},
                    named_way<const char*>{"\x1b_Gi=1;OK\x1b\\", "application_command"},
                    named_way<const char*>{"\x1b[M !!", "mouse_click"}),
    way_name<const char*>);

// ---------------------------------------------------------------------------------------------
// A program that cannot be handed over to stops the suite with a report, which standard error,
// as the shell redirected it, does not take.

using StopReportWithoutStandardError = SuiteInTerminalEachWay<const char*>;

TEST_P(StopReportWithoutStandardError, ReachesTheTerminal) {
  const fs::path suite = suite_without_a_guide(scratch_);
  auto session = start_at_main_menu(started_by_a_shell(suite / "mvstart", "", GetParam().way));
  session->send("1\r");
  const ending ended = session->wait_for_exit();
  EXPECT_EQ(ended.exit_code, 2) << ended;
  expect_shell_screen(*session);
  const std::string shown = session->screen_text();
  EXPECT_NE(shown.find("MVMENU stopped: error 81"), std::string::npos) << shown;
  EXPECT_NE(shown.find("(MVGUIDE)"), std::string::npos) << shown;
  expect_modes_restored(*session);
}

INSTANTIATE_TEST_SUITE_P(standard_errors, StopReportWithoutStandardError,
                         testing::Values(named_way<const char*>{"2>&-", "closed"},
                                         named_way<const char*>{"2>/dev/full",
                                                                "failing_every_write"}),
                         way_name<const char*>);

// ---------------------------------------------------------------------------------------------
// The terminal set by stty before the suite starts, in modes a shell cannot use: the suite ends
// with them cooked, and the rest of them as they were set.

struct set_by_stty {
  const char* stty;
  // What stays as stty set it, on the modes the shell had before.
  void (*kept)(termios& modes);
};

using TerminalFoundUnfit = SuiteInTerminalEachWay<set_by_stty>;

TEST_P(TerminalFoundUnfit, IsGivenBackCooked) {
  const set_by_stty& tested = GetParam().way;
  auto session = start_at_main_menu(started_by_a_shell(
      built_programs / "mvstart", std::string("stty ") + tested.stty + " &&", ""));
  session->send("4\r");
  const ending ended = session->wait_for_exit();
  EXPECT_EQ(ended.exit_code, 0) << ended;
  expect_shell_screen(*session);
  termios expected = session->modes_at_start();
  tested.kept(expected);
  const termios now = session->modes();
  EXPECT_TRUE(same_modes(now, expected))
      << "now:      " << describe_modes(now) << "\nexpected: " << describe_modes(expected);
}

void raw_left(termios& modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IUTF8);
}

INSTANTIATE_TEST_SUITE_P(
    modes, TerminalFoundUnfit,
    testing::Values(named_way<set_by_stty>{{"raw -echo -iutf8", raw_left}, "raw"},
                    named_way<set_by_stty>{{"raw -echo -iutf8 erase '^H'",
                                            [](termios& modes) {
                                              raw_left(modes);
                                              modes.c_cc[VERASE] = '\b';
                                            }},
                                           "raw_with_its_own_erase"},
                    named_way<set_by_stty>{
                        {"-isig intr undef quit undef susp undef", [](termios&) {}}, "signals_off"},
                    named_way<set_by_stty>{{"-echo -onlcr", [](termios&) {}}, "no_echo"}),
    way_name<set_by_stty>);

}  // namespace
}  // namespace morvane::e2e
