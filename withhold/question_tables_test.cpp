#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "extra_for_goal_line.h"
#include "goal_questions.h"
#include "source_questions.h"
#include "text_lines.h"

namespace morvane::withhold {
namespace {

// Help text runs from column 4 to column 78 at most, above row 24; on the row of its pause it
// must end before column 53, or the pause would move to the next row.
void expect_help_fits_its_rows(const question& asked) {
  const help_paragraph& help = asked.help;
  ASSERT_FALSE(help.text.empty()) << asked.prompt;
  const std::vector<std::string_view> lines = text_lines(help.text);
  const int text_rows = static_cast<int>(lines.size());
  EXPECT_LE(help.last_row, 23) << asked.prompt;
  for (std::string_view line : lines) {
    EXPECT_LE(line.size(), 75u) << line;
  }
  if (help.pause == pause_place::alone_on_last_row) {
    EXPECT_GT(help.last_row - help.first_row + 1, text_rows) << asked.prompt;
  } else {
    EXPECT_EQ(help.last_row - help.first_row + 1, text_rows) << asked.prompt;
    EXPECT_LE(lines.back().size(), 49u) << lines.back();
  }
}

TEST(QuestionTables, HelpParagraphsFitTheirRows) {
  for (const question* asked :
       {&source_name_question, &marital_status_question, &total_pay_question,
        &additional_tax_question, &same_source_question, &same_marital_status_question,
        &same_exemptions_question, &same_pay_period_question, &same_total_pay_question,
        &same_additional_tax_question, &same_period_count_question, &goal_amount_question,
        &accumulate_question, &print_question, &other_wages_question}) {
    expect_help_fits_its_rows(*asked);
  }
  expect_help_fits_its_rows(exemptions_question("1").asked());
  expect_help_fits_its_rows(period_count_question(52).asked());
  // The lines against a goal, the widest of each kind: every number of paydays, extras up to
  // those too wide for the row.
  std::vector<std::string> goal_lines;
  for (amount paydays : {1.0f, 1.4f, 9.0f, 19.5f, 52.0f}) {
    for (double cents : {1.0, 99999999.0, 999999999.0, 1e12, 1e20}) {
      goal_lines.push_back(extra_for_goal_line({rules::goal_extra::needed, cents, 0}, paydays));
    }
    goal_lines.push_back(extra_for_goal_line({rules::goal_extra::none_needed}, paydays));
    goal_lines.push_back(extra_for_goal_line({rules::goal_extra::beyond_the_pay}, paydays));
  }
  for (const std::string& line : goal_lines) {
    const made_question first_form = additional_tax_question_with(line);
    const made_question same_as_last = same_additional_tax_question_with(line);
    const made_question accumulate = accumulate_question_with(line);
    // On row 19 of the first form's help, on row 15 of the same-as-last form's, on row 22 of
    // the accumulate question's.
    EXPECT_EQ(text_lines(first_form.asked().help.text)[19 - 14], line);
    EXPECT_EQ(text_lines(same_as_last.asked().help.text)[15 - 14], line);
    EXPECT_EQ(text_lines(accumulate.asked().help.text)[22 - 14], line);
    expect_help_fits_its_rows(first_form.asked());
    expect_help_fits_its_rows(same_as_last.asked());
    expect_help_fits_its_rows(accumulate.asked());
  }
}

}  // namespace
}  // namespace morvane::withhold
