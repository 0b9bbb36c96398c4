// The real programs in a pseudo-terminal: what the user sees from the start screen to the end of
// the suite, and how the terminal is left on every way out.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

// The banner's rows as shown, after checking that only block characters and blanks stand in
// columns 17 to 58 and that they draw something.
std::array<std::string, 4> checked_banner(const pty_session& session) {
  std::array<std::string, 4> banner;
  bool drawn = false;
  for (int row = 2; row <= 5; ++row) {
    for (int column = 17; column <= 58; ++column) {
      const std::string shown = session.cell(row, column);
      EXPECT_TRUE(shown == " " || shown == "█" || shown == "▄" || shown == "▀")
          << "\"" << shown << "\" at row " << row << ", column " << column;
      drawn = drawn || shown != " ";
      banner[row - 2] += shown;
    }
  }
  EXPECT_TRUE(drawn) << "the banner is blank";
  return banner;
}

constexpr std::string_view revision_line =
    "This product will be revised annually to reflect changes in the tax laws ";
constexpr std::string_view forecast_line =
    "that will help you forecast your Federal income tax needs.               ";

// The start screen complete to the cell; returns the banner for the screens that keep it.
std::array<std::string, 4> expect_start_screen(const pty_session& session) {
  const std::array<std::string, 4> banner = checked_banner(session);
  expected_screen expected;
  put_frame(expected, double_lines);
  for (int row = 2; row <= 5; ++row) expected.put(row, 17, banner[row - 2]);
  expected.put(21, 5, revision_line);
  expected.put(22, 5, forecast_line);
  expect_screen(session, expected);
  return banner;
}

void expect_main_menu_after_start(const pty_session& session,
                                  const std::array<std::string, 4>& banner) {
  expected_screen expected;
  put_frame(expected, double_lines);
  for (int row = 2; row <= 5; ++row) expected.put(row, 17, banner[row - 2]);
  put_selection_menu(expected, 20);
  expect_screen(session, expected);
  EXPECT_EQ(session.cursor(), (position{20, 51}));
}

constexpr std::string_view function_key_f1 = "\x1bOP";

TEST_F(SuiteInTerminal, StartScreenThenMainMenuThenEndOfSuite) {
  const auto started = std::chrono::system_clock::now();
  auto session = start();
  session->wait_for_key_wait();
  const std::array<std::string, 4> banner = expect_start_screen(*session);

  // A key without a printable character ends the wait as well as any other.
  session->send(function_key_f1);
  session->wait_for_key_wait();
  expect_main_menu_after_start(*session, banner);

  const std::string log = file_contents(scratch_ / "MVUSE.log");
  const std::regex record(R"#("(\d\d)-(\d\d)-(\d{4})","(\d\d):(\d\d):(\d\d)"\r\n)#");
  std::smatch fields;
  ASSERT_TRUE(std::regex_match(log, fields, record)) << "MVUSE.log holds: " << log;
  std::tm logged{};
  logged.tm_mon = std::stoi(fields[1]) - 1;
  logged.tm_mday = std::stoi(fields[2]);
  logged.tm_year = std::stoi(fields[3]) - 1900;
  logged.tm_hour = std::stoi(fields[4]);
  logged.tm_min = std::stoi(fields[5]);
  logged.tm_sec = std::stoi(fields[6]);
  const auto logged_at = std::chrono::system_clock::from_time_t(::timegm(&logged));
  EXPECT_GE(logged_at, std::chrono::floor<std::chrono::seconds>(started)) << log;
  EXPECT_LE(logged_at, std::chrono::system_clock::now()) << log;

  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

// What the start screen writes after its key wait, the hand-over included, must be counted in
// the main menu's first announcement; otherwise a test reading only what is announced sees a
// screen short of its last bytes.
TEST_F(SuiteInTerminal, TheFirstKeyWaitAfterAHandOverAnnouncesEveryByteBeforeIt) {
  auto session = start_at_main_menu();
  EXPECT_EQ(session->unannounced_bytes(), 0);
}

// The terminal console presents the screen only once no key is waiting: a paste is drawn in one
// write (two when the terminal hands it over in two reads), not one per character.
TEST_F(SuiteInTerminal, APastedAnswerIsDrawnInOneWrite) {
  auto session = start();
  session->wait_for_key_wait();
  // The switch to the alternate screen goes out with the first paint.
  EXPECT_EQ(session->writes_at_last_wait(), 1);
  EXPECT_TRUE(session->received().starts_with("\x1b[?1049h")) << session->received().substr(0, 16);
  session->send("x");
  session->wait_for_key_wait();
  ASSERT_EQ(session->cursor(), (position{20, 51}));

  std::string pasted;
  for (int index = 0; index < 200; ++index) pasted += static_cast<char>('a' + index % 26);
  session->send(pasted);
  session->wait_for_key_wait();
  EXPECT_LE(session->writes_at_last_wait(), 2);
  EXPECT_GE(session->writes_at_last_wait(), 1);
  // The answer's window, columns 51 to 78, shows the end of the paste, taken in order.
  EXPECT_EQ(text_at(*session, 20, 51, 27), pasted.substr(200 - 27)) << session->screen_text();
  EXPECT_EQ(session->cursor(), (position{20, 78}));

  // Erased again in one paste of Backspaces, and the menu choice is typed ahead with them.
  session->send(std::string(200, '\x7f') + "4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

TEST_F(SuiteInTerminal, EachStartAppendsOneLineToTheStartLog) {
  std::string first_line;
  for (int start_number = 1; start_number <= 2; ++start_number) {
    auto session = start();
    session->wait_for_key_wait();
    session->send("x");
    session->wait_for_key_wait();
    session->send("4\r");
    ASSERT_EQ(session->wait_for_exit().exit_code, 0);
    if (start_number == 1) first_line = file_contents(scratch_ / "MVUSE.log");
  }
  const std::string log = file_contents(scratch_ / "MVUSE.log");
  const std::regex two_records(R"#(("\d\d-\d\d-\d{4}","\d\d:\d\d:\d\d"\r\n){2})#");
  EXPECT_TRUE(std::regex_match(log, two_records)) << "MVUSE.log holds: " << log;
  EXPECT_EQ(log.substr(0, first_line.size()), first_line);
}

// A program the suite cannot start, missing or not a program at all, ends the suite with the
// standard report naming it, and the shell gets its screen and modes back.
TEST_F(SuiteInTerminal, AProgramThatCannotStartEndsTheSuiteWithTheStandardReport) {
  struct guide_case {
    const char* what;
    const char* guide_file;  // what stands as mvguide; nothing when empty
    const char* named;       // the name the report gives
  };
  for (const guide_case& each : {guide_case{"missing", "", "MVGUIDE"},
                                 guide_case{"not a program", "not a program\n", "mvguide"}}) {
    SCOPED_TRACE(each.what);
    const fs::path suite = scratch_ / "suite";
    fs::remove_all(suite);
    fs::create_directory(suite);
    for (const char* program : {"mvstart", "mvmenu"}) {
      fs::copy_file(built_programs / program, suite / program);
    }
    if (*each.guide_file != '\0') {
      std::ofstream(suite / "mvguide") << each.guide_file;
      fs::permissions(suite / "mvguide", fs::perms::owner_exec, fs::perm_options::add);
    }
    session_options options;
    options.program = suite / "mvstart";
    auto session = start_at_main_menu(options);
    session->send("1\r");
    const ending ended = session->wait_for_exit();
    EXPECT_EQ(ended.exit_code, 2) << ended;
    expect_shell_screen(*session);
    EXPECT_NE(session->screen_text().find(each.named), std::string::npos)
        << "no report naming " << each.named << "; the screen shows:\n"
        << session->screen_text();
    expect_modes_restored(*session);
  }
}

TEST_F(SuiteInTerminal, RefusesToStartWhenTheKeyboardIsNotATerminal) {
  session_options options;
  options.keyboard_detached = true;
  auto session = start(options);
  const ending ended = session->wait_for_exit();
  EXPECT_EQ(ended.exit_code, 1) << ended;
  const std::string shown = session->screen_text();
  EXPECT_NE(shown.find("terminal"), std::string::npos) << "no message; the screen shows:\n"
                                                       << shown;
  expect_shell_screen(*session);
  expect_modes_restored(*session);
}

// The rows shown, each without its trailing blanks, joined by one blank: a notice wrapped at any
// width reads as one text.
std::string shown_as_one_text(const pty_session& session) {
  const std::string screen = session.screen_text();
  std::string text;
  for (std::size_t start = 0; start < screen.size();) {
    const std::size_t end = std::min(screen.find('\n', start), screen.size());
    std::string row = screen.substr(start, end - start);
    row.erase(row.find_last_not_of(' ') + 1);
    if (!row.empty()) text += (text.empty() ? "" : " ") + row;
    start = end + 1;
  }
  return text;
}

std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST_F(SuiteInTerminal, ASmallTerminalShowsTheSizeNeededUntilItIsMadeLarger) {
  session_options options;
  options.rows = 20;
  options.columns = 70;
  auto session = start(options);
  session->watch_scrolls_and_last_column();
  session->wait_for_key_wait();
  const std::string shown = shown_as_one_text(*session);
  for (std::string_view part :
       {"at least 80 columns and 25 rows; this one has 70 columns and 20 rows",
        "make the window 10 columns wider and 5 rows taller"}) {
    EXPECT_NE(shown.find(part), std::string::npos) << "the screen shows:\n"
                                                   << session->screen_text();
  }
  EXPECT_EQ(session->first_edge_breach(), "");

  session->resize(screen_rows, screen_columns);
  session->wait_for_key_wait();
  expect_start_screen(*session);
}

// Most terminal windows open one row short. The terminal is asked once to grow, keys typed at
// the notice are dropped, and the suite starts once the window has its 25 rows.
TEST_F(SuiteInTerminal, AWindowOneRowShortIsAskedOnceToGrowAndThenStarts) {
  session_options options;
  options.rows = 24;
  auto session = start(options);
  session->watch_scrolls_and_last_column();
  session->wait_for_key_wait();
  EXPECT_NE(shown_as_one_text(*session).find("Please make the window one row taller"),
            std::string::npos)
      << "the screen shows:\n"
      << session->screen_text();
  session->send("x");
  session->wait_for_key_wait();

  session->resize(22, 60);
  session->watch_scrolls_and_last_column();
  session->wait_for_key_wait();
  EXPECT_NE(shown_as_one_text(*session).find("this one has 60 columns and 22 rows"),
            std::string::npos)
      << "the screen shows:\n"
      << session->screen_text();
  EXPECT_EQ(session->first_edge_breach(), "");

  session->resize(screen_rows, screen_columns);
  session->wait_for_key_wait();
  // Still the start screen: the key typed at the notice did not end its wait.
  expect_start_screen(*session);
  EXPECT_EQ(occurrences(session->received(), "\x1b[8;25;80t"), 1U);
  const std::regex resize_request("\x1b\\[8;[0-9]*;[0-9]*t");
  const std::string& received = session->received();
  EXPECT_EQ(std::distance(std::sregex_iterator(received.begin(), received.end(), resize_request),
                          std::sregex_iterator()),
            1)
      << "asked to resize more than once";
}

TEST_F(SuiteInTerminal, CtrlLRepaintsADamagedScreen) {
  auto session = start_at_main_menu();
  std::vector<std::string> before;
  for (int row = 1; row <= screen_rows; ++row) before.push_back(session->row_text(row));
  const position cursor_before = session->cursor();

  session->damage_screen("\x1b[2J\x1b[7;9Hnoise from elsewhere\x1b[1;1Hx\x1b[24;70H");
  ASSERT_NE(session->row_text(7), before[6]) << "the damage did not change the screen";
  session->send("\x0c");
  session->wait_for_key_wait();
  for (int row = 1; row <= screen_rows; ++row) {
    EXPECT_EQ(session->row_text(row), before[row - 1]) << "row " << row;
  }
  EXPECT_EQ(session->cursor(), cursor_before);
}

// Ways the main menu can be made to stop while it waits for an answer.
enum class interruption { terminate_signal, interrupt_key, hang_up };

using InterruptedMainMenu = SuiteInTerminalEachWay<interruption>;

TEST_P(InterruptedMainMenu, EndsAtOnceAndPutsTheTerminalBack) {
  auto session = start_at_main_menu();

  const interruption how = GetParam().way;
  switch (how) {
    case interruption::terminate_signal:
      session->send_signal(SIGTERM);
      break;
    case interruption::interrupt_key:
      session->send("\x03");
      break;
    case interruption::hang_up:
      session->hang_up();
      break;
  }
  const ending ended = session->wait_for_exit();
  EXPECT_NE(ended.exit_code, 0) << ended;
  // A program that kept polling a closed terminal would burn the processor until the guard.
  EXPECT_LT(ended.cpu_time, failure_guard / 3) << ended;
  if (how == interruption::hang_up) return;
  expect_shell_screen(*session);
  expect_modes_restored(*session);
}

INSTANTIATE_TEST_SUITE_P(
    ways_out, InterruptedMainMenu,
    testing::Values(named_way<interruption>{interruption::terminate_signal, "sigterm"},
                    named_way<interruption>{interruption::interrupt_key, "ctrl_c"},
                    named_way<interruption>{interruption::hang_up, "hang_up"}),
    way_name<interruption>);

// Another process sharing the terminal may make it non-blocking: a program that then retried
// its writes at once would burn the processor for as long as the terminal takes nothing.
TEST_F(SuiteInTerminal, ANonBlockingTerminalIsWaitedOnNotSpunOn) {
  session_options options;
  options.program = stand_in;
  options.environment = {"MORVANE_TEST_NONBLOCKING=1",
                         "MORVANE_TEST_BECOME=" + (built_programs / "mvstart").string()};
  auto session = start_at_main_menu(options);
  // Each Ctrl-L repaints the whole screen: far more than the terminal holds unread.
  session->send(std::string(30, '\f') + "4\r");
  constexpr std::chrono::milliseconds unread{1000};
  std::this_thread::sleep_for(unread);
  const ending ended = session->wait_for_exit();
  expect_normal_end(*session, ended);
  EXPECT_LT(ended.cpu_time, unread / 2) << ended;
}

TEST_F(SuiteInTerminal, WithoutAUtf8LocaleTheFrameUsesTheLineDrawingSet) {
  session_options options;
  options.locale = "C";
  options.terminal_type = "xterm";
  auto session = start(options);
  session->wait_for_key_wait();
  expect_frame(*session, single_lines);
  EXPECT_EQ(text_at(*session, 21, 5, static_cast<int>(revision_line.size())), revision_line);
}

}  // namespace
}  // namespace morvane::e2e
