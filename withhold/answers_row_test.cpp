/*
 * Checks the row estimator against the interview by sending the same typed sources down both paths
 * and comparing the results column by column. The goal's extra is tested by feeding it back as the
 * additional tax and seeing whether the goal is met. A last table covers rows that must be
 * refused, each with the column blamed and the exact message, and a row that succeeds with answers
 * left over.
 */
#include "answers_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "accumulation.h"
#include "answer_names.h"
#include "estimator_session.h"
#include "extra_for_goal_line.h"
#include "number.h"
#include "source_entry.h"
#include "withholding_computation.h"

namespace morvane::withhold {
namespace {

using scripted::source_answers;

// One source as typed, with the run it stands in.
struct typed_source {
  source_answers answers;
  std::string accumulate;  // the answer to the accumulate question
  amount goal_tax = 0;
  amount accumulated_before = 0;
  // Set by hand for each source, because the interview then waits for one more key that the script
  // has to supply.
  bool lowered = false;  // the extra is lowered to fit the pay, and the estimator waits
};

struct row {
  // Filled with every column by default, so a row only has to be given its texts.
  std::vector<std::string_view> names{answer_names().begin(), answer_names().end()};
  std::vector<std::string> texts;
};

row row_of(const typed_source& source) {
  const source_answers& typed = source.answers;
  // The texts follow the order of answer_names(): the eight answers of the source, then the goal
  // and the amount accumulated. Swapping two here would feed an answer to the wrong question.
  return {.texts = {typed.name, typed.marital, typed.exemptions, typed.period, typed.pay,
                    typed.extra, typed.periods, source.accumulate, value_text(source.goal_tax),
                    value_text(source.accumulated_before)}};
}

// The cells of a row by column name.
struct cells {
  std::vector<std::string> values;
  std::string operator[](std::string_view name) const {
    for (std::size_t column = 0; column < estimate_column_names.size(); ++column) {
      // Throws if the row has fewer values than columns, as a refused row does.
      if (estimate_column_names[column] == name) return values.at(column);
    }
    // Marks the test as failed but lets it go on with empty text, so a misspelt column name cannot
    // pass unnoticed.
    ADD_FAILURE() << "no column " << name;
    return {};
  }
};

// Estimates a row that is expected to succeed. A refusal or a leftover answer fails the test here,
// with the refused column in the output, yet the values are still returned.
cells estimated(const typed_source& source) {
  const row cells_typed = row_of(source);
  const batch::answers_outcome outcome = estimate_of_row(cells_typed.names, cells_typed.texts);
  EXPECT_EQ(outcome.refusal, "") << outcome.refused_name;
  EXPECT_TRUE(outcome.unreached.empty());
  return {outcome.values};
}

// What the estimator showed for the source typed at its questions on the in-memory console.
struct interviewed {
  income_source source;
  rules::withholding_result estimate;
  run_totals totals;
};

// Types the source into the interview and keeps what the steps leave behind. The script has to
// hold the questions in the order they are asked: the first form, the pause when the extra is
// lowered, then the accumulate question.
interviewed interview(const typed_source& typed) {
  testing::estimator_session session;
  testing::script steps = scripted::first_form(typed.answers);
  if (typed.lowered) steps.push_back({"Press enter to continue", ""});
  steps.push_back({"Accumulate this estimate", typed.accumulate});
  session.answers(steps);
  interviewed shown;
  // Starts the run from the same goal and accumulated amount that the row carries in its last two
  // cells.
  shown.totals = {typed.goal_tax, typed.accumulated_before, false};
  session.run([&] {
    ask_first_form(session.screen, shown.source, shown.totals);
    shown.estimate = compute_withholding(session.screen, shown.source, typed.goal_tax);
    // The goal line is worked out as an argument, before the call can add the estimate to the
    // totals, so it rests on the earlier amount just as the row does.
    ask_accumulate(
        session.screen, shown.totals, shown.estimate,
        extra_for_goal_line(shown.source, shown.totals, shown.source.criteria.period_count));
  });
  // Holds only if all three steps returned; a script that ran short would leave the results half
  // filled.
  EXPECT_TRUE(session.ended);
  return shown;
}

// The first source has no goal, so its shares stay empty. Others answer N with 1200 already
// accumulated, use annual pay with no period count, or ask 500 extra from a pay of 100 so that it
// is lowered. The last has a goal of 1, where any total from 99.99 up is a share of 9999 percent
// or more.
const std::vector<typed_source> sources{
    {{}, "", 0, 0},
    {{.name = "Beacon Diner",
      .marital = "2",
      .exemptions = "2",
      .period = "4",
      .pay = "2100",
      .extra = "25",
      .periods = "10"},
     "N",
     4000,
     1200},
    {{.name = "", .marital = "3", .exemptions = "", .period = "7", .pay = "50000", .periods = ""},
     "Y",
     100000,
     0},
    {{.name = "Night shift", .period = "1", .pay = "100", .extra = "500"}, "Y", 3000, 250, true},
    {{.name = "Harbor Works",
      .marital = "1",
      .exemptions = "0",
      .period = "2",
      .pay = "1500.5",
      .periods = "13"},
     "yes",
     9000,
     500},
    {{.pay = "600"}, "Y", 1, 0},
};

// Money columns are compared as text made by the same value_text, so they must agree exactly; only
// the shares, worked out again here in double, get a tolerance.
TEST(AnswersRow, GivesWhatTheEstimatorShowsForTheSameTypedAnswers) {
  for (const typed_source& typed : sources) {
    SCOPED_TRACE(typed.answers.name + " paid " + typed.answers.pay);
    const interviewed shown = interview(typed);
    const cells row = estimated(typed);
    // Stops the test before the lookups below, which would throw on a short row.
    ASSERT_EQ(row.values.size(), estimate_column_names.size());
    EXPECT_EQ(row["source_name"], shown.source.name);
    EXPECT_EQ(row["allowance_amount"], value_text(shown.estimate.allowance_amount));
    EXPECT_EQ(row["taxable_wages"], value_text(shown.estimate.taxable_wages));
    EXPECT_EQ(row["regular_withholding"], value_text(shown.estimate.regular_withholding));
    EXPECT_EQ(row["extra_requested"], value_text(shown.source.criteria.extra_requested));
    EXPECT_EQ(row["extra_tax"], value_text(shown.estimate.extra_tax));
    EXPECT_EQ(row["total_withholding"], value_text(shown.estimate.total_withholding));
    EXPECT_EQ(row["total_times_periods"], value_text(shown.estimate.total_times_periods));
    EXPECT_EQ(row["accumulated_amount"], value_text(shown.totals.accumulated_amount));
    // The shares of the goal, where a goal below 9999 percent shows them.
    const double share =
        typed.goal_tax > 0 ? shown.estimate.total_times_periods / typed.goal_tax * 100 : 0;
    if (typed.goal_tax > 0 && share < 9999) {
      // The tolerance grows with the share: at 50 percent it allows a difference of 0.0005.
      EXPECT_NEAR(std::stod(row["period_percent"]), share, share * 1e-5);
      const double accumulated = shown.totals.accumulated_amount / typed.goal_tax * 100;
      // Uses the total after the accumulate question, so a yes counts this estimate and an N
      // leaves only the earlier amount.
      EXPECT_NEAR(std::stod(row["accumulated_percent"]), accumulated, accumulated * 1e-5);
    } else {
      // Without a goal, or with a share of 9999 percent or more, both cells must be empty rather
      // than 0.
      EXPECT_EQ(row["period_percent"], "");
      EXPECT_EQ(row["accumulated_percent"], "");
    }
  }
}

// The extra told meets the goal over the row's paydays with what was accumulated before, and a
// cent less does not; none when the regular withholding meets it; nothing when the pay cannot.
TEST(AnswersRow, TheExtraForTheGoalMeetsItWhenTypedAsTheAdditionalTax) {
  for (const typed_source& typed : sources) {
    SCOPED_TRACE(typed.answers.name + " paid " + typed.answers.pay);
    const cells row = estimated(typed);
    const std::string extra = row["extra_for_goal"];
    // With no goal there is nothing to meet, so both cells must be empty and the trials below are
    // skipped.
    if (typed.goal_tax <= 0) {
      EXPECT_EQ(extra, "");
      EXPECT_EQ(row["extra_for_goal_paydays"], "");
      continue;
    }
    // Where the source leaves the number of periods empty, the expected paydays are those the
    // interview settled on; otherwise they are the number typed.
    EXPECT_EQ(row["extra_for_goal_paydays"],
              typed.answers.periods.empty()
                  ? value_text(interview(typed).source.criteria.period_count)
                  : typed.answers.periods);
    // Estimates the source again with another extra and tells whether the goal is reached. The
    // total is added to the amount accumulated before, whatever the accumulate answer was, because
    // the extra is worked out that way.
    const auto meets = [&](double typed_extra) {
      typed_source with = typed;
      with.answers.extra = std::to_string(typed_extra);
      const cells tried = estimated(with);
      // The second condition requires the extra to be withheld in full. An extra lowered to fit
      // the pay could still reach the goal, but would not show that the typed amount does.
      return std::stof(tried["total_times_periods"]) + typed.accumulated_before >= typed.goal_tax &&
             tried["extra_tax"] == value_text(static_cast<amount>(typed_extra));
    };
    if (extra.empty()) {
      // The most the pay leaves for an extra falls short.
      EXPECT_FALSE(
          meets(std::stod(typed.answers.pay) - std::stod(row["regular_withholding"]) - 0.01));
    } else if (extra == "0") {
      EXPECT_TRUE(meets(0));
    } else {
      EXPECT_TRUE(meets(std::stod(extra)));
      // One cent below must fall short, which proves the extra told is the smallest that works and
      // not just one that is large enough.
      EXPECT_FALSE(meets(std::stod(extra) - 0.01));
    }
  }
}

// A row to be refused, with the column that must be blamed and the message expected word for word.
struct bad_row {
  std::vector<std::string_view> names;
  std::vector<std::string> texts;
  std::string_view column;
  std::string message;
};

// Checks that a refused row names its column, repeats the question's own message and gives no
// values, then that unused answers alone do not refuse a row.
TEST(AnswersRow, ARefusedAnswerRefusesTheRowWithTheEstimatorsMessage) {
  // Exemptions are left out, so each row built on this form also relies on a missing name counting
  // as the empty answer.
  const std::vector<std::string_view> form{"source_name", "marital_status", "pay_period",
                                           "total_pay",   "additional_tax", "period_count"};
  // Each row has one bad answer, such as 53 periods where weekly pay allows 52. The exemptions row
  // names its columns out of the order asked, which shows that answers are matched by name. In the
  // last two the run's numbers are refused before any question; the comma in 4,000 is enough.
  const std::vector<bad_row> table{
      {form,
       {"A", "4", "1", "300", "", ""},
       "marital_status",
       "Enter the corresponding NUMBER from the menu!"},
      {form,
       {"A", "1.5", "1", "300", "", ""},
       "marital_status",
       "Enter the corresponding NUMBER from the menu!"},
      {form,
       {"A", "1", "9", "300", "", ""},
       "pay_period",
       "Please enter the corresponding number from the menu!"},
      {form,
       {"A", "1", "1", "0", "", ""},
       "total_pay",
       "Enter your pay before deductions - do not enter commas or a dollar sign!"},
      {form,
       {"A", "1", "1", "300", "-1", ""},
       "additional_tax",
       "You cannot have an amount withheld less than 0! Do not enter commas or a dollar sign."},
      {form,
       {"A", "1", "1", "300", "", "53"},
       "period_count",
       "Your entry should be at least 1 and no more than 52 the maximum!"},
      {form,
       {"?", "1", "1", "300", "", ""},
       "source_name",
       "\"?\" asks for this question's help; it is no answer."},
      {{"exemptions", "marital_status"},
       {"-1", "2"},
       "exemptions",
       "You cannot claim a number of exemptions less than 0!"},
      {{"goal_tax", "total_pay"}, {"4,000", "300"}, "goal_tax", "'4,000' is not a number"},
      {{"accumulated_amount"}, {"x"}, "accumulated_amount", "'x' is not a number"},
  };
  for (const bad_row& bad : table) {
    const batch::answers_outcome outcome = estimate_of_row(bad.names, bad.texts);
    EXPECT_EQ(outcome.refused_name, bad.column) << bad.message;
    EXPECT_EQ(outcome.refusal, bad.message);
    EXPECT_TRUE(outcome.values.empty()) << bad.message;
  }
  // A number of periods for annual pay is never asked for; the row is estimated, and says so.
  const std::vector<std::string_view> names{"marital_status", "pay_period", "total_pay",
                                            "period_count", "bonus"};
  // Period 7 is annual pay, so the 4 for period_count goes unused, and bonus is not a question of
  // the form at all.
  const std::vector<std::string> texts{"1", "7", "30000", "4", "1"};
  const batch::answers_outcome annual = estimate_of_row(names, texts);
  EXPECT_EQ(annual.refusal, "");
  // Both leftovers are reported, in the order the row gave them.
  EXPECT_EQ(annual.unreached, (std::vector<std::string_view>{"period_count", "bonus"}));
  ASSERT_EQ(annual.values.size(), estimate_column_names.size());
  // Column 7 is total_times_periods and column 6 total_withholding. They are equal only if the
  // unused 4 was not multiplied in.
  EXPECT_EQ(annual.values[7], annual.values[6]) << "one period: the total is the period's";
}

}  // namespace
}  // namespace morvane::withhold
