/*
 * Drives the itemized section with scripted answers and compares both the figures of the estimate
 * and the text on the screen. A script that runs out leaves the run waiting at the next prompt,
 * which is how most tests look at the table before the closing pause lets it be cleared. The
 * helpers build those scripts from one list of question texts, so each answer is tied to the
 * question it is meant for.
 */
#include "itemized_section.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "estimate_script.h"
#include "income_test_support.h"
#include "itemized_questions.h"
#include "layout.h"
#include "text_lines.h"

namespace morvane::income {
namespace {

using testing::joined;
using testing::panel_amount;
using testing::script;
using testing::section_run;

// Wages alone, so that they are the adjusted gross income; a single filer's standard deduction
// is 2540, a couple's 3760.
section_run with_income(float wages, float filing_status = 1) {
  // With wages as the whole income the limits are easy to work out: 40,000 gives 3,000 at 7.5
  // percent and 800 at 2 percent, and 30,000 gives 3,000 at 10 percent.
  section_run run;
  run.household.filing.filing_status = filing_status;
  run.household.income.wages = wages;
  return run;
}

// The banner, the gate, then the answers to the itemized questions.
void answer_itemized(section_run& run, const script& answers) {
  // The banner's pause and the gate are both answered with a bare Enter, which accepts itemizing.
  // The closing pause is left to the caller's script.
  run.answers(
      testing::joined({{{scripted::continue_pause, ""}, {"itemize deductions", ""}}, answers}));
  run.run(ask_itemized_section);
}

// Named apart from the list because eleven() has to leave it out and the casualty tests put it
// back.
const std::string casualty_count = "number of separate Casualty losses";

// The itemized questions in the order asked when there is a casualty loss; its count is only
// asked after a loss.
const std::vector<std::string> asked_after_a_loss{
    "medical expenses that you foresee",
    "State and Local income taxes",
    "Real Estate taxes",
    "Other taxes for 1987",
    "Home Mortgage interest",
    "Credit card, charge account",
    "total for your contributions",
    "Employee Business Expenses",
    "Miscellaneous Expenses",
    "all Casualty losses",
    casualty_count,
    "total Moving Expenses",
};

// Answers to the first questions, each named by the question it answers.
script in_order(const std::vector<std::string_view>& answers) {
  // The number of steps so far is the index of the next question. An eleventh answer therefore
  // goes to the casualty count, which is only asked if the tenth gave a loss.
  script steps;
  for (std::string_view answer : answers) {
    steps.push_back({asked_after_a_loss[steps.size()], std::string(answer)});
  }
  return steps;
}

// Answers for all eleven questions, the count of losses left out, with the given ones at their
// places (1-based) and the others empty.
script eleven(std::initializer_list<std::pair<int, std::string_view>> set) {
  // With the count skipped, the places differ from those of in_order() after the tenth: place 11
  // is moving expenses here. A place must lie between 1 and 11, as the index is not checked.
  script steps;
  for (const std::string& question : asked_after_a_loss) {
    if (question != casualty_count) steps.push_back({question, ""});
  }
  for (const auto& [number, answer] : set) {
    steps[static_cast<std::size_t>(number - 1)].answer = std::string(answer);
  }
  return steps;
}

// Uses a copy of the section's picture, not the section's own constant, so a change of the table's
// layout shows up as a failing test.
std::string table_row(std::string_view category, float expense, float reduction, float allowed) {
  return format_picture("    \\               \\   ###,###.##    ###,###.##    ###,###.##",
                        {std::string(category), expense, reduction, allowed});
}

TEST(ItemizedSection, MedicalExpensesCountAboveSevenAndAHalfPercent) {
  struct row {
    const char* medical;
    float allowed;
  };
  // The limit is 7.5 percent of 40,000, or 3,000. An expense of 3,500 leaves 500, while one below
  // the limit or exactly at it leaves 0 and not a negative amount.
  for (const row& each : {row{"2000", 0}, row{"3500", 500}, row{"3000", 0}}) {
    section_run run = with_income(40000);
    answer_itemized(run, eleven({{1, each.medical}}));
    ASSERT_TRUE(run.waiting) << "at the closing pause";
    EXPECT_EQ(run.estimate().itemized.medical_allowed, each.allowed) << each.medical;
    EXPECT_EQ(run.screen.text_at(16, 7, 62),
              table_row("Medical", run.estimate().itemized.medical_expenses, 3000, each.allowed));
  }
}

TEST(ItemizedSection, TwoPercentFloorIsTakenOnceInEitherOrder) {
  struct row {
    const char* employee;
    const char* misc;
    float after_employee;
    float allowed;
  };
  // The floor is 800. For 1,000 and 300 the first answer alone leaves 200, and both together leave
  // 1,300 - 800 = 500; a floor taken from each separately would stay at 200.
  const row table[] = {
      {"500", "500", 0, 200},
      {"1000", "300", 200, 500},
      {"300", "400", 0, 0},
      {"800", "100", 0, 100},
  };
  for (const row& each : table) {
    section_run run = with_income(40000);
    // Eight answers stop the run at the miscellaneous question, so the total is read with only the
    // employee expenses in it.
    answer_itemized(run, in_order({"", "", "", "", "", "", "", each.employee}));
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(run.estimate().itemized.itemized_total, each.after_employee) << each.employee;

    section_run whole = with_income(40000);
    answer_itemized(whole, eleven({{8, each.employee}, {9, each.misc}}));
    const rules::itemized_result items = whole.estimate().itemized;
    EXPECT_EQ(items.misc_allowed, each.allowed) << each.employee << " and " << each.misc;
    EXPECT_EQ(items.itemized_total, each.allowed) << each.employee << " and " << each.misc;
    EXPECT_EQ(whole.screen.text_at(20, 7, 62),
              table_row("Miscellaneous", items.misc_combined, 800, each.allowed));
  }
}

TEST(ItemizedSection, OnlySixtyFivePercentOfOtherInterestCounts) {
  section_run run = with_income(40000);
  // Mortgage interest counts whole and 65 percent of the other 1,000 is allowed: 5,000 + 650 =
  // 5,650. The expense total still holds the full 6,000.
  answer_itemized(run, eleven({{5, "5000"}, {6, "1000"}}));
  EXPECT_EQ(run.screen.text_at(18, 7, 62), table_row("Interest", 6000, 350, 5650));
  EXPECT_EQ(run.estimate().itemized.itemized_total, 5650);
  EXPECT_EQ(run.estimate().itemized.expense_total, 6000);
}

TEST(ItemizedSection, TaxesContributionsAndMovingCountInFull) {
  section_run run = with_income(40000);
  // The three taxes add up to 1,200 + 800 + 50 = 2,050. With 300 of contributions and 700 of
  // moving expenses both totals come to 3,050, as nothing is reduced.
  answer_itemized(run, eleven({{2, "1200"}, {3, "800"}, {4, "50"}, {7, "300"}, {11, "700"}}));
  EXPECT_EQ(run.screen.text_at(17, 7, 62), table_row("Taxes", 2050, 0, 2050));
  EXPECT_EQ(run.screen.text_at(19, 7, 62), table_row("Contributions", 300, 0, 300));
  EXPECT_EQ(run.screen.text_at(22, 7, 62), table_row("Moving Expense", 700, 0, 700));
  EXPECT_EQ(run.screen.text_at(23, 7, 62),
            format_picture("    \\               \\   ###,###.##                  ###,###.##",
                           {std::string("  Totals"), 3050.0f, 3050.0f}));
}

TEST(ItemizedSection, CasualtyLossesAreReducedPerEventAndByTenPercent) {
  struct row {
    const char* losses;
    script count;
    float reduced_by;
    float allowed;
  };
  // Ten percent of 30,000 is 3,000, and each event adds 100. Two events leave 5,000 - 3,200 =
  // 1,800; an empty count stands for one event and leaves 1,900. A loss smaller than the reduction
  // gives 0, and a loss of 0 brings no count question at all.
  const row table[] = {
      {"5000", {{casualty_count, "2"}}, 3200, 1800},
      {"5000", {{casualty_count, ""}}, 3100, 1900},
      {"3000", {{casualty_count, "1"}}, 3100, 0},
      {"0", {}, 3100, 0},
  };
  for (const row& each : table) {
    script answers = eleven({{10, each.losses}});
    // Index 10 is just after the casualty answer, where the count is asked. For the row without a
    // loss the inserted range is empty and the script stays as it was.
    answers.insert(answers.begin() + 10, each.count.begin(), each.count.end());
    section_run run = with_income(30000);
    answer_itemized(run, answers);
    ASSERT_TRUE(run.waiting) << each.losses;
    const rules::itemized_result items = run.estimate().itemized;
    EXPECT_EQ(items.casualty_allowed, each.allowed) << each.losses;
    EXPECT_EQ(run.screen.text_at(21, 7, 62),
              table_row("Casualty Loss", items.casualty_losses, each.reduced_by, each.allowed))
        << each.losses;
    // The closing prompt shows that the script ended where it should: a count asked without being
    // expected, or expected without being asked, would have stopped the run elsewhere.
    EXPECT_EQ(run.screen.text_at(12, 29, 23), continue_prompt) << "no question was left over";
  }
}

TEST(ItemizedSection, CasualtyCountQuestionFollowsALoss) {
  section_run run = with_income(30000);
  // Ten answers end with the loss, so the run waits at the count. Its prompt fills columns 16 to
  // 64, a blank follows, and the cursor stands at 66.
  answer_itemized(run, in_order({"", "", "", "", "", "", "", "", "", "5000"}));
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 16, 49), "Enter the number of separate Casualty losses <1>:");
  EXPECT_EQ(run.cursor_column(), 66);
}

TEST(ItemizedSection, HelpOverTheTableIsFollowedByTheTableAgain) {
  section_run run = with_income(40000);
  // The question mark is the eighth answer, given to the employee expenses question. The extra
  // step answers the pause of its help, after which the same question waits again.
  answer_itemized(run, joined({in_order({"3500", "100", "", "200", "", "1000", "50", "?"}),
                               {{"The program calculates the limit", ""}}}));  // the help's pause
  ASSERT_TRUE(run.waiting);
  const memory_console& screen = run.screen;
  EXPECT_EQ(screen.text_at(15, 7, 62),
            "   Itemized Category       Expense    Reduced By     Allowable");
  // Rows 16 to 19 are the ones already filled by the seven earlier answers, and they must come
  // back with the same figures.
  EXPECT_EQ(screen.text_at(16, 7, 62), table_row("Medical", 3500, 3000, 500));
  EXPECT_EQ(screen.text_at(17, 7, 62), table_row("Taxes", 300, 0, 300));
  EXPECT_EQ(screen.text_at(18, 7, 62), table_row("Interest", 1000, 350, 650));
  EXPECT_EQ(screen.text_at(19, 7, 62), table_row("Contributions", 50, 0, 50));
  // Row 14 lies above the heading, so drawing the table again does not cover what the help left
  // there; it has to be blank by itself. The frame at column 79 must also survive.
  EXPECT_EQ(screen.text_at(14, 4, 75), std::string(75, ' '));
  EXPECT_EQ(screen.text_at(19, 79, 1), frame_char);
  EXPECT_EQ(screen.text_at(12, 8, 59),
            "Enter the total of Employee Business Expenses for 1987 <0>:");
  EXPECT_EQ(screen.text_at(12, 68, 11), std::string(11, ' '));
  EXPECT_EQ(run.cursor_column(), 68);
}

// The help of the later questions stands over filled table rows: each of its rows is blank from
// column 4 to 78 but for its own text and the pause, so no part of the table shows through.
TEST(ItemizedSection, HelpOverTheTableCoversEveryRowItOwns) {
  // Answers that fill every table row, the casualty count among them.
  const script filling =
      in_order({"3500", "100", "", "200", "", "1000", "50", "", "900", "5000", "2"});
  struct row {
    std::size_t question;  // 0-based, in the order of the table
    std::size_t answered;  // how many of `filling` come before the "?"
  };
  // The last pair differs because the casualty count sits between the losses and the moving
  // expenses: index 10 of the table is reached after 11 answers.
  for (const row& each : {row{6, 6}, row{7, 7}, row{8, 8}, row{9, 9}, row{10, 11}}) {
    const help_paragraph& help = itemized_questions[each.question].asked.help;
    const std::vector<std::string_view> lines = text_lines(help.text);
    section_run run = with_income(40000);
    // Takes just the answers that come before the question under test, so the question mark lands
    // on that question with the table filled as far as it can be.
    script answers(filling.begin(), filling.begin() + static_cast<long>(each.answered));
    answers.push_back({asked_after_a_loss[each.answered], "?"});
    answer_itemized(run, answers);
    ASSERT_TRUE(run.waiting) << lines.front() << ": at the help's pause";
    for (int shown_row = help.first_row; shown_row <= help.last_row; ++shown_row) {
      const auto line = static_cast<std::size_t>(shown_row - help.first_row);
      std::string expected(75, ' ');
      // Rows past the end of the text are still expected to be blank, not skipped, since an old
      // table row could remain there.
      if (line < lines.size()) expected.replace(0, lines[line].size(), lines[line]);
      if (shown_row == help.last_row) {
        // The pause is laid over the expected text last. Subtracting help_column turns its screen
        // column into an index of the string.
        expected.replace(help_pause_column - help_column, continue_prompt.size(), continue_prompt);
      }
      EXPECT_EQ(run.screen.text_at(shown_row, help_column, 75), expected)
          << lines.front() << ", row " << shown_row;
    }
  }
}

TEST(ItemizedSection, EndClearsTheTableAndChoosesTheLargerDeduction) {
  section_run run = with_income(40000);
  script answers = eleven({{2, "3000"}});
  // Unlike the tests above, this one answers the closing pause, so the section runs to its end and
  // clears the table.
  answers.push_back({scripted::continue_pause, ""});
  answer_itemized(run, answers);
  ASSERT_FALSE(run.waiting);
  for (int row = 15; row <= 23; ++row) {
    EXPECT_EQ(run.screen.text_at(row, 7, 72), std::string(72, ' ')) << "row " << row;
  }
  EXPECT_EQ(run.screen.text_at(12, 25, 54), std::string(54, ' '));
  // The 3,000 of taxes beats the single filer's 2,540, so the itemized line carries the chosen
  // marker and the standard line the finished one.
  EXPECT_EQ(run.estimate().itemized.deduction_used, 3000);
  EXPECT_EQ(run.screen.text_at(5, 32, 10), panel_amount(3000));
  EXPECT_EQ(run.screen.text_at(5, 43, 2), "<*");
  EXPECT_EQ(run.screen.text_at(6, 43, 2), "<-");
}

TEST(ItemizedSection, StandardDeductionIsUsedUnlessItemizingIsLarger) {
  section_run equal = with_income(40000, 2);
  // The itemized total equals the couple's standard deduction exactly. The amount used would be
  // the same either way, so the markers are what show that a tie goes to the standard deduction.
  script answers = eleven({{2, "3760"}});
  answers.push_back({scripted::continue_pause, ""});
  answer_itemized(equal, answers);
  EXPECT_EQ(equal.estimate().itemized.deduction_used, 3760);
  EXPECT_EQ(equal.screen.text_at(5, 43, 2), "<-");
  EXPECT_EQ(equal.screen.text_at(6, 43, 2), "<*");

  section_run declined = with_income(40000, 2);
  // Declining at the gate goes straight to the panel: the itemized amount reads 0, no table is
  // drawn, and no closing pause needs an answer.
  declined.answers({{scripted::continue_pause, ""}, {"itemize deductions", "no"}});
  declined.run(ask_itemized_section);
  ASSERT_FALSE(declined.waiting);
  EXPECT_EQ(declined.estimate().itemized.deduction_used, 3760);
  EXPECT_EQ(declined.screen.text_at(5, 32, 10), panel_amount(0));
  EXPECT_EQ(declined.screen.text_at(5, 43, 2), "<-");
  EXPECT_EQ(declined.screen.text_at(6, 43, 2), "<*");
  EXPECT_EQ(declined.screen.text_at(15, 7, 62), std::string(62, ' ')) << "no table";
}

}  // namespace
}  // namespace morvane::income
