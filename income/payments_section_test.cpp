/*
 * Runs the payments section against scripted answers and checks the screen, the stored answers and
 * the resulting goal. Each step of a script pairs a piece of prompt text with the answer to give
 * there. A script that stops short leaves the run waiting, which lets a test look at the screen in
 * the middle of a question or pause; a script that reaches the end lets it check the final goal.
 * The runs start from a goal of 2000, so the expected figures can be worked out by hand.
 */
#include "payments_section.h"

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

// These are fragments of the prompts, not whole prompts. The one for the withheld amount comes
// from the second row of its question, so it differs from the gate's fragment.
const std::string selection = "include any of these payments";
const std::string withheld = "amounts withheld from your pay";
const std::string withheld_amount = "withheld from your check";
const std::string estimated = "made any estimated tax payments";
const std::string estimated_amount = "amount of estimated tax payments";
const std::string excess = "Do you have excess social security";
const std::string earnings = "Enter the total earnings subject to social security";
const std::string spouse_excess = "spouse have excess social security";
const std::string spouse_earnings = "spouses total earnings subject to social security";
const std::string child = "dependent child living at your home";

// Yes to the payments, then the pause after the selection.
const script selected{{selection, "y"}, {continue_pause, ""}};

constexpr std::string_view selection_prompt =
    "Do you wish to include any of these payments into the estimate? (Y/N):";
constexpr std::string_view no_help = "No help here - answer either Yes or No.";
constexpr std::string_view qualifies = "Your income level qualifies for an earned income credit.";
constexpr std::string_view no_credit = "Earned Income Credit calculated No credit allowed.";
constexpr std::string_view credit_taken = "Earned Income Credit calculated Adjusting tax needed.";

// Wages, and a business income besides; a joint return unless said otherwise, so that the
// earned income credit applies. A credit brought the goal to 2000, whatever the tax.
struct payments_run : section_run {
  explicit payments_run(amount wages = 50000, amount status = 2, amount business_income = 0) {
    household.filing.filing_status = status;
    household.income.wages = wages;
    household.income.other_sources = true;
    household.income.business_income = business_income;
    // Must come after the status and the income are set, because the tax is computed from them.
    // The credit is the tax less 2000, so tax minus credit leaves 2000; with a tax of 1500 the
    // credit would be -500 and the goal still 2000.
    household.credits.other_credits = estimate().tax.tax - 2000;
  }

  void go(const testing::script& steps) {
    answers(steps);
    run(ask_payments_section);
  }
};

// An empty line, a question mark and a word that is neither yes nor no are all refused, so after
// three answers the run still waits at the same question.
TEST(PaymentsSection, SelectionTakesOnlyYesOrNo) {
  payments_run run;
  run.go({{selection, ""}, {selection, "?"}, {selection, "maybe"}});
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 4, 70), selection_prompt);
  EXPECT_EQ(run.screen.text_at(15, 4, 20), "Payroll withholdings");
  EXPECT_EQ(run.screen.text_at(19, 4, 73),
            "Earned income credit (It is automatically computed - no selection needed)");
  EXPECT_EQ(run.screen.text_at(13, 21, 39), no_help);
  // The answer field is the four cells from column 75 through 78. The next check makes sure that
  // clearing it does not wipe the frame in column 79.
  EXPECT_EQ(run.screen.text_at(12, 75, 4), "    ") << "the refused answer is cleared";
  EXPECT_EQ(run.screen.text_at(12, 79, 1), frame_char);
  EXPECT_EQ(run.cursor_row(), 12);
  EXPECT_EQ(run.cursor_column(), 75);
  EXPECT_EQ(run.screen.text_at(14, 4, 75), std::string(75, ' ')) << "no help paragraph";
  EXPECT_EQ(run.screen.beeps(), 0);

  // The refusal from the empty answer must also go once a valid answer is given. Rows 14 to 19
  // held the list of payments and must be blank inside the frame.
  payments_run accepted;
  accepted.go({{selection, ""}, {selection, "N"}});
  for (int row = 12; row <= 19; ++row) {
    if (row == 12 || row == 13) continue;  // the earned income credit's line and pause
    EXPECT_EQ(accepted.screen.text_at(row, 4, 75), std::string(75, ' ')) << "row " << row;
    EXPECT_EQ(accepted.screen.text_at(row, 79, 1), frame_char) << "row " << row;
  }
  EXPECT_EQ(accepted.screen.text_at(13, 4, 25), std::string(25, ' ')) << "the refusal is gone";
}

TEST(PaymentsSection, NoPaymentsStillWorksOutTheEarnedIncomeCredit) {
  // Status 1 does not reach the child question, so the result line comes straight after the
  // selection.
  payments_run run(50000, 1);
  run.go({{selection, "no"}});
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 15, 50), no_credit);
  EXPECT_EQ(run.screen.text_at(13, 29, 23), continue_prompt);

  payments_run after(50000, 1);
  after.go({{selection, "no"}, {continue_pause, ""}});
  ASSERT_FALSE(after.waiting);
  EXPECT_EQ(after.estimate().goal.goal_tax, 2000);
  EXPECT_EQ(after.screen.text_at(9, 32, 10), panel_amount(2000));
  // From column 15, 64 cells reach column 78, the last one inside the frame.
  EXPECT_EQ(after.screen.text_at(12, 15, 64), std::string(64, ' '));
  EXPECT_EQ(after.screen.text_at(13, 29, 50), std::string(50, ' '));
}

// Follows one question through its stages: the prompt, its help, the pause after the amount, the
// finished section, and a declined gate.
TEST(PaymentsSection, WithholdingIsAskedOnTwoRows) {
  payments_run run;
  run.go(joined({selected, {{withheld, "y"}}}));
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 16, 47), "Enter the amount of income tax that has already");
  EXPECT_EQ(run.screen.text_at(13, 16, 49), "been withheld from your check for 1987 taxes <0>:");
  EXPECT_EQ(run.cursor_row(), 13);
  // The second row's 49 characters fill columns 16 to 64; one blank follows, and the answer starts
  // at 66.
  EXPECT_EQ(run.cursor_column(), 66);

  payments_run helped;
  helped.go(joined({selected, {{withheld, "y"}, {withheld_amount, "?"}}}));
  ASSERT_TRUE(helped.waiting);
  EXPECT_EQ(helped.screen.text_at(15, 4, 72),
            "You may enter the amount of tax already withheld from your paycheck here")
      << "help from row 15 below the two rows";
  EXPECT_EQ(helped.screen.text_at(19, 53, 23), continue_prompt);

  payments_run answered;
  answered.go(joined({selected,
                      {
                          {withheld, "y"},
                          {withheld_amount, "?"},
                          {"Enter the total withheld so far", ""},  // the help's pause
                          {withheld_amount, "1500"},
                      }}));
  ASSERT_TRUE(answered.waiting);
  EXPECT_EQ(answered.screen.text_at(12, 21, 37), "Adjusting amount of tax you will owe!");
  // The message starts at column 21 and the continue prompt at column 29, so the cells to their
  // left would still show the question if either row were not cleared first.
  EXPECT_EQ(answered.screen.text_at(12, 16, 5), std::string(5, ' '));
  EXPECT_EQ(answered.screen.text_at(13, 16, 13), std::string(13, ' '));
  EXPECT_EQ(answered.screen.text_at(13, 29, 23), continue_prompt);
  EXPECT_EQ(answered.screen.text_at(15, 4, 75), std::string(75, ' '));

  // Two pauses remain: the one after the amount and the one after the credit result. Declined
  // gates pass none. The goal falls from 2000 to 500.
  payments_run after;
  after.go(joined({selected,
                   {
                       {withheld, "y"},
                       {withheld_amount, "1500"},
                       {continue_pause, ""},
                       {estimated, ""},
                       {excess, ""},
                       {spouse_excess, ""},
                       {continue_pause, ""},
                   }}));
  ASSERT_FALSE(after.waiting);
  EXPECT_EQ(after.estimate().payments.tax_withheld, 1500);
  EXPECT_EQ(after.estimate().goal.goal_tax, 500);

  // An empty answer takes the default of no, so the next gate appears without an amount or a
  // pause.
  payments_run skipped;
  skipped.go(joined({selected, {{withheld, ""}}}));
  EXPECT_EQ(skipped.screen.text_at(12, 15, 47), "Have you made any estimated tax payments? <No>:");
}

TEST(PaymentsSection, EstimatedPaymentsLowerTheGoal) {
  payments_run run;
  run.go(joined({selected,
                 {
                     {withheld, ""},
                     {estimated, "y"},
                     {estimated_amount, ""},
                     {continue_pause, ""},
                     {excess, ""},
                     {spouse_excess, ""},
                     {continue_pause, ""},
                 }}));
  // The script has a pause right after the empty amount; the run can only finish if that pause
  // really takes place.
  ASSERT_FALSE(run.waiting) << "an empty amount is 0, still adjusted";
  payments_run paid;
  paid.go(joined({selected,
                  {
                      {withheld, ""},
                      {estimated, "y"},
                      {estimated_amount, "2500.75"},
                      {continue_pause, ""},
                      {excess, ""},
                      {spouse_excess, ""},
                      {continue_pause, ""},
                  }}));
  ASSERT_FALSE(paid.waiting);
  EXPECT_EQ(paid.estimate().payments.estimated_payments, 2500.75f);
  // 2000 less 2500.75 is -500.75: the goal is not held at zero when the payments exceed it.
  EXPECT_FLOAT_EQ(paid.estimate().goal.goal_tax, -500.75f);
  EXPECT_EQ(paid.screen.text_at(9, 32, 10), "   -500.75") << "an overpayment";
}

TEST(PaymentsSection, ExcessSocialSecurityIsOnEarningsAboveTheBase) {
  struct row {
    std::string_view earnings;
    amount excess;
  };
  // Only earnings above 43800 count: 50000 leaves 6200, and 6200 times 0.0715 is 443.30. Earnings
  // at or below the base give zero, never a negative excess, and half a cent above it is expected
  // to give zero too.
  const row table[] = {
      {"50000", 443.30f},
      {"43800", 0},
      {"20000", 0},
      {"43800.005", 0},
  };
  for (const row& each : table) {
    payments_run run(50000, 1);
    run.go(joined({selected,
                   {
                       {withheld, ""},
                       {estimated, ""},
                       {excess, "y"},
                       {earnings, std::string(each.earnings)},
                   }}));
    const std::string name(each.earnings);
    ASSERT_TRUE(run.waiting) << name;
    // The run is still waiting at the pause, yet the excess is already there, because the estimate
    // is computed from the stored earnings.
    EXPECT_FLOAT_EQ(run.estimate().payments.excess_ss, each.excess) << name;
    EXPECT_EQ(run.screen.text_at(12, 21, 37), "Adjusting amount of tax you will owe!") << name;
  }
  // The base comes off the number as read, then the rate applies to the amount.
  payments_run cents(50000, 1);
  cents.go(
      joined({selected, {{withheld, ""}, {estimated, ""}, {excess, "y"}, {earnings, "50000.01"}}}));
  // The comparison is exact so that the order of rounding shows. In single precision 50000.01
  // becomes about 50000.0117, so subtracting the base after rounding would give 6200.0117 instead
  // of 6200.01 and a different product.
  EXPECT_EQ(cents.estimate().payments.excess_ss, static_cast<amount>(50000.01 - 43800) * 0.0715f);
}

TEST(PaymentsSection, SpouseExcessOnlyOnAJointReturn) {
  // With status 3 the spouse's gate must not appear, so the pause after the taxpayer's earnings
  // leads directly to the credit result. The wages are too high for the child question to come
  // between.
  payments_run single(50000, 3);
  single.go(joined({selected,
                    {
                        {withheld, ""},
                        {estimated, ""},
                        {excess, "y"},
                        {earnings, "50000"},
                        {continue_pause, ""},
                    }}));
  ASSERT_TRUE(single.waiting);
  EXPECT_EQ(single.screen.text_at(12, 15, 50), no_credit);
  // The taxpayer's gate is declined here, so the excess found can only come from the spouse's own
  // answer.
  payments_run joint(50000, 2);
  joint.go(joined({selected,
                   {
                       {withheld, ""},
                       {estimated, ""},
                       {excess, ""},
                       {spouse_excess, "y"},
                       {spouse_earnings, "50000"},
                   }}));
  ASSERT_TRUE(joint.waiting);
  EXPECT_EQ(joint.screen.text_at(12, 21, 37), "Adjusting amount of tax you will owe!");
  EXPECT_FLOAT_EQ(joint.estimate().payments.spouse_excess_ss, 443.3f);
}

TEST(PaymentsSection, EarnedIncomeCreditFromTheEarnedIncome) {
  struct row {
    amount wages;
    amount business;
    amount status;
    bool child_asked;
    amount credit;
  };
  // With a child, the credit is a tenth of what the income lacks to 14500, up to 800: at 10000 it
  // is 450, at 6500 it is 800, and at 5000 the cap holds it at 800. At exactly 14500 the question
  // is still asked although the credit is zero; a cent more and it is not. Statuses 1 and 4 are
  // not asked, nor are households whose wages and business income sum to zero or less, while half
  // a dollar is enough.
  const row table[] = {
      {5000, 0, 2, true, 800}, {6500, 0, 3, true, 800},     {10000, 0, 5, true, 450},
      {14500, 0, 2, true, 0},  {14500.01f, 0, 2, false, 0}, {5000, 0, 1, false, 0},
      {5000, 0, 4, false, 0},  {3000, -3000, 2, false, 0},  // no earnings at all
      {0, -500, 3, false, 0},  {0, 0.5f, 2, true, 800},
  };
  for (const row& each : table) {
    payments_run run(each.wages, each.status, each.business);
    script answers{{selection, "n"}};
    // The step is added only where the question is expected. In the other rows the run must arrive
    // at the result without it, or the line checked below would not be on the screen.
    if (each.child_asked) answers.push_back({child, "y"});
    run.go(answers);
    const std::string name = std::to_string(each.wages) + " " + std::to_string(each.business);
    ASSERT_TRUE(run.waiting) << name;
    EXPECT_FLOAT_EQ(run.estimate().payments.earned_income_credit, each.credit) << name;
    // The padding fills the text to 64 cells, 50 and 14 or 53 and 11, so any remains of the
    // longer-reaching qualifying line would show.
    EXPECT_EQ(run.screen.text_at(12, 15, 64),
              std::string(each.credit == 0 ? no_credit : credit_taken) +
                  std::string(each.credit == 0 ? 14 : 11, ' '))
        << name;
    EXPECT_EQ(run.screen.text_at(13, 29, 23), continue_prompt) << name;
  }
}

TEST(PaymentsSection, ChildQuestionStandsBelowTheQualifyingLine) {
  payments_run run(10000, 2);
  run.go({{selection, "n"}});
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 10, 56), qualifies);
  EXPECT_EQ(run.screen.text_at(13, 10, 56),
            "Do you have a dependent child living at your home? <No>:");
  EXPECT_EQ(run.cursor_row(), 13);
  // The 56 characters from column 10 end at column 65; a blank follows and the answer starts at
  // 67.
  EXPECT_EQ(run.cursor_column(), 67);

  payments_run helped(10000, 2);
  helped.go({{selection, "n"}, {child, "?"}});
  EXPECT_EQ(helped.screen.text_at(15, 4, 73),
            "If married you and your spouse must be entitled to claim an exemption for");
  // The question stands on row 13, so its help begins at row 15 and row 14 stays blank.
  EXPECT_EQ(helped.screen.text_at(14, 4, 75), std::string(75, ' '));

  payments_run declined(10000, 2);
  declined.go({{selection, "n"}, {child, ""}, {continue_pause, ""}});
  ASSERT_FALSE(declined.waiting);
  EXPECT_EQ(declined.estimate().payments.earned_income_credit, 0);

  payments_run taken(10000, 2);
  taken.go({{selection, "n"}, {child, "yes"}, {continue_pause, ""}});
  ASSERT_FALSE(taken.waiting);
  // The credit for an income of 10000 is 450, which takes the goal from 2000 to 1550.
  EXPECT_FLOAT_EQ(taken.estimate().goal.goal_tax, 2000 - 450);
  EXPECT_EQ(taken.screen.text_at(9, 32, 10), panel_amount(1550));
  for (int row = 12; row <= 13; ++row) {
    EXPECT_EQ(taken.screen.text_at(row, 10, 69), std::string(69, ' ')) << "row " << row;
  }
}

}  // namespace
}  // namespace morvane::income
