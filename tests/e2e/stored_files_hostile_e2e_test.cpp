// Stored files and answers as a hostile user or a broken disk leaves them, met by the real
// programs: a goal file of 2 GB or a symbolic link that loops in its place before mvwithld, an
// estimate beyond every number saved by mvincome and read back by mvprint and mvwithld, and
// answers typed long enough to reach the frame.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

// The process that works in `directory`: the suite's one program, whichever it has become.
pid_t program_in(const fs::path& directory) {
  const fs::path wanted = fs::canonical(directory);
  std::error_code failure;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", failure)) {
    const std::string number = entry.path().filename().string();
    if (number.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code unreadable;
    if (fs::read_symlink(entry.path() / "cwd", unreadable) == wanted) {
      return static_cast<pid_t>(std::stol(number));
    }
  }
  ADD_FAILURE() << "no process works in " << directory;
  return -1;
}

// The most memory the process has held at once since its program started, in KB.
long peak_memory_kb(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  ADD_FAILURE() << "no VmHWM for process " << process;
  return 0;
}

void put_file(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// ---------------------------------------------------------------------------------------------
// A goal file no reader can take: mvwithld's first screen is the one a goal file holding a word
// gives, the dialog of a missing goal.

enum class hostile_goal { sparse_2_gb, symlink_loop };

using HostileGoalFile = SuiteInTerminalEachWay<hostile_goal>;

TEST_P(HostileGoalFile, GivesTheFirstScreenOfAnUnreadableOne) {
  const fs::path goal_file = scratch_ / "mvest.tax";
  const auto first_screen_of_mvwithld = [&] {
    auto session = start_at_main_menu();
    session->send("3\r");
    session->wait_for_key_wait();
    return session;
  };

  put_file(goal_file, "\"no goal\"\r\n");
  std::string unreadable_screen;
  position unreadable_cursor{};
  long unreadable_peak = 0;
  {
    auto session = first_screen_of_mvwithld();
    unreadable_screen = session->screen_text();
    unreadable_cursor = session->cursor();
    unreadable_peak = peak_memory_kb(program_in(scratch_));
    session->send_signal(SIGTERM);
    session->wait_for_exit();
  }
  ASSERT_NE(unreadable_screen.find("The estimate of income tax needed for 1987 is missing."),
            std::string::npos)
      << unreadable_screen;

  fs::remove(goal_file);
  if (GetParam().way == hostile_goal::sparse_2_gb) {
    put_file(goal_file, "4900.8\r\n");
    fs::resize_file(goal_file, std::uintmax_t{2} << 30);
  } else {
    fs::create_symlink("mvest.tax", goal_file);
  }
  auto session = first_screen_of_mvwithld();
  EXPECT_EQ(session->screen_text(), unreadable_screen);
  EXPECT_EQ(session->cursor(), unreadable_cursor);
  // Read while the dialog waits: nothing of the long file was held.
  const long peak = peak_memory_kb(program_in(scratch_));
  EXPECT_LT(peak, 64 * 1024) << "KB";
  EXPECT_LT(peak, unreadable_peak + 1024) << "KB, against " << unreadable_peak;

  session->send_signal(SIGTERM);
  session->wait_for_exit();
  expect_shell_screen(*session);
}

INSTANTIATE_TEST_SUITE_P(
    goal_files, HostileGoalFile,
    testing::Values(named_way<hostile_goal>{hostile_goal::sparse_2_gb, "sparse_2_gb"},
                    named_way<hostile_goal>{hostile_goal::symlink_loop, "symlink_loop"}),
    way_name<hostile_goal>);

// ---------------------------------------------------------------------------------------------
// Wages and interest of 40 nines each: an estimate beyond every number, saved, printed and read.

using EstimateBeyondEveryNumber = EstimateInTerminal;

TEST_F(EstimateBeyondEveryNumber, IsSavedPrintedAndReadBack) {
  const std::string forty_nines(40, '9');
  scripted::script answers = scripted::up_to_the_tax(forty_nines);
  for (scripted::step& step : answers) {
    if (step.asks == "total amount of interest income") step.answer = forty_nines;
  }
  session_options options;
  options.environment = {"MORVANE_PRINTER=" + printer().string()};
  auto session = start_at_main_menu(options);
  session->send("2\r");
  session->wait_for_key_wait();
  answer_each(*session, answers);
  answer_each(*session, answers_after_the_tax);
  answer_each(*session, scripted::script{
                            {"print a summary of this estimate", "y"},
                            {scripted::continue_pause, ""},
                        });
  EXPECT_EQ(file_contents(scratch_ / "mvest.tax"), "inf\r\n");

  // mvprint reads the summary and prints it: the amounts too wide for their fields as stars.
  ASSERT_EQ(text_at(*session, 14, 17, 48), "Press enter to begin Printing the 1987 Estimate.")
      << session->screen_text();
  session->send("\r");
  session->wait_for_key_wait();
  EXPECT_EQ(session->cursor(), (position{20, 51})) << session->screen_text();
  const std::string page = file_contents(printer());
  EXPECT_NE(page.find("Salaries, Wages and Tip Income                *************"),
            std::string::npos)
      << page;
  EXPECT_TRUE(page.ends_with("\f")) << page;

  // mvwithld takes the goal as it was saved: no dialog, the goal shown as stars.
  session->send("3\r");
  session->wait_for_key_wait();
  EXPECT_EQ(session->screen_text().find("is missing"), std::string::npos) << session->screen_text();
  EXPECT_EQ(text_at(*session, 8, 63, 10), "**********") << session->screen_text();

  session->send_signal(SIGTERM);
  session->wait_for_exit();
}

// ---------------------------------------------------------------------------------------------
// An answer longer than its window scrolls within it and leaves the frame at column 79.

using LongAnswerAtTheFrame = SuiteInTerminal;

TEST_F(LongAnswerAtTheFrame, NeverCoversColumn79) {
  constexpr std::string_view left = "\x1b[D", home = "\x1b[H", end = "\x1b[F", backspace = "\x7f";
  struct typing {
    const char* what;
    std::string keys;
  };
  const std::vector<typing> cases = {
      {"12 characters, Home, End", "abcdefghijkl" + std::string(home) + std::string(end)},
      {"12 characters, Left 3 times, X",
       "abcdefghijkl" + std::string(left) + std::string(left) + std::string(left) + "X"},
  };
  auto session = start_at_main_menu();
  session->send("2\r");
  session->wait_for_key_wait();
  ASSERT_NE(session->row_text(12).find("Enter the filing status you will use"), std::string::npos)
      << session->screen_text();
  const int answer_row = session->cursor().row;
  for (const typing& typed : cases) {
    SCOPED_TRACE(typed.what);
    session->send(typed.keys);
    session->wait_for_key_wait();
    EXPECT_EQ(session->cell(answer_row, 79), "║") << session->screen_text();
    EXPECT_LE(session->cursor().column, 78);
    // Erased again, for the next typing.
    std::string erase{end};
    for (int count = 0; count < 20; ++count) erase += backspace;
    session->send(erase);
    session->wait_for_key_wait();
  }
  expect_frame(*session, double_lines);

  session->send_signal(SIGTERM);
  session->wait_for_exit();
}

}  // namespace
}  // namespace morvane::e2e
