/*
 * Holds the wording, screen places and defaults of the questions about taxes owed besides the
 * income tax: self-employment tax, credit recapture, tax on unreported tips, IRA penalties and
 * other additions. The self-employment and tip questions come in two sets, one for the taxpayer
 * and one for the spouse. The definitions are constant data and ask nothing themselves;
 * every_other_tax_question gathers pointers to them for code that walks them all.
 */
#include "other_tax_questions.h"

namespace morvane::income {

// The adjoining literals form one text, and each \n ends a screen line. The number of lines has to
// agree with the help rows of the question: these five lines fill rows 14 to 18. Leaving out a \n
// would join two lines and make the paragraph a row shorter than stated.
constexpr std::string_view self_employment_help =
    "If you have earnings from your own business, or from a partnership, or   \n"
    "from a farm, you owe self-employment tax on them when they are more\n"
    "than $400.  The maximum earnings subject to the tax in 1987 are $43,800,\n"
    "reduced by any earnings on which you paid social security tax.\n"
    "Answer Yes to have the tax worked out.";
// Covers row 12 from column 5 to 78, above the row of the prompt. It goes with the question's
// first_line, the part of the sentence that clearing the prompt's own row would leave behind.
constexpr span self_employment_clearing[] = {{12, 5, 74, true}};

// The one question here that is too long for a single line: first_line opens the sentence and
// prompt finishes it on row 13. The help begins on row 14, so the whole sentence stays readable
// above it. The default "Y" must match the <Yes> shown in the prompt.
constexpr question self_employment_question{
    .name = "adds_self_employment_tax",
    .prompt = "it calculated and added to your other income taxes? <Yes>:",
    .prompt_column = 5,
    .answer_column = 69,
    .default_answer = "Y",
    .clear_column = 5,
    .row = 13,
    .help = {.first_row = 14,
             .last_row = 18,
             .pause = pause_place::last_text_row,
             .text = self_employment_help},
    .first_line = "It appears that you will owe self-employment tax, do you wish",
    .clear_after = self_employment_clearing,
};

// The blanks closing the last line are part of the text. The three helps whose pause is placed
// after_text all end this way, and trimming them would change where their text ends.
constexpr std::string_view taxpayer_self_employment_earnings_help =
    "Enter the total earnings from your own business, earnings from       \n"
    "farming, and your share of partnerships.        ";
// The order of the two amounts matters to the user: wages already taxed for social security use up
// part of the maximum. By the rule in the gate's help, 30,000 of such wages leave 43,800 - 30,000
// = 13,800 open to the self-employment tax.
constexpr std::string_view taxpayer_self_employment_wages_help =
    "Your self-employment earnings are reduced by social security earnings    \n"
    "before the self-employment tax is computed.  The program subtracts them,\n"
    "computes the tax and adds it to the total tax needed in 1987.\n"
    "Enter the earnings from which social security tax was withheld.\n"
    "Press Enter if there are none.";

// The answer columns follow from the prompts, with one blank between them. The earnings prompt has
// 61 characters from column 7, so it ends at 67 and the answer starts at 69; the wages prompt has
// 54 from column 12 and ends at 65, so its answer starts at 67. Rewording a prompt means working
// out its answer column again.
constexpr self_employment_questions taxpayer_self_employment_questions{
    .earnings = {.name = "self_employment_earnings",
                 .prompt = "Enter the total earnings subject to self-employment tax? <0>:",
                 .prompt_column = 7,
                 .answer_column = 69,
                 .clear_column = 7,
                 .help = {.first_row = 14,
                          .last_row = 15,
                          .pause = pause_place::after_text,
                          .text = taxpayer_self_employment_earnings_help}},
    .wages = {.name = "social_security_earnings",
              .prompt = "Enter the total of your social security earnings? <0>:",
              .prompt_column = 12,
              .answer_column = 67,
              .clear_column = 10,
              .help = {.first_row = 14,
                       .last_row = 18,
                       .pause = pause_place::last_text_row,
                       .text = taxpayer_self_employment_wages_help}},
};

constexpr std::string_view spouse_self_employment_earnings_help =
    "Enter the total earnings from your spouses business, earnings from   \n"
    "farming, and your spouses partnerships.         ";
// Repeats the taxpayer's text with different spacing, as a constant of its own. A change to the
// wording of one has to be carried over to the other by hand.
constexpr std::string_view spouse_self_employment_wages_help =
    "Your self-employment earnings are reduced by social security earnings\n"
    "before the self-employment tax is computed.  The program subtracts them,\n"
    "computes the tax and adds it to the total tax needed in 1987.\n"
    "Enter the earnings from which social security tax was withheld.\n"
    "Press Enter if there are none.";

// The longer wording needs its own columns: the earnings prompt has 64 characters from column 5
// and ends at 68, which puts the answer at 70. The names carry a spouse_ prefix, so no answer
// shares a name with the taxpayer's.
constexpr self_employment_questions spouse_self_employment_questions{
    .earnings = {.name = "spouse_self_employment_earnings",
                 .prompt = "Enter your spouses earnings subject to self-employment tax? <0>:",
                 .prompt_column = 5,
                 .answer_column = 70,
                 .clear_column = 4,
                 .help = {.first_row = 14,
                          .last_row = 15,
                          .pause = pause_place::after_text,
                          .text = spouse_self_employment_earnings_help}},
    .wages = {.name = "spouse_social_security_earnings",
              .prompt = "Enter the total of your spouses social security earnings? <0>:",
              .prompt_column = 7,
              .answer_column = 70,
              .clear_column = 7,
              .help = {.first_row = 14,
                       .last_row = 18,
                       .pause = pause_place::last_text_row,
                       .text = spouse_self_employment_wages_help}},
};

constexpr std::string_view recapture_help =
    "If you had your own business prior to 1986 and purchased equipment or   \n"
    "other assets, you may have received an investment credit for them.  If\n"
    "you disposed of the assets before the credit was earned, the credit is\n"
    "subject to recapture.";

// A yes-or-no question paired with the amount question below. Its default is "N", so pressing
// Enter declares no recapture, in keeping with the <No> of the prompt.
constexpr question recapture_question{
    .name = "has_credit_recapture",
    .prompt = "Do you have investment credits to recapture? <No>:",
    .prompt_column = 15,
    .answer_column = 66,
    .default_answer = "N",
    .clear_column = 15,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = recapture_help},
};

// The last line is kept short because the pause stands on the same row, further to the right. The
// same holds for the other helps that use last_text_row.
constexpr std::string_view recapture_amount_help =
    "Investment credit is based both on an assets type (either new or used)  \n"
    "and on its useful life.  If you kept an asset more than three years you\n"
    "may need no recapture at all, or recapture only part of the credit.\n"
    "IRS publication 572 explains how to work out the recapture.\n"
    "Enter the credit to recapture.";

// Clearing starts at column 7, to the left of the prompt at 11. In every question here
// clear_column is at or before prompt_column; a larger value would leave the start of the prompt
// on the screen.
constexpr question recapture_amount_question{
    .name = "credit_recapture",
    .prompt = "Enter the amount of investment credit to recapture? <0>:",
    .prompt_column = 11,
    .answer_column = 70,
    .clear_column = 7,
    .help = {.first_row = 14,
             .last_row = 18,
             .pause = pause_place::last_text_row,
             .text = recapture_amount_help},
};

namespace {

constexpr std::string_view tips_gate_help_lines =
    "If you had tip earnings that were not reported to your employer you must,\n"
    "report them on your return and pay social security tax on them.  The\n"
    "program works out that tax for you.  If there are no unreported tips,\n"
    "just press Enter.";

// The tip helps are whole paragraphs with names of their own because both the taxpayer's and the
// spouse's questions use them. A change to the text or the rows shows up in both sets, and the
// four lines must go on filling rows 14 to 17.
constexpr help_paragraph tips_gate_help{.first_row = 14,
                                        .last_row = 17,
                                        .pause = pause_place::last_text_row,
                                        .text = tips_gate_help_lines};

// Tells the user why another amount is asked next: the tips are taxed only as far as the other
// earnings leave room under the maximum. With 43,000 of other earnings, 800 is left, whatever the
// tips come to.
constexpr std::string_view tips_help_lines =
    "Enter only the amount of tips which you did not report to your employer.\n"
    "The other earnings subject to social security are asked next, so that\n"
    "social security is computed on no more than the 1987\n"
    "maximum of $43,800.";

constexpr help_paragraph tips_help{
    .first_row = 14, .last_row = 17, .pause = pause_place::last_text_row, .text = tips_help_lines};

constexpr std::string_view tips_other_income_help_lines =
    "Enter the amount of all other income that was subject to social security.\n"
    "This includes wages and self-employment earnings.  The social security\n"
    "tax on the tips will not exceed the 1987 maximum.\n"
    "Press Enter if there is none.";

// Wages and self-employment earnings belong in one amount here, unlike the self-employment
// questions, which ask for the two separately.
constexpr help_paragraph tips_other_income_help{.first_row = 14,
                                                .last_row = 17,
                                                .pause = pause_place::last_text_row,
                                                .text = tips_other_income_help_lines};

}  // namespace

// The members are a gate and two amounts. The gate's default "N" agrees with its <No>, while the
// amounts show <0> and leave default_answer at its initial value.
constexpr tips_questions taxpayer_tips_questions{
    .gate = {.name = "has_tips",
             .prompt = "Do you have tip income not reported to your employer? <No>:",
             .prompt_column = 8,
             .answer_column = 68,
             .default_answer = "N",
             .clear_column = 8,
             .help = tips_gate_help},
    .tips = {.name = "tips",
             .prompt = "Enter the amount of tips not reported to your employer <0>:",
             .prompt_column = 9,
             .answer_column = 69,
             .clear_column = 7,
             .help = tips_help},
    .other_income = {.name = "tips_other_income",
                     .prompt = "Enter the total other income subject to social security <0>:",
                     .prompt_column = 8,
                     .answer_column = 69,
                     .clear_column = 8,
                     .help = tips_other_income_help},
};

// Differs from the taxpayer's set in the names, the gate's wording and some columns. The gate is
// the widest prompt of the group: 67 characters from column 4 end at 70, so the answer starts at
// 72. The two amount prompts each start one column further left than the taxpayer's, and their
// answers move with them.
constexpr tips_questions spouse_tips_questions{
    .gate = {.name = "spouse_has_tips",
             .prompt = "Does your spouse have tip income not reported to an employer? <No>:",
             .prompt_column = 4,
             .answer_column = 72,
             .default_answer = "N",
             .clear_column = 4,
             .help = tips_gate_help},
    .tips = {.name = "spouse_tips",
             .prompt = "Enter the amount of tips not reported to your employer <0>:",
             .prompt_column = 8,
             .answer_column = 68,
             .clear_column = 8,
             .help = tips_help},
    .other_income = {.name = "spouse_tips_other_income",
                     .prompt = "Enter the total other income subject to social security <0>:",
                     .prompt_column = 7,
                     .answer_column = 68,
                     .clear_column = 7,
                     .help = tips_other_income_help},
};

// Six lines make this the longest help here, reaching row 19. Like the two earnings helps it ends
// in blanks and has its pause placed after the text.
constexpr std::string_view ira_penalty_help =
    "You may owe a penalty on your IRA if you contributed excess amounts which\n"
    "you did not withdraw by the due date of your return, if you withdrew\n"
    "amounts before age 59 1/2, or if you used your IRA in a prohibited\n"
    "transaction such as borrowing from it.  IRS publication 590 explains\n"
    "these penalties.\n"
    "Answer Yes to add the penalty tax.              ";

constexpr question ira_penalty_question{
    .name = "has_ira_penalty",
    .prompt = "Do you owe any penalty taxes on your IRA's? <No>:",
    .prompt_column = 16,
    .answer_column = 66,
    .default_answer = "N",
    .clear_column = 16,
    .help = {.first_row = 14,
             .last_row = 19,
             .pause = pause_place::after_text,
             .text = ira_penalty_help},
};

// The text states the rate to the user, so it has to agree with the calculation: entering 2,000 is
// said to add 200. The amount asked for is the part of the IRA that is taxed, not the penalty
// itself.
constexpr std::string_view ira_penalty_amount_help =
    "The additional tax, or penalty, is based on the amount of the IRA that\n"
    "was distributed before age 59 1/2, on the excess contribution, or on the\n"
    "amount used for prohibited transactions.  The program adds 10% of the\n"
    "amount you enter to your tax.";

// Sets default_answer to "0" explicitly, the only amount question here that does; the value agrees
// with the <0> in the prompt.
constexpr question ira_penalty_amount_question{
    .name = "ira_subject_to_tax",
    .prompt = "Enter the amount of the IRA subject to tax <0>:",
    .prompt_column = 16,
    .answer_column = 64,
    .default_answer = "0",
    .clear_column = 16,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = ira_penalty_amount_help},
};

constexpr std::string_view added_taxes_help =
    "Other taxes may apply in special situations.  Alternative minimum tax is\n"
    "one of them: it may apply when you have large deductions, or income that\n"
    "is otherwise not taxed.  IRS publication 909 explains the minimum tax.\n"
    "Answer Yes to add other taxes.";

// The default "N" means that Enter leaves the estimate without further taxes. The prompt starts at
// column 10, but clearing begins at 8.
constexpr question added_taxes_question{
    .name = "adds_other_taxes",
    .prompt = "Do you wish to include other taxes in this estimate? <No>:",
    .prompt_column = 10,
    .answer_column = 69,
    .default_answer = "N",
    .clear_column = 8,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = added_taxes_help},
};

constexpr std::string_view added_taxes_amount_help =
    "If you withdraw your contributions before age 59 1/2, or if you put too \n"
    "much into your IRA, the amount withdrawn early or put in above the limit\n"
    "is taxed a penalty, and so are prohibited transactions.  Enter the\n"
    "amount of the IRA on which the tax is based.";

// The amount entered here is a tax to be added as it stands, unlike the IRA question above, where
// the answer is a base for the 10 percent.
constexpr question added_taxes_amount_question{
    .name = "added_other_taxes",
    .prompt = "Enter the amount of other taxes to add to this estimate <0>:",
    .prompt_column = 7,
    .answer_column = 68,
    .clear_column = 7,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = added_taxes_amount_help},
};

// Lists 17 questions: seven that stand alone, two for each person's self-employment and three for
// each person's tips. The pointers refer to constants of this namespace and stay valid for the
// whole run, so the caller has nothing to free. The order follows the grouping and not the order
// in which the questions are defined. A question added above must be entered here too, or a walk
// over the list passes it by.
std::vector<const question*> every_other_tax_question() {
  std::vector<const question*> all{&self_employment_question,
                                   &recapture_question,
                                   &recapture_amount_question,
                                   &ira_penalty_question,
                                   &ira_penalty_amount_question,
                                   &added_taxes_question,
                                   &added_taxes_amount_question,
                                   &taxpayer_self_employment_questions.earnings,
                                   &taxpayer_self_employment_questions.wages,
                                   &spouse_self_employment_questions.earnings,
                                   &spouse_self_employment_questions.wages,
                                   &taxpayer_tips_questions.gate,
                                   &taxpayer_tips_questions.tips,
                                   &taxpayer_tips_questions.other_income,
                                   &spouse_tips_questions.gate,
                                   &spouse_tips_questions.tips,
                                   &spouse_tips_questions.other_income};
  return all;
}

}  // namespace morvane::income
