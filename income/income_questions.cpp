/*
 * Holds the wording and screen layout of the income questions as constant tables; nothing is asked
 * or calculated here. An entry pairs a question with the field of income_answers it belongs to,
 * and the question carries its prompt, columns, default answer and help text. Four common
 * questions stand apart from twelve rarer ones, which a yes/no gate lets the filer skip as a
 * group. The one function gathers pointers to the gate and all the questions for callers that need
 * them together.
 */
#include "income_questions.h"

namespace morvane::income {

// A help text is one string with line breaks inside, and the entry using it gives the rows it
// covers. Two lines from row 14 end at row 15, so adding a line here means raising last_row in the
// entry too.
constexpr std::string_view wages_help =
    "(1040 line 7)  Normally the total earnings you receive from working for\n"
    "others as an employee.";
// The entry puts the pause on the last text row, so the final line has to stay short enough to
// leave room for it.
constexpr std::string_view interest_income_help =
    "(1040 line 8)  Normally the total earnings you receive on money you have\n"
    "saved or loaned to others.";
// The rule is tied to the tax year, as are the years named in other texts and prompts, so a change
// of year means going through all of them.
constexpr std::string_view dividend_income_help =
    "(1040 line 9a)  This is earnings from stocks and other securities you   \n"
    "own.  There is no dividend exclusion for 1987.";
// A filer who took the standard deduction for 1986 should enter zero. That is also the default
// answer, so pressing Enter is enough in that case.
constexpr std::string_view state_refunds_help =
    "(1040 line 10)  If you itemized deductions in 1986 and then received a  \n"
    "refund of state or local income tax in 1987, the refund is income for\n"
    "1987.  If you claimed the standard deduction in 1986, the refund is not\n"
    "income: enter zero.";

// One blank separates a prompt from its answer: the wages prompt has 60 characters from column 6,
// ends at 65, and the answer starts at 67. Rewording a prompt therefore means working out its
// columns again, and also checking the test scripts, which quote parts of the prompts. The default
// must agree with the value shown in angle brackets. Each item is a pointer to member, so an entry
// copied without changing it would share a field with another question.
constexpr std::array<income_question, 4> common_income_questions{{
    {.asked = {.name = "wages",
               .prompt = "Enter the estimated amount of wages, salaries, and tips <0>:",
               .prompt_column = 6,
               .answer_column = 67,
               .default_answer = "0",
               .clear_column = 6,
               .help = {.first_row = 14,
                        .last_row = 15,
                        .pause = pause_place::last_text_row,
                        .text = wages_help}},
     .item = &rules::income_answers::wages},
    {.asked = {.name = "interest_income",
               .prompt = "Enter the estimated total amount of interest income <0>:",
               .prompt_column = 10,
               .answer_column = 67,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 15,
                        .pause = pause_place::last_text_row,
                        .text = interest_income_help}},
     .item = &rules::income_answers::interest_income},
    {.asked = {.name = "dividend_income",
               .prompt = "Enter the estimated total amount of dividend income <0>:",
               .prompt_column = 10,
               .answer_column = 67,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 15,
                        .pause = pause_place::last_text_row,
                        .text = dividend_income_help}},
     .item = &rules::income_answers::dividend_income},
    {.asked = {.name = "state_refunds",
               .prompt = "Enter the taxable amount of state/local tax refunds <0>:",
               .prompt_column = 10,
               .answer_column = 67,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 17,
                        .pause = pause_place::last_text_row,
                        .text = state_refunds_help}},
     .item = &rules::income_answers::state_refunds},
}};

// The last sentence relies on the zero default of each question in other_income_questions. Enter
// skips a single question there, while a No at the gate skips all twelve.
constexpr std::string_view other_income_gate_help =
    "If you have sources of income other than requested above you should enter\n"
    "Yes to continue.  The questions so far are common to many people; the\n"
    "more specialised ones follow, and each of them may be skipped by\n"
    "pressing Enter.";

// The prompt shows <No> while the default is the single letter N. An empty answer therefore
// declines, and the scripts that leave it empty go straight on to the adjustments banner. The 45
// characters of the prompt run from column 15 to 59 with the answer at 61, but the clear column
// lies further left, at 10.
constexpr question other_income_gate{
    .name = "has_other_income",
    .prompt = "Do you have any other sources of income <No>:",
    .prompt_column = 15,
    .answer_column = 61,
    .default_answer = "N",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = other_income_gate_help},
};

// Only alimony received belongs here. Alimony paid is asked for later, among the adjustments.
constexpr std::string_view alimony_received_help =
    "(1040 line 11)  You may deduct alimony you pay but must also claim as   \n"
    "income the alimony you receive.";
// Income and loss share one field and differ by sign, so code that uses business_income has to
// expect amounts below zero.
constexpr std::string_view business_income_help =
    "(1040 line 12)  This is earnings from non-farming self-employment rather\n"
    "than earnings as an employee.  Enter a loss with a minus sign:\n"
    "a loss of $1000 is entered as -1000.";
// The filer does the netting before typing, so a single figure arrives. The -1000 of the example
// is within the 3000 limit told in capital_loss_note; a net of -5000 would be beyond it.
constexpr std::string_view capital_gain_help =
    "(1040 line 13)  Earnings from the sale of capital assets such as stocks,\n"
    "bonds or real estate.  Enter the net of your short-term and long-term\n"
    "gains and losses: a gain of 3000 and a loss of 4000 is\n"
    "entered as -1000.";
// Two lines of text, yet the entry covers three rows: 14 and 15 hold the text, and row 16 is for
// the pause alone. With last_row at 15 there would be no row left for it.
constexpr std::string_view capital_gain_distributions_help =
    "(1040 line 14)  Normally capital gains and losses that are not reported\n"
    "on Schedule D.  Enter a loss as a negative amount.";
// These gains have a field of their own beside the two for capital gains, so an amount typed under
// both headings would be held twice.
constexpr std::string_view other_gains_help =
    "(1040 line 15)  Income from sales, exchanges, or involuntary conversions\n"
    "of assets used in a trade or business or held for rent and royalty\n"
    "income.  Enter losses as negative amounts.";
// Much of this wording comes again in other_pensions_help, so a change to the rule has to be made
// in both. The prompts make the difference: this one asks for amounts that are taxable in full.
constexpr std::string_view pension_ira_distributions_help =
    "(1040 line 16)  IRA distributions are always fully taxable, other pension\n"
    "and annuity distributions are fully taxable if you did not contribute to\n"
    "their cost, or if you have already got back your tax-free cost on or\n"
    "before 1987.";
// The filer works out the taxable part before answering. Of a pension of 6000 with 2000 tax-free,
// the answer is 4000, and no field in these tables takes the other 2000.
constexpr std::string_view other_pensions_help =
    "(1040 line 17b)  IRA distributions are always fully taxable, other pensio\n"
    "n and annuity distributions are fully taxable if you did not contribute\n"
    "to their cost, or if you have already got back your tax-free cost on or\n"
    "before 1987.";
// The advice on the minus sign takes the third and fourth lines, which brings the text to row 17,
// the last row its entry allows.
constexpr std::string_view rents_royalties_help =
    "(1040 line 18)  Income you receive from rental property, royalties, as  \n"
    "a partner, and from S corporations, trusts and estates.  Enter the net\n"
    "amount, and a loss with a minus sign:\n"
    "a loss of $1008 is entered as -1008.";
// Expenses come off before the amount is typed: sales of 8000 with expenses of 9500 give the -1500
// of the example.
constexpr std::string_view farm_income_help =
    "(1040 line 19)  Income you receive from your work as a farmer, after    \n"
    "your farming expenses are subtracted: your net farm income or loss.\n"
    "Enter a loss with a minus sign:\n"
    "a loss of $1500 is entered as -1500.";
// The two blanks at the end belong to the text. Its entry places the pause right after the text,
// and without them the two would run together.
constexpr std::string_view unemployment_comp_help =
    "(1040 line 20a)  All unemployment compensation is subject to income tax \n"
    "and is taxed like salaries or wages.  ";
// The answer is the whole benefit, not its taxable part, so the amount in social_security_benefits
// must not be taken as taxable income as it stands. The blanks at the end keep the pause apart
// from the last line here too.
constexpr std::string_view social_security_benefits_help =
    "(1040 line 21a)  Some of your social security benefits may be subject to \n"
    "income tax.  This program computes the taxable portion and reports it\n"
    "to you, but it needs more information first.  Enter\n"
    "the total benefits you will receive.  ";
// The longest of the help texts: seven lines fill rows 14 to 20, and the pause stands alone on row
// 21, which is why last_row is one more than the text needs.
constexpr std::string_view other_income_help =
    "(1040 line 22)  You must include on your tax return all income that you  \n"
    "receive unless it is exempt.  Exempt are life insurance proceeds, gifts,\n"
    "inheritances, child support received and tax-free interest on municipal\n"
    "bonds.  Taxable other income includes bartering income, gambling\n"
    "winnings, kickbacks, director fees, prizes, awards, illegal income,\n"
    "reimbursed items you deducted in the past, and gains on the sale of\n"
    "personal property.";

// The size is written out, so a new question needs the count raised. Too many entries fail to
// compile, but too few leave a blank one at the end that every_income_question would still return.
// Columns follow the rule of the common table, except that business_income and other_income carry
// the blank inside the prompt: 59 characters from column 8 end at 66, right before the answer at
// 67. A clear column is never to the right of its prompt, though for alimony and farm income it is
// further left.
constexpr std::array<income_question, 12> other_income_questions{{
    {.asked = {.name = "alimony_received",
               .prompt = "Enter the amount of alimony actually received <0>:",
               .prompt_column = 13,
               .answer_column = 64,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 15,
                        .pause = pause_place::last_text_row,
                        .text = alimony_received_help}},
     .item = &rules::income_answers::alimony_received},
    {.asked = {.name = "business_income",
               .prompt = "Enter the estimated amount of business income or loss <0>: ",
               .prompt_column = 8,
               .answer_column = 67,
               .default_answer = "0",
               .clear_column = 8,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::last_text_row,
                        .text = business_income_help}},
     .item = &rules::income_answers::business_income},
    {.asked = {.name = "capital_gain",
               .prompt = "Enter the estimated amount of net Capital gains & losses <0>:",
               .prompt_column = 6,
               .answer_column = 68,
               .default_answer = "0",
               .clear_column = 6,
               .help = {.first_row = 14,
                        .last_row = 17,
                        .pause = pause_place::last_text_row,
                        .text = capital_gain_help}},
     .item = &rules::income_answers::capital_gain},
    {.asked = {.name = "capital_gain_distributions",
               .prompt = "Enter the amount of any other Capital gain distributions <0>:",
               .prompt_column = 6,
               .answer_column = 68,
               .default_answer = "0",
               .clear_column = 6,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::alone_on_last_row,
                        .text = capital_gain_distributions_help}},
     .item = &rules::income_answers::capital_gain_distributions},
    {.asked = {.name = "other_gains",
               .prompt = "Enter the amount of any other gains or losses <0>:",
               .prompt_column = 13,
               .answer_column = 64,
               .default_answer = "0",
               .clear_column = 13,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::last_text_row,
                        .text = other_gains_help}},
     .item = &rules::income_answers::other_gains},
    {.asked = {.name = "pension_ira_distributions",
               .prompt = "Enter the amount of fully taxable pensions, IRA's, etc <0>:",
               .prompt_column = 8,
               .answer_column = 68,
               .default_answer = "0",
               .clear_column = 8,
               .help = {.first_row = 14,
                        .last_row = 17,
                        .pause = pause_place::last_text_row,
                        .text = pension_ira_distributions_help}},
     .item = &rules::income_answers::pension_ira_distributions},
    {.asked = {.name = "other_pensions",
               .prompt = "Enter the taxable portion of other pensions, or rollovers <0>:",
               .prompt_column = 5,
               .answer_column = 68,
               .default_answer = "0",
               .clear_column = 5,
               .help = {.first_row = 14,
                        .last_row = 17,
                        .pause = pause_place::last_text_row,
                        .text = other_pensions_help}},
     .item = &rules::income_answers::other_pensions},
    {.asked = {.name = "rents_royalties",
               .prompt = "Enter the total income from rents, royalties, partnerships <0>:",
               .prompt_column = 5,
               .answer_column = 69,
               .default_answer = "0",
               .clear_column = 5,
               .help = {.first_row = 14,
                        .last_row = 17,
                        .pause = pause_place::last_text_row,
                        .text = rents_royalties_help}},
     .item = &rules::income_answers::rents_royalties},
    {.asked = {.name = "farm_income",
               .prompt = "Enter the net income from farming activities <0>:",
               .prompt_column = 14,
               .answer_column = 64,
               .default_answer = "0",
               .clear_column = 7,
               .help = {.first_row = 14,
                        .last_row = 17,
                        .pause = pause_place::last_text_row,
                        .text = farm_income_help}},
     .item = &rules::income_answers::farm_income},
    {.asked = {.name = "unemployment_comp",
               .prompt = "Enter the estimated amount of Unemployment Compensation <0>:",
               .prompt_column = 7,
               .answer_column = 68,
               .default_answer = "0",
               .clear_column = 7,
               .help = {.first_row = 14,
                        .last_row = 15,
                        .pause = pause_place::after_text,
                        .text = unemployment_comp_help}},
     .item = &rules::income_answers::unemployment_comp},
    {.asked = {.name = "social_security_benefits",
               .prompt = "Enter the total amount of social security benefits received <0>:",
               .prompt_column = 4,
               .answer_column = 69,
               .default_answer = "0",
               .clear_column = 4,
               .help = {.first_row = 14,
                        .last_row = 17,
                        .pause = pause_place::after_text,
                        .text = social_security_benefits_help}},
     .item = &rules::income_answers::social_security_benefits},
    {.asked = {.name = "other_income",
               .prompt = "Enter the amount of any other income <0>: ",
               .prompt_column = 19,
               .answer_column = 61,
               .default_answer = "0",
               .clear_column = 19,
               .help = {.first_row = 14,
                        .last_row = 21,
                        .pause = pause_place::alone_on_last_row,
                        .text = other_income_help}},
     .item = &rules::income_answers::other_income},
}};

// Kept as six separate lines, not as one string with breaks like the help texts. No question
// belongs to it, so every_income_question leaves it out. By the rule told here a net loss of 4500
// counts as 3000, and 1500 is carried over; the text only explains this and limits nothing itself.
constexpr std::array<std::string_view, 6> capital_loss_note{
    "(1040 line 10)  Capital losses may not offset more then $3000 of other",
    "income in one year.  The losses above that limit may be carried over to",
    "next year, to offset gains then or to be deducted.",
    "Since this estimate limits losses, your capital loss is limited to $3000.",
    "Capital gains will not be taxed at more than 28%, plus another 5% for",
    "incomes above new threshold amounts based on your filing status.",
};

// The result has 1 + 4 + 12 = 17 pointers with the gate in front, which is not the order of
// asking: the test scripts answer the gate after the four common questions. The pointers lead into
// constant tables that last as long as the program, so the caller owns nothing and must not delete
// them.
std::vector<const question*> every_income_question() {
  std::vector<const question*> all{&other_income_gate};
  // The entries are taken by reference because their addresses are kept. A copy would be gone
  // after its turn of the loop and leave a dangling pointer.
  for (const auto& each : common_income_questions) all.push_back(&each.asked);
  for (const auto& each : other_income_questions) all.push_back(&each.asked);
  return all;
}

}  // namespace morvane::income
