#include "withholding_computation.h"

#include <gtest/gtest.h>

#include "estimator_session.h"
#include "layout.h"
#include "picture.h"

namespace morvane::withhold {
namespace {

struct withholding_case {
  const char* what;
  withholding_values values;
  amount allowance;
  amount taxable;
  const char* regular_shown;
};

TEST(RegularWithholding, FollowsTheBracketOfTheTaxableWages) {
  const withholding_case cases[] = {
      {"weekly 300 single", source_values(1, 1, 1, 300), 36.54f, 263.46f, "36.32"},
      {"biweekly 1500 married", source_values(2, 2, 2, 1500), 146.16f, 1353.84f, "214.44"},
      {"married at single rates", source_values(2, 3, 2, 1500), 146.16f, 1353.84f, "305.69"},
      {"exemptions worth more than the pay", source_values(1, 1, 10, 300), 300, 0, "0.00"},
      {"on the first bracket's limit", source_values(1, 1, 0, 12), 0, 12, "0.00"},
      {"on the second bracket's limit", source_values(1, 1, 0, 47), 0, 47, "3.85"},
      {"monthly 100 single", source_values(4, 1, 0, 100), 0, 100, "5.17"},
      {"daily married", source_values(8, 2, 1, 200), 7.31f, 192.69f, "38.37"},
      {"above the top bracket's listed limit", source_values(1, 1, 0, 2000000), 0, 2000000,
       "769,879.25"},
  };
  for (withholding_case each : cases) {
    figure_regular_withholding(each.values);
    EXPECT_EQ(each.values.allowance_amount, each.allowance) << each.what;
    EXPECT_EQ(each.values.taxable_wages, each.taxable) << each.what;
    EXPECT_EQ(format_picture("#,###,###.##", {each.values.regular_withholding}),
              std::string(12 - std::string(each.regular_shown).size(), ' ') + each.regular_shown)
        << each.what;
  }
}

TEST(RegularWithholding, IsWorkedOutInSinglePrecisionInTheOrderGiven) {
  withholding_values weekly = source_values(1, 1, 1, 300);
  figure_regular_withholding(weekly);
  EXPECT_EQ(weekly.regular_withholding, (300.0f - 36.54f - 47.0f) * 0.15f + 3.85f);
  withholding_values biweekly = source_values(2, 2, 2, 1500);
  figure_regular_withholding(biweekly);
  EXPECT_EQ(biweekly.regular_withholding, (1500.0f - 73.08f * 2 - 1148.0f) * 0.28f + 156.80f);
}

// Through the rates each marital choice maps to: the married rates withhold less.
TEST(RegularWithholding, ChoiceThreeWithholdsAsSingle) {
  for (amount pay : {200.0f, 300.0f, 900.0f, 4000.0f}) {
    withholding_values single = source_values(3, 1, 2, pay);
    withholding_values married = source_values(3, 2, 2, pay);
    withholding_values married_at_single = source_values(3, 3, 2, pay);
    figure_regular_withholding(single);
    figure_regular_withholding(married);
    figure_regular_withholding(married_at_single);
    EXPECT_EQ(married_at_single.regular_withholding, single.regular_withholding) << pay;
    EXPECT_LT(married.regular_withholding, married_at_single.regular_withholding) << pay;
  }
}

struct computed : testing::program_run {
  explicit computed(withholding_values source) : values(std::move(source)) {}
  withholding_values values;
};

void compute(computed& run) {
  draw_frame(run.screen);
  run.run_steps([&] { compute_withholding(run.screen, run.values); });
}

constexpr std::string_view limit_message =
    "Total Withholding is limited to total pay (Extra tax is being reduced.)";

TEST(ComputeWithholding, ShowsTheWorkedExampleOnThePanel) {
  computed run(source_values(1, 1, 1, 300, 0, 52));
  run.values.goal_tax = 2000;
  compute(run);
  EXPECT_FALSE(run.waiting);
  EXPECT_EQ(run.screen.text_at(4, 63, 10), "     36.32");
  EXPECT_EQ(run.screen.text_at(5, 63, 10), "      0.00");
  EXPECT_EQ(run.screen.text_at(6, 63, 10), "     36.32");
  EXPECT_EQ(run.screen.text_at(7, 63, 10), "  1,888.59");
  EXPECT_EQ(run.values.extra_requested, 0.0f);
  EXPECT_EQ(run.screen.text_at(12, 5, 74), std::string(74, ' '));
}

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
  EXPECT_EQ(run.values.extra_requested, 98.0f);
  EXPECT_EQ(run.values.extra_tax, 100.0f - run.values.regular_withholding);

  computed mended(source_values(4, 1, 0, 100, 98, 12));
  mended.screen.answer("");
  compute(mended);
  EXPECT_FALSE(mended.waiting);
  EXPECT_EQ(mended.screen.text_at(12, 5, 74), std::string(74, ' '));
  EXPECT_EQ(mended.screen.text_at(13, 29, 50), std::string(50, ' '));
  EXPECT_TRUE(testing::frame_is_complete(mended.screen.shown()));
}

TEST(ComputeWithholding, AnExtraWithinThePayStaysAsAsked) {
  computed run(source_values(4, 1, 0, 100, 90, 12));
  compute(run);
  EXPECT_FALSE(run.waiting);
  EXPECT_EQ(run.values.extra_tax, 90.0f);
  EXPECT_EQ(run.screen.text_at(6, 63, 10), "     95.17");
  EXPECT_EQ(run.screen.text_at(12, 5, 74), std::string(74, ' '));
}

TEST(ComputeWithholding, AnExtraMeetingThePayExactlyIsKeptAndItsMessageBlanked) {
  // Weekly pay of 10 is taxed nothing, so an extra of 10 makes the total equal to the pay.
  computed run(source_values(1, 1, 0, 10, 10, 52));
  compute(run);
  EXPECT_FALSE(run.waiting) << "nothing was lowered, so there is nothing to wait for";
  EXPECT_EQ(run.values.extra_tax, 10.0f);
  EXPECT_EQ(run.values.extra_requested, 10.0f);
  EXPECT_EQ(run.screen.text_at(12, 5, 74), std::string(74, ' '));
  EXPECT_EQ(run.screen.text_at(12, 79, 1), frame_char);
}

}  // namespace
}  // namespace morvane::withhold
