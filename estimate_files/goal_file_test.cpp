/*
 * Runs the goal file's steps on a scratch directory and compares the bytes written and the number
 * read back. The steps depend on their order, which run_all keeps: open, transfer, close.
 */
#include "goal_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "files.h"
#include "screen_fixture.h"

namespace morvane {
namespace {

void run_all(const record_steps& steps) {
  for (const record_step& step : steps) step.run();
}

TEST(GoalFile, OneLineWithTheGoalReadBackWithItsSign) {
  using kind = file_step::kind;
  testing::scratch_directory folder;
  files disk(folder.path(), printer_setting::parse(""));
  const record_steps writing = goal_writing_steps(disk, 1, -1234.56f);
  ASSERT_EQ(writing.size(), 3u);
  EXPECT_EQ(writing[0].what, kind::open);
  EXPECT_EQ(writing[1].what, kind::write);
  EXPECT_EQ(writing[2].what, kind::close);
  run_all(writing);
  run_all(goal_writing_steps(disk, 1, 362.72f));  // a second writing replaces the first
  // "362.72" is shorter than the text before it, so any remainder of the first writing would show
  // here.
  EXPECT_EQ(folder.read(std::string(goal_file_name)), "362.72\r\n");
  run_all(goal_writing_steps(disk, 1, -1234.56f));
  EXPECT_EQ(folder.read(std::string(goal_file_name)), "-1234.56\r\n");

  amount goal = 0;
  const record_steps reading = goal_reading_steps(disk, 2, goal);
  ASSERT_EQ(reading.size(), 3u);
  EXPECT_EQ(reading[1].what, kind::read);
  run_all(reading);
  // Exact equality holds because six significant digits are enough to read back to the same float.
  EXPECT_EQ(goal, -1234.56f);
}

TEST(GoalFile, TheReaderTakesTheFirstNumber) {
  testing::scratch_directory folder;
  // Binary mode keeps each "\r\n" as given on every platform.
  std::ofstream(folder.path() / std::string(goal_file_name), std::ios::binary)
      << "-1234.5,99\r\n7\r\n";
  files disk(folder.path(), printer_setting::parse(""));
  amount goal = 0;
  run_all(goal_reading_steps(disk, 1, goal));
  EXPECT_EQ(goal, -1234.5f);
}

}  // namespace
}  // namespace morvane
