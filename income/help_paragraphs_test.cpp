/*
 * Checks the layout of the help texts without running a program. `every_question` gathers pointers
 * to the questions of the sections, and the first test measures each help paragraph against its
 * rows, the line width and the place of its pause. Two further tests pin down paragraphs whose
 * pause must start at column 52 and the note on capital losses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adjustment_questions.h"
#include "credit_questions.h"
#include "filing_questions.h"
#include "income_questions.h"
#include "itemized_questions.h"
#include "other_tax_questions.h"
#include "payment_questions.h"

namespace morvane::income {
namespace {

// The list is kept by hand: a question missing here goes unmeasured, so a new one must be added.
// The pointers refer to the questions themselves, not to copies.
std::vector<const question*> every_question() {
  std::vector<const question*> all{&filing_status_question,
                                   &joint_dependents_question,
                                   &other_dependents_question,
                                   &couple_pension_question,
                                   &pension_question,
                                   &other_income_gate,
                                   &ira_gate,
                                   &separate_iras_question,
                                   &spousal_ira_question,
                                   &itemize_gate,
                                   &casualty_count_question.asked};
  // The loop variable must be a reference, since a copy would leave a dangling pointer in the
  // list.
  for (const auto& each : joint_allowance_questions) all.push_back(&each.asked);
  for (const auto& each : other_allowance_questions) all.push_back(&each.asked);
  for (const auto& each : common_income_questions) all.push_back(&each.asked);
  for (const auto& each : other_income_questions) all.push_back(&each.asked);
  for (const auto& each : adjustment_questions) all.push_back(&each.asked);
  for (const auto& each : itemized_questions) all.push_back(&each.asked);
  all.insert(all.end(),
             {&care_question, &care_dependents_question, &care_expenses_question, &elderly_question,
              &elderly_amount_question, &other_credits_question, &other_credits_amount_question});
  all.insert(all.end(), {&self_employment_question, &recapture_question, &recapture_amount_question,
                         &ira_penalty_question, &ira_penalty_amount_question, &added_taxes_question,
                         &added_taxes_amount_question});
  // Taxpayer and spouse have separate question sets of the same shape, so both are walked.
  for (const auto* each :
       {&taxpayer_self_employment_questions, &spouse_self_employment_questions}) {
    all.insert(all.end(), {&each->earnings, &each->wages});
  }
  for (const auto* each : {&taxpayer_tips_questions, &spouse_tips_questions}) {
    all.insert(all.end(), {&each->gate, &each->tips, &each->other_income});
  }
  all.insert(all.end(),
             {&withholding_question, &withholding_amount_question, &estimated_payments_question,
              &estimated_payments_amount_question, &dependent_child_question});
  for (const auto* each : {&taxpayer_excess_ss_questions, &spouse_excess_ss_questions}) {
    all.insert(all.end(), {&each->gate, &each->earnings});
  }
  return all;
}

// Each line lies within columns 4 to 78, the paragraph within its rows, and the pause in the
// place its row leaves free for it.
TEST(HelpParagraphs, FitTheirRowsAndLeaveRoomForThePause) {
  // Columns 4 to 78 inclusive make 75 characters.
  constexpr std::size_t widest_line = 75;
  constexpr std::size_t widest_before_pause = 49;  // columns 4 to 52
  constexpr std::size_t prompt_length = 23;        // "Press enter to continue"
  for (const question* asked : every_question()) {
    const help_paragraph& help = asked->help;
    const std::string name(asked->prompt);
    // A question without help text has nothing to measure.
    if (help.lines.empty()) continue;
    ASSERT_LE(help.last_row, 23) << name;
    // Both end rows count, so a paragraph on rows 14 to 17 has four.
    const int rows = help.last_row - help.first_row + 1;
    const int lines = static_cast<int>(help.lines.size());
    for (std::string_view line : help.lines) EXPECT_LE(line.size(), widest_line) << line;
    const std::string_view last = help.lines.back();
    switch (help.pause) {
      // Here the pause has a fixed place on the row of the last line, so the text must fill its
      // rows exactly and end by column 52.
      case pause_place::last_text_row:
        EXPECT_EQ(lines, rows) << name;
        EXPECT_LE(last.size(), widest_before_pause) << last;
        break;
      // At least one row must stay free of text for the pause: four rows allow three lines at
      // most.
      case pause_place::alone_on_last_row:
        EXPECT_LT(lines, rows) << name;
        break;
      case pause_place::after_text:
        // The pause moves with the text. A last line of 48 characters fills columns 4 to 51, the
        // prompt takes 52 to 74, and the entry starts at 75, within the limit of 78. The longest
        // last line that fits has 51 characters.
        EXPECT_EQ(lines, rows) << name;
        // The entry after the prompt still starts before the frame.
        EXPECT_LE(4 + last.size() + prompt_length, 78u) << last;
        break;
    }
  }
}

// These paragraphs end with the pause at column 52, right after their last line.
TEST(HelpParagraphs, PauseAtColumn52FollowsTheLastLine) {
  for (const question* asked :
       {&taxpayer_self_employment_questions.earnings, &spouse_self_employment_questions.earnings,
        &ira_penalty_question}) {
    EXPECT_EQ(asked->help.pause, pause_place::after_text) << asked->prompt;
    // A change of wording that alters the 48 characters of the last line would shift the pause, so
    // the length is fixed here.
    EXPECT_EQ(4 + asked->help.lines.back().size(), 52u) << asked->prompt;
  }
}

TEST(HelpParagraphs, CapitalLossNoteFitsAboveItsPause) {
  // More than seven lines would leave no room for the pause.
  ASSERT_LE(capital_loss_note.size(), 7u);
  for (std::string_view line : capital_loss_note) EXPECT_LE(line.size(), 75u) << line;
  EXPECT_EQ(capital_loss_note[3],
            "Since this estimate limits losses, your capital loss is limited to $3000.");
}

}  // namespace
}  // namespace morvane::income
