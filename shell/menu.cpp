/*
 * Puts the menu on the screen as one question with a list, leaving the asking, the range check and
 * the clearing to question_step. What differs between menus comes in through the form; the
 * heading, the four entries and the upper limit are fixed here.
 */
#include "menu.h"

#include <string_view>

namespace morvane {

namespace {

constexpr std::string_view heading = "         Estimator Selection Menu                 ";
// Its trailing blanks wipe the previous answer, so it is shown again before every answer.
constexpr std::string_view choice_prompt = "Enter Selection Number:               ";
constexpr std::string_view entries[] = {
    "1.  Review the User Guide.", "2.  Estimate 1987 Federal Income Tax.",
    "3.  Estimate Payroll Withholdings.", "4.  End Tax Estimator Program."};

}  // namespace

amount selection_menu(console& screen, const menu_form& form) {
  if (form.shows_suite_title) show_suite_title(screen);
  screen.show_at(12, 18, heading);
  // The kind stays number, so with a lowest of 1 the answer 2.5 passes.
  const answer_check choice_check{.lowest = form.lowest,
                                  .lowest_limit = form.lowest_limit,
                                  .highest = 4,
                                  .refusal = {&form.refusal, 1}};
  // The question points at choice_check and at the form's data, which must last until
  // question_step returns.
  const question choice{
      .prompt = choice_prompt,
      .prompt_column = 27,
      .answer_column = 51,
      .clear_column = form.prompt_clear_column,
      .row = form.prompt_row,
      .help = form.help,
      .list = entries,
      .list_row = 14,
      .list_column = 20,
      .check = &choice_check,
      .clear_after = form.clearing,
      .prompt_again_after_help = true,
      .prompt_again_after_refusal = true,
  };
  return amount_answer(question_step(screen, choice));
}

}  // namespace morvane
