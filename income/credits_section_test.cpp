/*
 * Plays scripts of prompts and replies against the credits section, then checks both the screen
 * and the estimate worked out from the answers. A script that ends early leaves the run waiting at
 * the next prompt, which is how messages are read before the pause wipes them; a second run with
 * the pause answered shows what follows. The expected amounts rest on the taxes listed above the
 * run type, so a change to the tax rules moves them too.
 */
#include "credits_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "estimate_script.h"
#include "income_test_support.h"
#include "layout.h"

namespace morvane::income {
namespace {

using scripted::continue_pause;
using testing::panel_amount;

// These are pieces of the prompts, by which a script step names the prompt it replies to. They
// must tell similar prompts apart: the elderly yes or no question writes "&" where the question
// for its amount writes "and".
const std::string care = "child or dependent care";
const std::string dependents_asked = "dependents the credit is based on";
const std::string expenses_asked = "employment related expenses";
const std::string elderly = "Elderly & Disabled tax credit";
const std::string elderly_amount = "amount of the Elderly and Disabled tax credit";
const std::string other_credits = "other income tax credits";
const std::string other_amount = "all other credits for which you qualify";

// The credits section entered with the tax as the goal: a single filer with no exemption whose
// wages are the adjusted gross income; contributions, itemized, lower the tax. The taxes:
//   wages 20000: 2,632.80; 30000: 5,465; 15000: 1,797; 50000: 12,465;
//   with contributions, a taxable income of 1800: 198; 4000: 528; 10480: 1,500.
struct credits_run : testing::section_run {
  // The household is filled before the section runs, since the tax must already follow from it.
  // Contributions serve to reach a small tax: wages of 20000 less 18200 leave 1800 taxable and a
  // tax of 198. With 0 the itemized answers stay absent, and the standard deduction applies.
  explicit credits_run(amount wages, amount contributions = 0) {
    household.filing.filing_status = 1;
    household.income.wages = wages;
    if (contributions != 0) {
      household.itemized = rules::itemized_answers{.contributions = contributions};
    }
  }

  amount tax() const { return estimate().tax.tax; }

  // The replies are set first, because the section asks for them as soon as it runs.
  void go(const testing::script& steps) {
    answers(steps);
    run(ask_credits_section);
  }
};

// The banner, yes to the care question, the dependents and the expenses: the run then waits at
// the pause below the care credit's messages.
credits_run care_credit(std::string_view dependents, std::string_view expenses,
                        amount wages = 30000, amount contributions = 0) {
  // The default wages give a tax of 5,465, well above the largest care credit at that income, 4800
  // x .20 = 960. Tests that leave them out therefore see the expense ceiling without the tax
  // limit.
  credits_run run(wages, contributions);
  run.go({
      {continue_pause, ""},
      {care, "y"},
      {dependents_asked, std::string(dependents)},
      {expenses_asked, std::string(expenses)},
  });
  return run;
}

// The ceiling is passed with its padding, as in "$   0", because the picture keeps four digit
// places.
std::string limited_line(std::string_view ceiling) {
  return "Your total dependent expenses are limited to " + std::string(ceiling) +
         " for the credit.";
}

TEST(CreditsSection, DeclinedCreditsLeaveTheGoal) {
  credits_run run(20000);
  run.go({{continue_pause, ""}, {care, ""}, {elderly, ""}, {other_credits, ""}});
  ASSERT_FALSE(run.waiting);
  EXPECT_EQ(run.estimate().credits.care_credit, 0);
  // A declined credit has no care result at all, which is different from a result of 0.
  EXPECT_FALSE(run.estimate().credits.care);
  EXPECT_EQ(run.estimate().goal.after_other_credits, run.tax());
  EXPECT_EQ(run.screen.beeps(), 0);
  for (int row = 12; row <= 23; ++row) {
    EXPECT_EQ(run.screen.text_at(row, 3, 76), std::string(76, ' ')) << "row " << row;
  }
}

TEST(CreditsSection, BannerAndQuestionsInTheirPlaces) {
  credits_run run(20000);
  // With no replies the run stops at the banner's pause, before the banner is cleared.
  run.go({});
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 15, 52), "Preparing to accept Credits Against Tax Information.");
  EXPECT_EQ(run.screen.text_at(13, 29, 23), continue_prompt);

  credits_run asked(20000);
  asked.go({{continue_pause, ""}});
  EXPECT_EQ(asked.screen.text_at(12, 10, 69),
            "Do you pay for child or dependent care while you work? <No>:         ");
  // Columns 27 to 78 must be blank again and column 79 must still hold the frame, so clearing the
  // pause stops short of it.
  EXPECT_EQ(asked.screen.text_at(13, 27, 52), std::string(52, ' '));
  EXPECT_EQ(asked.screen.text_at(13, 79, 1), frame_char);
  // The prompt fills columns 10 to 69, one blank follows, and the answer starts at 71.
  EXPECT_EQ(asked.cursor_column(), 71);
}

TEST(CreditsSection, ExpenseCeilingFollowsTheDependents) {
  struct row {
    std::string_view dependents;
    std::string_view expenses;
    amount limit;
    std::string ceiling_line;  // empty: the expenses stay below the ceiling
  };
  // The ceiling goes by whole steps, not in proportion: less than one dependent gives 0, one gives
  // 2400 and 1.5 already gives 4800. An empty reply counts as one dependent. Typing exactly 2400
  // still shows the ceiling line, while 3000 against 4800 passes uncut and shows none.
  const row table[] = {
      {"", "3000", 2400, limited_line("$2400")},
      {"", "2400", 2400, limited_line("$2400")},
      {"", "1000", 1000, ""},
      {"0", "100", 0, limited_line("$   0")},
      {"1.5", "6000", 4800, limited_line("$4800")},
      {"1.5", "3000", 3000, ""},
      {"0.5", "3000", 0, limited_line("$   0")},
  };
  for (const row& each : table) {
    const credits_run run = care_credit(each.dependents, each.expenses);
    const std::string name = std::string(each.dependents) + "/" + std::string(each.expenses);
    ASSERT_TRUE(run.waiting) << name;
    EXPECT_EQ(run.estimate().credits.care->expense_limit, each.limit) << name;
    const std::string shown = run.screen.text_at(12, 4, 75);
    if (each.ceiling_line.empty()) {
      EXPECT_EQ(shown, std::string(75, ' ')) << name;
    } else {
      // The row is read to its full width, so the comparison takes just the length of the expected
      // line.
      EXPECT_EQ(shown.substr(0, each.ceiling_line.size()), each.ceiling_line) << name;
    }
  }
  // A ceiling of 0 gives a credit of 0, allowed entirely.
  const credits_run none = care_credit("0", "100");
  EXPECT_EQ(none.estimate().credits.care_credit, 0);
  EXPECT_EQ(none.screen.text_at(13, 4, 69),
            "Your child and dependent care credit of $   0.00 is allowed entirely.");
}

TEST(CreditsSection, CareCreditRateStepsDownWithIncome) {
  struct row {
    amount adjusted_gross_income;
    amount rate;
  };
  // The rate starts at .30 and loses a point for each full 2000 above 10000: 15000 holds two such
  // steps and gives .28. The rows sit on both sides of the edges, as 12000 itself already takes
  // the lower rate. At 28000 the rate is still .21, and just above it .20.
  const row table[] = {{10000.5f, 0.30f},  {11999.99f, 0.30f}, {12000, 0.29f},    {15000, 0.28f},
                       {27999.99f, 0.22f}, {28000, 0.21f},     {28000.01f, 0.20f}};
  for (const row& each : table) {
    const credits_run run = care_credit("2", "1000", each.adjusted_gross_income);
    EXPECT_FLOAT_EQ(run.estimate().credits.care->rate, each.rate) << each.adjusted_gross_income;
    // Two dependents allow 4800, so the 1000 is not cut and the credit shows the rate directly.
    EXPECT_FLOAT_EQ(run.estimate().credits.care_credit, 1000 * each.rate)
        << each.adjusted_gross_income;
  }
}

TEST(CreditsSection, CareCreditLowersTheGoalAfterItsPause) {
  credits_run run = care_credit("2", "4800", 15000);
  ASSERT_TRUE(run.waiting);
  EXPECT_FLOAT_EQ(run.estimate().credits.care_credit, 1344);
  EXPECT_EQ(run.screen.text_at(12, 4, 66),
            "Your total dependent expenses are limited to $4800 for the credit.");
  EXPECT_EQ(run.screen.text_at(13, 4, 69),
            "Your child and dependent care credit of $1344.00 is allowed entirely.");
  EXPECT_EQ(run.screen.text_at(14, 21, 37), "Adjusting amount of tax you will owe!");
  EXPECT_EQ(run.screen.text_at(16, 29, 23), continue_prompt);
  EXPECT_EQ(run.cursor_row(), 16);
  EXPECT_EQ(run.cursor_column(), 52);
  // Row 9 holds the goal, which must not change while the message is still being read.
  EXPECT_EQ(run.screen.text_at(9, 32, 10), "          ") << "shown after the pause";

  // The run is repeated with the pause answered by 66 characters. Typed from column 52 they would
  // pass the frame at column 79, so the checks below prove that the leftovers are cleared and the
  // frame is whole. Row 12 is not among the cleared rows because the next question stands there.
  credits_run after(15000);
  after.go({
      {continue_pause, ""},
      {care, "y"},
      {dependents_asked, "2"},
      {expenses_asked, "4800"},
      {continue_pause, "pause typed over the frame" + std::string(40, ' ')},
  });
  ASSERT_TRUE(after.waiting) << "at the elderly question";
  // The rate at 15000 is .28, and 4800 x .28 = 1344, which leaves 453 of the tax.
  EXPECT_FLOAT_EQ(after.estimate().goal.after_care_credit, 1797 - 1344);
  EXPECT_EQ(after.screen.text_at(9, 32, 10), panel_amount(453));
  for (int row : {13, 14, 16}) {
    EXPECT_EQ(after.screen.text_at(row, 4, 75), std::string(75, ' ')) << "row " << row;
    EXPECT_EQ(after.screen.text_at(row, 79, 1), frame_char) << "row " << row;
  }
  EXPECT_EQ(after.screen.text_at(12, 10, 59),
            "Do you qualify for the Elderly & Disabled tax credit? <No>:");
}

TEST(CreditsSection, CareCreditIsLimitedToTheTax) {
  // 2400 x 25% = 600, above the tax.
  credits_run run = care_credit("1", "2400", 20000, 16000);
  ASSERT_TRUE(run.waiting);
  // Contributions of 16000 leave 4000 taxable, whose tax of 528 is the most the credit can be.
  EXPECT_EQ(run.estimate().credits.care_credit, 528);
  EXPECT_EQ(run.screen.text_at(13, 4, 72),
            "Your child and dependent care credit is limited to your tax of $ 528.00.");
  credits_run after(20000, 16000);
  after.go({
      {continue_pause, ""},
      {care, "y"},
      {dependents_asked, "1"},
      {expenses_asked, "2400"},
      {continue_pause, ""},
  });
  EXPECT_EQ(after.estimate().goal.after_care_credit, 0);
  // A goal of 0 is written out as an amount, not left blank as before the first adjustment.
  EXPECT_EQ(after.screen.text_at(9, 32, 10), panel_amount(0));
}

TEST(CreditsSection, ElderlyCreditIsLimitedToTheGoal) {
  struct row {
    std::string_view typed;
    amount credit;
    std::string reduced;  // at row 12, column 10
    std::string allowed;  // at row 12, column 19
  };
  const std::string reduced = "The credit is reduced to the amount of your income tax - $ 198.00.";
  // The goal is 198, from 1800 taxable. The rows stand above it, exactly on it, below it and below
  // zero. A negative amount is not cut and raises the goal: 198 less -50 is 248.
  const row table[] = {
      {"500", 198, reduced, ""},
      {"198", 198, "", ""},
      {"120.5", 120.5f, "", "The credit is allowed entirely - $ 120.50."},
      {"-50", -50, "", "The credit is allowed entirely - $ -50.00."},
  };
  for (const row& each : table) {
    credits_run run(20000, 18200);
    run.go({
        {continue_pause, ""},
        {care, ""},
        {elderly, "y"},
        {elderly_amount, std::string(each.typed)},
    });
    const std::string name(each.typed);
    ASSERT_TRUE(run.waiting) << name;
    EXPECT_EQ(run.estimate().credits.elderly_credit, each.credit) << name;
    EXPECT_EQ(run.estimate().goal.after_elderly_credit, 198 - each.credit) << name;
    const std::string row_12 = run.screen.text_at(12, 10, 66);
    EXPECT_EQ(row_12.substr(0, each.reduced.size()), each.reduced) << name;
    // An empty expected text matches whatever is on the row, so the case without a message needs
    // its own check that the row is blank.
    if (each.reduced.empty() && each.allowed.empty()) {
      EXPECT_EQ(row_12, std::string(66, ' ')) << name;
    }
    if (!each.allowed.empty()) {
      EXPECT_EQ(run.screen.text_at(12, 19, static_cast<int>(each.allowed.size())), each.allowed);
    }
    EXPECT_EQ(run.screen.text_at(13, 21, 37), "Adjusting amount of tax you will owe!") << name;
    EXPECT_EQ(run.screen.text_at(14, 29, 23), continue_prompt) << name;
  }
}

TEST(CreditsSection, ElderlyAmountAsksAgainWithItsPromptAfterHelp) {
  credits_run run(20000);
  run.go({
      {continue_pause, ""},
      {care, ""},
      {elderly, "y"},
      {elderly_amount, "?"},
      {"out the amount of the credit", ""},  // the help's pause
  });
  // The help and its pause use up the last replies, so the run must be waiting at the same
  // question, drawn again with its prompt and with the help text gone.
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 10, 60),
            "Enter the amount of the Elderly and Disabled tax credit <0>:");
  EXPECT_EQ(run.screen.text_at(14, 4, 75), std::string(75, ' '));
  EXPECT_EQ(run.cursor_column(), 71);
}

TEST(CreditsSection, OtherCreditsAreLimitedToTheGoal) {
  credits_run run(50000);
  run.go({
      {continue_pause, ""},
      {care, ""},
      {elderly, ""},
      {other_credits, "y"},
      {other_amount, "12000"},
  });
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 18, 44), "The credit is allowed entirely - $12,000.00.");
  EXPECT_EQ(run.screen.text_at(13, 21, 37), "Adjusting amount of tax you will owe!");
  EXPECT_EQ(run.screen.text_at(14, 29, 23), continue_prompt);

  credits_run after(50000);
  after.go({
      {continue_pause, ""},
      {care, ""},
      {elderly, ""},
      {other_credits, "y"},
      {other_amount, "12000"},
      {continue_pause, ""},
  });
  ASSERT_FALSE(after.waiting);
  // The tax of 12,465 is more than the 12000 typed, so 465 remains.
  EXPECT_EQ(after.estimate().goal.after_other_credits, after.tax() - 12000);
  EXPECT_EQ(after.screen.text_at(9, 32, 10), "          ") << "the next section shows it";
  for (int row = 12; row <= 14; ++row) {
    EXPECT_EQ(after.screen.text_at(row, 4, 75), std::string(75, ' ')) << "row " << row;
  }

  // Contributions of 39520 leave 10480 taxable and a tax of 1,500, below the 2000 typed. The wider
  // picture has room for five digits, hence the blank after the dollar sign.
  credits_run reduced(50000, 39520);
  reduced.go({
      {continue_pause, ""},
      {care, ""},
      {elderly, ""},
      {other_credits, "y"},
      {other_amount, "2000"},
  });
  EXPECT_EQ(reduced.screen.text_at(12, 6, 68),
            "The credit is reduced to the amount of your income tax - $ 1,500.00.");
  EXPECT_EQ(reduced.estimate().credits.other_credits, 1500);
}

TEST(CreditsSection, EachCreditLowersWhatTheNextMayTake) {
  credits_run run(15000);
  run.go({
      {continue_pause, ""},
      {care, "y"},
      {dependents_asked, "1"},
      {expenses_asked, "2400"},
      {continue_pause, ""},
      {elderly, "y"},
      {elderly_amount, "1000"},
      {continue_pause, ""},
      {other_credits, "y"},
      {other_amount, "5000"},
      {continue_pause, ""},
  });
  ASSERT_FALSE(run.waiting);
  // Of the tax of 1797: 2400 x .28 = 672, then 1000, then what is left of the goal.
  EXPECT_FLOAT_EQ(run.estimate().credits.care_credit, 672);
  // The goal falls from 1797 to 1125 and then to 125, so the 5000 typed last is cut to 125. That
  // figure carries the rounding of 2400 x .28 and is compared with a tolerance. The final goal is
  // exactly 0 because the cut credit is the goal that was left.
  EXPECT_EQ(run.estimate().credits.elderly_credit, 1000);
  EXPECT_NEAR(run.estimate().credits.other_credits, 125, 0.001f);
  EXPECT_EQ(run.estimate().goal.after_other_credits, 0);
}

}  // namespace
}  // namespace morvane::income
