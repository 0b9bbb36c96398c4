/*
 * Holds estimate_of_row against the interview it stands for. A household's lines are typed into
 * the program through a scripted screen, and the same lines without the unnamed pauses become a
 * row of names and texts; both must give the same summary values. Other tests change or add cells
 * to check refusals and unused answers, run rows on several threads at once, and compare the
 * answer names with the question tables.
 */
#include "answers_row.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "adjustment_questions.h"
#include "credit_questions.h"
#include "files.h"
#include "filing_questions.h"
#include "income_program.h"
#include "income_questions.h"
#include "interviewed_households.h"
#include "itemized_questions.h"
#include "other_tax_questions.h"
#include "payment_questions.h"
#include "program_run.h"
#include "screen_fixture.h"

namespace morvane::income {
namespace {

using testing::answered;
using testing::couple_with_everything;
using testing::fields_of;
using testing::household;
using testing::households;
using testing::pause;
using testing::single_with_wages;

// One row as estimate_of_row takes it: texts[i] belongs to names[i], so the two must grow
// together. The names are views, and what they point to must outlive the row.
struct cells {
  std::vector<std::string_view> names;
  std::vector<std::string> texts;
};

// Lines without a name, such as pauses, are needed only at the screen and are left out. A named
// line with an empty text stays in as an empty cell.
cells row_of(const household& lines) {
  cells row;
  for (const answered& line : lines) {
    if (line.name.empty()) continue;
    row.names.push_back(line.name);
    row.texts.push_back(line.text);
  }
  return row;
}

batch::answers_outcome estimate_of(const cells& row) {
  return estimate_of_row(row.names, row.texts);
}

// The household typed into the program, a printed summary asked for: the summary file it leaves.
std::string interviewed_summary(const household& lines) {
  testing::program_run run;
  testing::scratch_directory folder;
  files disk{folder.path(), printer_setting::parse("")};
  testing::script steps;
  for (const answered& line : lines) steps.push_back({line.asks, line.text});
  steps.push_back({"print a summary of this estimate", "y"});
  steps.push_back({pause, ""});
  run.answers(steps);
  run.run_steps([&] { run_income(run.screen, disk); });
  EXPECT_EQ(run.handed_to, "MVPRINT");
  return folder.read("mvest.tmp");
}

// The interview's values have been through the summary file, so the row's texts must match the
// form the file stores and not just the amounts.
TEST(AnswersRow, GivesTheSummaryFileTheInterviewLeaves) {
  for (const household* each : households) {
    const std::vector<std::string> interviewed = fields_of(interviewed_summary(*each));
    const batch::answers_outcome row = estimate_of(row_of(*each));
    EXPECT_EQ(row.refusal, "");
    EXPECT_TRUE(row.unreached.empty());
    ASSERT_EQ(interviewed.size(), 59u);
    EXPECT_EQ(row.values, interviewed) << "household " << each->front().text;
  }
}

// The rows are worked out on threads of their own at once, and each still gives its own values.
TEST(AnswersRow, RowsOnSeveralThreadsAtOnceKeepTheirOwnValues) {
  std::vector<std::vector<std::string>> alone;
  for (const household* each : households) alone.push_back(estimate_of(row_of(*each)).values);
  // Sized before the threads start: each thread then writes only its own element and the vector
  // never moves, so no lock is needed.
  std::vector<std::vector<std::string>> together(households.size());
  std::vector<std::thread> threads;
  for (std::size_t index = 0; index < households.size(); ++index) {
    // The index is copied, since the loop goes on changing it. The things held by reference
    // outlive the threads, which are joined below.
    threads.emplace_back([&, index] {
      const cells row = row_of(*households[index]);
      // Repeating the row makes it likelier that the threads overlap; the values of the last round
      // are the ones compared.
      for (int round = 0; round < 50; ++round) together[index] = estimate_of(row).values;
    });
  }
  for (std::thread& each : threads) each.join();
  EXPECT_EQ(together, alone);
}

// The names, in the order the households meet them, stand in that order among the names.
TEST(AnswersRow, NamesFollowTheOrderTheInterviewAsksIn) {
  const std::span<const std::string_view> names = answer_names();
  for (const household* each : households) {
    std::size_t last = 0;
    for (const answered& line : *each) {
      if (line.name.empty()) continue;
      const auto found = std::find(names.begin(), names.end(), line.name);
      ASSERT_NE(found, names.end()) << line.name;
      const auto place = static_cast<std::size_t>(found - names.begin());
      // Equal places pass, so a question typed twice running is allowed; only a step back in the
      // order fails.
      EXPECT_GE(place, last) << line.name;
      last = place;
    }
  }
}

// Goes from the question tables to the names, then from the names to their prompts. Each name must
// stand in the list just once, because a column is found by its name.
TEST(AnswersRow, EveryQuestionHasANameAndEveryNameAPrompt) {
  const std::span<const std::string_view> names = answer_names();
  for (const auto& listed :
       {every_filing_question(), every_income_question(), every_adjustment_question(),
        every_itemized_question(), every_credit_question(), every_other_tax_question(),
        every_payment_question()}) {
    for (const question* asked : listed) {
      EXPECT_NE(std::find(names.begin(), names.end(), asked->name), names.end()) << asked->prompt;
    }
  }
  for (std::string_view name : names) {
    EXPECT_FALSE(answer_prompt(name).empty()) << name;
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  }
  EXPECT_EQ(answer_prompt("filing_status"),
            "Enter the filing status you will use on your 1987 return:");
  EXPECT_EQ(answer_prompt("ira_planned"),
            "Enter the total IRA contributions you plan to make for 1987 <0>:");
  EXPECT_EQ(answer_prompt("no_such_answer"), "");
}

// The household's row with one cell changed, or with the cell added at the end when the household
// has no line of that name. Only the first cell of a name is changed, which is the one that counts
// when a name comes twice.
cells with(const household& lines, std::string_view name, const std::string& text) {
  cells row = row_of(lines);
  const auto found = std::find(row.names.begin(), row.names.end(), name);
  if (found == row.names.end()) {
    row.names.push_back(name);
    row.texts.push_back(text);
  } else {
    row.texts[static_cast<std::size_t>(found - row.names.begin())] = text;
  }
  return row;
}

// Each case changes one answer of a household that passes as it stands, so the refusal can come
// only from that cell. The dependents -1, 0 and an empty text all draw the same message, as the
// least count taken is 1.
TEST(AnswersRow, AnAnswerTheInterviewRefusesEndsTheRowWithItsMessage) {
  const std::string status = "Please enter the MENU number that matches your filing status!";
  const std::string dependents =
      "If you cannot claim yourself for tax purposes this program will not provide a good "
      "estimate.  You should enter at least 1 for yourself and add 1 more for each other "
      "dependent you can claim on your return.";
  const std::string yes_or_no = "No help here - answer either Yes or No.";
  const std::string help = "\"?\" asks for this question's help; it is no answer.";
  struct refused_case {
    std::string_view name;
    std::string text;
    std::string message;
  };
  for (const refused_case& each : {
           refused_case{"filing_status", "7", status},
           refused_case{"filing_status", "", status},
           refused_case{"dependents", "-1", dependents},
           refused_case{"dependents", "0", dependents},
           refused_case{"dependents", "", dependents},
           refused_case{"includes_payments", "", yes_or_no},
           refused_case{"includes_payments", "maybe", yes_or_no},
           refused_case{"wages", "?", help},
       }) {
    const batch::answers_outcome row = estimate_of(with(single_with_wages, each.name, each.text));
    EXPECT_EQ(row.refused_name, each.name) << each.text;
    EXPECT_EQ(row.refusal, each.message) << each.name << " " << each.text;
    // A refused row returns before the summary is made, so no partial values come out.
    EXPECT_TRUE(row.values.empty()) << each.name;
  }
  // Where "?" has no help it is an answer like another: a planned contribution of 0.
  const batch::answers_outcome planned =
      estimate_of(with(couple_with_everything, "ira_planned", "?"));
  EXPECT_EQ(planned.refusal, "");
  EXPECT_EQ(planned.values.size(), 59u);
}

// Three of the added cells hold text that this household's estimate never uses. The fourth,
// separate_iras, is empty and so must not be listed.
TEST(AnswersRow, CellsOfQuestionsNeverReachedAreListedAndChangeNothing) {
  cells row = with(single_with_wages, "spouse_65_or_older", "y");
  row.names.push_back("itemizes_not");
  row.texts.push_back("y");
  row.names.push_back("business_income");
  row.texts.push_back("5000");
  row.names.push_back("separate_iras");
  row.texts.push_back("");
  const batch::answers_outcome outcome = estimate_of(row);
  // The list does not follow the order of the cells: business_income was added after itemizes_not
  // and yet comes before it.
  EXPECT_EQ(outcome.unreached, (std::vector<std::string_view>{"spouse_65_or_older",
                                                              "business_income", "itemizes_not"}));
  // Even the 5000 of business income must leave the values as they are without it.
  EXPECT_EQ(outcome.values, estimate_of(row_of(single_with_wages)).values);
}

}  // namespace
}  // namespace morvane::income
