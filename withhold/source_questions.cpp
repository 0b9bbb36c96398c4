/*
 * Defines the console questions that gather the facts of an income source: wording and screen
 * position, help, accepted range, refusal message and the spans blanked afterwards. Nothing here
 * draws or reads; other code asks the questions. Fixed ones are compile-time constants, while
 * texts that depend on run-time values come from functions that start from a constant and return a
 * made_question. In every constant the help rows must agree with the text: with last_text_row
 * there are as many rows as lines, with alone_on_last_row one more. The same-as-last questions
 * come second and decide whether a question from the first group is put again.
 */
#include "source_questions.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "number.h"
#include "picture.h"
#include "source_choices.h"

namespace morvane::withhold {

namespace {

// The largest finite double, used as the upper end of a range where no entry should be refused for
// being too large, so that the lower limit alone decides.
constexpr double no_highest = std::numeric_limits<double>::max();

// What a choice question lists: the menu line of every entry, in order.
template <typename entry, std::size_t count>
constexpr std::array<std::string_view, count> menu_lines(const std::array<entry, count>& entries) {
  // The elements start as empty views and the loop fills all of them, since count sizes both
  // arrays. The whole copy must be possible at compile time because the two results below are
  // constexpr.
  std::array<std::string_view, count> lines;
  for (std::size_t each = 0; each < count; ++each) lines[each] = entries[each].menu_line;
  return lines;
}

// Taking the lines from the table of choices keeps the menu in step with it: an entry reordered or
// reworded there needs no edit here.
constexpr auto marital_menu_lines = menu_lines(marital_choices);
constexpr auto pay_period_menu_lines = menu_lines(pay_periods);

// Five lines for the six rows 14 to 19, so that the pause has row 19 to itself. A line added here
// needs last_row raised by one as well.
constexpr std::string_view exemptions_form_help =
    "You may enter almost any number of exemptions into this program or on a\n"
    "W-4 form.  Employers must report to the IRS any employee who claims a\n"
    "number the IRS believes is excessive (at one time more than 10\n"
    "exemptions).  You may claim whatever number of exemptions makes your\n"
    "withholding equal the tax you will owe for the year.";
// The message stands on row 14, which is also the first row of this question's help.
constexpr placed_text exemptions_form_refusal[] = {
    {14, 10, "You cannot claim a number of exemptions less than 0!"}};
// From column 10, a width of 69 ends at column 78, the last one inside the frame, whose right edge
// is at column 79. A wider span would reach the frame.
constexpr span exemptions_form_clearing[] = {{14, 10, 69, true}};

// The lower limit keeps its default kind, unlike the one for total pay, so 0 exemptions is a valid
// answer and the refusal speaks only of less than 0.
constexpr answer_check exemptions_form_check{
    .lowest = 0, .highest = no_highest, .refusal = exemptions_form_refusal};

// The number question without the default its prompt ends with: that depends on the marital
// choice.
constexpr question exemptions_form{
    .name = "exemptions",
    .prompt = "Enter the number of exemptions used for Withholding Purposes <",
    .prompt_column = 5,
    .answer_column = 71,
    .clear_column = 5,
    .help = {.first_row = 14,
             .last_row = 19,
             .pause = pause_place::alone_on_last_row,
             .text = exemptions_form_help},
    .check = &exemptions_form_check,
    .clear_after = exemptions_form_clearing,
};

// Seven lines for the seven rows 14 to 20. The last line is short because the pause shares its
// row; filling it out would leave the pause no room.
constexpr std::string_view period_count_form_help =
    "This program will compute the amount of Federal tax to withhold for a pay\n"
    "period and extend it through as many paydays as you choose, from one\n"
    "payday to a year's worth.  Press enter alone to use the full year shown\n"
    "between the brackets, or enter 6 to estimate 6 paydays.  If you are\n"
    "paid weekly and 19 weeks of the year are left, enter 19: the part of\n"
    "the year already past cannot be changed by the\n"
    "withholding you set now.";
// The sentence stops before its number on purpose: period_count_question supplies the largest
// count and the closing words.
constexpr placed_text period_count_form_refusal[] = {
    {14, 10, "Your entry should be at least 1 and no more than"}};
constexpr span period_count_form_clearing[] = {{14, 10, 69, true}};

// An empty entry has to pass because it stands for the full year; whoever asks must turn it into
// the number of periods. The upper limit is absent here and is set by period_count_question.
constexpr answer_check period_count_form_check{
    .kind = answer_kind::number_or_empty, .lowest = 1, .refusal = period_count_form_refusal};

// The count question without the year's number of periods, which its prompt, its range and its
// refusal state.
constexpr question period_count_form{
    .name = "period_count",
    .prompt = "Enter the number of pay periods this estimate is for <",
    .prompt_column = 10,
    .answer_column = 69,
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 20,
             .pause = pause_place::last_text_row,
             .text = period_count_form_help},
    .check = &period_count_form_check,
    // Also after Enter, so that a refusal shown before it does not stay for the whole run.
    .clear_after = period_count_form_clearing,
    .prompt_again_after_refusal = true,
};

}  // namespace

constexpr std::string_view source_name_help =
    "You may enter the name of the employer you are fine-tuning the payroll\n"
    "withholding for.  The name is shown across the top of the screen as a\n"
    "reminder while you work, and it is printed on the withholding estimate.\n"
    "Press enter alone to skip this question.";

// The header declares this object extern const before the definition, which gives it external
// linkage; a constexpr object without that declaration would be local to its source file. The same
// holds for the other questions defined outside the unnamed namespace. No check is set, so Enter
// alone can skip the name.
constexpr question source_name_question{
    .name = "source_name",
    .prompt = "Enter Income Source Name:",
    .prompt_column = 4,
    .answer_column = 30,
    .clear_column = 4,
    .help = {.first_row = 14,
             .last_row = 18,
             .pause = pause_place::alone_on_last_row,
             .text = source_name_help},
};

// The help begins at row 17 rather than 14, so it leaves rows 14 to 16 as they are. It does cover
// row 18, where the refusal appears.
constexpr std::string_view marital_status_help =
    "The single rates are higher than the married rates.  You may use either\n"
    "rate if you are married.  If you are single, use the single rates to\n"
    "avoid problems with the IRS or your employer; if too much tax is still\n"
    "withheld at the single rates, claim more exemptions instead.  If you\n"
    "are married and need more tax withheld, try the single rates (choice 3)\n"
    "and compare the withholding.";
constexpr placed_text marital_status_refusal[] = {
    {18, 10, "Enter the corresponding NUMBER from the menu!"}};
// The first span is the refusal's row; the others blank rows 14 to 16. Together with the help's
// own rows they make up the area this question uses below its prompt.
constexpr span marital_status_clearing[] = {
    {18, 10, 69, true}, {14, 10, 69, true}, {15, 10, 69, true}, {16, 10, 69, true}};

// The range alone would admit 1.5, which picks no menu entry, hence the whole_number kind. The
// upper limit is the count that belongs to the table of choices, so it must equal the number of
// lines in the menu.
constexpr answer_check marital_status_check{.kind = answer_kind::whole_number,
                                            .lowest = 1,
                                            .highest = marital_choice_count,
                                            .refusal = marital_status_refusal};

constexpr question marital_status_question{
    .name = "marital_status",
    .prompt = "Enter your Marital Status from the following list: ",
    .prompt_column = 10,
    .answer_column = 61,
    .clear_column = 10,
    .help = {.first_row = 17,
             .last_row = 23,
             .pause = pause_place::alone_on_last_row,
             .text = marital_status_help},
    .list = marital_menu_lines,
    .check = &marital_status_check,
    .clear_after = marital_status_clearing,
};

// The prompt's fixed part has 62 characters from column 5, so the default starts at column 67. A
// default of two characters and the closing \">:\" then end at column 70, right before the answer
// column 71.
made_question exemptions_question(std::string_view exemption_default) {
  // The form is a constant, so a copy takes the default. The same value goes into the answer and
  // into the brackets, which keeps what Enter gives equal to what the prompt promises.
  question form = exemptions_form;
  form.default_answer = exemption_default;
  return {form, std::string(exemption_default) + ">:"};
}

constexpr placed_text pay_period_refusal[] = {
    {23, 10, "Please enter the corresponding number from the menu!"}};
// Row 23 holds the refusal and the other eight spans blank rows 14 to 21. Row 22 is not touched.
constexpr span pay_period_clearing[] = {{23, 10, 69, true}, {14, 10, 69, true}, {15, 10, 69, true},
                                        {16, 10, 69, true}, {17, 10, 69, true}, {18, 10, 69, true},
                                        {19, 10, 69, true}, {20, 10, 69, true}, {21, 10, 69, true}};

// Entries are numbered from 1, so 0 falls below the range; that is what refuses a \"?\" here.
constexpr answer_check pay_period_check{.kind = answer_kind::whole_number,
                                        .lowest = 1,
                                        .highest = pay_period_count,
                                        .refusal = pay_period_refusal};

// No help: "?" counts as 0 and is refused.
constexpr question pay_period_question{
    .name = "pay_period",
    .prompt = "Enter the Payroll Period from the following list: ",
    .prompt_column = 10,
    .answer_column = 60,
    .clear_column = 10,
    .list = pay_period_menu_lines,
    .check = &pay_period_check,
    .clear_after = pay_period_clearing,
};

constexpr std::string_view total_pay_help =
    "Enter the amount of pay before any deductions.  Withholding taxes are cal-\n"
    "culated before any other deduction is taken from your pay.  If your check\n"
    "shows only your net pay, figure your total pay as the hours you worked\n"
    "times your pay per hour.";
// This message has 72 characters. From column 10, where the other refusals start, it would run to
// column 81 and through the frame; from column 4 it ends at column 75.
constexpr placed_text total_pay_refusal[] = {
    {14, 4, "Enter your pay before deductions - do not enter commas or a dollar sign!"}};
// The width is exactly the length of the message, so a longer wording needs a wider span or its
// tail stays on the screen.
constexpr span total_pay_clearing[] = {{14, 4, 72}};

// With the lowest limit excluded, a pay of 0 is refused while 0.01 is accepted. The additional tax
// below differs in this, as 0 is its ordinary answer.
constexpr answer_check total_pay_check{.lowest = 0,
                                       .lowest_limit = limit::excluded,
                                       .highest = no_highest,
                                       .refusal = total_pay_refusal};

constexpr question total_pay_question{
    .name = "total_pay",
    .prompt = "Enter your total pay for the Payroll Period:",
    .prompt_column = 18,
    .answer_column = 63,
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = total_pay_help},
    .check = &total_pay_check,
    .clear_after = total_pay_clearing,
};

constexpr std::string_view additional_tax_help =
    "If you need more tax withheld than you can easily determine by changing\n"
    "your exemptions or marital rates, you can ask for an extra amount to be\n"
    "withheld each payday beyond the tables.  For example, a person paid\n"
    "monthly who needs an extra $240 withheld over the next 8 months can ask\n"
    "for an extra $30 each payday, then file another W-4 form after the 8\n"
    "months to stop the extra withholding.";
// Two rows for one refusal, because the check cannot say whether the entry was negative or badly
// typed; each text needs its own span in the clearing.
constexpr placed_text additional_tax_refusal[] = {
    {14, 10, "You cannot have an amount withheld less than 0!"},
    {15, 10, "Do not enter commas or a dollar sign."}};
// The widths 47 and 37 are the lengths of the two messages, so they change with the wording.
constexpr span additional_tax_clearing[] = {{14, 10, 47}, {15, 10, 37}};

// 0 has to stay inside the range, since it is the default answer and means no extra tax.
constexpr answer_check additional_tax_check{
    .lowest = 0, .highest = no_highest, .refusal = additional_tax_refusal};

// The default is written twice, in the brackets of the prompt and in default_answer; change both
// together.
constexpr question additional_tax_question{
    .name = "additional_tax",
    .prompt = "Enter the amount of additional tax you wish to withhold <0>:",
    .prompt_column = 8,
    .answer_column = 69,
    .default_answer = "0",
    .clear_column = 8,
    .help = {.first_row = 14,
             .last_row = 20,
             .pause = pause_place::alone_on_last_row,
             .text = additional_tax_help},
    .check = &additional_tax_check,
    .clear_after = additional_tax_clearing,
};

// The range, the number in the brackets and the end of the refusal all come from max_periods, so
// the question cannot state one limit and enforce another.
made_question period_count_question(amount max_periods) {
  answer_check check = period_count_form_check;
  check.highest = max_periods;
  question form = period_count_form;
  form.check = &check;
  // One \"#\" holds one digit, so 9 uses \"#\" and gives \"9>:\", while 12 or 52 needs \"##\" and
  // gives \"52>:\". Two digits cover counts up to 99.
  return {form, format_picture(max_periods > 9 ? "##" : "#", {max_periods}) + ">:",
          number_text(max_periods) + "the maximum!"};
}

// The same-as-last questions: Enter or a yes answer keeps the last value; any other answer asks
// the question anew.

constexpr std::string_view same_source_help =
    "If you wish to change a few of the withholding options for the same source\n"
    "of income, answer Yes or press enter: the information that does not\n"
    "change, such as the employer name, the pay period or the pay, is kept,\n"
    "and you are asked about each item in turn.  Answer No to prepare the\n"
    "program for a different employer; every question is then asked again\n"
    "from the start.";

// The default is the short \"Y\" although the brackets show \"Yes\", so code that reads the answer
// has to accept the single letter. This applies to all the same-as-last questions.
constexpr question same_source_question{
    .name = "same_source",
    .prompt = "Same Income Source? <Yes>:",
    .prompt_column = 27,
    .answer_column = 54,
    .default_answer = "Y",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 19,
             .pause = pause_place::last_text_row,
             .text = same_source_help},
};

constexpr std::string_view same_marital_status_help =
    "If you wish to use the same marital status this time around that you used\n"
    "for the last computation, press enter.  Answer No to choose from the\n"
    "marital status list again; a different status changes the withholding\n"
    "rate.";

constexpr question same_marital_status_question{
    .name = "same_marital_status",
    .prompt = "Same Marital Status as the last Computation? <Yes>:",
    .prompt_column = 15,
    .answer_column = 67,
    .default_answer = "Y",
    .clear_column = 15,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = same_marital_status_help},
};

constexpr std::string_view same_exemptions_help =
    "Press enter to use the same number of exemptions that you last used.  If\n"
    "you answer No you may enter a different number.  More exemptions\n"
    "decrease the amount withheld from each paycheck, and fewer exemptions\n"
    "increase it.";

// Four lines of help and five rows, the fifth for the pause.
constexpr question same_exemptions_question{
    .name = "same_exemptions",
    .prompt = "Same number of Exemptions as the last Estimate? <Yes>:",
    .prompt_column = 13,
    .answer_column = 68,
    .default_answer = "Y",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 18,
             .pause = pause_place::alone_on_last_row,
             .text = same_exemptions_help},
};

constexpr std::string_view same_pay_period_help =
    "Press enter to use the same payroll period for this estimate that you used\n"
    "for the last estimate.  Answer No to see the pay period menu and choose a\n"
    "different period.";

// Three lines of help on rows 14 to 17, which leaves row 17 for the pause.
constexpr question same_pay_period_question{
    .name = "same_pay_period",
    .prompt = "Same Payroll Period as the last Estimate? <Yes>:",
    .prompt_column = 16,
    .answer_column = 65,
    .default_answer = "Y",
    .clear_column = 16,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::alone_on_last_row,
             .text = same_pay_period_help},
};

constexpr std::string_view same_total_pay_help =
    "Enter No if you wish to enter a different amount of pay than you last\n"
    "used, for example to see the effect of a future raise on your\n"
    "withholding.  Press enter to keep the same total pay for the pay\n"
    "period.";

// The help's last line is the single word \"period.\", which leaves the pause room on row 17.
constexpr question same_total_pay_question{
    .name = "same_total_pay",
    .prompt = "Same Total Pay as the last Estimate? <Yes>:",
    .prompt_column = 19,
    .answer_column = 63,
    .default_answer = "Y",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::last_text_row,
             .text = same_total_pay_help},
};

constexpr std::string_view same_additional_tax_help =
    "Press enter if you do not wish to change the amount of extra tax to have\n"
    "withheld each payday.  Answer No to increase or reduce the extra amount,\n"
    "or to stop it.";

// The prompt's 67 characters from column 5 end at column 71, so the answer stands at 73, further
// right than for the other questions.
constexpr question same_additional_tax_question{
    .name = "same_additional_tax",
    .prompt = "Same amount of additional Tax Withheld as the last Estimate? <Yes>:",
    .prompt_column = 5,
    .answer_column = 73,
    .default_answer = "Y",
    .clear_column = 5,
    .help = {.first_row = 14,
             .last_row = 16,
             .pause = pause_place::last_text_row,
             .text = same_additional_tax_help},
};

constexpr std::string_view same_period_count_help =
    "Press enter to use the same number of pay periods for this estimate that\n"
    "you used last time.  Answer No to enter another number of pay periods for\n"
    "the estimate to be extended through.";

constexpr question same_period_count_question{
    .name = "same_period_count",
    .prompt = "Same number of pay periods as the last estimate? <Yes>:",
    .prompt_column = 13,
    .answer_column = 69,
    .default_answer = "Y",
    .clear_column = 10,
    .help = {.first_row = 14,
             .last_row = 17,
             .pause = pause_place::alone_on_last_row,
             .text = same_period_count_help},
};

// Five fixed lines and the goal line make six, as many as the constant's own help, so rows 14 to
// 20 and the pause on row 20 still fit unchanged. The vector holds views, not copies; the literals
// last for the whole run, but goal_line depends on its owner.
made_question additional_tax_question_with(std::string_view goal_line) {
  return {additional_tax_question,
          std::vector<std::string_view>{
              "If you need more tax withheld than you can easily determine by changing",
              "your exemptions or marital rates, ask for an extra amount beyond the",
              "tables each payday.  For example, a person paid monthly who needs an extra",
              "$240 over the next 8 months can ask for an extra $30 each payday, then",
              "file another W-4 form after the 8 months to stop it.", goal_line}};
}

made_question same_additional_tax_question_with(std::string_view goal_line) {
  // The line is as wide as a row, so the pause stands alone below it.
  question form = same_additional_tax_question;
  // The constant has three lines on rows 14 to 16 with the pause on the third. Here two lines fill
  // rows 14 and 15, so the same last_row leaves row 16 free for the pause.
  form.help.pause = pause_place::alone_on_last_row;
  return {form, std::vector<std::string_view>{
                    "Press enter to keep the same extra tax each payday; answer No to change it.",
                    goal_line}};
}

}  // namespace morvane::withhold
