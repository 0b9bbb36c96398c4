/*
 * Holds the wording and screen layout of the itemized deductions as constants: a yes/no gate, a
 * table of eleven amount questions, and a separate question for the number of casualty events. The
 * help texts stand before the questions that use them, because a constexpr initialiser can only
 * read a constant already defined. Nothing here computes the columns and rows from the texts, so a
 * change of wording can call for a change of position too. The function at the end gathers
 * pointers to the questions so that they can be walked together.
 */
#include "itemized_questions.h"

namespace morvane::income {

// A newline in a help text starts the next screen row, so these six lines fill rows 14 to 19, the
// range the gate gives. Adjacent literals are joined as they stand: a line without its newline
// would run into the next one.
constexpr std::string_view itemize_gate_help =
    "Itemized deductions are personal expenses that you claim to reduce your \n"
    "taxable income.  Not everybody's itemized deductions exceed the standard\n"
    "deduction, and some of them are limited by percentages of your income.\n"
    "To see the percentage amounts your expenses must exceed, answer Yes and\n"
    "then press Enter at each itemized question; the table shows the limits.\n"
    "The larger of the two deductions is used.";

// The default is yes, so pressing Enter alone goes for itemizing, whereas an empty answer at the
// income gate declines. This prompt carries its own closing blank: its 42 characters from column
// 18 put the answer directly at column 60.
constexpr question itemize_gate{
    .name = "itemizes",
    .prompt = "Do you plan to itemize deductions? <Yes>: ",
    .prompt_column = 18,
    .answer_column = 60,
    .default_answer = "Y",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 19,
             .pause = pause_place::last_text_row,
             .text = itemize_gate_help},
};

// Six lines fill rows 14 to 19. The last one is long, and the question puts the pause alone on row
// 20 instead of beside it.
constexpr std::string_view medical_expenses_help =
    "(Schedule A line 3)  You may claim medical expenses that were not paid    \n"
    "by insurance: doctors, dentists, hospital bills, medical and hospital\n"
    "insurance, prescribed drugs and medicines, insulin, special items such as\n"
    "false teeth, glasses, hearing aids and crutches, and transportation for\n"
    "medical treatment.  Mileage counts at 9 cents per mile.  The part above\n"
    "7.5% of your adjusted gross income is deductible.";
// The two blanks at the end are part of the layout: this help has its pause placed after the text,
// and they keep the prompt apart from the last sentence.
constexpr std::string_view state_local_income_taxes_help =
    "(Schedule A line 6) You may deduct state and local income taxes paid in  \n"
    "1987.  These are normally the taxes for the prior year, and your 1986\n"
    "forms give the amount.  Add the estimated payments you make in 1987.\n"
    "If you are married and file separate returns, deduct only the part that\n"
    "you paid yourself.\n"
    "These taxes are fully deductible.  ";
// Five lines, rows 14 to 18. The last line is a single word, which leaves the rest of its row for
// the pause.
constexpr std::string_view real_estate_taxes_help =
    "(Schedule A line 7)  Enter the real estate tax you will pay in 1987 on all\n"
    "the property you own.  Do not include amounts for local benefits or\n"
    "improvements, nor charges for trash or garbage pickup.  When property\n"
    "was sold during the year, the tax is divided between the buyer and the\n"
    "seller.";
// The closing line has to stay short because the pause shares row 18 with it.
constexpr std::string_view other_taxes_paid_help =
    "(Schedule A line 9)  Sales taxes are not deductible in 1987.  Other taxes\n"
    "you may deduct include occupational taxes of localities and taxes on the\n"
    "sale of securities.  Federal income tax and most other Federal taxes\n"
    "are not deductible.\n"
    "Enter the total of the deductible taxes.";
// Tells the user how to split interest between two questions: the two highest residence amounts
// belong here, and the mortgage interest on further residences goes to the next question. The two
// texts and the order of the table depend on each other.
constexpr std::string_view mortgage_interest_help =
    "(Schedule A lines 11a & 11b)  In 1987 you can deduct interest on only two\n"
    "residences without limit; if you have more, enter here the two highest\n"
    "amounts.  Other interest is being phased out: only 65% of it is\n"
    "deductible in 1987.  Enter it at the next question, where the 65% limit\n"
    "is calculated.  Mortgage interest on other residences goes there too.\n"
    "The interest entered here is fully deductible.";
// The user enters the full amount, not the reduced one. By the rule in the text, interest of 1000
// would count as 650; typing 650 would have the limit applied a second time.
constexpr std::string_view other_interest_help =
    "(Schedule A lines 12 & 13)  Interest deductions, other than that paid on \n"
    "your two residences, are limited to 65% of the interest for 1987.  This\n"
    "includes interest on credit cards, charge accounts, car loans and other\n"
    "personal loans, and mortgage interest on other residences.\n"
    "The program calculates the 65% limit.";
// Only four lines, rows 14 to 17. The question's range runs to row 19 with the pause alone there,
// so row 18 stays empty between them.
constexpr std::string_view contributions_help =
    "(Schedule A line 18)  In 1987 you may not deduct contributions unless you\n"
    "itemize.  Deductible are gifts of cash to churches and other tax-exempt\n"
    "organisations, and gifts of property at its fair market value.  Keep\n"
    "receipts for your contributions.";
// The 2% limit applies to these expenses together with the miscellaneous ones, not to each amount
// by itself. By that rule an income of 30000 gives a threshold of 600, so 400 here and 500 of
// miscellaneous expenses would leave 300 deductible.
constexpr std::string_view employee_business_expenses_help =
    "(Form 1040 line 25)  In 1987 employee business expenses become itemized\n"
    "deductions.  They include travel and transportation that your employer\n"
    "does not reimburse, mileage at 21 cents per mile, tolls and parking.\n"
    "A 2% limitation applies: together with your miscellaneous expenses\n"
    "only the part above 2% of your adjusted gross income is deductible.\n"
    "The program calculates the limit.";
// Seven lines, rows 14 to 20. The 2% rule is stated here and in the employee expenses help, so the
// two wordings have to be changed together.
constexpr std::string_view misc_expenses_help =
    "(Schedule A line 23)  Miscellaneous expenses that exceed 2% of your income\n"
    "are deductible.  Employee business expenses are subject to the same 2%\n"
    "limit, which the program calculates.  Miscellaneous expenses include\n"
    "union dues and professional fees, work clothes and uniforms, small tools\n"
    "and supplies, fees for tax counseling and return preparation, and the\n"
    "cost of this program.\n"
    "Only the part above 2% is deductible.";
// Asks for the losses before the reductions, which depend on the number of events asked for
// separately. By the text, two losses totalling 5000 with an income of 30000 come to 5000 - 200 =
// 4800, less 3000, leaving 1800.
constexpr std::string_view casualty_losses_help =
    "(Schedule A line 19)  A casualty loss occurs when property is damaged by a\n"
    "sudden event such as fire, hurricane or flood, by theft, or in a car\n"
    "accident.  A loss that insurance does not cover is deductible after a\n"
    "$100 reduction, and the total of the remaining losses is reduced again\n"
    "by 10% of your adjusted gross income (AGI).  The program calculates\n"
    "these limitations for you.\n"
    "Enter the total of your losses.";
// The longest help here: eight lines fill rows 14 to 21, so a further line would need a row beyond
// the present range.
constexpr std::string_view moving_expenses_help =
    "(Form 1040 line 24)  In 1987 moving expenses are itemized deductions.  You\n"
    "may deduct them only when you itemize, for a move because of a job change\n"
    "or a new job whose location is at least 35 miles further from your old\n"
    "home than your old job was.\n"
    "IRS publication 521 has more information on the expenses that qualify\n"
    "and on their limits.\n"
    "Enter the total deduction that you know of; the\n"
    "program adds it to your deductions in full.";

// In each row the answer column is the prompt column plus the prompt's length plus one blank: the
// medical prompt has 63 characters from column 5, so the answer starts at 69. The clear column is
// never to the right of the prompt, and the default matches the figure in angle brackets. The last
// redrawn row never decreases down the table, from 15 to 21. A twelfth row fails to compile until
// the size is raised, but a row too few does not: the remaining element is initialised from empty
// braces.
constexpr std::array<itemized_question, 11> itemized_questions{{
    {.asked = {.name = "medical_expenses",
               .prompt = "Enter the total medical expenses that you foresee for 1987 <0>:",
               .prompt_column = 5,
               .answer_column = 69,
               .default_answer = "0",
               .clear_column = 5,
               .help = {.first_row = 14,
                        .last_row = 20,
                        .pause = pause_place::alone_on_last_row,
                        .text = medical_expenses_help}},
     .entry = itemized_entry::medical,
     .last_row_redrawn = 15},
    {.asked = {.name = "state_local_income_taxes",
               .prompt = "Enter the total of State and Local income taxes paid in 1987 <0>:",
               .prompt_column = 4,
               .answer_column = 70,
               .default_answer = "0",
               .clear_column = 4,
               .help = {.first_row = 14,
                        .last_row = 19,
                        .pause = pause_place::after_text,
                        .text = state_local_income_taxes_help}},
     .entry = itemized_entry::state_local_income_taxes,
     .last_row_redrawn = 16},
    {.asked = {.name = "real_estate_taxes",
               .prompt = "Enter the amount of Real Estate taxes for 1987 <0>:",
               .prompt_column = 14,
               .answer_column = 66,
               .default_answer = "0",
               .clear_column = 14,
               .help = {.first_row = 14,
                        .last_row = 18,
                        .pause = pause_place::last_text_row,
                        .text = real_estate_taxes_help}},
     .entry = itemized_entry::real_estate_taxes,
     .last_row_redrawn = 16},
    {.asked = {.name = "other_taxes_paid",
               .prompt = "Enter the amount of Other taxes for 1987 (no sales taxes) <0>:",
               .prompt_column = 5,
               .answer_column = 68,
               .default_answer = "0",
               .clear_column = 5,
               .help = {.first_row = 14,
                        .last_row = 18,
                        .pause = pause_place::last_text_row,
                        .text = other_taxes_paid_help}},
     .entry = itemized_entry::other_taxes,
     .last_row_redrawn = 16},
    {.asked = {.name = "mortgage_interest",
               .prompt = "Enter Home Mortgage interest on two or fewer residences <0>:",
               .prompt_column = 7,
               .answer_column = 68,
               .default_answer = "0",
               .clear_column = 7,
               .help = {.first_row = 14,
                        .last_row = 19,
                        .pause = pause_place::last_text_row,
                        .text = mortgage_interest_help}},
     .entry = itemized_entry::mortgage_interest,
     .last_row_redrawn = 17},
    {.asked = {.name = "other_interest",
               .prompt = "Enter Credit card, charge account, and other interest <0>:",
               .prompt_column = 10,
               .answer_column = 69,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 18,
                        .pause = pause_place::last_text_row,
                        .text = other_interest_help}},
     .entry = itemized_entry::other_interest,
     .last_row_redrawn = 17},
    {.asked = {.name = "contributions",
               .prompt = "Enter the total for your contributions in 1987 <0>:",
               .prompt_column = 14,
               .answer_column = 66,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 19,
                        .pause = pause_place::alone_on_last_row,
                        .text = contributions_help}},
     .entry = itemized_entry::contributions,
     .last_row_redrawn = 18},
    {.asked = {.name = "employee_business_expenses",
               .prompt = "Enter the total of Employee Business Expenses for 1987 <0>:",
               .prompt_column = 8,
               .answer_column = 68,
               .default_answer = "0",
               .clear_column = 8,
               .help = {.first_row = 14,
                        .last_row = 19,
                        .pause = pause_place::last_text_row,
                        .text = employee_business_expenses_help}},
     .entry = itemized_entry::employee_business_expenses,
     .last_row_redrawn = 19},
    {.asked = {.name = "misc_expenses",
               .prompt = "Enter the total of Miscellaneous Expenses for 1987 <0>:",
               .prompt_column = 12,
               .answer_column = 68,
               .default_answer = "0",
               .clear_column = 12,
               .help = {.first_row = 14,
                        .last_row = 20,
                        .pause = pause_place::last_text_row,
                        .text = misc_expenses_help}},
     .entry = itemized_entry::misc_expenses,
     .last_row_redrawn = 19},
    {.asked = {.name = "casualty_losses",
               .prompt = "Enter the total for all Casualty losses in 1987 <0>:",
               .prompt_column = 14,
               .answer_column = 67,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 20,
                        .pause = pause_place::last_text_row,
                        .text = casualty_losses_help}},
     .entry = itemized_entry::casualty_losses,
     .last_row_redrawn = 20},
    {.asked = {.name = "moving_expenses",
               .prompt = "Enter the total Moving Expenses in 1987 <0>:",
               .prompt_column = 19,
               .answer_column = 64,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 21,
                        .pause = pause_place::last_text_row,
                        .text = moving_expenses_help}},
     .entry = itemized_entry::moving_expenses,
     .last_row_redrawn = 21},
}};

// Four lines, rows 14 to 17. It explains why the count matters: the $100 comes off once for each
// event, before the 10% reduction of the combined rest.
constexpr std::string_view casualty_count_help =
    "Each casualty loss must be first reduced by $100, any remaining amount of\n"
    "the losses combined is reduced by 10% of your income, and what is left\n"
    "reduces your taxable income.  Enter the number of separate casualty\n"
    "events.";

// Stands outside the table because its answer is a count, not an amount. It has the same entry and
// last redrawn row as the casualty losses question, so code that looks at the entry alone cannot
// tell the two apart. An empty answer means one event, as the prompt shows.
constexpr itemized_question casualty_count_question{
    .asked = {.name = "casualty_events",
              .prompt = "Enter the number of separate Casualty losses <1>:",
              .prompt_column = 16,
              .answer_column = 66,
              .default_answer = "1",
              .clear_column = 10,
              .help = {.first_row = 14,
                       .last_row = 17,
                       .pause = pause_place::last_text_row,
                       .text = casualty_count_help}},
    .entry = itemized_entry::casualty_losses,
    .last_row_redrawn = 20,
};

// Returns 13 pointers: the gate, the casualty count, then the eleven table questions in table
// order. The pointers refer to constants with static storage, so they stay valid for the whole run
// and the caller must not delete them.
std::vector<const question*> every_itemized_question() {
  // Questions outside the table have to be listed here by hand; the loop below picks up new table
  // rows by itself.
  std::vector<const question*> all{&itemize_gate, &casualty_count_question.asked};
  // The reference matters: with a copy, the stored address would belong to the loop variable and
  // dangle after each pass.
  for (const auto& each : itemized_questions) all.push_back(&each.asked);
  return all;
}

}  // namespace morvane::income
