#include "program_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_handed_over.h"

namespace morvane {
namespace {

// What the fake programs were started with, "NAME(arguments)" each, in order.
std::vector<std::string> started;

// Built by appending: GCC 12's optimizer warns falsely of a text put before a string.
std::string started_as(std::string_view program, int argc, char** argv) {
  std::string words(program);
  words += '(';
  for (int index = 0; index < argc; ++index) {
    if (index > 0) words += ' ';
    words += argv[index];
  }
  if (argv[argc] != nullptr) words += " (no end)";
  return words += ')';
}

int ends_with_3(int argc, char** argv) {
  started.push_back(started_as("ENDS", argc, argv));
  return 3;
}
int hands_to_ends(int argc, char** argv) {
  started.push_back(started_as("HANDS", argc, argv));
  throw program_handed_over{"ends"};  // in another case than the table's
}
int hands_to_hands_back(int argc, char** argv) {
  started.push_back(started_as("CHAIN", argc, argv));
  throw program_handed_over{"Hands"};
}
int hands_to_nowhere(int argc, char** argv) {
  started.push_back(started_as("LOST", argc, argv));
  throw program_handed_over{"MVNOWHERE"};
}

constexpr program_entry table[] = {{"ENDS", ends_with_3},
                                   {"HANDS", hands_to_ends},
                                   {"CHAIN", hands_to_hands_back},
                                   {"LOST", hands_to_nowhere}};

struct loop_case {
  const char* first;
  int status;
  std::vector<std::string> started;
  std::string refused;  // standard error
};

// Only the first program gets the image's arguments; each next one its name alone, as an exec
// gives it, until a program ends or a name is not the table's.
TEST(RunPrograms, RunsEachProgramHandedOverToUntilOneEnds) {
  const std::vector<loop_case> cases{
      {"ends", 3, {"ENDS(/bin/ends -x)"}, ""},
      {"hands", 3, {"HANDS(/bin/ends -x)", "ENDS(ends)"}, ""},
      {"chain", 3, {"CHAIN(/bin/ends -x)", "HANDS(hands)", "ENDS(ends)"}, ""},
      {"lost",
       2,
       {"LOST(/bin/ends -x)"},
       "MVNOWHERE: not a MORVANE program; start the suite with mvstart\n"},
      {"mvother", 2, {}, "mvother: not a MORVANE program; start the suite with mvstart\n"},
      {"", 2, {}, "morvane: not a MORVANE program; start the suite with mvstart\n"},
  };
  for (const loop_case& tested : cases) {
    started.clear();
    std::string path("/bin/ends");
    std::string option("-x");
    char* argv[] = {path.data(), option.data(), nullptr};
    testing::internal::CaptureStderr();
    const int status = run_programs(tested.first, table, 2, argv);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), tested.refused) << tested.first;
    EXPECT_EQ(status, tested.status) << tested.first;
    EXPECT_EQ(started, tested.started) << tested.first;
  }
}

TEST(StartedName, IsTheLastPartOfThePath) {
  struct name_case {
    const char* path;
    std::string_view name;
  };
  const std::vector<name_case> cases{
      {"/usr/bin/mvmenu", "mvmenu"},
      {"mvmenu", "mvmenu"},
      {"./MVMENU", "MVMENU"},
      {"/usr/bin/", ""},
#ifdef _WIN32
      {"C:\\MORVANE\\MVMENU.EXE", "MVMENU"},
      {"C:mvmenu.exe", "mvmenu"},
      {"D:\\suite/mvmenu", "mvmenu"},
      {"mvmenu.com", "mvmenu.com"},
#else
      {"suite\\mvmenu.exe", "suite\\mvmenu.exe"},
#endif
  };
  for (const name_case& tested : cases)
    EXPECT_EQ(started_name(tested.path), tested.name) << tested.path;
  EXPECT_EQ(started_name(nullptr), "");
}

}  // namespace
}  // namespace morvane
