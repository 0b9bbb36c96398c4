/*
 * Holds the interview's credit questions as constants: the name of the answer, the prompt and its
 * place on the screen, the default answer and the help. The care, elderly and other credits each
 * open with a Yes or No question, and the counts or amounts follow it. every_credit_question hands
 * out pointers to these same constants for code that goes through them all, such as the test that
 * looks for each name among the answer names.
 */
#include "credit_questions.h"

namespace morvane::income {

// Six lines for the help rows 14 to 19, as 14 + 6 - 1 = 19. A line added to a help text needs its
// question's last_row raised by one.
constexpr std::string_view care_help =
    "(Form 2441 line 2)  If you pay for the care of your children under age 15,\n"
    "or for the care of a disabled dependent or a disabled spouse so that you\n"
    "can work, you may claim a credit against your tax.  The credit depends on\n"
    "the expenses you pay and on the number of qualifying dependents.  You\n"
    "must be working or actively seeking work to claim it.\n"
    "Answer Yes to work out the credit.";

// The answer stands one blank column after the prompt: 60 characters from column 10 end at 69, 70
// stays blank and 71 takes the answer. A reworded prompt needs its answer_column worked out again.
constexpr question care_question{
    .name = "has_care_expenses",
    .prompt = "Do you pay for child or dependent care while you work? <No>:",
    .prompt_column = 10,
    .answer_column = 71,
    .default_answer = "N",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 19,
             .pause = pause_place::last_text_row,
             .text = care_help},
};

constexpr std::string_view care_dependents_help =
    "(Form 2441 line 1)  The credit is based on enpenses up to $2400 for one  \n"
    "qualifying dependent, and up to $4800 for two or more.  The credit rate\n"
    "is reduced for incomes over $10,000, but the credit is never less than\n"
    "20% of the expenses.";

// The name is also a column of the answers file's header. Changing it changes that header, and a
// record file begun under the old one is then refused.
constexpr question care_dependents_question{
    .name = "care_dependents",
    .prompt = "Enter the number of dependents the credit is based on <1>:",
    .prompt_column = 10,
    .answer_column = 69,
    .default_answer = "1",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = care_dependents_help},
};

constexpr std::string_view care_expenses_help =
    "Allowable expenses include amounts for housekeepers, maids, and cooks\n"
    "working for the care of the qualifying person.  Amounts paid for food,\n"
    "clothing, education or entertainment, and for gardeners or chauffeurs,\n"
    "do not qualify.";

// The prompt is set in to column 14 while clear_column stays at 10, to the left of it. Its 52
// characters end at 65, which puts the answer at 67.
constexpr question care_expenses_question{
    .name = "care_expenses",
    .prompt = "Enter the amount of employment related expenses <0>:",
    .prompt_column = 14,
    .answer_column = 67,
    .default_answer = "0",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = care_expenses_help},
};

constexpr std::string_view elderly_help =
    "If you are not gainfully employed and over age 65 or permanently disabled\n"
    "you may qualify for the credit for the elderly and the disabled.  Get\n"
    "IRS Schedule R to work the credit out, and enter it at\n"
    "the next question.";

constexpr question elderly_question{
    .name = "has_elderly_credit",
    .prompt = "Do you qualify for the Elderly & Disabled tax credit? <No>:",
    .prompt_column = 10,
    .answer_column = 70,
    .default_answer = "N",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = elderly_help},
};

constexpr std::string_view elderly_amount_help =
    "The credit is available if you are not gainfully employed and are over   \n"
    "age 65 or permanently disabled.  The credit is 15% of your qualifying\n"
    "taxable disability income.  Request Schedule R from the IRS to work\n"
    "out the amount of the credit.";

// The one question here that sets prompt_again_after_help. A field not named, such as
// default_answer, takes the value the question type gives it.
constexpr question elderly_amount_question{
    .name = "elderly_credit",
    .prompt = "Enter the amount of the Elderly and Disabled tax credit <0>:",
    .prompt_column = 10,
    .answer_column = 71,
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = elderly_amount_help},
    .prompt_again_after_help = true,
};

// The longest help here, with eight lines for rows 14 to 21.
constexpr std::string_view other_credits_help =
    "Other credits are available which may reduce your taxes if you qualify for\n"
    "them.  The mortgage interest credit is for holders of a mortgage credit\n"
    "certificate from a state or local government: it is not more than 20% of\n"
    "the mortgage interest paid, it is limited to $2000, and it may not be\n"
    "more than the tax you owe after your other credits.\n"
    "The foreign tax credit is for income taxes paid to a foreign country on\n"
    "income that is also taxed here.\n"
    "Answer Yes to enter your credits.";

constexpr question other_credits_question{
    .name = "has_other_credits",
    .prompt = "Do you qualify for other income tax credits? <No>:",
    .prompt_column = 14,
    .answer_column = 65,
    .default_answer = "N",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 21,
             .pause = pause_place::last_text_row,
             .text = other_credits_help},
};

constexpr std::string_view other_credits_amount_help =
    "You must compute the other credits for this estimate.  Contact the IRS  \n"
    "for the forms you need; IRS publication 514 explains the foreign tax\n"
    "credit.";

// At 65 characters this is the longest prompt here. From column 4 it puts the answer at 70, where
// a start at column 10 would put it at 76. clear_column is 4 as well, since 10 would fall inside
// the prompt.
constexpr question other_credits_amount_question{
    .name = "other_credits",
    .prompt = "Enter the amount of all other credits for which you qualify? <0>:",
    .prompt_column = 4,
    .answer_column = 70,
    .clear_column = 4,
    .help = {.first_row = 14,
             .last_row = 16,
             .pause = pause_place::last_text_row,
             .text = other_credits_amount_help},
};

// The pointers stay good for the whole run, as they point to constants with static storage. A
// question left out of this list would also escape the test that checks its name.
std::vector<const question*> every_credit_question() {
  std::vector<const question*> all{&care_question,
                                   &care_dependents_question,
                                   &care_expenses_question,
                                   &elderly_question,
                                   &elderly_amount_question,
                                   &other_credits_question,
                                   &other_credits_amount_question};
  return all;
}

}  // namespace morvane::income
