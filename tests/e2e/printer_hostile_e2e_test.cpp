// Printers set up against the suite: a printer command that hangs while the program is ended
// under it, two suites printing into one file at once, and what a printer command gets of the
// suite's variables.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "small_disk.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

// The processes of a process group that have not yet ended (a zombie has).
std::vector<pid_t> live_processes_of_group(pid_t group) {
  std::vector<pid_t> found;
  std::error_code failure;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", failure)) {
    std::ifstream status_line(entry.path() / "stat");
    std::string line;
    if (!std::getline(status_line, line)) continue;
    // pid (name) state parent group ...; the name may hold blanks, so read after its ")".
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) continue;
    std::istringstream fields(line.substr(name_end + 1));
    char state = 0;
    pid_t parent = 0;
    pid_t its_group = 0;
    fields >> state >> parent >> its_group;
    if (its_group == group && state != 'Z') {
      found.push_back(static_cast<pid_t>(std::stol(entry.path().filename().string())));
    }
  }
  return found;
}

// Waits a little for a group that was sent its end to go.
std::vector<pid_t> left_of_group_after_a_while(pid_t group) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  std::vector<pid_t> left = live_processes_of_group(group);
  while (!left.empty() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    left = live_processes_of_group(group);
  }
  return left;
}

void write_script(const fs::path& path, const std::string& text) {
  {
    std::ofstream script(path, std::ios::binary);
    script << text;
  }
  fs::permissions(path, fs::perms::owner_all);
}

class HostilePrinter : public SuiteInTerminal {
 protected:
  // A group the program failed to end is not left to outlive the test.
  void TearDown() override {
    for (const pid_t group : groups_to_end_) {
      if (group > 0) ::kill(-group, SIGKILL);
    }
    SuiteInTerminal::TearDown();
  }

  // mvprint waiting for Enter to begin printing the scripted estimate.
  std::unique_ptr<pty_session> waiting_to_print(const std::vector<std::string>& environment) {
    session_options options;
    options.environment = environment;
    auto session = start_at_main_menu(std::move(options));
    estimate_to_the_print_wait(*session);
    return session;
  }

  // The process group a command started as noted in its pid file; 0 until it has written it.
  static pid_t noted_group(const fs::path& pid_file) {
    std::ifstream noted(pid_file);
    pid_t group = 0;
    noted >> group;
    return group;
  }

  std::vector<pid_t> groups_to_end_;
};

// ---------------------------------------------------------------------------------------------
// A printer command that never finishes, while the program is ended from outside.

enum class ending_way { interrupt_key, quit_key, hang_up, terminate_signal };

struct hung_command_case {
  const char* name;
  ending_way way;
  bool at_the_trap;          // else while the report is still going to the command
  bool command_ignores_end;  // the command ignores SIGTERM, so only SIGKILL ends it
};

void PrintTo(const hung_command_case& tested, std::ostream* out) {
  *out << tested.name;
}

class HungPrinterCommand : public HostilePrinter,
                           public testing::WithParamInterface<hung_command_case> {};

TEST_P(HungPrinterCommand, IsEndedWithTheProgram) {
  const hung_command_case& tested = GetParam();
  // A shell with a child of its own, both in the command's process group.
  const fs::path command = scratch_ / "hung-printer";
  const fs::path pid_file = scratch_ / "hung-printer.pid";
  write_script(command, std::string("#!/bin/sh\n") +
                            (tested.command_ignores_end ? "trap '' TERM\n" : "") +
                            "echo $$ > \"$1.partial\" && mv \"$1.partial\" \"$1\"\nsleep 1000\n");
  auto session =
      waiting_to_print({"MORVANE_PRINTER=|" + command.string() + " " + pid_file.string(),
                        "MORVANE_PRINTER_WAIT=" + std::string(tested.at_the_trap ? "1" : "30")});

  session->send("\r");
  if (tested.at_the_trap) {
    session->wait_for_key_wait();
    EXPECT_EQ(text_at(*session, 11, 5, 41), "The printer is not on-line! (A to abort) ");
  }
  pid_t group = 0;
  const auto give_up = std::chrono::steady_clock::now() + failure_guard;
  while ((group = noted_group(pid_file)) == 0 && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GT(group, 0) << "the command never started";
  groups_to_end_.push_back(group);
  ASSERT_FALSE(live_processes_of_group(group).empty());

  switch (tested.way) {
    case ending_way::interrupt_key:
      session->send("\x03");
      break;
    case ending_way::quit_key:
      session->send("\x1c");
      break;
    case ending_way::hang_up:
      session->hang_up();
      break;
    case ending_way::terminate_signal:
      session->send_signal(SIGTERM);
      break;
  }
  const ending ended = session->wait_for_exit();
  EXPECT_NE(ended.exit_code, 0) << ended;
  EXPECT_EQ(left_of_group_after_a_while(group), std::vector<pid_t>{});
}

INSTANTIATE_TEST_SUITE_P(
    ways, HungPrinterCommand,
    testing::Values(
        hung_command_case{"ctrl_c_at_the_trap", ending_way::interrupt_key, true, false},
        hung_command_case{"ctrl_backslash_at_the_trap", ending_way::quit_key, true, false},
        hung_command_case{"hang_up_at_the_trap", ending_way::hang_up, true, false},
        hung_command_case{"sigterm_while_printing", ending_way::terminate_signal, false, false},
        hung_command_case{"sigterm_to_a_command_ignoring_it", ending_way::terminate_signal, true,
                          true}),
    [](const testing::TestParamInfo<hung_command_case>& tested) { return tested.param.name; });

// ---------------------------------------------------------------------------------------------
// Two suites printing into one file at once. The first is held in the middle of its report by a
// full disk, on a small file system mounted for the test where that is allowed, so that the
// second prints while the first has printed only part of its report.

class TwoSuitesPrinting : public HostilePrinter {
 protected:
  void SetUp() override {
    HostilePrinter::SetUp();
    disk_ = scratch_ / "disk";
    small_.emplace(disk_);
  }

  void TearDown() override {
    small_.reset();
    HostilePrinter::TearDown();
  }

  // Fills the disk to its last block but `room` bytes at the end of the printer file.
  void fill_the_disk(const fs::path& printer, std::size_t room) {
    {
      std::ofstream earlier(printer, std::ios::binary);
      earlier << std::string(4096 - room, '=');
    }
    const int failure = small_->fill();
    ASSERT_EQ(failure, ENOSPC) << std::strerror(failure);
  }

  fs::path disk_;
  std::optional<small_disk> small_;
};

TEST_F(TwoSuitesPrinting, EachReportReachesTheFileWholeAndInOnePiece) {
  if (!small_->mounted()) {
    GTEST_SKIP() << "no file system could be mounted (" << small_->mount_failure() << ")";
  }
  const fs::path printer = disk_ / "printer.prn";
  constexpr std::size_t room = 200;  // the report's first lines, not the whole of it
  fill_the_disk(printer, room);
  const std::vector<std::string> environment = {"MORVANE_PRINTER=" + printer.string(),
                                                "MORVANE_PRINTER_WAIT=1"};
  auto first = waiting_to_print(environment);
  auto second = waiting_to_print(environment);
  const std::string printed_on = date_today();
  constexpr std::string_view disk_full = "Too many files on disk to create MVEST ";
  constexpr std::string_view printing_elsewhere = "The printer is not on-line! (A to abort) ";

  first->send("\r");
  first->wait_for_key_wait();
  EXPECT_EQ(text_at(*first, 11, 5, static_cast<int>(disk_full.size())), disk_full);
  ASSERT_GT(fs::file_size(printer), 4096 - room) << "the first report printed nothing";
  // The second waits its patience for the first report, then counts the printer as busy; so it
  // does while the first report is unfinished, even once the disk has room again.
  second->send("\r");
  second->wait_for_key_wait();
  EXPECT_EQ(text_at(*second, 11, 5, 41), printing_elsewhere);
  fs::remove(disk_ / "filler");
  second->send("\r");
  second->wait_for_key_wait();
  EXPECT_EQ(text_at(*second, 11, 5, 41), printing_elsewhere);

  for (pty_session* suite : {first.get(), second.get()}) {
    suite->watch_for(12, 20, "Loading Main Menu.");
    suite->send("\r");
    suite->wait_for_key_wait();
    EXPECT_TRUE(suite->was_seen("Loading Main Menu.")) << suite->screen_text();
  }

  // What was in the file, then one report, then the other, each ending at its form feed.
  const std::string printed = file_contents(printer);
  ASSERT_EQ(printed.substr(0, 4096 - room), std::string(4096 - room, '='));
  const std::string reports = printed.substr(4096 - room);
  const std::size_t first_end = reports.find('\f');
  ASSERT_NE(first_end, std::string::npos) << reports;
  for (const std::string& report :
       {reports.substr(0, first_end + 1), reports.substr(first_end + 1)}) {
    const std::vector<std::string> page = printed_lines(report);
    const std::string today = date_today();
    EXPECT_EQ(page,
              summary_report(page.size() > 1 && page[1].ends_with(today) ? today : printed_on))
        << reports;
  }

  for (pty_session* suite : {first.get(), second.get()}) {
    suite->send("4\r");
    expect_normal_end(*suite, suite->wait_for_exit());
  }
}

// ---------------------------------------------------------------------------------------------
// A printer command's words and variables.

using PrinterCommandStarted = HostilePrinter;

TEST_F(PrinterCommandStarted, GetsItsWordsAsQuotedAndNoneOfTheSuitesVariables) {
  const fs::path command = scratch_ / "noting-printer";
  const fs::path notes = scratch_ / "with blank";
  fs::create_directory(notes);
  write_script(command,
               "#!/bin/sh\n"
               "env > \"$1/variables\"\nprintf '%s\\n' \"$@\" > \"$1/words\"\ncat > \"$1/job\"\n");
  auto session = waiting_to_print(
      {"MORVANE_PRINTER=|" + command.string() + " \"" + notes.string() + "\" 'Front Desk' $HOME",
       "MORVANE_PRINTER_WAIT=5", "KEPT_FOR_THE_COMMAND=1"});
  const std::string printed_on = date_today();
  session->watch_for(12, 20, "Loading Main Menu.");
  session->send("\r");
  session->wait_for_key_wait();
  // The job printed: mvprint hands over to the main menu, which waits for a choice.
  EXPECT_TRUE(session->was_seen("Loading Main Menu.")) << session->screen_text();
  EXPECT_EQ(session->cursor(), (position{20, 51}));

  EXPECT_EQ(file_contents(notes / "words"), notes.string() + "\nFront Desk\n$HOME\n");
  std::vector<std::string> suite_variables;
  bool others_kept = false;
  std::istringstream variables(file_contents(notes / "variables"));
  for (std::string line; std::getline(variables, line);) {
    if (line.starts_with("MORVANE_")) suite_variables.push_back(line.substr(0, line.find('=')));
    others_kept = others_kept || line == "KEPT_FOR_THE_COMMAND=1";
  }
  std::sort(suite_variables.begin(), suite_variables.end());
  EXPECT_EQ(suite_variables, (std::vector<std::string>{"MORVANE_PRINTER", "MORVANE_PRINTER_WAIT"}))
      << file_contents(notes / "variables");
  EXPECT_TRUE(others_kept);
  const std::vector<std::string> page = printed_lines(file_contents(notes / "job"));
  const std::string today = date_today();
  EXPECT_EQ(page, summary_report(page.size() > 1 && page[1].ends_with(today) ? today : printed_on));

  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

}  // namespace
}  // namespace morvane::e2e
