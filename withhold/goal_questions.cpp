/*
 * Defines the goal questions and the end-of-estimate questions as constant data: prompt, screen
 * columns, default answer and help. Each answer column leaves one space after its prompt, and each
 * help block's rows match its count of text lines, plus a row where the pause stands alone, so
 * wording, columns and rows have to change together. The accumulate question also has a variant
 * built at run time, which puts a line about the goal into its help.
 */
#include "goal_questions.h"

#include <string_view>
#include <vector>

namespace morvane::withhold {

// Its first line stays on row 12 while row 13 asks.
constexpr question goal_wanted_question{
    .name = "goal_wanted",
    .prompt = "enter an amount to use as a goal within this program? <Y/N>:",
    .prompt_column = 4,
    .answer_column = 65,
    .clear_column = 65,
    .row = 13,
};

// A single line, so the paragraph that uses it starts and ends on row 14, and the pause shares
// that row.
constexpr std::string_view yes_or_no_reminder_help =
    "Enter either Yes or No - no help available yet.";

constexpr help_paragraph yes_or_no_reminder{.first_row = 14,
                                            .last_row = 14,
                                            .pause = pause_place::last_text_row,
                                            .text = yes_or_no_reminder_help};

constexpr std::string_view goal_amount_help =
    "This program can be used to fine-tune your income tax withholdings from\n"
    "several sources of income.  If you already know the tax you will need\n"
    "for the year 1987, enter it now to use as the goal.";

// The prompt's 61 characters run from column 6 to 66, so the answer goes to column 68. Enter gives
// 0, which counts as no goal. The three help lines take rows 14 to 16 and leave row 17 to the
// pause.
constexpr question goal_amount_question{
    .name = "goal_amount",
    .prompt = "Enter the amount of tax to use as a goal in this program <0>:",
    .prompt_column = 6,
    .answer_column = 68,
    .default_answer = "0",
    .clear_column = 6,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::alone_on_last_row,
             .text = goal_amount_help},
};

// Ten lines for rows 14 to 23. The last must stay short, because the pause prompt shares its row
// from column 53.
constexpr std::string_view accumulate_help =
    "Once you have fine-tuned the withholding from an income source you should\n"
    "accumulate it before you start on another source, so that the estimates\n"
    "of all your sources add up toward the tax needed.  You can split the\n"
    "withholding between several sources by each source's share of the total\n"
    "earnings subject to withholding: with incomes of $10,000, $6,000 and\n"
    "$4,000, $20,000 in total, the sources would withhold 50%, 30% and 20% of\n"
    "the tax needed.  The percentages shown next to the Total Needed, the\n"
    "Total times Periods and the Accumulated Amount give you a percentage\n"
    "status report while you fine-tune; the goal is 100%.\n"
    "Press enter or answer Yes to accumulate.";

constexpr question accumulate_question{
    .name = "accumulate",
    .prompt = "Accumulate this estimate with others? <Yes>:",
    .prompt_column = 18,
    .answer_column = 63,
    .default_answer = "Y",
    .clear_column = 18,
    .help = {.first_row = 14,
             .last_row = 23,
             .pause = pause_place::last_text_row,
             .text = accumulate_help},
};

// The fixed text is cut to nine lines here, so that with goal_line there are again ten and the
// rows of accumulate_question still fit. goal_line comes ninth, on row 22, and has to be one line
// of at most 75 characters. The vector holds a view of it, not a copy, so the caller's string must
// outlive that vector.
made_question accumulate_question_with(std::string_view goal_line) {
  return {accumulate_question,
          std::vector<std::string_view>{
              "Once you have fine-tuned the withholding from an income source you should",
              "accumulate it before you start on another source, so that the estimates",
              "of all your sources add up toward the tax needed.  You can split the",
              "withholding between several sources by each source's share of the total",
              "earnings subject to withholding: with incomes of $10,000, $6,000 and",
              "$4,000, the sources would withhold 50%, 30% and 20% of the tax needed.",
              "The percentages beside the panel's amounts give you a status report while",
              "you fine-tune; the goal is 100%.", goal_line,
              "Press enter or answer Yes to accumulate."}};
}

constexpr std::string_view print_help =
    "You may print a report of each income source as you have it fine-tuned for\n"
    "your records.  After printing you may go on to other wages, or take a\n"
    "different approach on the source you just printed.  A source cannot be\n"
    "printed after you have started on a different one unless you enter its\n"
    "information again.  Answer Yes to print this estimate; press enter or\n"
    "answer No to go on without printing.";

// The default is No, unlike for accumulate and other_wages, so pressing Enter through the closing
// questions prints nothing.
constexpr question print_question{
    .name = "print",
    .prompt = "Would you like to print this estimate? <No>:",
    .prompt_column = 18,
    .answer_column = 63,
    .default_answer = "N",
    .clear_column = 18,
    .help = {.first_row = 14,
             .last_row = 19,
             .pause = pause_place::last_text_row,
             .text = print_help},
};

constexpr std::string_view other_wages_help =
    "If you enter Yes, or press return, you may return to fine-tuning your\n"
    "withholding on other wages or on the same source.  If you enter No, you\n"
    "return to the selection menu.";

// Clearing starts at column 4, left of the prompt at column 10; ask_other_wages clears from the
// same column before it asks.
constexpr question other_wages_question{
    .name = "other_wages",
    .prompt = "Would you like to estimate other wages at this time? <Yes>:",
    .prompt_column = 10,
    .answer_column = 70,
    .default_answer = "Y",
    .clear_column = 4,
    .help = {.first_row = 14,
             .last_row = 16,
             .pause = pause_place::last_text_row,
             .text = other_wages_help},
};

}  // namespace morvane::withhold
