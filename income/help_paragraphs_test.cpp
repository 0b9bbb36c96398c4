#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "adjustment_questions.h"
#include "credit_questions.h"
#include "filing_questions.h"
#include "income_questions.h"
#include "itemized_questions.h"
#include "other_tax_questions.h"
#include "payment_questions.h"
#include "text_lines.h"

namespace morvane::income {
namespace {

// The questions of every questions file, as each file lists its own.
std::vector<const question*> every_question() {
  std::vector<const question*> all;
  for (const auto& listed :
       {every_filing_question(), every_income_question(), every_adjustment_question(),
        every_itemized_question(), every_credit_question(), every_other_tax_question(),
        every_payment_question()}) {
    all.insert(all.end(), listed.begin(), listed.end());
  }
  return all;
}

// Each line lies within columns 4 to 78, the paragraph within its rows, and the pause in the
// place its row leaves free for it.
TEST(HelpParagraphs, FitTheirRowsAndLeaveRoomForThePause) {
  constexpr std::size_t widest_line = 75;
  constexpr std::size_t widest_before_pause = 49;  // columns 4 to 52
  constexpr std::size_t prompt_length = 23;        // "Press enter to continue"
  for (const question* asked : every_question()) {
    const help_paragraph& help = asked->help;
    const std::string name(asked->prompt);
    if (help.text.empty()) continue;
    ASSERT_LE(help.last_row, 23) << name;
    const std::vector<std::string_view> text = text_lines(help.text);
    const int rows = help.last_row - help.first_row + 1;
    const int lines = static_cast<int>(text.size());
    for (std::string_view line : text) EXPECT_LE(line.size(), widest_line) << line;
    const std::string_view last = text.back();
    switch (help.pause) {
      case pause_place::last_text_row:
        EXPECT_EQ(lines, rows) << name;
        EXPECT_LE(last.size(), widest_before_pause) << last;
        break;
      case pause_place::alone_on_last_row:
        EXPECT_LT(lines, rows) << name;
        break;
      case pause_place::after_text:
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
    EXPECT_EQ(4 + text_lines(asked->help.text).back().size(), 52u) << asked->prompt;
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
