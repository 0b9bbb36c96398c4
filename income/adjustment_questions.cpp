/*
 * Fixed tables for asking about adjustments to income: each question's wording, place on the
 * screen, default answer and help. The three money adjustments sit in one array, each with a
 * member pointer to the answer it fills, so the section can ask and store them in a loop. The IRA
 * questions stand apart, since which of them are asked depends on the answers before them. The
 * function at the end gathers pointers to them all for lookups by name.
 */
#include "adjustment_questions.h"

namespace morvane::income {

// Six lines of text, shown with help rows 14 to 21, so the pause gets the last row to itself; a
// longer text needs last_row moved with it.
constexpr std::string_view keogh_help =
    "(1040 line 27)  Self-employed persons may establish a retirement plan and\n"
    "contribute the lesser of $30,000 or 15% of their earnings, besides any\n"
    "IRA.  The amount you may deduct depends on the kind of plan and on your\n"
    "earnings from self-employment.  This program accepts your entry and\n"
    "does not check the 15% or the $30,000 limit, so enter no more than the\n"
    "amount you may deduct.";
constexpr std::string_view savings_penalty_help =
    "(1040 line 28)  If you withdraw money from a time savings account before\n"
    "it matures you may have to pay an early withdrawal penalty.  You report\n"
    "the interest, and you may deduct the penalty.";
constexpr std::string_view alimony_paid_help =
    "(1040 line 29)  Alimony or separate maintenance continues to be deductible\n"
    "in 1987, but child support is not.  Your divorce papers tell you which\n"
    "amount is alimony.";

// The section asks these in the order they stand here. Each answer column leaves one blank after
// the prompt: the Keogh prompt is 58 characters from column 10, so it ends in column 67 and the
// answer starts in 69. A new entry needs the count raised here and in the header, and its name
// added to interview_answer_names, or an answers record drops the answer.
constexpr std::array<adjustment_question, 3> adjustment_questions{{
    {.asked = {.name = "keogh",
               .prompt = "Enter the estimated amount of your Keogh contribution <0>:",
               .prompt_column = 10,
               .answer_column = 69,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 21,
                        .pause = pause_place::alone_on_last_row,
                        .text = keogh_help}},
     .item = &rules::adjustment_answers::keogh},
    {.asked = {.name = "savings_penalty",
               .prompt = "Enter the estimated amount of the savings penalty <0>:",
               .prompt_column = 12,
               .answer_column = 67,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::last_text_row,
                        .text = savings_penalty_help}},
     .item = &rules::adjustment_answers::savings_penalty},
    {.asked = {.name = "alimony_paid",
               .prompt = "Enter the estimated amount of alimony paid <0>:",
               .prompt_column = 16,
               .answer_column = 64,
               .default_answer = "0",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::last_text_row,
                        .text = alimony_paid_help}},
     .item = &rules::adjustment_answers::alimony_paid},
}};

// Six lines fill rows 14 to 19 exactly, with the pause sharing the last one, so adding or removing
// a line means changing last_row.
constexpr std::string_view ira_gate_help =
    "For 1987 and future years the IRA deduction is being phased out for anyone\n"
    "covered by a pension plan at work.  The full deduction is allowed below\n"
    "an income of $25000 ($40000 for a joint return).  A reduced deduction\n"
    "is allowed up to an income of $35000 ($50000 for a joint return), and\n"
    "above that there is none.  The program works out your maximum\n"
    "deduction from your answers.";

constexpr question ira_gate{
    .name = "plans_ira",
    .prompt = "Do you plan to make IRA contributions? <Yes>:",
    .prompt_column = 18,
    .answer_column = 64,
    .default_answer = "Y",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 19,
             .pause = pause_place::last_text_row,
             .text = ira_gate_help},
};

// The prompt carries its own trailing blank: 53 characters from column 13 put the answer at column
// 66.
constexpr question separate_iras_question{
    .name = "separate_iras",
    .prompt = "Will you and your spouse have separate IRA's? <Yes>: ",
    .prompt_column = 13,
    .answer_column = 66,
    .default_answer = "Y",
    .clear_column = 10,
};

// This prompt starts further left than the others that are cleared, so its clear_column is 8 too;
// 10 would miss its first two characters.
constexpr question spousal_ira_question{
    .name = "spousal_ira",
    .prompt = "Will you make an IRA payment for a `nonworking' spouse? <Yes>: ",
    .prompt_column = 8,
    .answer_column = 71,
    .default_answer = "Y",
    .clear_column = 8,
};

constexpr std::string_view planned_ira_note[] = {
    "Note the maximum deductible IRA contribution above, on the right."};

constexpr question planned_ira_question{
    .name = "ira_planned",
    .prompt = "Enter the total IRA contributions you plan to make for 1987 <0>:",
    .prompt_column = 5,
    .answer_column = 70,
    .list = planned_ira_note,
    .answer_stays_shown = true,
};

std::vector<const question*> every_adjustment_question() {
  std::vector<const question*> all{&ira_gate, &separate_iras_question, &spousal_ira_question,
                                   &planned_ira_question};
  // The loop takes references because the pointers must lead into the static array; pointers to
  // loop copies would dangle.
  for (const auto& each : adjustment_questions) all.push_back(&each.asked);
  return all;
}

}  // namespace morvane::income
