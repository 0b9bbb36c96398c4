/*
 * Checks that dates and times come out zero-padded, from set values and from the present moment.
 */
#include "clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace morvane {
namespace {

TEST(Clock, DateAndTimeTexts) {
  std::tm when{};
  // tm counts years from 1900 and months from 0.
  when.tm_year = 87;
  when.tm_mon = 11;
  when.tm_mday = 21;
  when.tm_hour = 10;
  when.tm_min = 45;
  when.tm_sec = 0;
  EXPECT_EQ(date_text(when), "12-21-1987");
  EXPECT_EQ(time_text(when), "10:45:00");
  when.tm_mon = 0;
  when.tm_mday = 2;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 7;
  EXPECT_EQ(date_text(when), "01-02-1987");
  EXPECT_EQ(time_text(when), "09:05:07");
  // The present moment varies, so only the lengths can be checked.
  EXPECT_EQ(date_text().size(), 10u);
  EXPECT_EQ(time_text().size(), 8u);
}

}  // namespace
}  // namespace morvane
