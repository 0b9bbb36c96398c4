#include "source_questions.h"

#include <limits>
#include <string>

#include "number.h"
#include "picture.h"
#include "source_choices.h"

namespace morvane::withhold {

namespace {

constexpr double no_highest = std::numeric_limits<double>::max();

// Enter or a yes answer keeps the last value; any other answer asks the question anew.
question same_as_last(int prompt_column, std::string prompt, int answer_column, help_paragraph help,
                      int clear_column) {
  question asked;
  asked.prompt_column = prompt_column;
  asked.prompt = std::move(prompt);
  asked.answer_column = answer_column;
  asked.default_answer = "Y";
  asked.help = std::move(help);
  asked.clear_column = clear_column;
  return asked;
}

}  // namespace

const question source_name_question = [] {
  question asked;
  asked.prompt_column = 4;
  asked.prompt = "Enter Income Source Name:";
  asked.answer_column = 30;
  asked.help = {.lines = {"You may enter the name of the employer you are fine-tuning the payroll",
                          "withholding for.  The name is shown across the top of the screen as a",
                          "reminder while you work, and it is printed on the withholding estimate.",
                          "Press enter alone to skip this question."},
                .pause_row = 18};
  asked.clear_column = 4;
  return asked;
}();

const question marital_status_question = [] {
  question asked;
  asked.prompt_column = 10;
  asked.prompt = "Enter your Marital Status from the following list: ";
  asked.answer_column = 61;
  asked.help = {.lines = {"The single rates are higher than the married rates.  You may use either",
                          "rate if you are married.  If you are single, use the single rates to",
                          "avoid problems with the IRS or your employer; if too much tax is still",
                          "withheld at the single rates, claim more exemptions instead.  If you",
                          "are married and need more tax withheld, try the single rates (choice 3)",
                          "and compare the withholding."},
                .first_row = 17,
                .pause_row = 23};
  for (const marital_entry& choice : marital_choices) asked.list.emplace_back(choice.menu_line);
  asked.check = answer_check{.lowest = 1,
                             .highest = marital_choice_count,
                             .refusal = {{18, 10, "Enter the corresponding NUMBER from the menu!"}},
                             .whole_numbers_only = true};
  asked.clear_column = 10;
  asked.clear_after = {
      {18, 10, 69, true}, {14, 10, 69, true}, {15, 10, 69, true}, {16, 10, 69, true}};
  return asked;
}();

question exemptions_question(std::string_view exemption_default) {
  question asked;
  asked.prompt_column = 5;
  asked.prompt = "Enter the number of exemptions used for Withholding Purposes <" +
                 std::string(exemption_default) + ">:";
  asked.answer_column = 71;
  asked.default_answer = exemption_default;
  asked.help = {.lines = {"You may enter almost any number of exemptions into this program or on a",
                          "W-4 form.  Employers must report to the IRS any employee who claims a",
                          "number the IRS believes is excessive (at one time more than 10",
                          "exemptions).  You may claim whatever number of exemptions makes your",
                          "withholding equal the tax you will owe for the year."},
                .pause_row = 19};
  asked.check =
      answer_check{.lowest = 0,
                   .highest = no_highest,
                   .refusal = {{14, 10, "You cannot claim a number of exemptions less than 0!"}}};
  asked.clear_column = 5;
  asked.clear_after = {{14, 10, 69, true}};
  return asked;
}

const question pay_period_question = [] {
  question asked;
  asked.prompt_column = 10;
  asked.prompt = "Enter the Payroll Period from the following list: ";
  asked.answer_column = 60;
  // No help: "?" counts as 0 and is refused.
  for (const pay_period_entry& period : pay_periods) asked.list.emplace_back(period.menu_line);
  asked.check =
      answer_check{.lowest = 1,
                   .highest = pay_period_count,
                   .refusal = {{23, 10, "Please enter the corresponding number from the menu!"}},
                   .whole_numbers_only = true};
  asked.clear_column = 10;
  asked.clear_after = {{23, 10, 69, true}};
  for (int row = 14; row <= 21; ++row) asked.clear_after.push_back({row, 10, 69, true});
  return asked;
}();

const question total_pay_question = [] {
  question asked;
  asked.prompt_column = 18;
  asked.prompt = "Enter your total pay for the Payroll Period:";
  asked.answer_column = 63;
  asked.help.lines = {"Enter the amount of pay before any deductions.  Withholding taxes are cal-",
                      "culated before any other deduction is taken from your pay.  If your check",
                      "shows only your net pay, figure your total pay as the hours you worked",
                      "times your pay per hour."};
  asked.check = answer_check{
      .lowest = 0,
      .highest = no_highest,
      .lowest_allowed = false,
      .refusal = {
          {14, 4, "Enter your pay before deductions - do not enter commas or a dollar sign!"}}};
  asked.clear_column = 10;
  asked.clear_after = {{14, 4, 72}};
  return asked;
}();

const question additional_tax_question = [] {
  question asked;
  asked.prompt_column = 8;
  asked.prompt = "Enter the amount of additional tax you wish to withhold <0>:";
  asked.answer_column = 69;
  asked.default_answer = "0";
  asked.help = {.lines = {"If you need more tax withheld than you can easily determine by changing",
                          "your exemptions or marital rates, you can ask for an extra amount to be",
                          "withheld each payday beyond the tables.  For example, a person paid",
                          "monthly who needs an extra $240 withheld over the next 8 months can ask",
                          "for an extra $30 each payday, then file another W-4 form after the 8",
                          "months to stop the extra withholding."},
                .pause_row = 20};
  asked.check =
      answer_check{.lowest = 0,
                   .highest = no_highest,
                   .refusal = {{14, 10, "You cannot have an amount withheld less than 0!"},
                               {15, 10, "Do not enter commas or a dollar sign."}}};
  asked.clear_column = 8;
  asked.clear_after = {{14, 10, 47}, {15, 10, 37}};
  return asked;
}();

question period_count_question(amount max_periods) {
  question asked;
  asked.prompt_column = 10;
  asked.prompt = "Enter the number of pay periods this estimate is for <" +
                 format_picture(max_periods > 9 ? "##" : "#", {max_periods}) + ">:";
  asked.answer_column = 69;
  asked.help.lines = {"This program will compute the amount of Federal tax to withhold for a pay",
                      "period and extend it through as many paydays as you choose, from one",
                      "payday to a year's worth.  Press enter alone to use the full year shown",
                      "between the brackets, or enter 6 to estimate 6 paydays.  If you are",
                      "paid weekly and 19 weeks of the year are left, enter 19: the part of",
                      "the year already past cannot be changed by the",
                      "withholding you set now."};
  asked.check = answer_check{.lowest = 1,
                             .highest = max_periods,
                             .refusal = {{14, 10,
                                          "Your entry should be at least 1 and no more than" +
                                              number_text(max_periods) + "the maximum!"}},
                             .empty_answer_passes = true};
  asked.show_prompt_again_after_refusal = true;
  asked.clear_column = 10;
  // Also after Enter, so that a refusal shown before it does not stay for the whole run.
  asked.clear_after = {{14, 10, 69, true}};
  return asked;
}

const question same_source_question = same_as_last(
    27, "Same Income Source? <Yes>:", 54,
    {.lines = {"If you wish to change a few of the withholding options for the same source",
               "of income, answer Yes or press enter: the information that does not",
               "change, such as the employer name, the pay period or the pay, is kept,",
               "and you are asked about each item in turn.  Answer No to prepare the",
               "program for a different employer; every question is then asked again",
               "from the start."}},
    10);

const question same_marital_status_question = same_as_last(
    15, "Same Marital Status as the last Computation? <Yes>:", 67,
    {.lines = {"If you wish to use the same marital status this time around that you used",
               "for the last computation, press enter.  Answer No to choose from the",
               "marital status list again; a different status changes the withholding", "rate."}},
    15);

const question same_exemptions_question = same_as_last(
    13, "Same number of Exemptions as the last Estimate? <Yes>:", 68,
    {.lines = {"Press enter to use the same number of exemptions that you last used.  If",
               "you answer No you may enter a different number.  More exemptions",
               "decrease the amount withheld from each paycheck, and fewer exemptions",
               "increase it."},
     .pause_row = 18},
    10);

const question same_pay_period_question = same_as_last(
    16, "Same Payroll Period as the last Estimate? <Yes>:", 65,
    {.lines = {"Press enter to use the same payroll period for this estimate that you used",
               "for the last estimate.  Answer No to see the pay period menu and choose a",
               "different period."},
     .pause_row = 17},
    16);

const question same_total_pay_question = same_as_last(
    19, "Same Total Pay as the last Estimate? <Yes>:", 63,
    {.lines = {"Enter No if you wish to enter a different amount of pay than you last",
               "used, for example to see the effect of a future raise on your",
               "withholding.  Press enter to keep the same total pay for the pay", "period."}},
    10);

const question same_additional_tax_question = same_as_last(
    5, "Same amount of additional Tax Withheld as the last Estimate? <Yes>:", 73,
    {.lines = {"Press enter if you do not wish to change the amount of extra tax to have",
               "withheld each payday.  Answer No to increase or reduce the extra amount,",
               "or to stop it."}},
    5);

const question same_period_count_question = same_as_last(
    13, "Same number of pay periods as the last estimate? <Yes>:", 69,
    {.lines = {"Press enter to use the same number of pay periods for this estimate that",
               "you used last time.  Answer No to enter another number of pay periods for",
               "the estimate to be extended through."},
     .pause_row = 17},
    10);

}  // namespace morvane::withhold
