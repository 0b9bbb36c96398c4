/*
 * Checks the computed withholding together with what the panel and the notice row show. Each test
 * builds a source, runs the computation on an in-memory console and compares screen text by row,
 * column and width. With no answer queued, a run that reaches a pause stops there with waiting
 * set, which is how the tests tell a reduced extra from one that was kept.
 */
#include "withholding_computation.h"

#include <gtest/gtest.h>

#include "estimator_session.h"
#include "layout.h"

namespace morvane::withhold {
namespace {

using testing::estimator_session;
using testing::source_values;

struct computed : testing::program_run {
  explicit computed(income_source source) : values(std::move(source)) {}
  income_source values;
  amount goal_tax = 0;
  rules::withholding_result result;  // once the computation has returned
};

// The frame comes first because the computation clears up to it, and some tests check that it
// survives. If the steps stop at a pause, the assignment never happens and result keeps its
// initial value.
void compute(computed& run) {
  draw_frame(run.screen);
  run.run_steps([&] { run.result = compute_withholding(run.screen, run.values, run.goal_tax); });
}

constexpr std::string_view limit_message =
    "Total Withholding is limited to total pay (Extra tax is being reduced.)";

TEST(ComputeWithholding, ShowsTheWorkedExampleOnThePanel) {
  computed run(source_values(1, 1, 1, 300, 0, 52));
  run.goal_tax = 2000;
  compute(run);
  EXPECT_FALSE(run.waiting);
  EXPECT_EQ(run.screen.text_at(4, 63, 10), "     36.32");
  EXPECT_EQ(run.screen.text_at(5, 63, 10), "      0.00");
  EXPECT_EQ(run.screen.text_at(6, 63, 10), "     36.32");
  // The periods multiply the unrounded amount: 36.32 times 52 would be 1,888.64, but the weekly
  // tax is nearer 36.319, which gives 1,888.59.
  EXPECT_EQ(run.screen.text_at(7, 63, 10), "  1,888.59");
  EXPECT_EQ(run.result.extra_tax, 0.0f);
  EXPECT_EQ(run.screen.text_at(12, 5, 74), std::string(74, ' '));
}

// The regular 5.17 and the requested 98 make 103.17, above the pay of 100, so the extra drops to
// 94.83 and twelve periods come to 1,200.00.
TEST(ComputeWithholding, LowersAnExtraThatWouldTakeMoreThanThePay) {
  computed run(source_values(4, 1, 0, 100, 98, 12));
  compute(run);
  ASSERT_TRUE(run.waiting) << "waits for Enter below the message";
  EXPECT_EQ(run.screen.text_at(12, 5, 71), limit_message);
  EXPECT_EQ(run.screen.text_at(13, 29, 23), continue_prompt);
  EXPECT_EQ(run.screen.shown().cursor_column(), 52);
  EXPECT_EQ(run.screen.text_at(4, 63, 10), "      5.17");
  EXPECT_EQ(run.screen.text_at(5, 63, 10), "     94.83");
  EXPECT_EQ(run.screen.text_at(6, 63, 10), "    100.00");
  EXPECT_EQ(run.screen.text_at(7, 63, 10), "  1,200.00");

  // The same source again, now with an Enter queued, so the pause ends and the returned result can
  // be checked.
  computed mended(source_values(4, 1, 0, 100, 98, 12));
  mended.screen.answer("");
  compute(mended);
  EXPECT_FALSE(mended.waiting);
  EXPECT_EQ(mended.values.criteria.extra_requested, 98.0f);
  // Compared with the difference instead of 94.83, because the regular withholding is not rounded
  // to cents.
  EXPECT_EQ(mended.result.extra_tax, 100.0f - mended.result.regular_withholding);
  EXPECT_EQ(mended.screen.text_at(12, 5, 74), std::string(74, ' '));
  EXPECT_EQ(mended.screen.text_at(13, 29, 50), std::string(50, ' '));
  EXPECT_TRUE(testing::frame_is_complete(mended.screen.shown()));
}

// 5.17 and 90 make 95.17, below the pay of 100, so neither message nor pause appears.
TEST(ComputeWithholding, AnExtraWithinThePayStaysAsAsked) {
  computed run(source_values(4, 1, 0, 100, 90, 12));
  compute(run);
  EXPECT_FALSE(run.waiting);
  EXPECT_EQ(run.result.extra_tax, 90.0f);
  EXPECT_EQ(run.screen.text_at(6, 63, 10), "     95.17");
  EXPECT_EQ(run.screen.text_at(12, 5, 74), std::string(74, ' '));
}

TEST(ComputeWithholding, AnExtraMeetingThePayExactlyIsKeptAndItsMessageBlanked) {
  // Weekly pay of 10 is taxed nothing, so an extra of 10 makes the total equal to the pay.
  computed run(source_values(1, 1, 0, 10, 10, 52));
  compute(run);
  EXPECT_FALSE(run.waiting) << "nothing was lowered, so there is nothing to wait for";
  EXPECT_EQ(run.result.extra_tax, 10.0f);
  EXPECT_TRUE(run.result.limited_to_pay);
  EXPECT_EQ(run.screen.text_at(12, 5, 74), std::string(74, ' '));
  // Column 79 is the frame's right edge, just past the 74 blanked columns 5 to 78.
  EXPECT_EQ(run.screen.text_at(12, 79, 1), frame_char);
}

}  // namespace
}  // namespace morvane::withhold
