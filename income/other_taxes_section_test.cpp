/*
 * Runs the other taxes section against a scripted user and checks the screen, the cursor and the
 * estimate. A fixture sets the household so that the section starts at a goal of 1000, which makes
 * each later goal 1000 plus the taxes under test. Scripts are lists of prompt fragments with the
 * answers to give, joined from small pieces. Many tests run the same case twice, once ending at a
 * message and once going past its pause, because the message is gone after Enter.
 */
#include "other_taxes_section.h"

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

constexpr std::string_view adjusting = "Adjusting amount of tax you will owe!";
constexpr std::string_view less_than_400 = "No self-employment tax, earnings are less than $400.";
constexpr std::string_view maximum_paid =
    "No self-employment tax, maximum social security already paid.";

// The other taxes section entered with a goal of 1000: a credit brought the tax, whatever the
// business income made it, to that.
struct taxes_run : section_run {
  // The credit is worked out last, as estimate() has to see the status and the income first. A tax
  // of 9000 gives a credit of 8000 and a goal of 1000; a tax below 1000 gives a negative credit,
  // which lifts the goal to 1000 just the same. In these tests status 1 is the single filer and 2
  // the joint return.
  explicit taxes_run(amount status = 1, amount business_income = 0, amount rents = 0,
                     amount farm = 0) {
    household.filing.filing_status = status;
    household.income.other_sources = true;
    household.income.business_income = business_income;
    household.income.rents_royalties = rents;
    household.income.farm_income = farm;
    household.credits.other_credits = estimate().tax.tax - 1000;
  }

  // When the script runs out while the section still wants an answer, the run stops there with
  // waiting true and the screen as the user would see it. A script that reaches the end of the
  // section leaves waiting false.
  void go(const testing::script& steps) {
    answers(steps);
    run(ask_other_taxes_section);
  }

  // Columns 4 to 78, the inside of the panel; the frame stands in column 79 and is left out, so a
  // cleared row compares equal to 75 blanks.
  std::string row(int number) const { return screen.text_at(number, 4, 75); }
};

// Fragments of the prompts, used as the first half of a script step. They must stay above the
// scripts below, which copy them: objects at namespace scope in one source are initialized from
// top to bottom. A changed prompt needs its fragment changed too.
const std::string self_employment = "calculated and added to your other income taxes";
const std::string se_earnings = "total earnings subject to self-employment tax";
const std::string ss_earnings = "total of your social security earnings";
const std::string spouse_se_earnings = "spouses earnings subject to self-employment tax";
const std::string spouse_ss_earnings = "total of your spouses social security earnings";
const std::string recapture = "investment credits to recapture";
const std::string recaptured = "amount of investment credit to recapture";
const std::string tips = "tip income not reported to your employer";
const std::string spouse_tips = "spouse have tip income";
const std::string tips_amount = "amount of tips not reported";
const std::string tips_other_income = "other income subject to social security";
const std::string ira_penalty = "penalty taxes on your IRA";
const std::string ira_amount = "amount of the IRA subject to tax";
const std::string other_taxes = "include other taxes in this estimate";
const std::string other_amount = "other taxes to add to this estimate";

const script banner{{continue_pause, ""}};
// The banner, then yes to the self-employment question.
const script self_employed{{continue_pause, ""}, {self_employment, ""}};
// No to the recapture, the tips, the IRA penalty and the other taxes of a single filer.
const script nothing_else{{recapture, ""}, {tips, ""}, {ira_penalty, ""}, {other_taxes, ""}};
// The same step as banner, named apart so that a script shows whether Enter leaves the opening
// banner or a message after a tax.
const script pause{{continue_pause, ""}};

// The self-employment earnings, and the social security earnings when they are asked.
script earnings(const std::string& self) {
  return {{se_earnings, self}};
}
// Needed for 399.99 and 300 as well: the wages are asked although such earnings are too small to
// be taxed. The form with one argument fits earnings of 0, where the wages are skipped.
script earnings(const std::string& self, const std::string& social_security) {
  return {{se_earnings, self}, {ss_earnings, social_security}};
}
// The unreported tips, and the other income when it is asked.
script tipped(const std::string& amount_typed) {
  return {{tips_amount, amount_typed}};
}
// Used for the spouse too, since both persons' prompts contain these two fragments. The form with
// one argument fits tips of 0 or less, which end the questions.
script tipped(const std::string& amount_typed, const std::string& other_income) {
  return {{tips_amount, amount_typed}, {tips_other_income, other_income}};
}

// The text put at column 69 of row 12 lies just beyond the part the banner clears. The first run
// stops on the banner itself, the second goes past it to the first question, where that text must
// still be there.
TEST(OtherTaxesSection, StartsWithTheGoalAndTheBanner) {
  taxes_run run;
  run.screen.show_at(12, 69, "kept");
  run.go({});
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(9, 32, 10), panel_amount(1000));
  EXPECT_EQ(run.screen.text_at(12, 18, 44), "Preparing to accept Other Taxes Information.");
  EXPECT_EQ(run.screen.text_at(13, 29, 23), continue_prompt);

  taxes_run after;
  after.screen.show_at(12, 69, "kept");
  after.go(banner);
  EXPECT_EQ(after.screen.text_at(12, 69, 4), "kept") << "row 12 is cleared up to column 68";
  EXPECT_EQ(after.screen.text_at(12, 15, 50), "Do you have investment credits to recapture? <No>:");
}

TEST(OtherTaxesSection, SelfEmploymentIsAskedOnlyAboveFourHundred) {
  struct row {
    amount business, rents, farm;
    bool asked;
  };
  // The limit applies to the sum of the three incomes and is exclusive: 100 + 200 + 100 makes 400
  // and is not asked, 400.01 is. The last two rows show that farm income or rents alone are
  // enough.
  for (const row& each : {row{400, 0, 0, false}, row{100, 200, 100, false},
                          row{400.01f, 0, 0, true}, row{0, 0, 500, true}, row{0, 450, 0, true}}) {
    taxes_run run(2, each.business, each.rents, each.farm);
    run.go(banner);
    ASSERT_TRUE(run.waiting);
    if (each.asked) {
      EXPECT_EQ(run.screen.text_at(12, 5, 61),
                "It appears that you will owe self-employment tax, do you wish")
          << each.business;
      EXPECT_EQ(run.screen.text_at(13, 5, 58),
                "it calculated and added to your other income taxes? <Yes>:");
      EXPECT_EQ(run.cursor_row(), 13);
      EXPECT_EQ(run.cursor_column(), 69);
    } else {
      EXPECT_EQ(run.screen.text_at(12, 15, 50),
                "Do you have investment credits to recapture? <No>:")
          << each.business;
    }
  }
}

// Enter takes the default of yes and leads to the earnings. An x is neither yes nor no; it skips
// the tax without asking again and leads to the recapture.
TEST(OtherTaxesSection, EnterAtTheSelfEmploymentQuestionCountsAsYes) {
  taxes_run yes(1, 5000);
  yes.go(self_employed);
  EXPECT_EQ(yes.row(12).substr(3, 61),
            "Enter the total earnings subject to self-employment tax? <0>:");
  EXPECT_EQ(yes.row(13), std::string(75, ' ')) << "both rows cleared";

  taxes_run other(1, 5000);
  other.go({{continue_pause, ""}, {self_employment, "x"}});
  EXPECT_EQ(other.screen.text_at(12, 15, 50), "Do you have investment credits to recapture? <No>:");
}

TEST(OtherTaxesSection, SelfEmploymentTaxIsOnTheBaseLeftByWages) {
  struct row {
    script answers;  // earnings, then wages when asked
    amount tax;
    std::string_view message;  // at row 12, in place of a tax
    int message_column;
  };
  // The expected taxes are 12.3 percent of the earnings that fit under a base of 43800 after the
  // wages. 50000 with no wages is cut to 43800, giving 5387.40; 10000 after wages of 40000 has
  // 3800 left, giving 467.40. Exactly 400 is taxed, and blank wages count as 0, giving 49.20.
  // Wages of 43800 or more leave nothing to tax.
  const row table[] = {
      {earnings("0"), 0, less_than_400, 15},
      {earnings("399.99", "0"), 0, less_than_400, 15},
      {earnings("50000", "0"), 5387.40f, adjusting, 21},
      {earnings("10000", "40000"), 467.40f, adjusting, 21},
      {earnings("400", ""), 49.2f, adjusting, 21},
      {earnings("10000", "43800"), 0, maximum_paid, 10},
      {earnings("10000", "50000"), 0, maximum_paid, 10},
  };
  for (const row& each : table) {
    // Business income of 50000 only opens the gate; the tax follows the earnings typed in the
    // script, not this figure.
    taxes_run run(1, 50000);
    run.go(joined({self_employed, each.answers}));
    const std::string name(each.answers[0].answer);
    ASSERT_TRUE(run.waiting) << name;
    EXPECT_FLOAT_EQ(run.estimate().other_taxes.se_tax, each.tax) << name;
    EXPECT_EQ(run.screen.text_at(12, each.message_column, static_cast<int>(each.message.size())),
              each.message)
        << name;
    EXPECT_EQ(run.screen.text_at(13, 29, 23), continue_prompt) << name;
    // The continue prompt takes 23 columns from column 29, so the cursor waits in column 52, right
    // after it.
    EXPECT_EQ(run.cursor_column(), 52) << name;

    // The same answers and then Enter. Now the panel must show the new goal, still 1000 where no
    // tax was due, and the message rows must be blank up to the frame, which has to survive the
    // clearing.
    taxes_run after(1, 50000);
    after.go(joined({self_employed, each.answers, pause}));
    EXPECT_FLOAT_EQ(after.estimate().goal.after_added_taxes, 1000 + each.tax) << name;
    EXPECT_EQ(after.screen.text_at(9, 32, 10), panel_amount(1000 + each.tax)) << name;
    EXPECT_EQ(after.row(13), std::string(75, ' ')) << name;
    EXPECT_EQ(after.screen.text_at(13, 79, 1), frame_char) << name;
  }
}

TEST(OtherTaxesSection, SpouseSelfEmploymentOnlyOnAJointReturn) {
  taxes_run single(1, 50000);
  single.go(joined({self_employed, earnings("50000", "0"), pause}));
  EXPECT_EQ(single.screen.text_at(12, 15, 50),
            "Do you have investment credits to recapture? <No>:");

  // The spouse is asked after every way out of the taxpayer's tax.
  const script taxpayer_ways[] = {joined({earnings("0"), pause}),
                                  joined({earnings("500", "0"), pause}),
                                  joined({earnings("500", "50000"), pause})};
  for (const auto& taxpayer : taxpayer_ways) {
    taxes_run joint(2, 50000);
    joint.go(joined({self_employed, taxpayer}));
    EXPECT_EQ(joint.screen.text_at(12, 5, 64),
              "Enter your spouses earnings subject to self-employment tax? <0>:")
        << taxpayer[1].answer;
    EXPECT_EQ(joint.cursor_column(), 70);
  }

  // Each person has a base of their own. The taxpayer's 50000 fills one whole base, yet the
  // spouse's 10000 is still taxed on the 3800 that the spouse's own wages of 40000 leave.
  taxes_run both(2, 50000);
  both.go(joined({self_employed,
                  earnings("50000", "0"),
                  pause,
                  {{spouse_se_earnings, "10000"}, {spouse_ss_earnings, "40000"}},
                  pause}));
  EXPECT_FLOAT_EQ(both.estimate().other_taxes.se_tax, 5387.40f);
  EXPECT_FLOAT_EQ(both.estimate().other_taxes.spouse_se_tax, 467.40f);
  EXPECT_FLOAT_EQ(both.estimate().goal.after_added_taxes, 1000 + 5387.40f + 467.40f);

  taxes_run little(2, 50000);
  little.go(joined({self_employed,
                    earnings("0"),
                    pause,
                    {{spouse_se_earnings, "300"}, {spouse_ss_earnings, "0"}}}));
  EXPECT_EQ(little.screen.text_at(12, 8, 63),
            "No self-employment tax for spouse, earnings are less than $400.");
  // The spouse's wages of 45000 are above the base of 43800, so no tax is due. The message is the
  // one the taxpayer gets, as only the message for small earnings has a wording for the spouse.
  taxes_run paid(2, 50000);
  paid.go(joined({self_employed,
                  earnings("0"),
                  pause,
                  {{spouse_se_earnings, "5000"}, {spouse_ss_earnings, "45000"}}}));
  EXPECT_EQ(paid.screen.text_at(12, 10, 61), maximum_paid);
}

// The message stands on row 13 here and the continue prompt on row 14, one row lower than for the
// other taxes. 250.5 is held exactly in binary, so the sums can be compared without a tolerance.
TEST(OtherTaxesSection, RecaptureAddsWhatIsTyped) {
  taxes_run run;
  run.go({{continue_pause, ""}, {recapture, "y"}, {recaptured, "250.5"}});
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(13, 21, 37), adjusting);
  EXPECT_EQ(run.screen.text_at(14, 29, 23), continue_prompt);

  taxes_run after;
  after.go({
      {continue_pause, ""},
      {recapture, "y"},
      {recaptured, "250.5"},
      {continue_pause, ""},
      {tips, ""},
      {ira_penalty, ""},
      {other_taxes, ""},
  });
  ASSERT_FALSE(after.waiting);
  EXPECT_EQ(after.estimate().other_taxes.credit_recapture, 250.5f);
  EXPECT_EQ(after.estimate().goal.after_added_taxes, 1250.5f);

  // A spelling of no at the amount adds nothing and shows nothing.
  taxes_run declined;
  declined.go({{continue_pause, ""}, {recapture, "y"}, {recaptured, "N"}});
  ASSERT_TRUE(declined.waiting);
  EXPECT_EQ(declined.estimate().other_taxes.credit_recapture, 0);
  EXPECT_EQ(declined.estimate().goal.after_added_taxes, 1000);
  EXPECT_EQ(declined.screen.text_at(12, 8, 59),
            "Do you have tip income not reported to your employer? <No>:");
  EXPECT_EQ(declined.row(13), std::string(75, ' '));
}

TEST(OtherTaxesSection, TipsAreTaxedUpToTheBaseLeft) {
  struct row {
    script answers;  // tips, then the other income when asked
    amount tax;
    std::string_view message;
    int message_column;
  };
  // The rate in these figures is 7.15 percent, on tips that fit under 43800 together with the
  // other income. After 43000 only 800 of the 1000 is taxed, giving 57.20; after 0 the whole 1000
  // is, giving 71.50. At 43800 nothing is left. Tips of 0 or -20 end before the other income is
  // asked.
  const row table[] = {
      {tipped("1000", "43000"), 57.20f, adjusting, 21},
      {tipped("1000", "0"), 71.50f, adjusting, 21},
      {tipped("1000", "43800"), 0, "Maximum social security already paid - no additional tax.", 12},
      {tipped("0"), 0, "No unreported tips - no additional tax.", 21},
      {tipped("-20"), 0, "No unreported tips - no additional tax.", 21},
  };
  for (const row& each : table) {
    taxes_run run;
    run.go(joined({{{continue_pause, ""}, {recapture, ""}, {tips, "y"}}, each.answers}));
    const std::string name(each.answers[0].answer);
    ASSERT_TRUE(run.waiting) << name;
    EXPECT_FLOAT_EQ(run.estimate().other_taxes.tips_ss_tax, each.tax) << name;
    EXPECT_EQ(run.screen.text_at(12, each.message_column, static_cast<int>(each.message.size())),
              each.message)
        << name;
    EXPECT_EQ(run.screen.text_at(13, 29, 23), continue_prompt) << name;
  }
  taxes_run after;
  after.go(joined({{{continue_pause, ""}, {recapture, ""}, {tips, "y"}},
                   tipped("1000", "0"),
                   pause,
                   {{ira_penalty, ""}, {other_taxes, ""}}}));
  ASSERT_FALSE(after.waiting);
  EXPECT_FLOAT_EQ(after.estimate().goal.after_added_taxes, 1071.5f);
  EXPECT_EQ(after.screen.text_at(9, 32, 10), panel_amount(1071.5f));
}

TEST(OtherTaxesSection, SpouseTipsFollowTheTaxpayersOnAJointReturn) {
  // Covers two ways out of the taxpayer's tips, the default no and a yes followed by no tips; both
  // must lead on to the spouse.
  for (std::string_view taxpayer_answer : {"", "y"}) {
    taxes_run run(2);
    script answers{{continue_pause, ""}, {recapture, ""}, {tips, std::string(taxpayer_answer)}};
    if (!taxpayer_answer.empty()) answers = joined({answers, tipped("0"), pause});
    run.go(answers);
    EXPECT_EQ(run.screen.text_at(12, 4, 67),
              "Does your spouse have tip income not reported to an employer? <No>:")
        << taxpayer_answer;
    EXPECT_EQ(run.cursor_column(), 72);
  }
  // The taxpayer's 43000 of other income must not use up the spouse's base: the spouse's 1000 is
  // taxed in full at 71.50, the taxpayer's at 57.20 on the 800 left.
  taxes_run both(2);
  both.go(joined({{{continue_pause, ""}, {recapture, ""}, {tips, "y"}},
                  tipped("1000", "43000"),
                  pause,
                  {{spouse_tips, "y"}},
                  tipped("1000", "0"),
                  pause,
                  {{ira_penalty, ""}, {other_taxes, ""}}}));
  ASSERT_FALSE(both.waiting);
  EXPECT_FLOAT_EQ(both.estimate().other_taxes.tips_ss_tax, 57.2f);
  EXPECT_FLOAT_EQ(both.estimate().other_taxes.spouse_tips_ss_tax, 71.5f);
  EXPECT_FLOAT_EQ(both.estimate().goal.after_added_taxes, 1000 + 57.2f + 71.5f);
}

TEST(OtherTaxesSection, IraPenaltyIsATenthOfTheNumberTyped) {
  taxes_run run;
  // A tenth of 5000 is 500, which takes the goal from 1000 to 1500.
  run.go({
      {continue_pause, ""},
      {recapture, ""},
      {tips, ""},
      {ira_penalty, "y"},
      {ira_amount, "5000"},
      {continue_pause, ""},
      {other_taxes, ""},
  });
  ASSERT_FALSE(run.waiting);
  EXPECT_EQ(run.estimate().other_taxes.ira_additional_tax, 500);
  EXPECT_EQ(run.estimate().goal.after_added_taxes, 1500);

  // The tenth of the number as read, rounded once: a tenth of the amount would be 123.456009.
  taxes_run cents;
  cents.go({
      {continue_pause, ""},
      {recapture, ""},
      {tips, ""},
      {ira_penalty, "y"},
      {ira_amount, "1234.56"},
      {continue_pause, ""},
      {other_taxes, ""},
  });
  EXPECT_EQ(cents.estimate().other_taxes.ira_additional_tax, static_cast<amount>(1234.56 * 0.1));
}

TEST(OtherTaxesSection, OtherTaxesAreAddedAsTyped) {
  // A negative amount shows that the number is added with its sign: 1000 - 250 leaves 750, with
  // the same adjusting message as for an increase.
  const script to_the_amount{
      {continue_pause, ""}, {recapture, ""},    {tips, ""},
      {ira_penalty, ""},    {other_taxes, "y"}, {other_amount, "-250"},
  };
  taxes_run run;
  run.go(to_the_amount);
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 21, 37), adjusting);
  taxes_run after;
  after.go(joined({to_the_amount, {{continue_pause, ""}}}));
  ASSERT_FALSE(after.waiting);
  EXPECT_EQ(after.estimate().other_taxes.added_other_taxes, -250);
  EXPECT_EQ(after.estimate().goal.after_added_taxes, 750);
  // This was the last question, so the section must leave the whole question area blank for
  // whatever comes next.
  for (int row = 12; row <= 23; ++row) {
    EXPECT_EQ(after.row(row), std::string(75, ' ')) << "row " << row;
  }
}

// Business income of 300 stays under the limit of 400, so no self-employment question comes up and
// the four defaults of no carry the section to its end. No beep means that none of the empty
// answers was refused.
TEST(OtherTaxesSection, SingleFilerAnsweringNoHearsOnlyTheFourQuestions) {
  taxes_run run(1, 300);
  run.go(joined({banner, nothing_else}));
  ASSERT_FALSE(run.waiting);
  EXPECT_EQ(run.estimate().goal.after_added_taxes, 1000);
  EXPECT_EQ(run.screen.beeps(), 0);
}

}  // namespace
}  // namespace morvane::income
