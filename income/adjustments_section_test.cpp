/*
 * Plays scripted answers to ask_adjustments_section and checks both the estimate and the text on
 * the screen. A test sets up a household's earlier answers directly, lists the expected prompts
 * with their replies, and runs the section. A script that ends early is deliberate: the run is
 * then left waiting, and the screen can be checked before the section clears it. Tests that play
 * the section to its end assert that it is no longer waiting.
 */
#include "adjustments_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "estimate_script.h"
#include "income_test_support.h"
#include "layout.h"

namespace morvane::income {
namespace {

using scripted::continue_pause;
using testing::joined;
using testing::panel_amount;
using testing::script;
using testing::section_run;

// A household whose total income is its wages, with social security benefits besides.
section_run household(float status, float covered, float wages, float benefits = 0) {
  section_run run;
  run.household.filing.filing_status = status;
  // The flag comes as a number so that it can sit in the tables of figures below; only exactly 1
  // means covered.
  run.household.filing.pension_covered = covered == 1;
  run.household.income.wages = wages;
  // Set along with the benefits, so a household without them has no other sources either.
  run.household.income.other_sources = benefits != 0;
  run.household.income.social_security_benefits = benefits;
  return run;
}

// Banner and the three adjustments answered with nothing.
void answer_adjustments(section_run& run, const script& after) {
  // The first pause is the banner's, and the empty replies take the default of 0. What follows
  // must begin at the IRA gate, the next question asked.
  run.answers(joined({{
                          {continue_pause, ""},
                          {"amount of your Keogh contribution", ""},
                          {"amount of the savings penalty", ""},
                          {"amount of alimony paid", ""},
                      },
                      after}));
  run.run(ask_adjustments_section);
}

// These parts of the prompts are chosen so that neither occurs in the other question's prompt,
// though both speak of IRA contributions.
const std::string ira_gate = "make IRA contributions";
const std::string planned_iras = "IRA contributions you plan to make";
// The pause after the IRA questions, or after the gate declined.
const script ira_pause{{continue_pause, ""}};

// A couple's answers on separate IRAs, then on the spousal IRA when it is asked.
script couple(const std::string& separate) {
  // For a yes to separate IRAs, after which the spousal question is not asked, or for a script
  // meant to stop at that question.
  return {{"separate IRA's", separate}};
}
script couple(const std::string& separate, const std::string& spousal) {
  return {{"separate IRA's", separate}, {"nonworking' spouse", spousal}};
}

TEST(AdjustmentsSection, IraMaximumFollowsStatusCoverageIncomeAndIras) {
  struct row {
    float status;
    float covered;
    float income;
    script couple;
    float maximum;
  };
  // For one covered person the maximum is whole at 25,000.50, 1900 at 25,500, still 100 at exactly
  // 35,000 and nothing a cent above. For couples, two IRAs double the figure for one, and a
  // spousal IRA gives 1.125 times it, rounded to the dollar: at 45,500 one IRA allows 900, two
  // allow 1800, and 1012.50 becomes 1013. Replies such as "x" and "no" check that anything but a
  // yes counts as no.
  const row table[] = {
      {1, 1, 25000.50f, {}, 2000},
      {1, 1, 25500, {}, 1900},
      {1, 1, 34999, {}, 100},
      {1, 1, 35000, {}, 100},
      {1, 1, 35000.01f, {}, 0},
      {1, 0, 60000, {}, 2000},
      {4, 1, 30000, {}, 1100},
      {5, 0, 90000, {}, 2000},
      {2, 0, 90000, couple(""), 4000},
      {2, 0, 90000, couple("n", "n"), 2000},
      {2, 0, 90000, couple("n", ""), 2250},
      {2, 1, 45500, couple("Y"), 1800},
      {2, 1, 45500, couple("no", "x"), 900},
      {2, 1, 45500, couple("x", "yes"), 1013},
      {2, 1, 45000, couple(""), 2200},
      {2, 1, 45000, couple("N", "N"), 1100},
      {2, 1, 45000, couple("N", ""), 1238},
      {2, 1, 39000, couple(""), 4000},
      {2, 1, 39000, couple("n", "n"), 2000},
      {2, 1, 39000, couple("n", "y"), 2250},
  };
  for (const row& each : table) {
    section_run run = household(each.status, each.covered, each.income);
    // A planned amount of 0 cannot exceed even a maximum of 0, so no row brings up the message
    // about the limit.
    answer_adjustments(run,
                       joined({{{ira_gate, ""}}, each.couple, {{planned_iras, "0"}}, ira_pause}));
    const std::string name = std::to_string(each.status) + " covered " +
                             std::to_string(each.covered) + " at " + std::to_string(each.income);
    // Stops here if the section has not finished, before the IRA result is dereferenced.
    ASSERT_FALSE(run.waiting) << name;
    EXPECT_EQ(run.estimate().adjustments.ira->maximum, each.maximum) << name;
    EXPECT_EQ(run.screen.text_at(7, 67, 10), format_picture("  #,###.##", {each.maximum})) << name;
  }
}

// Wages of 26,000 less 500, 300 and 200 leave 25,000, where the full 2000 is allowed; measured on
// the wages alone, the maximum would be reduced.
TEST(AdjustmentsSection, IraIncomeIsTakenAfterTheOtherAdjustments) {
  section_run run = household(1, 1, 26000);
  run.answers({
      {continue_pause, ""},
      {"amount of your Keogh contribution", "500"},
      {"amount of the savings penalty", "300"},
      {"amount of alimony paid", "200"},
      {ira_gate, ""},
      {planned_iras, "0"},
      {continue_pause, ""},
  });
  run.run(ask_adjustments_section);
  ASSERT_FALSE(run.waiting);
  EXPECT_EQ(run.estimate().adjustments.ira->ira_income, 25000);
  EXPECT_EQ(run.estimate().adjustments.ira->maximum, 2000);
  EXPECT_EQ(run.estimate().adjustments.adjustments_total, 1000);
  EXPECT_EQ(run.screen.text_at(3, 32, 10), panel_amount(1000));
}

TEST(AdjustmentsSection, CouplesQuestionsTakeTheirAnswersAfterThePrompt) {
  section_run run = household(2, 0, 50000);
  // The script ends after the first reply, so the run waits at the spousal question with its
  // prompt on the screen.
  answer_adjustments(run, joined({{{ira_gate, ""}}, couple("n")}));
  ASSERT_TRUE(run.waiting);
  // The escape is the backquote of the prompt; it ends before the n, which is not a hexadecimal
  // digit. The 63 characters from column 8 bring the cursor to 71.
  EXPECT_EQ(run.screen.text_at(12, 8, 63),
            "Will you make an IRA payment for a \x60nonworking' spouse? <Yes>: ");
  EXPECT_EQ(run.cursor_column(), 71);
}

TEST(AdjustmentsSection, PlannedContributionAboveTheMaximumIsCut) {
  section_run over = household(1, 0, 30000);
  // The closing pause is left out, so the message, the note and the prompt are all still there to
  // be checked.
  answer_adjustments(over, {{ira_gate, ""}, {planned_iras, "2500"}});
  ASSERT_TRUE(over.waiting);
  EXPECT_EQ(over.estimate().adjustments.ira_deduction, 2000);
  EXPECT_EQ(over.screen.beeps(), 1);
  EXPECT_EQ(over.screen.text_at(15, 12, 60),
            "Your MAXIMUM deductible contribution will be $2000 for 1987.");
  EXPECT_EQ(over.screen.text_at(14, 10, 65),
            "Note the maximum deductible IRA contribution above, on the right.");
  EXPECT_EQ(over.screen.text_at(12, 5, 64),
            "Enter the total IRA contributions you plan to make for 1987 <0>:");
  EXPECT_EQ(over.screen.text_at(16, 29, 23), continue_prompt);

  // The same household below the maximum: no beep, the 1500 is deducted whole, and 30,000 becomes
  // 28,500.
  section_run within = household(1, 0, 30000);
  answer_adjustments(within, {{ira_gate, ""}, {planned_iras, "1500"}, {continue_pause, ""}});
  ASSERT_FALSE(within.waiting);
  EXPECT_EQ(within.estimate().adjustments.ira_deduction, 1500);
  EXPECT_EQ(within.screen.beeps(), 0);
  EXPECT_EQ(within.estimate().adjustments.after_benefits.adjusted_gross_income, 28500);
  // 74 columns from column 5 reach column 78, so this checks that clearing empties the rows and
  // stops short of the frame in column 79.
  for (int row : {12, 14, 15, 16}) {
    EXPECT_EQ(within.screen.text_at(row, 5, 74), std::string(74, ' ')) << "row " << row;
    EXPECT_EQ(within.screen.text_at(row, 79, 1), frame_char) << "row " << row;
  }
}

// A no leaves the estimate without any IRA result, which is not the same as a result of zero.
TEST(AdjustmentsSection, IraGateAnsweredNoSkipsTheIraQuestions) {
  section_run no = household(2, 1, 30000);
  answer_adjustments(no, joined({{{ira_gate, "n"}}, ira_pause}));
  ASSERT_FALSE(no.waiting);
  EXPECT_EQ(no.estimate().adjustments.ira_deduction, 0);
  EXPECT_FALSE(no.estimate().adjustments.ira);
  EXPECT_EQ(no.estimate().adjustments.after_benefits.adjusted_gross_income, 30000);

  // A reply that is neither yes nor no counts as going on. Status 1 skips the couples' questions,
  // so the cursor stands at the planned contribution's answer column.
  section_run unrecognised = household(1, 0, 30000);
  answer_adjustments(unrecognised, {{ira_gate, "maybe"}});
  ASSERT_TRUE(unrecognised.waiting);
  EXPECT_EQ(unrecognised.cursor_column(), 70) << "the planned contribution is asked";
}

TEST(AdjustmentsSection, LimitsArePercentagesOfAPositiveAdjustedGrossIncome) {
  section_run run = household(1, 0, 40000);
  answer_adjustments(run, joined({{{ira_gate, "n"}}, ira_pause}));
  const rules::percentage_limits adjustments = run.estimate().adjustments.after_benefits.limits;
  EXPECT_EQ(adjustments.limit_2_percent, 800);
  EXPECT_EQ(adjustments.limit_7_5_percent, 3000);
  EXPECT_EQ(adjustments.limit_10_percent, 4000);
  EXPECT_EQ(run.screen.text_at(3, 67, 10), panel_amount(800));
  EXPECT_EQ(run.screen.text_at(4, 67, 10), panel_amount(3000));
  EXPECT_EQ(run.screen.text_at(5, 67, 10), panel_amount(4000));
  EXPECT_EQ(run.screen.text_at(2, 43, 2), "<-");
  EXPECT_EQ(run.screen.text_at(3, 43, 2), "<-");

  // Two percent of a loss of 500 would be -10; the limits stop at 0 while the panel still shows
  // the loss itself.
  section_run loss = household(1, 0, -500);
  answer_adjustments(loss, joined({{{ira_gate, "n"}}, ira_pause}));
  EXPECT_EQ(loss.estimate().adjustments.after_benefits.limits.limit_2_percent, 0);
  EXPECT_EQ(loss.estimate().adjustments.after_benefits.limits.limit_7_5_percent, 0);
  EXPECT_EQ(loss.estimate().adjustments.after_benefits.limits.limit_10_percent, 0);
  EXPECT_EQ(loss.screen.text_at(4, 32, 10), panel_amount(-500));
}

TEST(AdjustmentsSection, TaxableSocialSecurityReplacesTheHalfCounted) {
  struct row {
    float status;
    float other_income;
    float benefits;
    float taxable;
  };
  // The rows fit half of what other income plus half the benefits exceeds a base by, and at most
  // half the benefits. Status 1 at 24,000: 29,000 is 4,000 over 25,000, so 2,000 is taxable; at
  // 40,000 the half would be 10,000 and is held to 5,000. Status 2 fits a base of 32,000, and
  // status 4 a base of zero: 4,000 plus 5,000 gives 4,500.
  const row table[] = {
      {1, 20000, 10000, 0},   {1, 24000, 10000, 2000}, {1, 40000, 10000, 5000},
      {4, 4000, 10000, 4500}, {4, 20000, 10000, 5000}, {2, 30000, 10000, 1500},
      {3, 10000, 10000, 0},
  };
  for (const row& each : table) {
    section_run run = household(each.status, 0, each.other_income, each.benefits);
    // The last pause is scripted for the rows with nothing taxable too, since the section shows it
    // whenever there are benefits.
    answer_adjustments(
        run,
        joined({{{ira_gate, "n"}}, ira_pause, {{"Adjusting Total Income subject to Tax", ""}}}));
    const std::string name = std::to_string(each.status) + " " + std::to_string(each.other_income);
    ASSERT_FALSE(run.waiting) << name;
    EXPECT_EQ(run.estimate().adjustments.taxable_social_security, each.taxable) << name;
    EXPECT_EQ(run.estimate().adjustments.total_income, each.other_income + each.taxable) << name;
    EXPECT_EQ(run.estimate().adjustments.after_benefits.adjusted_gross_income,
              each.other_income + each.taxable);
    EXPECT_EQ(run.screen.text_at(2, 32, 10), panel_amount(each.other_income + each.taxable));
    EXPECT_EQ(run.estimate().adjustments.after_benefits.limits.limit_2_percent,
              (each.other_income + each.taxable) * 0.02f);
  }
}

TEST(AdjustmentsSection, TaxableSocialSecurityIsShownBeforeTheAdjustment) {
  section_run run = household(1, 0, 24000, 10000);
  // Stops at the benefits pause, where the panel still holds 24,000 plus half of the 10,000; the
  // new figures are written only after Enter.
  answer_adjustments(run, joined({{{ira_gate, "n"}}, ira_pause}));
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 10, 53),
            "Your Taxable portion of Social Security is   2,000.00");
  EXPECT_EQ(run.screen.text_at(13, 10, 65),
            "Adjusting Total Income subject to Tax.    Press enter to continue");
  EXPECT_EQ(run.screen.text_at(4, 32, 10), panel_amount(29000)) << "not yet adjusted";
}

}  // namespace
}  // namespace morvane::income
