// Two suites in one folder, each saving its own household for a printed summary: the first saves
// and waits at its pause, the second saves meanwhile, the first goes on and prints. Each printed
// summary is the household its own suite saved: the second's save waits for the first's to be
// read, or, held longer than the patience, meets the trap and is retried.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

enum class second_save { waits, meets_the_trap };

using TwoSuitesInOneFolder = SuiteInTerminalEachWay<second_save>;

const std::string first_wages_line =
    "             Salaries, Wages and Tip Income                   30,000.00 ";
const std::string second_wages_line =
    "             Salaries, Wages and Tip Income                   45,000.00 ";

// From the main menu through a household of these wages up to the print question.
void estimate_up_to_the_print_question(pty_session& session, const std::string& wages) {
  session.send("2\r");
  session.wait_for_key_wait();
  answer_each(session, scripted::up_to_the_tax(wages));
  answer_each(session, answers_after_the_tax);
  ASSERT_NE(session.row_text(session.cursor().row).find("print a summary of this estimate"),
            std::string::npos)
      << session.screen_text();
}

// Waits until the file no longer holds `text`: the second suite has written its goal file, and
// opens its summary file next.
void wait_for_change(const fs::path& file, const std::string& text) {
  const auto give_up = std::chrono::steady_clock::now() + failure_guard;
  while (file_contents(file) == text && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_NE(file_contents(file), text);
}

// From MVPRINT's wait to begin printing through the printed page to the main menu; then the end.
std::vector<std::string> print_and_end(pty_session& session, const fs::path& printer) {
  EXPECT_EQ(text_at(session, 14, 17, 48), "Press enter to begin Printing the 1987 Estimate.");
  session.send("\r");
  session.wait_for_key_wait();
  session.send("4\r");
  expect_normal_end(session, session.wait_for_exit());
  return printed_lines(file_contents(printer));
}

TEST_P(TwoSuitesInOneFolder, EachPrintsTheHouseholdItSaved) {
  const fs::path first_printer = scratch_ / "first.prn";
  const fs::path second_printer = scratch_ / "second.prn";
  session_options first_options;
  first_options.environment = {"MORVANE_PRINTER=" + first_printer.string()};
  session_options second_options;
  second_options.environment = {"MORVANE_PRINTER=" + second_printer.string()};
  auto first = start_at_main_menu(first_options);
  auto second = start_at_main_menu(second_options);

  estimate_up_to_the_print_question(*first, "30000");
  const std::string printed_on = date_today();
  answer_each(*first, scripted::script{{"print a summary of this estimate", "y"}});
  EXPECT_EQ(file_contents(scratch_ / "mvest.tmp"), summary_file_text);
  ASSERT_NE(first->screen_text().find(scripted::continue_pause), std::string::npos);

  estimate_up_to_the_print_question(*second, "45000");
  second->send("y\r");
  // Its goal is written; its summary waits while the first suite holds the file.
  wait_for_change(scratch_ / "mvest.tax", "4900.8\r\n");
  if (GetParam().way == second_save::meets_the_trap) {
    second->wait_for_key_wait();
    EXPECT_EQ(text_at(*second, 11, 5, 41), "MVEST is in use by another run - wait!   ");
    EXPECT_EQ(file_contents(scratch_ / "mvest.tmp"), summary_file_text);
  }

  // The first goes on: MVPRINT reads the summary its suite saved, and lets go of the file.
  first->send("\r");
  first->wait_for_key_wait();
  if (GetParam().way == second_save::meets_the_trap) second->send("\r");
  second->wait_for_key_wait();
  EXPECT_EQ(text_at(*second, 11, 5, 41), std::string(41, ' '));
  ASSERT_NE(second->screen_text().find(scripted::continue_pause), std::string::npos)
      << second->screen_text();
  EXPECT_NE(file_contents(scratch_ / "mvest.tmp"), summary_file_text);

  const std::vector<std::string> first_page = print_and_end(*first, first_printer);
  const std::string today = date_today();
  EXPECT_EQ(
      first_page,
      summary_report(first_page.size() > 1 && first_page[1].ends_with(today) ? today : printed_on));
  second->send("\r");
  second->wait_for_key_wait();
  const std::vector<std::string> second_page = print_and_end(*second, second_printer);
  ASSERT_GT(second_page.size(), 11u);
  EXPECT_EQ(second_page[11], second_wages_line);
  EXPECT_NE(first_page[11], second_wages_line);
  EXPECT_EQ(first_page[11], first_wages_line);
}

INSTANTIATE_TEST_SUITE_P(second_saves, TwoSuitesInOneFolder,
                         testing::Values(named_way<second_save>{second_save::waits, "waits"},
                                         named_way<second_save>{second_save::meets_the_trap,
                                                                "meets_the_trap"}),
                         way_name<second_save>);

}  // namespace
}  // namespace morvane::e2e
