// The progress line tells the rows done and their rate, and the time left only when the input's
// size is known.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "progress_line.h"

namespace morvane::batch {
namespace {

TEST(ProgressLine, TellsRowsRateAndTheTimeLeftWhenTheSizeIsKnown) {
  EXPECT_EQ(progress_text(1500, 3.0, 0, 0), "1500 rows done, 500 rows/s");
  EXPECT_EQ(progress_text(1500, 3.0, 250, 1000), "1500 rows done, 500 rows/s, 0:09 left");
  EXPECT_EQ(progress_text(10, 100.0, 1, 100), "10 rows done, 0 rows/s, 2:45:00 left");
  EXPECT_EQ(progress_text(0, 0.0, 0, 1000), "0 rows done, 0 rows/s");
}

TEST(ProgressLine, IsNotDrawnBeforeItsIntervalAndErasedOnlyWhenShown) {
  std::vector<std::string> drawn;
  progress_line line(0, [&drawn](std::string_view text) { drawn.emplace_back(text); });
  line.update(1, 10);
  line.erase();
  EXPECT_TRUE(drawn.empty());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  line.update(2, 20);
  line.update(3, 30);
  line.erase();
  ASSERT_EQ(drawn.size(), 2U);
  EXPECT_EQ(drawn[0].rfind("\r2 rows done, ", 0), 0U) << drawn[0];
  EXPECT_EQ(drawn[1], "\r\033[K");
}

}  // namespace
}  // namespace morvane::batch
