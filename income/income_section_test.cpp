/*
 * Runs the income section against scripted answers on an in-memory console, then checks both the
 * screen and the estimate. The fixtures below cut the dialogue into stretches, up to the gate, up
 * to the capital gains and up to the benefits, which the tests join in the order the section asks.
 * A script may end early on purpose: the run then stops with waiting set, and the screen still
 * shows the prompt or note that wanted a key. Tests that finish the section check that waiting is
 * false, which shows that the script held enough answers.
 */
#include "income_section.h"

#include <gtest/gtest.h>

#include <string>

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

// The banner, the wages, and the three other items before the gate left empty.
script up_to_the_gate(const std::string& wages) {
  // Wages are passed as text because they are typed at the prompt. The empty answers count as 0,
  // so at the gate the total income equals the wages.
  return {
      {continue_pause, ""},
      {"amount of wages, salaries, and tips", wages},
      {"total amount of interest income", ""},
      {"total amount of dividend income", ""},
      {"state/local tax refunds", ""},
  };
}

// The gate needs an explicit yes, since an empty answer declines it.
const script gate_accepted{{"any other sources of income", "Y"}};

// The items past the gate up to the capital gains, the first two left empty.
script up_to_the_capital_gains(const std::string& capital_gains) {
  // With alimony and business income left at 0, a change in the total past the gate comes from the
  // capital gains alone.
  return {
      {"alimony actually received", ""},
      {"business income or loss", ""},
      {"net Capital gains & losses", capital_gains},
  };
}

// The items after the capital gains up to the social security benefits, all left empty.
const script after_the_capital_gains{
    {"other Capital gain distributions", ""},
    {"other gains or losses", ""},
    {"fully taxable pensions, IRA's, etc", ""},
    {"taxable portion of other pensions, or rollovers", ""},
    {"rents, royalties, partnerships", ""},
    {"income from farming activities", ""},
    {"Unemployment Compensation", ""},
};

// The first run has no answers and stops at the banner's pause, where the 23 characters of the
// prompt from column 29 leave the cursor at column 52. The second answers the pause and stops at
// the wages question.
TEST(IncomeSection, BannerOpensTheSectionAndMarksTheTotalIncomeLine) {
  section_run run;
  run.run(ask_income_section);
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 21, 39), "Preparing to accept Income Information.");
  EXPECT_EQ(run.screen.text_at(13, 29, 23), continue_prompt);
  EXPECT_EQ(run.cursor_column(), 52);

  section_run after;
  after.answers({""});
  after.run(ask_income_section);
  EXPECT_EQ(after.screen.text_at(2, 43, 2), "<=");
  // Columns 27 to 78 must be blank again, which covers the pause prompt that began at column 29.
  EXPECT_EQ(after.screen.text_at(13, 27, 52), std::string(52, ' '));
  EXPECT_EQ(after.screen.text_at(12, 6, 60),
            "Enter the estimated amount of wages, salaries, and tips <0>:");
  // The prompt takes 60 columns from column 6, ending at 65; one blank follows, so typing starts
  // at 67.
  EXPECT_EQ(after.cursor_column(), 67);
}

// The empty gate answer ends the section without asking the twelve items. A negative refund is
// accepted and lowers the total: 20000 + 150.50 + 0 - 25 = 20125.50. Both fractions are halves,
// which binary floating point holds exactly, so exact comparison works.
TEST(IncomeSection, DecliningTheGateSkipsEveryOtherItem) {
  section_run run;
  run.answers({
      {continue_pause, ""},
      {"amount of wages, salaries, and tips", "20000"},
      {"total amount of interest income", "150.50"},
      {"total amount of dividend income", ""},
      {"state/local tax refunds", "-25"},
      {"any other sources of income", ""},
  });
  run.run(ask_income_section);
  ASSERT_FALSE(run.waiting);
  const rules::estimate found = run.estimate();
  const rules::income_answers& income = found.income.items;
  EXPECT_EQ(income.wages, 20000);
  EXPECT_EQ(income.interest_income, 150.5f);
  EXPECT_EQ(income.state_refunds, -25);
  EXPECT_EQ(found.income.total_income, 20125.5f);
  EXPECT_EQ(run.screen.text_at(2, 32, 10), panel_amount(20125.5f));
  EXPECT_EQ(run.screen.text_at(12, 4, 75), std::string(75, ' '));
}

// The items get different amounts, so an answer stored in the wrong field shows up in the fields
// checked below. The benefits are 0, which adds nothing and brings no announcement to answer; the
// total is 1000 + 55 + 12 = 1067.
TEST(IncomeSection, AcceptingTheGateAsksEveryItemInOrder) {
  section_run run;
  // Wages 1000, gate yes, then the twelve items 1 to 12 (benefits 0: no note).
  run.answers(joined({up_to_the_gate("1000"),
                      {
                          {"any other sources of income", "yes"},
                          {"alimony actually received", "1"},
                          {"business income or loss", "2"},
                          {"net Capital gains & losses", "3"},
                          {"other Capital gain distributions", "4"},
                          {"other gains or losses", "5"},
                          {"fully taxable pensions, IRA's, etc", "6"},
                          {"taxable portion of other pensions, or rollovers", "7"},
                          {"rents, royalties, partnerships", "8"},
                          {"income from farming activities", "9"},
                          {"Unemployment Compensation", "10"},
                          {"social security benefits received", "0"},
                          {"amount of any other income", "12"},
                      }}));
  run.run(ask_income_section);
  ASSERT_FALSE(run.waiting);
  const rules::estimate found = run.estimate();
  const rules::income_answers& income = found.income.items;
  EXPECT_EQ(income.alimony_received, 1);
  EXPECT_EQ(income.capital_gain, 3);
  EXPECT_EQ(income.unemployment_comp, 10);
  EXPECT_EQ(income.other_income, 12);
  EXPECT_EQ(found.income.total_income, 1000 + 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 12);
}

// A loss of 5000 is cut to 3000, so wages of 10000 leave a total of 7000. The first run ends at
// the note's pause to look at the text while it is still shown; the prompt starts at column 53 and
// the cursor rests at 76.
TEST(IncomeSection, CapitalLossBeyondTheLimitIsCutWithANote) {
  section_run run;
  run.answers(joined({up_to_the_gate("10000"), gate_accepted, up_to_the_capital_gains("-5000")}));
  run.run(ask_income_section);
  ASSERT_TRUE(run.waiting);
  const memory_console& screen = run.screen;
  EXPECT_EQ(screen.text_at(14, 4, 70),
            "(1040 line 10)  Capital losses may not offset more then $3000 of other");
  EXPECT_EQ(screen.text_at(17, 4, 73),
            "Since this estimate limits losses, your capital loss is limited to $3000.");
  EXPECT_EQ(screen.text_at(21, 4, 49), std::string(49, ' '));
  EXPECT_EQ(screen.text_at(21, 53, 23), continue_prompt);
  EXPECT_EQ(run.cursor_row(), 21);
  EXPECT_EQ(run.cursor_column(), 76);

  // The second run goes on past the note. The words typed at its pause must be dropped and not
  // taken as the answer to the next question, and the following items stay empty so that the total
  // remains 7000.
  section_run whole;
  whole.answers(
      joined({up_to_the_gate("10000"),
              gate_accepted,
              up_to_the_capital_gains("-5000"),
              {{continue_pause, "typed at the pause"}},
              after_the_capital_gains,
              {{"social security benefits received", ""}, {"amount of any other income", ""}}}));
  whole.run(ask_income_section);
  ASSERT_FALSE(whole.waiting);
  EXPECT_EQ(whole.estimate().income.items.capital_gain, -3000);
  EXPECT_EQ(whole.estimate().income.total_income, 7000);
  for (int row = 14; row <= 21; ++row) {
    EXPECT_EQ(whole.screen.text_at(row, 4, 75), std::string(75, ' ')) << "row " << row;
  }
  // Clearing the note stops at column 78, so the frame in column 79 must survive.
  EXPECT_EQ(whole.screen.text_at(21, 79, 1), frame_char);
}

// The limit itself is still allowed: a loss of 3000 is kept whole and the next question follows at
// once. Row 17 is checked because the note would put its sentence about the limit there.
TEST(IncomeSection, CapitalLossOfExactlyTheLimitIsKeptWithoutNote) {
  section_run run;
  run.answers(joined({up_to_the_gate("10000"), gate_accepted, up_to_the_capital_gains("-3000")}));
  run.run(ask_income_section);
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.estimate().income.items.capital_gain, -3000);
  EXPECT_EQ(run.estimate().income.total_income, 7000);
  EXPECT_EQ(run.screen.text_at(17, 4, 75), std::string(75, ' '));
  EXPECT_EQ(run.screen.text_at(12, 6, 61),
            "Enter the amount of any other Capital gain distributions <0>:");
}

// Past the gate, every other item empty up to social security benefits of 12000.
const script benefits_of_12000 = joined({{{"any other sources of income", "y"}},
                                         up_to_the_capital_gains(""),
                                         after_the_capital_gains,
                                         {{"social security benefits received", "12000"}}});

// The item keeps the full 12000 that was typed, while the total counts half of it: 20000 + 6000 =
// 26000. The first run stops at the announcement, whose second line and prompt together take 69
// columns from column 6, leaving the cursor at 75.
TEST(IncomeSection, HalfTheSocialSecurityBenefitsCountUntilTheirTaxablePartIsKnown) {
  section_run run;
  run.answers(joined({up_to_the_gate("20000"), benefits_of_12000}));
  run.run(ask_income_section);
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.estimate().income.items.social_security_benefits, 12000);
  EXPECT_EQ(run.screen.text_at(2, 32, 10), " 26,000.00");
  EXPECT_EQ(run.screen.text_at(12, 6, 68),
            "You may have no Taxable Social Security Benefits.  After a few more ");
  EXPECT_EQ(run.screen.text_at(13, 6, 69),
            "questions an income adjustment will be made.  Press enter to continue");
  EXPECT_EQ(run.cursor_column(), 75);

  // Once the announcement's pause is answered, the last item is asked and both rows are blank
  // again from column 6 to 78.
  section_run whole;
  whole.answers(
      joined({up_to_the_gate("20000"),
              benefits_of_12000,
              {{"an income adjustment will be made", ""}, {"amount of any other income", ""}}}));
  whole.run(ask_income_section);
  ASSERT_FALSE(whole.waiting);
  EXPECT_EQ(whole.estimate().income.total_income, 26000);
  EXPECT_EQ(whole.screen.text_at(12, 6, 73), std::string(73, ' '));
  EXPECT_EQ(whole.screen.text_at(13, 6, 73), std::string(73, ' '));
}

// A question mark opens the help instead of being stored as an amount. This help has two lines,
// and its pause shares row 15 with the short second one.
TEST(IncomeSection, HelpShowsAndTheQuestionIsAskedAgain) {
  section_run run;
  run.answers({"", "?"});
  run.run(ask_income_section);
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(14, 4, 71),
            "(1040 line 7)  Normally the total earnings you receive from working for");
  EXPECT_EQ(run.screen.text_at(15, 4, 22), "others as an employee.");
  EXPECT_EQ(run.screen.text_at(15, 53, 23), continue_prompt);

  // After the help's pause the wages question comes back, and only the second answer, 500, is
  // kept.
  section_run again;
  again.answers({
      {continue_pause, ""},
      {"amount of wages, salaries, and tips", "?"},
      {"others as an employee", ""},  // the help's pause
      {"amount of wages, salaries, and tips", "500"},
      {"total amount of interest income", ""},
      {"total amount of dividend income", ""},
      {"state/local tax refunds", ""},
      {"any other sources of income", ""},
  });
  again.run(ask_income_section);
  ASSERT_FALSE(again.waiting);
  EXPECT_EQ(again.estimate().income.items.wages, 500);
}

}  // namespace
}  // namespace morvane::income
