// Signals from outside the suite: each that ends a program by default gives the terminal back
// first and still ends it by that signal; a stop gives the terminal back to the shell and a
// continue takes it again and repaints the whole screen; and whatever the parent left ignored or
// blocked, the suite gets the signals it relies on.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

struct signal_case {
  const char* name;
  int number;
};

void PrintTo(const signal_case& tested, std::ostream* out) {
  *out << tested.name;
}

std::string signal_case_name(const testing::TestParamInfo<signal_case>& tested) {
  return tested.param.name;
}

bool shows_the_menu(const pty_session& session) {
  return session.screen_text().find("Enter Selection Number") != std::string::npos;
}

// ---------------------------------------------------------------------------------------------
// Signals that end a program by default, sent while the main menu waits on the alternate screen.

const signal_case ending_cases[] = {
    {"usr1", SIGUSR1},
    {"usr2", SIGUSR2},
    {"alarm", SIGALRM},
    {"cpu_limit", SIGXCPU},
    {"virtual_alarm", SIGVTALRM},
    {"profiling", SIGPROF},
    {"io", SIGIO},
    {"power", SIGPWR},
    {"bad_system_call", SIGSYS},
    {"trap", SIGTRAP},
    {"bus", SIGBUS},
    {"floating_point", SIGFPE},
    {"illegal", SIGILL},
    {"segmentation", SIGSEGV},
    {"stack_fault", SIGSTKFLT},
    {"abort", SIGABRT},
    {"first_realtime", SIGRTMIN},
    {"last_realtime", SIGRTMAX},
};

class EndingSignal : public SuiteInTerminal, public testing::WithParamInterface<signal_case> {};

TEST_P(EndingSignal, PutsTheTerminalBackThenEndsByIt) {
  auto session = start_at_main_menu();
  ASSERT_TRUE(shows_the_menu(*session)) << session->screen_text();
  session->send_signal(GetParam().number);
  const ending ended = session->wait_for_exit();
  EXPECT_EQ(ended.signal, GetParam().number) << ended;
  expect_shell_screen(*session);
  expect_modes_restored(*session);
}

INSTANTIATE_TEST_SUITE_P(by_default, EndingSignal, testing::ValuesIn(ending_cases),
                         signal_case_name);

// ---------------------------------------------------------------------------------------------
// Stopped at the main menu with the end choice typed but not entered, then brought back with `fg`.

enum class stop_way { ctrl_z, terminal_stop_signal, stop_signal };

using StoppedSuite = SuiteInTerminalEachWay<stop_way>;

TEST_P(StoppedSuite, GivesTheShellItsTerminalAndRepaintsWhenContinued) {
  session_options options;
  options.as_shell_job = true;
  auto session = start_at_main_menu(options);
  session->send("4");
  session->wait_for_key_wait();
  const std::string before = session->screen_text();
  const position cursor_before = session->cursor();

  const stop_way how = GetParam().way;
  switch (how) {
    case stop_way::ctrl_z:
      session->send("\x1a");
      break;
    case stop_way::terminal_stop_signal:
      session->send_signal(SIGTSTP);
      break;
    case stop_way::stop_signal:
      session->send_signal(SIGSTOP);
      break;
  }
  const int stopped_by = session->wait_for_stop();
  if (how == stop_way::stop_signal) {
    EXPECT_EQ(stopped_by, SIGSTOP);
    // Uncaught: the shell finds its terminal raw, puts its own modes back, and writes over the
    // program's screen.
    session->set_modes(session->modes_at_start());
    session->damage_screen("\x1b[2J\x1b[H$ fg\r\n");
  } else {
    EXPECT_EQ(stopped_by, SIGTSTP);
    expect_modes_restored(*session);
    expect_shell_screen(*session);
    session->damage_screen("\x1b[3;1H$ fg\r\n");
  }

  session->bring_to_foreground();
  session->wait_for_key_wait();
  EXPECT_EQ(session->screen_text(), before);
  EXPECT_EQ(session->cursor(), cursor_before);
  const termios continued = session->modes();
  EXPECT_EQ(continued.c_lflag & (ECHO | ICANON), 0u) << describe_modes(continued);
  EXPECT_NE(continued.c_lflag & ISIG, 0u) << describe_modes(continued);

  // The end choice typed before the stop is entered now.
  session->send("\r");
  const ending ended = session->wait_for_exit();
  EXPECT_EQ(ended.exit_code, 0) << ended;
  expect_shell_screen(*session);
  expect_modes_restored(*session);
}

INSTANTIATE_TEST_SUITE_P(ways_to_stop, StoppedSuite,
                         testing::Values(named_way<stop_way>{stop_way::ctrl_z, "ctrl_z"},
                                         named_way<stop_way>{stop_way::terminal_stop_signal,
                                                             "sigtstp"},
                                         named_way<stop_way>{stop_way::stop_signal, "sigstop"}),
                         way_name<stop_way>);

// Continued behind the shell, the program leaves the shell its terminal and stops again, at its
// first touch of the terminal, until brought to the foreground.
TEST_F(SuiteInTerminal, ContinuedInTheBackgroundTheSuiteWaitsForTheForeground) {
  session_options options;
  options.as_shell_job = true;
  auto session = start_at_main_menu(options);
  const std::string before = session->screen_text();
  session->send("\x1a");
  ASSERT_EQ(session->wait_for_stop(), SIGTSTP);

  session->continue_in_background();
  EXPECT_EQ(session->wait_for_stop(), SIGTTOU);
  expect_modes_restored(*session);
  expect_shell_screen(*session);

  session->bring_to_foreground();
  session->wait_for_key_wait();
  EXPECT_EQ(session->screen_text(), before);
  session->send("4\r");
  EXPECT_EQ(session->wait_for_exit().exit_code, 0);
}

// The state letter of a process (R, S, T, Z ...); '?' once it has gone.
char process_state(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  std::getline(stat, line);
  // pid (name) state ...; the name may hold blanks and parentheses.
  const std::size_t name_end = line.rfind(')');
  return name_end != std::string::npos && name_end + 2 < line.size() ? line[name_end + 2] : '?';
}

// The state once it is `wanted`, or as it is when the guard has passed.
char state_within_the_guard(pid_t process, char wanted) {
  const auto give_up = std::chrono::steady_clock::now() + failure_guard;
  char state = process_state(process);
  while (state != wanted && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    state = process_state(process);
  }
  return state;
}

// The printer command has a process group of its own, which the terminal's Ctrl-Z never reaches.
TEST_F(SuiteInTerminal, APrinterCommandStopsAndContinuesWithTheProgram) {
  const std::filesystem::path pid_file = scratch_ / "printer.pid";
  session_options options;
  options.as_shell_job = true;
  options.environment = {
      "MORVANE_PRINTER=|/bin/sh -c 'echo $$ > " + pid_file.string() + "; exec sleep 1000'",
      "MORVANE_PRINTER_WAIT=1"};
  auto session = start_at_main_menu(options);
  estimate_to_the_print_wait(*session);
  session->send("\r");
  session->wait_for_key_wait();
  ASSERT_EQ(text_at(*session, 11, 5, 27), "The printer is not on-line!") << session->screen_text();
  pid_t command = 0;
  const auto give_up = std::chrono::steady_clock::now() + failure_guard;
  while (command == 0 && std::chrono::steady_clock::now() < give_up) {
    std::ifstream(pid_file) >> command;
  }
  ASSERT_GT(command, 0) << "the command never started";

  session->send("\x1a");
  session->wait_for_stop();
  EXPECT_EQ(state_within_the_guard(command, 'T'), 'T');
  session->bring_to_foreground();
  session->wait_for_key_wait();
  EXPECT_EQ(state_within_the_guard(command, 'S'), 'S');

  session->send("\x03");
  EXPECT_EQ(session->wait_for_exit().signal, SIGINT);
  EXPECT_EQ(state_within_the_guard(command, '?'), '?') << "the command outlived the program";
  ::kill(-command, SIGKILL);
}

// ---------------------------------------------------------------------------------------------
// Signals a careless parent left ignored or blocked, and a file size limit.

// A line of /proc/PID/status that holds a signal mask, as a number.
unsigned long long status_mask(pid_t program, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(program) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":"))
      return std::stoull(line.substr(field.size() + 1), nullptr, 16);
  }
  ADD_FAILURE() << "no " << field << " in the status of process " << program;
  return 0;
}

unsigned long long bit_of(int signal_number) {
  return 1ULL << (signal_number - 1);
}

struct careless_parent {
  const char* name;
  std::vector<std::string> environment;
};

void PrintTo(const careless_parent& tested, std::ostream* out) {
  *out << tested.name;
}

const std::string every_handled_signal =
    std::to_string(SIGCHLD) + "," + std::to_string(SIGWINCH) + "," + std::to_string(SIGTSTP) + "," +
    std::to_string(SIGCONT) + "," + std::to_string(SIGTTOU) + "," + std::to_string(SIGINT) + "," +
    std::to_string(SIGTERM) + "," + std::to_string(SIGHUP) + "," + std::to_string(SIGUSR1);

const careless_parent careless_cases[] = {
    {"child_signal_ignored", {"MORVANE_TEST_IGNORED=" + std::to_string(SIGCHLD)}},
    {"window_signal_blocked", {"MORVANE_TEST_BLOCKED=" + std::to_string(SIGWINCH)}},
    {"every_handled_signal_ignored", {"MORVANE_TEST_IGNORED=" + every_handled_signal}},
    {"every_handled_signal_blocked", {"MORVANE_TEST_BLOCKED=" + every_handled_signal}},
    {"small_file_size_limit", {"MORVANE_TEST_FILE_LIMIT=1"}},
};

class CarelessParent : public SuiteInTerminal,
                       public testing::WithParamInterface<careless_parent> {};

// Whatever was left, the program waiting for a key blocks nothing, ignores only SIGPIPE and
// SIGXFSZ (a write fails with an error instead), and repaints when the window grows.
TEST_P(CarelessParent, LeavesTheSuiteTheSignalsItReliesOn) {
  session_options options;
  options.program = stand_in;
  options.rows = 20;
  options.environment = GetParam().environment;
  options.environment.push_back("MORVANE_TEST_BECOME=" + (built_programs / "mvstart").string());
  auto session = start(options);
  session->wait_for_key_wait();
  EXPECT_EQ(status_mask(session->program_pid(), "SigBlk"), 0u);
  EXPECT_EQ(status_mask(session->program_pid(), "SigIgn"), bit_of(SIGPIPE) | bit_of(SIGXFSZ));

  session->resize(25, 80);
  session->wait_for_key_wait();
  EXPECT_NE(session->screen_text().find("This product will be revised annually"), std::string::npos)
      << session->screen_text();
}

INSTANTIATE_TEST_SUITE_P(left, CarelessParent, testing::ValuesIn(careless_cases),
                         [](const testing::TestParamInfo<careless_parent>& tested) {
                           return std::string(tested.param.name);
                         });

}  // namespace
}  // namespace morvane::e2e
