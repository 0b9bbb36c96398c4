/*
 * Plays scripted answers through the first and the same-as-last form of the source questions and
 * checks the stored values, the panel, the messages and the help. Steps are queued on an `entry`,
 * then ask() puts one income source through the first form and through further estimates that
 * start from its values. A script that ends early leaves the run waiting, which lets a test look
 * at a question, a refusal or a help text in place. Answers are queued before ask() and in the
 * order of the questions, since ask() plays what is there.
 */
#include "source_entry.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "estimator_session.h"
#include "layout.h"
#include "source_questions.h"
#include "status_panel.h"
#include "text_lines.h"

namespace morvane::withhold {
namespace {

using scripted::first_form;
using scripted::source_answers;
using scripted::weekly_300;
using testing::estimator_session;
using testing::source_values;

// One run on its own screen. The source and the totals live here so that a later estimate sees
// what the earlier one left. `waiting` is true after ask() when the script ran out before the
// forms were done.
struct entry : testing::program_run {
  income_source values = source_values(0, 0, 0, 0);
  run_totals totals;       // no goal unless a test sets one
  // Assigned when the form returns, so it stays at two false values until a same-as-last form has
  // been finished.
  kept_answers last_kept;  // by the last same-as-last form asked

  // The frame has to be on the screen before a form runs: the tests look for its character at the
  // end of row 12 and check afterwards that it is complete.
  entry() { draw_frame(screen); }
  void answer(const std::vector<std::string_view>& lines) { answers(lines); }
  // A braced list of strings such as {"?", ""} picks this overload ahead of the one that takes a
  // vector. Such lines carry no question text, unlike the steps of a script.
  void answer(std::initializer_list<std::string_view> lines) { answers(lines); }
  void answer(const testing::script& steps) { answers(steps); }
  // Asks the first form, then `more` estimates in the same-as-last form.
  void ask(int more = 0) {
    // The forms run as one sequence, so a script that ends in the first form leaves the run there
    // and the later estimates are not reached.
    run_steps([&] {
      ask_first_form(screen, values, totals);
      for (int estimate = 0; estimate < more; ++estimate) {
        last_kept = ask_same_as_last(screen, values, totals);
      }
    });
  }
  // Reads the full width of the field, padding included, so that a remnant of a longer earlier
  // value makes the comparison fail.
  std::string field(const answer_field& shown) const {
    return screen.text_at(shown.row, answer_field_column, shown.width);
  }
  // Questions stand on row 12, and the column tells where the answer is expected. Help that waits
  // for Enter has the cursor on a lower row and gives false here.
  bool waits_at(int column) const {
    return waiting && screen.shown().cursor_row() == 12 && screen.shown().cursor_column() == column;
  }
};

// The first `count` steps of a source's first form, by default the weekly source of 300.
testing::script first(std::size_t count, const source_answers& source = {}) {
  const testing::script form = first_form(source);
  // `count` must not exceed the number of steps in the form, or the end iterator would lie past
  // it. With 4 the script answers name, marital status, exemptions and pay period and leaves the
  // run at the total pay.
  return {form.begin(), form.begin() + static_cast<std::ptrdiff_t>(count)};
}

// A source's first form with `refused` typed first at the question that asks `asks`.
testing::script refused_at(const source_answers& source, const std::string& asks,
                           const std::string& refused) {
  testing::script form = first_form(source);
  for (auto step = form.begin(); step != form.end(); ++step) {
    // Compared in full, not as a part of the text; an `asks` that matches no step leaves the form
    // as it was.
    if (step->asks == asks) {
      // The refused answer goes in front of the step already there, so the question asked again
      // finds the good answer next. Inserting can invalidate `step`, hence the break right after.
      form.insert(step, {asks, refused});
      break;
    }
  }
  return form;
}

// The questions of the same-as-last form in their order.
const std::vector<std::string> same_as_last{
    "Same Income Source",         "Same Marital Status", "Same number of Exemptions",
    "Same Payroll Period",        "Same Total Pay",      "Same amount of additional Tax",
    "Same number of pay periods",
};

// The first `count` questions of the same-as-last form answered with Enter.
testing::script kept(std::size_t count) {
  // `count` runs from 0, an empty script, to 7, the whole form. kept(3) accepts the source, the
  // marital status and the exemptions and stops at the pay period.
  testing::script steps;
  for (std::size_t question = 0; question < count; ++question) {
    steps.push_back({same_as_last[question], ""});
  }
  return steps;
}
// The first `count` kept, then `answer` to the next.
testing::script kept_then(std::size_t count, const std::string& answer) {
  // `count` is also the index of the question that gets `answer`, so it can be 6 at the most.
  // kept_then(3, "N") gives Enter three times and then N to the payroll period.
  testing::script steps = kept(count);
  steps.push_back({same_as_last[count], answer});
  return steps;
}

TEST(FirstForm, StoresTheAnswersAndShowsThemOnThePanel) {
  entry run;
  run.answer(weekly_300);
  run.ask();
  ASSERT_FALSE(run.waiting);
  const income_source& values = run.values;
  EXPECT_EQ(values.name, "ACME TOOL");
  EXPECT_EQ(values.criteria.marital, rules::marital_choice::single);
  EXPECT_EQ(values.criteria.exemptions, 1.0f);
  EXPECT_EQ(values.criteria.period, rules::pay_period::weekly);
  EXPECT_EQ(values.criteria.total_pay, 300.0f);
  EXPECT_EQ(values.criteria.extra_requested, 0.0f);
  EXPECT_EQ(values.criteria.period_count, 52.0f);
  EXPECT_EQ(run.screen.text_at(2, 25, 54), "ACME TOOL" + std::string(45, ' '));
  EXPECT_EQ(run.field(marital_field), "Single    ");
  EXPECT_EQ(run.field(exemptions_field), "1  ");
  EXPECT_EQ(run.field(pay_period_field), "Weekly      ");
  EXPECT_EQ(run.field(total_pay_field), "300.00    ");
  // The zero is aligned to the width of the pay's 300.00, so it starts two columns in.
  EXPECT_EQ(run.field(extra_field), "  0.00    ");
  EXPECT_EQ(run.field(period_count_field), "52");
  // Lists, messages and help come up on these rows while questions are asked. A finished form
  // leaves them blank inside the frame, which is columns 3 to 78.
  for (int row = 11; row <= 23; ++row) {
    EXPECT_EQ(run.screen.text_at(row, 3, 76), std::string(76, ' ')) << "row " << row;
  }
  EXPECT_TRUE(testing::frame_is_complete(run.screen.shown()));
}

TEST(FirstForm, ALongNameShowsItsFirst52CharactersAndLeavesTheFrameWhole) {
  // 50 letters and 10 digits make 60 characters: the value keeps them in full, while the panel
  // field ends after the digits 0 and 1.
  const std::string name = std::string(50, 'N') + "0123456789";
  entry run;
  run.answer(first_form({.name = name}));
  run.ask();
  ASSERT_FALSE(run.waiting);
  EXPECT_EQ(run.values.name, name);
  EXPECT_EQ(run.field(source_name_field), name.substr(0, 52));
  // The name starts on column 25, so 52 characters end on column 76; 77 and 78 stay blank ahead of
  // the frame on column 79.
  EXPECT_EQ(run.screen.text_at(2, 77, 2), "  ");
  EXPECT_TRUE(testing::frame_is_complete(run.screen.shown()));
}

// A script of one step stops at the marital status, one of three steps at the pay period. Choice n
// stands on row 13 + n: 5 on row 18, 8 on row 21.
TEST(FirstForm, ShowsTheListsBelowTheirQuestions) {
  entry marital;
  marital.answer(first(1));
  marital.ask();
  EXPECT_EQ(marital.screen.text_at(14, 10, 9), "1. Single");
  EXPECT_EQ(marital.screen.text_at(15, 10, 10), "2. Married");
  EXPECT_EQ(marital.screen.text_at(16, 10, 51),
            "3. Married but withholding at Single (Higher) Rates");

  entry period;
  period.answer(first(3));
  period.ask();
  EXPECT_EQ(period.screen.text_at(14, 10, 16), "1. Weekly Period");
  EXPECT_EQ(period.screen.text_at(18, 10, 23), "5. Quarterly Pay Period");
  EXPECT_EQ(period.screen.text_at(21, 10, 36), "8. Daily or Miscellaneous Pay Period");
}

// `before` brings the run to the question and `refused` is typed there. The message is a list
// because the one for the additional tax takes two rows.
struct refusal_case {
  testing::script before;
  std::string_view refused;
  std::vector<placed_text> message;
  int answer_column;
};

// Refused are numbers out of range, a fraction where a choice is due, and a pay with a comma, with
// a dollar sign or left empty, since the pay has no default. Messages stay clear of the lists: row
// 18 under the three marital choices, row 23 under the eight periods.
TEST(FirstForm, RefusesAnswersOutOfRangeWithTheirMessages) {
  const std::string most = "Your entry should be at least 1 and no more than 52 the maximum!";
  const refusal_case cases[] = {
      {first(1), "4", {{18, 10, "Enter the corresponding NUMBER from the menu!"}}, 61},
      {first(1), "0", {{18, 10, "Enter the corresponding NUMBER from the menu!"}}, 61},
      {first(1), "2.5", {{18, 10, "Enter the corresponding NUMBER from the menu!"}}, 61},
      {first(2), "-1", {{14, 10, "You cannot claim a number of exemptions less than 0!"}}, 71},
      {first(3), "9", {{23, 10, "Please enter the corresponding number from the menu!"}}, 60},
      {first(3), "?", {{23, 10, "Please enter the corresponding number from the menu!"}}, 60},
      {first(3), "2.5", {{23, 10, "Please enter the corresponding number from the menu!"}}, 60},
      {first(4),
       "1,500",
       {{14, 4, "Enter your pay before deductions - do not enter commas or a dollar sign!"}},
       63},
      {first(4),
       "$500",
       {{14, 4, "Enter your pay before deductions - do not enter commas or a dollar sign!"}},
       63},
      {first(4),
       "",
       {{14, 4, "Enter your pay before deductions - do not enter commas or a dollar sign!"}},
       63},
      {first(5),
       "-5",
       {{14, 10, "You cannot have an amount withheld less than 0!"},
        {15, 10, "Do not enter commas or a dollar sign."}},
       69},
      {first(6), "53", {{14, 10, most}}, 69},
      {first(6), "0", {{14, 10, most}}, 69},
  };
  for (const refusal_case& each : cases) {
    entry run;
    run.answer(each.before);
    // The refused line is the last one queued, so the run ends waiting at the repeated question
    // with the message still up.
    run.screen.answer(each.refused);
    run.ask();
    const std::string label = "answer " + std::string(each.refused);
    ASSERT_TRUE(run.waits_at(each.answer_column)) << label;
    EXPECT_EQ(run.screen.beeps(), 1) << label;
    for (const placed_text& message : each.message) {
      EXPECT_EQ(
          run.screen.text_at(message.row, message.column, static_cast<int>(message.text.size())),
          message.text)
          << label;
    }
    // The refused text is wiped up to the frame. For answer column 61 the 19 characters read are
    // 18 blanks, columns 61 to 78, and the frame character on 79.
    EXPECT_EQ(run.screen.text_at(12, each.answer_column, 80 - each.answer_column),
              std::string(78 - each.answer_column + 1, ' ') + frame_char)
        << label;
  }
}

TEST(FirstForm, AnAcceptedAnswerTakesItsMessageAway) {
  struct mended {
    testing::script answers;
    // Used in the failure text alone; the rows checked are the same for each case.
    int message_row;
  };
  for (const mended& each : {
           mended{refused_at({.name = "A", .marital = "2"}, "Enter your Marital Status", "4"), 18},
           mended{refused_at({.name = "A", .exemptions = "0"},
                             "number of exemptions used for Withholding", "-1"),
                  14},
           mended{refused_at({.name = "A"}, "Enter the Payroll Period", "0"), 23},
           mended{refused_at({.name = "A"}, "total pay for the Payroll Period", ""), 14},
           mended{
               refused_at({.name = "A", .extra = "5"}, "additional tax you wish to withhold", "-5"),
               15},
           // Enter after a refused number of periods, too.
           mended{refused_at({.name = "A"}, "number of pay periods this estimate is for", "53"),
                  14},
       }) {
    entry run;
    run.answer(each.answers);
    run.ask();
    ASSERT_FALSE(run.waiting);
    // A single beep shows that refused_at found its question and that the answer after the refused
    // one was taken.
    EXPECT_EQ(run.screen.beeps(), 1);
    // Row 12 is the question's own row. The others are those on which the messages of these
    // questions stand, 15 being the second line of the additional-tax message.
    for (int row : {12, 14, 15, 18, 23}) {
      EXPECT_EQ(run.screen.text_at(row, 3, 76), std::string(76, ' '))
          << "row " << row << " after refusing at row " << each.message_row;
    }
  }
}

TEST(FirstForm, EmptyAnswersTakeTheDefaults) {
  entry married_at_single;
  married_at_single.answer(
      first_form({.name = "", .marital = "3", .exemptions = "", .period = "2", .pay = "1500"}));
  married_at_single.ask();
  ASSERT_FALSE(married_at_single.waiting);
  // An empty name is accepted and leaves the name row of the panel blank, unlike an empty pay,
  // which is refused.
  EXPECT_EQ(married_at_single.values.name, "");
  EXPECT_EQ(married_at_single.screen.text_at(2, 25, 54), std::string(54, ' '));
  EXPECT_EQ(married_at_single.values.criteria.marital,
            rules::marital_choice::married_at_single_rates);
  // The default number of exemptions follows the marital status just given: 2 for both married
  // choices, 1 for single.
  EXPECT_EQ(married_at_single.values.criteria.exemptions, 2.0f);
  EXPECT_EQ(married_at_single.values.criteria.extra_requested, 0.0f);
  EXPECT_EQ(married_at_single.values.criteria.period_count, 26.0f);
  EXPECT_EQ(married_at_single.field(marital_field), "Mar/Single");

  entry married;
  married.answer(first_form({.name = "", .marital = "2", .exemptions = ""}));
  married.ask();
  EXPECT_EQ(married.values.criteria.marital, rules::marital_choice::married);
  EXPECT_EQ(married.values.criteria.exemptions, 2.0f);
}

TEST(FirstForm, PanelPicturesFollowTheSizeOfTheValues) {
  struct shown {
    source_answers answers;
    answer_field field;
    std::string_view text;
  };
  // The pay sets the picture: 50.00 takes five places, 999.99 six, 1,500.00 eight, and 12,000.00
  // is right-aligned in ten. An extra of 5 is aligned to those places, so it has one blank in
  // front beside a pay of 50 and six beside 12,000. A default of 4 periods taken with Enter is
  // right-aligned in its two columns, while a typed 4 is left-aligned. Exemptions of 2.5 are shown
  // rounded, as 3.
  const shown cases[] = {
      {{.name = "A", .pay = "50", .extra = "5"}, total_pay_field, "50.00     "},
      {{.name = "A", .pay = "999.99"}, total_pay_field, "999.99    "},
      {{.name = "A", .pay = "1500"}, total_pay_field, "1,500.00  "},
      {{.name = "A", .pay = "12000"}, total_pay_field, " 12,000.00"},
      // The extra as typed takes the picture of the pay.
      {{.name = "A", .pay = "50", .extra = "5"}, extra_field, " 5.00     "},
      {{.name = "A", .pay = "12000", .extra = "5"}, extra_field, "      5.00"},
      {{.name = "A", .exemptions = "12"}, exemptions_field, "12 "},
      {{.name = "A", .exemptions = "150"}, exemptions_field, "150"},
      {{.name = "A", .exemptions = "2.5"}, exemptions_field, "3  "},
      {{.name = "A", .period = "5", .pay = "3000"}, period_count_field, " 4"},
      {{.name = "A", .period = "5", .pay = "3000", .periods = "4"}, period_count_field, "4 "},
      {{.name = "A", .periods = "6"}, period_count_field, "6 "},
      {{.name = "A", .periods = "19"}, period_count_field, "19"},
      {{.name = "A", .period = "7", .pay = "30000"}, period_count_field, "1 "},
      {{.name = "A", .period = "8", .pay = "80"}, pay_period_field, "Other/Misc  "},
  };
  for (const shown& each : cases) {
    entry run;
    run.answer(first_form(each.answers));
    run.ask();
    ASSERT_FALSE(run.waiting) << each.text;
    EXPECT_EQ(run.field(each.field), each.text);
  }
}

TEST(FirstForm, AnnualAndDailyPayAreForOnePeriodWithoutAsking) {
  // 7 is the annual and 8 the daily or miscellaneous period. Both fix the number of periods at 1,
  // and the form ends after the additional tax.
  for (std::string_view period : {"7", "8"}) {
    entry run;
    run.answer(first_form({.name = "A", .period = std::string(period), .pay = "30000"}));
    run.ask();
    ASSERT_FALSE(run.waiting) << "no question on the number of periods";
    EXPECT_EQ(run.values.criteria.period_count, 1.0f);
  }
}

TEST(FirstForm, HelpShowsOnItsRowsAndTheQuestionIsAskedAgain) {
  struct helped {
    testing::script before;
    int first_row;
    std::string_view first_line;
    int pause_row;
    int answer_column;
  };
  // The pay period has no case here because its question refuses "?". The marital status help
  // starts on row 17, below the list on rows 14 to 16; the others start on row 14.
  const helped cases[] = {
      {first(0), 14, "You may enter the name of the employer you are fine-tuning the payroll", 18,
       30},
      {first(1), 17, "The single rates are higher than the married rates.  You may use either", 23,
       61},
      {first(2), 14, "You may enter almost any number of exemptions into this program or on a", 19,
       71},
      {first(4), 14, "Enter the amount of pay before any deductions.  Withholding taxes are cal-",
       17, 63},
      {first(5), 14, "If you need more tax withheld than you can easily determine by changing", 20,
       69},
      {first(6), 14, "This program will compute the amount of Federal tax to withhold for a pay",
       20, 69},
  };
  for (const helped& each : cases) {
    // This script ends with "?", so the run stays at the pause with the help still on the screen.
    entry shown;
    shown.answer(each.before);
    shown.screen.answer("?");
    shown.ask();
    ASSERT_TRUE(shown.waiting);
    EXPECT_EQ(shown.screen.text_at(each.first_row, 4, static_cast<int>(each.first_line.size())),
              each.first_line);
    EXPECT_EQ(shown.screen.text_at(each.pause_row, 53, 23), continue_prompt) << each.first_line;
    EXPECT_EQ(shown.screen.shown().cursor_row(), each.pause_row);
    // The prompt takes 23 columns from 53 on, which puts the cursor on 76.
    EXPECT_EQ(shown.screen.shown().cursor_column(), 76);

    // A fresh run, because the first one has stopped at the pause. The empty line is the Enter
    // that closes the help; the question then comes up again and finds the script at its end.
    entry asked_again;
    asked_again.answer(each.before);
    asked_again.answer({"?", ""});
    asked_again.ask();
    EXPECT_TRUE(asked_again.waits_at(each.answer_column)) << each.first_line;
    // Closing the help has to blank its rows from column 4 to 78, the row of the prompt included.
    for (int row = each.first_row; row <= each.pause_row; ++row) {
      EXPECT_EQ(asked_again.screen.text_at(row, 4, 75), std::string(75, ' '))
          << each.first_line << " row " << row;
    }
    EXPECT_TRUE(testing::frame_is_complete(asked_again.screen.shown()));
  }
}

// The first form of the source questions, then `same` in the same-as-last form.
entry estimated_again(const testing::script& same, const testing::script& source = weekly_300) {
  // `source` has to be a whole first form: the steps of `same` are queued right behind it and
  // would otherwise meet first-form questions.
  entry run;
  run.answer(source);
  run.answer(same);
  run.ask(1);
  return run;
}

TEST(SameAsLast, EnterKeepsEveryAnswer) {
  entry run = estimated_again(kept(7));
  ASSERT_FALSE(run.waiting);
  EXPECT_FALSE(run.last_kept.new_source);
  EXPECT_TRUE(run.last_kept.same_period);
  EXPECT_EQ(run.values.criteria.exemptions, 1.0f);
  EXPECT_EQ(run.values.criteria.total_pay, 300.0f);
  EXPECT_EQ(run.values.criteria.period_count, 52.0f);
  EXPECT_EQ(run.screen.text_at(12, 3, 76), std::string(76, ' '));
}

// Row 12 as a question leaves it: the prompt alone from `column`, the frame's inside blank
// around it.
std::string question_row_with(int column, std::string_view prompt) {
  // The row starts at screen column 3, so a prompt at column 27 goes to index 24. `column` must be
  // 3 or more, and the row keeps its 76 characters as long as the prompt fits.
  std::string row(76, ' ');
  row.replace(static_cast<std::size_t>(column - 3), prompt.size(), prompt);
  return row;
}

// Follows the chain of questions by stopping the script after an answer and comparing row 12 from
// column 3 to 78, which would also show a remnant of a longer question before it.
TEST(SourceQuestions, EachAnswerLeadsToTheNextQuestion) {
  struct next_question {
    std::string_view after;
    testing::script before;
    int column;
    std::string_view asked;
    int answer_column;
  };
  // Puts `same` behind a whole first form, so that the stop falls in the same-as-last form.
  const auto again = [](const testing::script& same) {
    return testing::joined({weekly_300, same});
  };
  // The default in angle brackets follows earlier answers: exemptions <1> for single and <2> for
  // choice 3, periods <52>, <4> or <12> by the pay period. In the last case a monthly period
  // replaces the weekly one, so the question whether the number of periods is the same is left out
  // and the first form asks with <12>.
  const next_question cases[] = {
      {"nothing", first(0), 4, "Enter Income Source Name:", 30},
      {"the name", first(1), 10, "Enter your Marital Status from the following list: ", 61},
      {"single", first(2), 5,
       "Enter the number of exemptions used for Withholding Purposes <1>:", 71},
      {"married at single rates", first(2, {.name = "A", .marital = "3"}), 5,
       "Enter the number of exemptions used for Withholding Purposes <2>:", 71},
      {"the exemptions", first(3), 10, "Enter the Payroll Period from the following list: ", 60},
      {"the pay period", first(4), 18, "Enter your total pay for the Payroll Period:", 63},
      {"the pay", first(5), 8, "Enter the amount of additional tax you wish to withhold <0>:", 69},
      {"a weekly period's extra", first(6), 10,
       "Enter the number of pay periods this estimate is for <52>:", 69},
      {"a quarterly period's extra", first(6, {.name = "A", .period = "5"}), 10,
       "Enter the number of pay periods this estimate is for <4>:", 69},
      {"a whole first form", again(kept(0)), 27, "Same Income Source? <Yes>:", 54},
      {"the same source", again(kept(1)), 15,
       "Same Marital Status as the last Computation? <Yes>:", 67},
      {"the same marital status", again(kept(2)), 13,
       "Same number of Exemptions as the last Estimate? <Yes>:", 68},
      {"the same exemptions", again(kept(3)), 16,
       "Same Payroll Period as the last Estimate? <Yes>:", 65},
      {"the same period", again(kept(4)), 19, "Same Total Pay as the last Estimate? <Yes>:", 63},
      {"the same pay", again(kept(5)), 5,
       "Same amount of additional Tax Withheld as the last Estimate? <Yes>:", 73},
      {"the same extra", again(kept(6)), 13,
       "Same number of pay periods as the last estimate? <Yes>:", 69},
      // Any answer but a yes answer asks the question in its first form.
      {"no to the same marital status", again(kept_then(1, "no")), 10,
       "Enter your Marital Status from the following list: ", 61},
      {"x to the same exemptions", again(kept_then(2, "x")), 5,
       "Enter the number of exemptions used for Withholding Purposes <1>:", 71},
      {"N to the same period", again(kept_then(3, "N")), 10,
       "Enter the Payroll Period from the following list: ", 60},
      {"n to the same pay", again(kept_then(4, "n")), 18,
       "Enter your total pay for the Payroll Period:", 63},
      {"NO to the same extra", again(kept_then(5, "NO")), 8,
       "Enter the amount of additional tax you wish to withhold <0>:", 69},
      {"No to the same number of periods", again(kept_then(6, "No")), 10,
       "Enter the number of pay periods this estimate is for <52>:", 69},
      {"a monthly period for a weekly one",
       again(testing::joined({kept_then(3, "N"),
                              {
                                  {"Enter the Payroll Period", "4"},
                                  {"Same Total Pay", ""},
                                  {"Same amount of additional Tax", ""},
                              }})),
       10, "Enter the number of pay periods this estimate is for <12>:", 69},
  };
  for (const next_question& each : cases) {
    SCOPED_TRACE(each.after);
    entry run;
    run.answer(each.before);
    run.ask(1);
    EXPECT_EQ(run.screen.text_at(12, 3, 76), question_row_with(each.column, each.asked));
    EXPECT_TRUE(run.waits_at(each.answer_column));
  }
}

TEST(SameAsLast, HelpShowsOnItsRows) {
  struct helped {
    testing::script before;
    std::string_view first_line;
    int pause_row;
  };
  const helped cases[] = {
      {kept(0), "If you wish to change a few of the withholding options for the same source", 19},
      {kept(1), "If you wish to use the same marital status this time around that you used", 17},
      {kept(2), "Press enter to use the same number of exemptions that you last used.  If", 18},
      {kept(3), "Press enter to use the same payroll period for this estimate that you used", 17},
      {kept(4), "Enter No if you wish to enter a different amount of pay than you last", 17},
      {kept(5), "Press enter if you do not wish to change the amount of extra tax to have", 16},
      {kept(6), "Press enter to use the same number of pay periods for this estimate that", 17},
  };
  for (const helped& each : cases) {
    testing::script answers = each.before;
    // kept(n) has n steps, so the size of the script is the index of the question it stops at:
    // after kept(2) the "?" goes to the number of exemptions.
    answers.push_back({same_as_last[answers.size()], "?"});
    entry run = estimated_again(answers);
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(run.screen.text_at(14, 4, static_cast<int>(each.first_line.size())), each.first_line);
    EXPECT_EQ(run.screen.text_at(each.pause_row, 53, 23), continue_prompt) << each.first_line;
    EXPECT_EQ(run.screen.shown().cursor_row(), each.pause_row);
  }
}

TEST(SameAsLast, ANewSourceBlanksThePanelAndAsksEveryQuestionAnew) {
  entry run;
  run.answer(weekly_300);
  // N answers the first same-as-last question. The script ends there, so the run stops at the
  // source name with the panel just blanked.
  run.answer({"N"});
  // The goal and the accumulated amount stand on the panel as a run shows them.
  show_panel_amount(run.screen, 8, 2000);
  run.screen.show_at(8, 74, " 100%");
  show_panel_amount(run.screen, 9, 1888.59f);
  run.screen.show_at(9, 74, "  94%");
  // Rows 4 to 7 get figures so that their blanking can be seen.
  for (int row = 4; row <= 7; ++row) show_panel_amount(run.screen, row, 36.32f);
  run.screen.show_at(7, 74, "  94%");
  run.ask(1);
  ASSERT_TRUE(run.waits_at(30)) << "the source name is asked first";
  EXPECT_EQ(run.screen.text_at(2, 25, 54), std::string(54, ' '));
  for (int row = 4; row <= 9; ++row) {
    EXPECT_EQ(run.screen.text_at(row, 25, 15), std::string(15, ' ')) << "row " << row;
  }
  // On the right side rows 4 to 7 belong to the old source and go, columns 62 to 78. Rows 8 and 9
  // belong to the run as a whole and stay.
  for (int row = 4; row <= 7; ++row) {
    EXPECT_EQ(run.screen.text_at(row, 62, 17), std::string(17, ' ')) << "row " << row;
  }
  // Ten columns of amount from 63 on, a blank on 73 and the percentage from 74 on make up the 16
  // characters.
  EXPECT_EQ(run.screen.text_at(8, 63, 16), "  2,000.00  100%");
  EXPECT_EQ(run.screen.text_at(9, 63, 16), "  1,888.59   94%");
  EXPECT_TRUE(testing::frame_is_complete(run.screen.shown()));

  // The run above stopped half-way through its form, so a second one answers the new source to the
  // end, after which last_kept can be read.
  entry whole = estimated_again(testing::joined({{{"Same Income Source", "N"}},
                                                 first_form({.name = "BOLT WORKS",
                                                             .marital = "2",
                                                             .exemptions = "",
                                                             .period = "2",
                                                             .pay = "1500",
                                                             .extra = "",
                                                             .periods = "10"})}));
  ASSERT_FALSE(whole.waiting) << "every question came in its first form";
  EXPECT_EQ(whole.values.name, "BOLT WORKS");
  EXPECT_EQ(whole.values.criteria.marital, rules::marital_choice::married);
  EXPECT_EQ(whole.values.criteria.exemptions, 2.0f);
  EXPECT_EQ(whole.values.criteria.period, rules::pay_period::biweekly);
  EXPECT_EQ(whole.values.criteria.period_count, 10.0f);
  EXPECT_TRUE(whole.last_kept.new_source);
  // The pay period was typed anew with the rest of the source, so it does not count as kept.
  EXPECT_FALSE(whole.last_kept.same_period);
}

TEST(SameAsLast, AKeptAnnualPeriodStaysAtOnePeriodWithoutAsking) {
  // Six kept answers are enough: with an annual period the seventh question is left out.
  entry run = estimated_again(kept(6), first_form({.name = "A", .period = "7", .pay = "30000"}));
  ASSERT_FALSE(run.waiting);
  EXPECT_TRUE(run.last_kept.same_period);
  EXPECT_EQ(run.values.criteria.period_count, 1.0f);
  EXPECT_EQ(run.field(period_count_field), "1 ");

  // Weekly becomes annual here, so the 52 periods of the first form have to drop to 1 both in the
  // values and on the panel.
  entry changed = estimated_again(testing::joined({kept_then(3, "N"),
                                                   {
                                                       {"Enter the Payroll Period", "7"},
                                                       {"Same Total Pay", ""},
                                                       {"Same amount of additional Tax", ""},
                                                   }}));
  ASSERT_FALSE(changed.waiting) << "a new annual period asks no number of periods";
  EXPECT_EQ(changed.values.criteria.period_count, 1.0f);
  EXPECT_EQ(changed.field(pay_period_field), "Annually    ");
  EXPECT_EQ(changed.field(period_count_field), "1 ");
}

TEST(SameAsLast, ANewValueIsShownWithoutTheRestOfTheOldOne) {
  // The first form puts long texts on the panel, Mar/Single, 150 and 12,000.00, and the next
  // estimate replaces them with shorter ones. Comparing the fields at full width shows that the
  // ends of the old texts are gone.
  entry run = estimated_again(
      {
          {"Same Income Source", ""},
          {"Same Marital Status", "N"},
          {"Enter your Marital Status", "1"},
          {"Same number of Exemptions", "N"},
          {"number of exemptions used for Withholding", "12"},
          {"Same Payroll Period", ""},
          {"Same Total Pay", "N"},
          {"total pay for the Payroll Period", "300"},
          {"Same amount of additional Tax", ""},
          {"Same number of pay periods", ""},
      },
      first_form({.name = "A", .marital = "3", .exemptions = "150", .pay = "12000"}));
  ASSERT_FALSE(run.waiting);
  EXPECT_EQ(run.field(marital_field), "Single    ");
  EXPECT_EQ(run.field(exemptions_field), "12 ");
  EXPECT_EQ(run.field(total_pay_field), "300.00    ");
}

// The help of the additional-tax questions against a goal: the rows of the paragraph, the pause
// on the last.
struct goal_help_case {
  const char* what;
  testing::script answers;  // up to the "?" at one of the two questions
  run_totals totals;
  int more;  // estimates in the same-as-last form
  // Expected text from row 14 down, without the pause. The number of rows also tells which of the
  // two forms is meant: six for the first, two for the same-as-last.
  std::vector<std::string> rows;
};

// The first form's help with `line` on row 19, and the same-as-last form's with it on row 15,
// below the whole sentences.
std::vector<std::string> first_form_help(const std::string& line) {
  const made_question made = additional_tax_question_with(line);
  // These are views, so they are copied into strings while `made` is still alive.
  const std::vector<std::string_view> lines = text_lines(made.asked().help.text);
  return {lines.begin(), lines.end()};
}
std::vector<std::string> same_as_last_help(const std::string& line) {
  return {"Press enter to keep the same extra tax each payday; answer No to change it.", line};
}

// Either step leaves its script at the open help, as no Enter follows to close it.
const testing::step first_form_help_asked{"additional tax you wish to withhold", "?"};
const testing::step same_as_last_help_asked{"Same amount of additional Tax", "?"};

TEST(AdditionalTaxHelp, TellsTheExtraThatMeetsTheGoal) {
  const run_totals goal_5000{.goal_tax = 5000};
  const source_answers annual{.name = "A", .period = "7", .pay = "30000"};
  // A goal of 1,000 is below the 1,888.588 withheld in 52 weeks, so no extra is named; 50,000
  // would take 961.54 a payday, more than the pay of 300. Over 19 paydays 1,000 takes 52.632 each,
  // 36.319 of it regular, which leaves 16.32 rounded up. The pay of 1,000,000,000,000 is above its
  // goal, so that case gets as far as an amount, which is too wide and shows as 13 asterisks.
  const goal_help_case cases[] = {
      {"weekly 300 against 5,000", testing::joined({first(5), {first_form_help_asked}}), goal_5000,
       0, first_form_help("To meet the goal in 52 paydays, withhold an extra $59.84 each payday.")},
      {"weekly 300 against 1,000",
       testing::joined({first(5), {first_form_help_asked}}),
       {.goal_tax = 1000},
       0,
       first_form_help(
           "The regular withholding meets the goal in 52 paydays: no extra is needed.")},
      {"weekly 300 against 50,000",
       testing::joined({first(5), {first_form_help_asked}}),
       {.goal_tax = 50000},
       0,
       first_form_help("Even the whole pay cannot meet the goal in 52 paydays.")},
      {"annual 30,000 against 10,000",
       testing::joined({first(5, annual), {first_form_help_asked}}),
       {.goal_tax = 10000},
       0,
       first_form_help("To meet the goal in 1 payday, withhold an extra $4,535.00 each payday.")},
      {"an extra too wide for the row",
       testing::joined({first(5, {.name = "A", .period = "7", .pay = "1000000000000"}),
                        {first_form_help_asked}}),
       {.goal_tax = 9e11f},
       0,
       first_form_help("To meet the goal in 1 payday, withhold an extra $" + std::string(13, '*') +
                       " each payday.")},
      // Enter at the same-as-last question keeps the 19 periods of the last estimate.
      {"19 periods kept",
       testing::joined({first_form({.periods = "19"}), kept(5), {same_as_last_help_asked}}),
       {.goal_tax = 1000},
       1,
       same_as_last_help("To meet the goal in 19 paydays, withhold an extra $16.32 each payday.")},
      {"one weekly estimate accumulated",
       testing::joined({weekly_300, kept(5), {same_as_last_help_asked}}),
       {.goal_tax = 5000, .accumulated_amount = 1888.588f},
       1,
       same_as_last_help("To meet the goal in 52 paydays, withhold an extra $23.52 each payday.")},
      // A new pay period asks its number of periods anew: Enter gives the year's 12.
      {"a new monthly period",
       testing::joined({weekly_300,
                        kept_then(3, "N"),
                        {{"Enter the Payroll Period", "4"}, {"Same Total Pay", ""}},
                        {same_as_last_help_asked}}),
       {.goal_tax = 1000},
       1,
       same_as_last_help("To meet the goal in 12 paydays, withhold an extra $73.58 each payday.")},
      // The first form after No at the same-as-last question tells the same.
      {"the first form in a later estimate",
       testing::joined({first_form({.periods = "19"}), kept_then(5, "N"), {first_form_help_asked}}),
       {.goal_tax = 1000},
       1,
       first_form_help("To meet the goal in 19 paydays, withhold an extra $16.32 each payday.")},
  };
  for (const goal_help_case& each : cases) {
    entry run;
    // Set before ask(), which hands the totals to the forms.
    run.totals = each.totals;
    run.answer(each.answers);
    run.ask(each.more);
    ASSERT_TRUE(run.waiting) << each.what;
    // The first form's six rows, and the same-as-last form's two, have the pause below them.
    const int pause_row = each.rows.size() == 6 ? 20 : 16;
    for (int row = 14; row <= pause_row; ++row) {
      const std::size_t index = static_cast<std::size_t>(row - 14);
      // The row of the pause lies one past the last expected line, so it starts out blank and then
      // gets the prompt at index 49, which is column 53. Padding to 75 has the blanks behind a
      // short line checked too, up to column 78.
      std::string expected = index < each.rows.size() ? each.rows[index] : "";
      expected.resize(75, ' ');
      if (row == pause_row) expected.replace(49, 23, continue_prompt);
      EXPECT_EQ(run.screen.text_at(row, 4, 75), expected) << each.what << " row " << row;
    }
    EXPECT_EQ(run.screen.shown().cursor_row(), pause_row) << each.what;
  }
}

TEST(AdditionalTaxHelp, IsAsEverWithoutAGoal) {
  // Zero and a negative amount both count as no goal: the help is then the plain text of the
  // question, without a sentence on the extra.
  for (amount no_goal : {0.0f, -150.0f}) {
    for (const bool later : {false, true}) {
      entry run;
      run.totals.goal_tax = no_goal;
      // Both scripts stop at the open help, one in the first form and the other, after five kept
      // answers, in the next estimate.
      run.answer(later ? testing::joined({weekly_300, kept(5), {same_as_last_help_asked}})
                       : testing::joined({first(5), {first_form_help_asked}}));
      run.ask(later ? 1 : 0);
      ASSERT_TRUE(run.waiting);
      const question& asked = later ? same_additional_tax_question : additional_tax_question;
      int row = 14;
      for (std::string_view line : text_lines(asked.help.text)) {
        EXPECT_EQ(run.screen.text_at(row++, 4, static_cast<int>(line.size())), line)
            << "goal " << no_goal;
      }
    }
  }
}

}  // namespace
}  // namespace morvane::withhold
