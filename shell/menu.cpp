#include "menu.h"

#include <string_view>

#include "number.h"

namespace morvane {

namespace {

constexpr std::string_view heading = "         Estimator Selection Menu                 ";

}  // namespace

amount selection_menu(console& screen, const menu_form& form) {
  if (form.shows_suite_title) show_suite_title(screen);
  screen.show_at(12, 18, heading);
  question choice;
  choice.row = form.prompt_row;
  choice.prompt_column = 27;
  // Its trailing blanks wipe the previous answer, so it is shown again before every answer.
  choice.prompt = "Enter Selection Number:               ";
  choice.answer_column = 51;
  choice.help = form.help;
  choice.list = {"1.  Review the User Guide.", "2.  Estimate 1987 Federal Income Tax.",
                 "3.  Estimate Payroll Withholdings.", "4.  End Tax Estimator Program."};
  choice.list_row = 14;
  choice.list_column = 20;
  choice.check = answer_check{form.lowest, 4, form.lowest_allowed, true, {form.refusal}};
  choice.show_prompt_again_after_help = true;
  choice.show_prompt_again_after_refusal = true;
  choice.clear_column = form.prompt_clear_column;
  choice.clear_after = form.clearing;
  return static_cast<amount>(text_to_number(question_step(screen, choice)));
}

}  // namespace morvane
