/*
 * Plays scripted answers into ask_filing_section and compares both the computed estimate and the
 * text left on an in-memory screen. A script pairs a piece of a prompt with the answer to give,
 * and the helpers build the allowance part to suit the status. Tests that stop the script early
 * find the run waiting, which lets them inspect the screen and cursor in the middle of a question.
 * Full runs must not be waiting before their results are read.
 */
#include "filing_section.h"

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

// These pieces must stay part of the real prompts, capitals included. The dependents and pension
// pieces fit both wordings of their question, so one script step serves every status.
const std::string status_asked = "filing status you will use";
const std::string your_age = "Will you be 65 or older";
const std::string spouse_age = "spouse be 65 or older";
const std::string your_sight = "Will you qualify as legally blind";
const std::string spouse_sight = "Spouse qualify as legally blind";
const std::string dependents_asked = "how many dependents will you claim";
const std::string pension_asked = "covered by a company pension plan";

// The age and blindness answers of a filer alone.
script alone(const std::string& age, const std::string& blind) {
  // Same order as other_allowance_questions: age, then blindness.
  return {{your_age, age}, {your_sight, blind}};
}
// The age and blindness answers of a couple filing jointly.
script jointly(const std::string& age, const std::string& spouse_is_65, const std::string& blind,
               const std::string& spouse_is_blind) {
  // Same order as joint_allowance_questions, with both ages before both blindness answers.
  return {{your_age, age},
          {spouse_age, spouse_is_65},
          {your_sight, blind},
          {spouse_sight, spouse_is_blind}};
}
// The first `yes` of a status's allowance questions answered yes, the others left empty.
script first_allowances(const std::string& status, int yes) {
  // Only "2" brings up the spouse's questions; any other text, "2.5" included, gets the two for
  // the taxpayer.
  const std::vector<std::string> asked =
      status == "2" ? std::vector<std::string>{your_age, spouse_age, your_sight, spouse_sight}
                    : std::vector<std::string>{your_age, your_sight};
  script steps;
  for (const std::string& question : asked) {
    // The size before the push is the index of the current question. With status "2" and yes at 3,
    // indexes 0 to 2 get "Y" and the spouse's blindness stays empty.
    steps.push_back({question, static_cast<int>(steps.size()) < yes ? "Y" : ""});
  }
  return steps;
}

// The answers of the whole section: the status, its age and blindness questions, the
// dependents and the pension plan.
void answer_filing(section_run& run, const std::string& status, const script& allowances,
                   const std::string& dependents, const std::string& pension = "") {
  // The steps follow the order in which the section asks. An omitted pension answer is sent as an
  // empty one, which counts as no.
  run.answers(joined({{{status_asked, status}},
                      allowances,
                      {{dependents_asked, dependents}, {pension_asked, pension}}}));
  run.run(ask_filing_section);
}

TEST(FilingSection, StandardDeductionForEveryStatusAndAllowance) {
  struct row {
    const char* status;
    int allowances;
    float deduction;
  };
  // Covers each status with every count from none to all of its questions. The first yes raises
  // more than the allowance itself: status 1 goes from 2540 to 3750, a step of 1210, while the
  // second adds just 750. For status 2 the first step is 1840 and the later ones 600.
  const row table[] = {
      {"1", 0, 2540}, {"1", 1, 3750}, {"1", 2, 4500}, {"2", 0, 3760}, {"2", 1, 5600},
      {"2", 2, 6200}, {"2", 3, 6800}, {"2", 4, 7400}, {"3", 0, 2540}, {"3", 1, 5150},
      {"3", 2, 5900}, {"4", 0, 1880}, {"4", 1, 3100}, {"4", 2, 3700}, {"5", 0, 3760},
      {"5", 1, 5600}, {"5", 2, 6200},
  };
  for (const row& each : table) {
    section_run run;
    answer_filing(run, each.status, first_allowances(each.status, each.allowances), "1");
    const std::string name =
        std::string(each.status) + " with " + std::to_string(each.allowances) + " allowances";
    // An assertion leaves the whole test, so an unfinished run stops the loop before its
    // incomplete results are compared.
    ASSERT_FALSE(run.waiting) << name;
    // Exact comparison works because these whole amounts are represented exactly in a float.
    EXPECT_EQ(run.estimate().filing.standard_deduction, each.deduction) << name;
    EXPECT_EQ(run.screen.text_at(6, 32, 10), panel_amount(each.deduction)) << name;
  }
}

TEST(FilingSection, BlindnessAloneAndWidowerAllowances) {
  section_run head_blind;
  answer_filing(head_blind, "3", alone("", "yes"), "1");
  // Index 1 is the second question asked, which is blindness for a filer alone but the spouse's
  // age on a joint return.
  EXPECT_EQ(head_blind.estimate().filing.allowances_as_asked[1], 750);
  // The same 5150 as in the table above, where the single yes was for age: either allowance alone
  // gives the same deduction.
  EXPECT_EQ(head_blind.estimate().filing.standard_deduction, 5150);

  section_run widower;
  answer_filing(widower, "5", alone("y", "y"), "1");
  // Two allowances of 600 each.
  EXPECT_EQ(widower.estimate().filing.special_allowance_total, 1200);
}

TEST(FilingSection, EachAgeQuestionHasItsOwnYesRule) {
  struct row {
    const char* status;
    script answers;  // the first age question, then the second question
    float first_allowance;
    float second_allowance;
  };
  // "yES" is not among the recognised spellings of yes. It still earns 750 for age under status 1,
  // where anything but a no counts, yet gives 0 on a joint return, while "YES" and "Yes" are
  // accepted for blindness.
  const row table[] = {
      // An unrecognised answer is a no on a joint return and a yes elsewhere, but only for age.
      {"2", jointly("x", "x", "x", "x"), 0, 0},
      {"1", alone("x", "x"), 750, 0},
      {"4", alone("x", ""), 600, 0},
      {"1", alone("", ""), 0, 0},
      {"1", alone("no", "YES"), 0, 750},
      {"1", alone("yES", "Yes"), 750, 750},
      {"2", jointly("yES", "y", "", ""), 0, 600},
  };
  for (const row& each : table) {
    section_run run;
    answer_filing(run, each.status, each.answers, "1");
    ASSERT_FALSE(run.waiting) << each.status << " " << each.answers[0].answer;
    EXPECT_EQ(run.estimate().filing.allowances_as_asked[0], each.first_allowance)
        << each.status << " " << each.answers[0].answer;
    EXPECT_EQ(run.estimate().filing.allowances_as_asked[1], each.second_allowance)
        << each.status << " " << each.answers[1].answer;
  }
}

TEST(FilingSection, StatusOutOfRangeIsRefusedWithTheBell) {
  section_run run;
  // One step above the highest status, with nothing after it, so the run stops where the question
  // waits for a new answer.
  run.answers({"6"});
  run.run(ask_filing_section);
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.beeps(), 1);
  EXPECT_EQ(run.screen.text_at(20, 10, 61),
            "Please enter the MENU number that matches your filing status!");
  // The refused entry is wiped from column 68 to the last inner column, 78, and the cursor returns
  // to its start.
  EXPECT_EQ(run.screen.text_at(12, 68, 11), std::string(11, ' '));
  EXPECT_EQ(run.cursor_row(), 12);
  EXPECT_EQ(run.cursor_column(), 68);
}

TEST(FilingSection, AcceptedStatusClearsTheListAndTheMessage) {
  section_run run;
  // The refused 0 first puts the message on row 20, so the accepted 1 has both the list and the
  // message to clear.
  run.answers({"0", "1"});
  run.run(ask_filing_section);
  ASSERT_TRUE(run.waiting);
  for (int row : {14, 15, 16, 17, 18, 20}) {
    EXPECT_EQ(run.screen.text_at(row, 4, 75), std::string(75, ' ')) << "row " << row;
  }
  // The next question already stands on the prompt row, which shows that the status was accepted.
  EXPECT_EQ(run.screen.text_at(12, 15, 50), "Will you be 65 or older by the end of 1987? <No>: ");
}

TEST(FilingSection, DependentsWarningTakesACountAtItsPause) {
  section_run run;
  // The script ends at the refused 0, leaving the warning and its pause on the screen.
  run.answers(joined({{{status_asked, "1"}}, alone("", ""), {{dependents_asked, "0"}}}));
  run.run(ask_filing_section);
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.beeps(), 1);
  EXPECT_EQ(run.screen.text_at(14, 4, 75),
            "If you cannot claim yourself for tax purposes this program will not provide");
  EXPECT_EQ(run.screen.text_at(16, 4, 54),
            "for each other dependent you can claim on your return.");
  EXPECT_EQ(run.screen.text_at(17, 27, 23), continue_prompt);
  EXPECT_EQ(run.cursor_row(), 17);
  // The pause starts at column 27 and its prompt is 23 characters long, so an entry typed there
  // begins at column 50.
  EXPECT_EQ(run.cursor_column(), 50);

  // The count typed at the pause is taken without asking again.
  section_run whole;
  // The 2 goes to the pause and not to a repeated dependents question; the pension question comes
  // straight after.
  whole.answers(joined({{{status_asked, "1"}},
                        alone("", ""),
                        {
                            {dependents_asked, "0"},
                            {continue_pause, "2"},
                            {pension_asked, ""},
                        }}));
  whole.run(ask_filing_section);
  ASSERT_FALSE(whole.waiting);
  EXPECT_EQ(whole.estimate().filing.dependents, 2);
  // A single beep shows that the count taken at the pause was not refused in turn.
  EXPECT_EQ(whole.screen.beeps(), 1);
  for (int row = 14; row <= 17; ++row) {
    EXPECT_EQ(whole.screen.text_at(row, 4, 75), std::string(75, ' ')) << "row " << row;
  }
}

TEST(FilingSection, DependentsWarningDismissedAsksAgain) {
  section_run run;
  // An empty reply to the pause only dismisses the warning. It gives no count, so the question has
  // to be put again.
  run.answers(joined(
      {{{status_asked, "1"}}, alone("", ""), {{dependents_asked, "-1"}, {continue_pause, ""}}}));
  run.run(ask_filing_section);
  ASSERT_TRUE(run.waiting);
  for (int row = 14; row <= 17; ++row) {
    EXPECT_EQ(run.screen.text_at(row, 4, 75), std::string(75, ' ')) << "row " << row;
  }
  EXPECT_EQ(run.screen.text_at(12, 4, 71),
            "Including yourself, how many dependents will you claim on your return: ");
  // The refused -1 is gone from the four answer columns, 75 to 78.
  EXPECT_EQ(run.screen.text_at(12, 75, 4), "    ");
  EXPECT_EQ(run.cursor_row(), 12);
  EXPECT_EQ(run.cursor_column(), 75);

  // Text that is not a number is refused like a count of 0 or less, and the new count is then
  // accepted at the question itself.
  section_run whole;
  whole.answers(joined({{{status_asked, "1"}},
                        alone("", ""),
                        {
                            {dependents_asked, "abc"},
                            {continue_pause, ""},
                            {dependents_asked, "3"},
                            {pension_asked, ""},
                        }}));
  whole.run(ask_filing_section);
  ASSERT_FALSE(whole.waiting);
  EXPECT_EQ(whole.estimate().filing.dependents, 3);
  EXPECT_EQ(whole.screen.beeps(), 1);
}

TEST(FilingSection, DependentsHelpNamesTheDeductionPerExemption) {
  section_run run;
  // Answering "?" opens the help, and the script stops at the pause that ends it.
  run.answers(joined({{{status_asked, "2"}}, jointly("", "", "", ""), {{dependents_asked, "?"}}}));
  run.run(ask_filing_section);
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(14, 4, 72),
            "(1040 lines 6a - col 1, 6b - col 1, 6c, 6d, and 6e)  You will be allowed");
  // The pause follows the text of the second row directly.
  const std::string second = run.screen.row_text(15);
  EXPECT_NE(second.find("$1900"), std::string::npos);
  EXPECT_EQ(run.cursor_row(), 15);
  // String index 0 is screen column 1, and the 23-character prompt ends just before the cursor.
  // With the cursor at column 73 the prompt starts at column 50, which is index 49, or 73 - 24.
  EXPECT_EQ(second.substr(static_cast<std::size_t>(run.cursor_column()) - 24, 23), continue_prompt);
}

TEST(FilingSection, PanelShowsStatusExemptionsAndPensionPlan) {
  struct row {
    const char* status;
    const char* dependents;
    const char* pension;
    std::string_view status_text;
    std::string_view pension_text;
    float exemptions;
  };
  // The exemption amounts are the count times 1900, fractions included: 2.5 gives 4750. Just a
  // count of exactly 1 takes the singular, and the "x" for the pension plan shows that only a
  // spelled yes counts there.
  const row table[] = {
      {"2", "3", "Y", "Married, 3 exemptions", "Company Pension Plan", 5700},
      {"1", "1", "", "Single, 1 exemption", "No Company Pension Plan", 1900},
      {"3", "2", "x", "Head Household, 2 exemptions", "No Company Pension Plan", 3800},
      {"4", "1", "yes", "Separate, 1 exemption", "Company Pension Plan", 1900},
      {"5", "2", "", "Widow(er), 2 exemptions", "No Company Pension Plan", 3800},
      {"2.5", "2.5", "", "         , 2.5 exemptions", "No Company Pension Plan", 4750},
      // Stops at column 78, inside the frame.
      {"3", "100", "", "Head Household, 100 exemption", "No Company Pension Plan", 190000},
  };
  for (const row& each : table) {
    section_run run;
    answer_filing(run, each.status, first_allowances(each.status, 0), each.dependents,
                  each.pension);
    ASSERT_FALSE(run.waiting) << each.status;
    const memory_console& screen = run.screen;
    EXPECT_EQ(screen.text_at(9, 50, static_cast<int>(each.status_text.size())), each.status_text);
    EXPECT_EQ(screen.text_at(8, 50, static_cast<int>(each.pension_text.size())), each.pension_text);
    EXPECT_EQ(screen.text_at(7, 32, 10), panel_amount(each.exemptions)) << each.status;
    EXPECT_EQ(screen.text_at(6, 50, 27), "Each Exemption :   1,900.00");
    EXPECT_EQ(screen.text_at(2, 5, 26), "Total Income             :");
    EXPECT_EQ(screen.text_at(2, 52, 22), "1987 Estimate Criteria");
    // Row 12 held the questions; it must be blank once the last one is answered.
    EXPECT_EQ(screen.text_at(12, 4, 75), std::string(75, ' '));
    EXPECT_EQ(screen.text_at(9, 79, 1), " ") << each.status << ": nothing on the frame's column";
  }
}

TEST(FilingSection, FractionalStatusIsTakenAsNoneOfTheStatuses) {
  section_run run;
  // The status passes the check for 1 to 5 because it lies between the bounds, and the run goes on
  // with the two questions for a filer alone.
  answer_filing(run, "2.5", alone("y", "y"), "1");
  ASSERT_FALSE(run.waiting);
  EXPECT_EQ(run.estimate().filing.filing_status, 2.5f);
  // Both allowances count at 750, as for a single filer, and not at the 600 of a joint return.
  EXPECT_EQ(run.estimate().filing.special_allowance_total, 1500);
  EXPECT_EQ(run.estimate().filing.standard_deduction, 3100);
}

TEST(FilingSection, HeadingGoesWhenThePanelIsDrawn) {
  section_run run;
  // With no answers the section stops at its first question, while the heading is still up.
  run.run(ask_filing_section);
  EXPECT_EQ(run.screen.text_at(6, 17, 46), "First to gather some basic filing information.");
  section_run whole;
  answer_filing(whole, "1", alone("", ""), "1");
  // The heading covered columns 17 to 62. Columns 44 to 49 lie between the panel's amount, which
  // ends at 41, and its text at 50, so leftover heading letters would show there.
  EXPECT_EQ(whole.screen.text_at(6, 44, 6), std::string(6, ' '));
  EXPECT_EQ(whole.screen.text_at(6, 32, 10), panel_amount(2540));
}

}  // namespace
}  // namespace morvane::income
