// The fixture of the end-to-end tests: each test runs the built programs in a scratch directory
// of its own, where the files they write cannot meet those of another test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "pty_session.h"

namespace morvane::e2e {

inline const std::filesystem::path built_programs{MORVANE_PROGRAM_FOLDER};
// A program that sets up what a program of the suite meets when it starts, then becomes it
// (tests/e2e/stand_in.cpp says how it is told what to do).
inline const std::filesystem::path stand_in{MORVANE_STAND_IN};

std::string file_contents(const std::filesystem::path& path);
// The lines of a printed page without their line ends; what follows the last line end (the
// form feed) is the last line.
std::vector<std::string> printed_lines(const std::string& page);
// Today's date as the programs show and print it: they run in UTC.
std::string date_today();
// Waits for a file that a program or a command makes; throws when the guard runs out first.
void wait_for_file(const std::filesystem::path& path);
// The start screen and the main menu in a folder of their own, where the test puts the guide.
std::filesystem::path suite_without_a_guide(const std::filesystem::path& scratch);

class SuiteInTerminal : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // mvstart, unless the options name another program, started in the scratch directory.
  std::unique_ptr<pty_session> start(session_options options = {});
  // Started, and a key pressed at the start screen: the main menu waits for a choice.
  std::unique_ptr<pty_session> start_at_main_menu(session_options options = {});

  std::filesystem::path scratch_;
};

// A case of a test run once for each way of doing the same thing, and its name in the report.
template <typename Way>
struct named_way {
  Way way;
  const char* name;
};

template <typename Way>
void PrintTo(const named_way<Way>& tested, std::ostream* out) {
  *out << tested.name;
}

template <typename Way>
std::string way_name(const ::testing::TestParamInfo<named_way<Way>>& tested) {
  return tested.param.name;
}

// The fixture of such a test.
template <typename Way>
class SuiteInTerminalEachWay : public SuiteInTerminal,
                               public ::testing::WithParamInterface<named_way<Way>> {};

}  // namespace morvane::e2e
