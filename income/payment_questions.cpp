/*
 * Describes the payment questions as constant data: prompts, defaults, help texts and the places
 * on the screen where they go, with no asking or computing here. A question refers to its help,
 * list, check and clearing spans rather than holding them, so these stand above it as objects that
 * last for the whole program. The taxpayer and the spouse each have a pair of excess social
 * security questions, a gate and an amount. One function collects the addresses of all the
 * questions.
 */
#include "payment_questions.h"

namespace morvane::income {

// Five lines from list_row 15 fill rows 15 to 19. The fourth continues the third, hence its
// indent. Another line would also need a row in the clearing spans below.
constexpr std::string_view payments_selection_list[] = {
    "Payroll withholdings", "Estimated Tax payments",
    "Excess social security taxes (May apply to persons with more than one",
    "    paycheck where their earnings are subject to social security taxes.)",
    "Earned income credit (It is automatically computed - no selection needed)"};
constexpr placed_text payments_selection_refusal[] = {
    {13, 21, "No help here - answer either Yes or No."}};
// Row 13 is for the refusal and rows 15 to 19 for the list. Column 4 plus a width of 75 ends at
// column 78, which spares the frame in column 79.
constexpr span payments_selection_clearing[] = {
    {13, 4, 75, true}, {14, 4, 75, true}, {15, 4, 75, true}, {16, 4, 75, true},
    {17, 4, 75, true}, {18, 4, 75, true}, {19, 4, 75, true}};

constexpr answer_check payments_selection_check{
    .kind = answer_kind::yes_or_no, .refusal = payments_selection_refusal, .refusal_beeps = false};

// The only question here with an answer check and without a default marked in its prompt, so the
// user has to type Y or N. The answer column follows from the prompt: 70 characters from column 4
// end at column 73, and one blank later comes column 75.
constexpr question payments_selection_question{
    .name = "includes_payments",
    .prompt = "Do you wish to include any of these payments into the estimate? (Y/N):",
    .prompt_column = 4,
    .answer_column = 75,
    .clear_column = 4,
    .list = payments_selection_list,
    .list_row = 15,
    .list_column = 4,
    .check = &payments_selection_check,
    .clear_after = payments_selection_clearing,
};

// Five lines, matching rows 14 to 18 in the question below. If a line is added or removed,
// last_row has to move with it; the same holds for the other help texts.
constexpr std::string_view withholding_help =
    "This option allows you to reduce the amount of tax calculated above by any\n"
    "amounts already withheld from your pay this year.  The amount carried\n"
    "over to the withholding program is then the tax you still need to set\n"
    "aside from now to the end of the year.\n"
    "Answer Yes to enter the amount.";

constexpr question withholding_question{
    .name = "has_tax_withheld",
    .prompt = "Do you wish to include amounts withheld from your pay? <No>:",
    .prompt_column = 10,
    .answer_column = 71,
    .default_answer = "N",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 18,
             .pause = pause_place::last_text_row,
             .text = withholding_help},
};

constexpr std::string_view withholding_amount_help =
    "You may enter the amount of tax already withheld from your paycheck here\n"
    "so that you need not enter the payroll amounts twice in the withholding\n"
    "program.  The amount reduces the tax shown above, and what is left is\n"
    "carried forward to the withholding program.\n"
    "Enter the total withheld so far.";
// Clears the first line of the prompt on row 12, which is apart from the row the answer is typed
// on. It starts at column 16 like the text, and 16 + 63 stops just before column 79.
constexpr span withholding_amount_clearing[] = {{12, 16, 63, true}};

// The prompt takes two rows: first_line on row 12 and the rest, with the answer, on row 13. That
// is why the help starts at row 15, one row lower than under the questions of a single row.
constexpr question withholding_amount_question{
    .name = "tax_withheld",
    .prompt = "been withheld from your check for 1987 taxes <0>:",
    .prompt_column = 16,
    .answer_column = 66,
    .clear_column = 16,
    .row = 13,
    .help = {.first_row = 15,
             .last_row = 19,
             .pause = pause_place::last_text_row,
             .text = withholding_amount_help},
    .first_line = "Enter the amount of income tax that has already",
    .clear_after = withholding_amount_clearing,
};

constexpr std::string_view estimated_payments_help =
    "Some people make estimated tax payments throughout the year on their in-\n"
    "come that has no tax withheld, such as business or investment income.\n"
    "If you made no estimated payments, answer No or just press Enter.\n"
    "Answer Yes to enter the payments.";

// The prompt is 47 characters long from column 15, so it ends at column 61 and the answer starts
// at 63 after one blank. A new wording needs a new answer_column, and a new prompt_column needs
// the same clear_column.
constexpr question estimated_payments_question{
    .name = "has_estimated_payments",
    .prompt = "Have you made any estimated tax payments? <No>:",
    .prompt_column = 15,
    .answer_column = 63,
    .default_answer = "N",
    .clear_column = 15,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = estimated_payments_help},
};

constexpr std::string_view estimated_payments_amount_help =
    "Add up the total amount that you have paid in estimated tax payments for\n"
    "1987 and enter the total.";

// The help has just two lines, so it ends at row 15.
constexpr question estimated_payments_amount_question{
    .name = "estimated_payments",
    .prompt = "Enter the amount of estimated tax payments <0>:",
    .prompt_column = 17,
    .answer_column = 65,
    .default_answer = "0",
    .clear_column = 17,
    .help = {.first_row = 14,
             .last_row = 15,
             .pause = pause_place::last_text_row,
             .text = estimated_payments_amount_help},
};

constexpr std::string_view taxpayer_excess_ss_gate_help =
    "If you have more than one job that were subject to social security you  \n"
    "may have had too much social security tax withheld.  The excess lowers\n"
    "the tax you need.  Answer Yes to continue, or just press Enter to skip\n"
    "this question.";
// As the text explains it, only the part above the maximum counts: earnings of 45,000 are 1,200
// over, and the tax on those 1,200 is the excess. The figure is written out here and again in the
// spouse's text, so both must change together.
constexpr std::string_view taxpayer_excess_ss_earnings_help =
    "Add up your estimated earnings that will be subject to social security\n"
    "from all your jobs and other sources.  Only the tax on earnings above\n"
    "the 1987 maximum of $43,800 is an excess; below the maximum there is no\n"
    "excess to offset your other taxes.\n"
    "Enter the total of the earnings.";

// The gate asks whether there is an excess at all, and earnings asks for the total from all jobs,
// not for the excess itself. Both texts start at row 14, but the second has five lines and so ends
// at row 18, not 17.
constexpr excess_ss_questions taxpayer_excess_ss_questions{
    .gate = {.name = "has_excess_ss",
             .prompt = "Do you have excess social security withholdings? <No>:",
             .prompt_column = 13,
             .answer_column = 68,
             .default_answer = "N",
             .clear_column = 13,
             .help = {.first_row = 14,
                      .last_row = 17,
                      .pause = pause_place::last_text_row,
                      .text = taxpayer_excess_ss_gate_help}},
    .earnings = {.name = "excess_ss_earnings",
                 .prompt = "Enter the total earnings subject to social security <0>:",
                 .prompt_column = 11,
                 .answer_column = 68,
                 .clear_column = 11,
                 .help = {.first_row = 14,
                          .last_row = 18,
                          .pause = pause_place::last_text_row,
                          .text = taxpayer_excess_ss_earnings_help}},
};

constexpr std::string_view spouse_excess_ss_gate_help =
    "If your spouse has more than one job that is subject to social security\n"
    "too much social security tax may have been withheld.  The excess lowers\n"
    "the tax you need.  Answer Yes to continue, or just press Enter to skip\n"
    "this question.";
constexpr std::string_view spouse_excess_ss_earnings_help =
    "Add up your estimated earnings that will be subject to social security\n"
    "for your spouse, from all jobs and other sources.  Only the tax on\n"
    "earnings above the 1987 maximum of $43,800 is an excess; below the\n"
    "maximum there is no excess to offset your other taxes.\n"
    "Enter the total of the earnings.";

// The same pair for the spouse, with names of its own so that the answers can be told apart. The
// longer prompts start further left, at column 8, to leave room for the answer.
constexpr excess_ss_questions spouse_excess_ss_questions{
    .gate = {.name = "spouse_has_excess_ss",
             .prompt = "Does your spouse have excess social security withholdings? <No>:",
             .prompt_column = 8,
             .answer_column = 73,
             .default_answer = "N",
             .clear_column = 8,
             .help = {.first_row = 14,
                      .last_row = 17,
                      .pause = pause_place::last_text_row,
                      .text = spouse_excess_ss_gate_help}},
    .earnings = {.name = "spouse_excess_ss_earnings",
                 .prompt = "Enter spouses total earnings subject to social security <0>:",
                 .prompt_column = 8,
                 .answer_column = 69,
                 .clear_column = 8,
                 .help = {.first_row = 14,
                          .last_row = 18,
                          .pause = pause_place::last_text_row,
                          .text = spouse_excess_ss_earnings_help}},
};

constexpr std::string_view dependent_child_help =
    "If married you and your spouse must be entitled to claim an exemption for\n"
    "the child living at home.  For head of household status the child must\n"
    "live with you, but need not be your dependent.\n"
    "Answer Yes if such a child lives with you.";
// Without this span the message above the question would stay on the screen after the answer. 10 +
// 69 again stops before the frame column.
constexpr span dependent_child_clearing[] = {{12, 10, 69, true}};

// Asked on row 13 because row 12 is taken, which also moves the help down to rows 15 to 18.
constexpr question dependent_child_question{
    .name = "dependent_child",
    .prompt = "Do you have a dependent child living at your home? <No>:",
    .prompt_column = 10,
    .answer_column = 67,
    .default_answer = "N",
    .clear_column = 10,
    .row = 13,
    .help = {.first_row = 15,
             .last_row = 18,
             .pause = pause_place::last_text_row,
             .text = dependent_child_help},
    // Row 12 holds the message that the income qualifies.
    .clear_after = dependent_child_clearing,
};

// The list is kept by hand: a question added above is missing from it until its address is added
// here. The pointers stay valid for the whole run, since they refer to constants at namespace
// scope, and the caller gets a vector of its own. The excess social security pairs are entered as
// separate gate and earnings questions, which makes ten entries.
std::vector<const question*> every_payment_question() {
  std::vector<const question*> all{
      &payments_selection_question,        &withholding_question,
      &withholding_amount_question,        &estimated_payments_question,
      &estimated_payments_amount_question, &dependent_child_question,
      &taxpayer_excess_ss_questions.gate,  &taxpayer_excess_ss_questions.earnings,
      &spouse_excess_ss_questions.gate,    &spouse_excess_ss_questions.earnings};
  return all;
}

}  // namespace morvane::income
