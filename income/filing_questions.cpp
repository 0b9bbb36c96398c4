/*
 * Lays out, as compile-time tables, the wording, screen positions, help, accepted range and
 * clean-up spans of each question about filing status, age, blindness, dependents and pension
 * cover. The section code picks a table by filing status and passes its questions one by one to
 * the shared question step, so nothing here runs during the interview. An allowance entry also
 * carries its yes rule and a pointer to the answer field it fills. Positions depend on text
 * lengths, so changing a string usually means changing the columns, rows or spans that go with it.
 */
#include "filing_questions.h"

#include <limits>

#include "layout.h"

namespace morvane::income {

// Four lines fill the help rows 20 to 23 exactly. The pause shares the last row, so that line may
// take at most 49 characters, columns 4 to 52; it has 45.
constexpr std::string_view filing_status_help =
    "(1040 line 1-5) If married you should file jointly to obtain the greatest\n"
    "benefit.  A qualifying widow(er) may claim the deceased spouse in the\n"
    "year of death, and may use the joint rates for the next two years if\n"
    "not remarried and keeping dependent children.";
// The lengths of the first three lines are repeated as widths in filing_status_clearing, so a
// longer wording here needs a wider span there.
constexpr std::string_view filing_status_list[] = {
    "1. Single status.", "2. Married filing a joint status.", "3. Head of household status.",
    "4. Married filing separate returns.", "5. Qualifying Widow(er)."};
// Sits on row 20, below the list on rows 14 to 18. The first help line uses the same row.
constexpr placed_text filing_status_refusal[] = {
    {20, 10, "Please enter the MENU number that matches your filing status!"}};
// Each span is row, first column and width. Row 14 needs 17 columns for "1. Single status.", while
// 69 columns from column 10 reach column 78, the last one inside the frame. Row 20 is included to
// remove a refusal left from an earlier try.
constexpr span filing_status_clearing[] = {{14, 10, 17}, {15, 10, 33}, {16, 10, 28},
                                           {17, 10, 69}, {18, 10, 69}, {20, 10, 69}};

// Only the bounds are tested, not whether the number is whole: 0 and 6 are refused, but 2.5 passes
// and later counts as none of the listed statuses.
constexpr answer_check filing_status_check{
    .lowest = 1, .highest = 5, .refusal = filing_status_refusal};

// The header's extern declaration gives this constant external linkage; without it a constexpr at
// namespace scope would be private to its source file. The prompt has 57 characters from column
// 10, so the answer at column 68 leaves one blank column. Help starts at row 20 to keep the list
// visible.
constexpr question filing_status_question{
    .name = "filing_status",
    .prompt = "Enter the filing status you will use on your 1987 return:",
    .prompt_column = 10,
    .answer_column = 68,
    .clear_column = 10,
    .help = {.first_row = 20,
             .last_row = 23,
             .pause = pause_place::last_text_row,
             .text = filing_status_help},
    .list = filing_status_list,
    .check = &filing_status_check,
    // The status lines are blanked by their own lengths, the rest of the list area in full.
    .clear_after = filing_status_clearing,
};

namespace {

// Shared by both allowance tables so the wording cannot drift apart. The trailing space is part of
// the layout: 50 characters from column 15 put the answer at column 65.
constexpr char age_prompt[] = "Will you be 65 or older by the end of 1987? <No>: ";
// Its 65 characters from column 6 put the answer at column 71.
constexpr char blind_prompt[] = "Will you qualify as legally blind for income tax purposes? <No>: ";

}  // namespace

// Like the other age and blindness help for a joint return, this has three lines for rows 14 to 16
// and a last line short enough for the pause to share its row.
constexpr std::string_view taxpayer_65_help =
    "(1040 line 6a - col 2)  In 1987 the standard deduction is increased if you\n"
    "will be 65 or older by the end of the year.  If you itemize your\n"
    "deductions, being 65 brings no added benefit.";
constexpr std::string_view spouse_65_help =
    "(1040 line 6b - col 2)  In 1987 the standard deduction is increased if you\n"
    "file jointly and your spouse will be 65 or older by the end of the year.\n"
    "Itemizing brings no added benefit for age.";
constexpr std::string_view taxpayer_blind_help =
    "(1040 line 6a - col 3)  In 1987 the standard deduction is increased if you\n"
    "are legally blind: with glasses or lenses your vision is less than 20/200,\n"
    "or your field of vision is 20 degrees or less.";
constexpr std::string_view spouse_blind_help =
    "(1040 line 6b - col 3)  In 1987 the standard deduction is increased if you\n"
    "file jointly and your spouse is legally blind (corrected vision less than\n"
    "20/200, or field of vision 20 degrees or less).";

// The order here is the order of asking, and also the order in which the results list the
// allowances: both ages first, then both blindness answers. Every entry takes only a spelled yes,
// so an answer such as "x" counts as no.
constexpr std::array<allowance_question, 4> joint_allowance_questions{{
    {.asked = {.name = "taxpayer_65_or_older",
               .prompt = age_prompt,
               .prompt_column = 15,
               .answer_column = 65,
               .default_answer = "N",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::last_text_row,
                        .text = taxpayer_65_help}},
     .counts_as_yes = yes_rule::spelled_yes,
     .answer = &rules::filing_answers::taxpayer_65_or_older},
    {.asked = {.name = "spouse_65_or_older",
               .prompt = "Will your spouse be 65 or older by the end of 1987? <No>: ",
               .prompt_column = 11,
               .answer_column = 69,
               .default_answer = "N",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::last_text_row,
                        .text = spouse_65_help}},
     .counts_as_yes = yes_rule::spelled_yes,
     .answer = &rules::filing_answers::spouse_65_or_older},
    {.asked = {.name = "taxpayer_blind",
               .prompt = blind_prompt,
               .prompt_column = 6,
               .answer_column = 71,
               .default_answer = "N",
               .clear_column = 6,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::last_text_row,
                        .text = taxpayer_blind_help}},
     .counts_as_yes = yes_rule::spelled_yes,
     .answer = &rules::filing_answers::taxpayer_blind},
    {.asked = {.name = "spouse_blind",
               .prompt = "Will your Spouse qualify as legally blind? <No>: ",
               .prompt_column = 16,
               .answer_column = 65,
               .default_answer = "N",
               .clear_column = 16,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::last_text_row,
                        .text = spouse_blind_help}},
     .counts_as_yes = yes_rule::spelled_yes,
     .answer = &rules::filing_answers::spouse_blind},
}};

// The second line is 74 characters long and ends at column 77, which leaves no room for the pause
// beside it. The question therefore reserves a third row, 16, for the pause alone.
constexpr std::string_view not_joint_taxpayer_65_help =
    "(1040 line 6a - col 2)  In 1987 the standard deduction is increased if you\n"
    "will be 65 or older by the end of 1987; itemizing brings no added benefit.";
constexpr std::string_view not_joint_taxpayer_blind_help =
    "(1040 line 6a - col 3)  In 1987 the standard deduction is increased if you\n"
    "are legally blind: with glasses or lenses your vision is less than 20/200,\n"
    "or your field of vision is less than 20 degrees.";

// The age entry counts anything that is not empty or a spelled no as yes, unlike its joint
// counterpart, while blindness still needs a spelled yes. Answering "x" to both therefore grants
// the age allowance only. Entry names repeat those of the joint table because both fill the same
// fields.
constexpr std::array<allowance_question, 2> other_allowance_questions{{
    {.asked = {.name = "taxpayer_65_or_older",
               .prompt = age_prompt,
               .prompt_column = 15,
               .answer_column = 65,
               .default_answer = "N",
               .clear_column = 10,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::alone_on_last_row,
                        .text = not_joint_taxpayer_65_help}},
     .counts_as_yes = yes_rule::not_spelled_no,
     .answer = &rules::filing_answers::taxpayer_65_or_older},
    {.asked = {.name = "taxpayer_blind",
               .prompt = blind_prompt,
               .prompt_column = 6,
               .answer_column = 71,
               .default_answer = "N",
               .clear_column = 6,
               .help = {.first_row = 14,
                        .last_row = 16,
                        .pause = pause_place::last_text_row,
                        .text = not_joint_taxpayer_blind_help}},
     .counts_as_yes = yes_rule::spelled_yes,
     .answer = &rules::filing_answers::taxpayer_blind},
}};

namespace {

// With its trailing space this is 71 characters, so from column 4 the answer starts at column 75
// and has four columns before the frame.
constexpr char dependents_prompt[] =
    "Including yourself, how many dependents will you claim on your return: ";

// The first line is 75 characters and fills columns 4 to 78 completely. Row 17 below is left for
// the pause, whose own position is set in dependents_check.
constexpr placed_text dependents_warning[] = {
    {14, help_column,
     "If you cannot claim yourself for tax purposes this program will not provide"},
    {15, help_column, "a good estimate.  You should enter at least 1 for yourself and add 1 more"},
    {16, help_column, "for each other dependent you can claim on your return."}};

// A count of 0 or less is met with a warning whose pause may itself take the count.
constexpr answer_check dependents_check{
    .lowest = 0,
    .lowest_limit = limit::excluded,
    .highest = std::numeric_limits<double>::max(),
    .refusal = dependents_warning,
    .pause = refusal_pause{.row = 17, .column = 27},
};

// The warning and its pause.
constexpr span dependents_clearing[]{{14, help_column, 75},
                                     {15, help_column, 75},
                                     {16, help_column, 75},
                                     {17, help_column, 75, true}};

}  // namespace

// The trailing space separates the text from the pause that follows it directly: 46 characters
// from column 4 put the pause at column 50. The $1900 is plain text, so it must be kept in step
// with rules::exemption_amount by hand.
constexpr std::string_view joint_dependents_help =
    "(1040 lines 6a - col 1, 6b - col 1, 6c, 6d, and 6e)  You will be allowed\n"
    "a $1900 deduction for each exemption claimed. ";

constexpr question joint_dependents_question{
    .name = "dependents",
    .prompt = dependents_prompt,
    .prompt_column = 4,
    .answer_column = 75,
    .clear_column = 4,
    .help = {.first_row = 14,
             .last_row = 15,
             .pause = pause_place::after_text,
             .text = joint_dependents_help},
    .check = &dependents_check,
    .clear_after = dependents_clearing,
};

// Here the second line has 40 characters including the trailing space, so the pause starts at
// column 44.
constexpr std::string_view other_dependents_help =
    "(1040 lines 6a - col 1, 6c, 6d and 6e)  You will be allowed a $1900\n"
    "deduction for each exemption you claim. ";

constexpr question other_dependents_question{
    .name = "dependents",
    .prompt = dependents_prompt,
    .prompt_column = 4,
    .answer_column = 75,
    .clear_column = 4,
    .help = {.first_row = 14,
             .last_row = 15,
             .pause = pause_place::after_text,
             .text = other_dependents_help},
    .check = &dependents_check,
    .clear_after = dependents_clearing,
};

// Three lines, one more than the help for a filer alone, which is why the two pension questions
// end their help on different rows.
constexpr std::string_view couple_pension_help =
    "Your IRA deduction may be limited if you are covered by a company plan,\n"
    "even when you are married filing separately, if your spouse is covered\n"
    "by a plan where he or she works.";

// Also asked when a couple files separately, not just on a joint return. The 64-character prompt
// from column 8 puts the answer at column 72.
constexpr question couple_pension_question{
    .name = "pension_covered",
    .prompt = "Are you or your spouse covered by a company pension plan? <No>: ",
    .prompt_column = 8,
    .answer_column = 72,
    .default_answer = "N",
    .clear_column = 7,
    .help = {.first_row = 14,
             .last_row = 16,
             .pause = pause_place::last_text_row,
             .text = couple_pension_help},
};

constexpr std::string_view pension_help =
    "Your IRA deduction may be limited if you are covered by a company\n"
    "pension plan where you work.";

// Shares its name with the couple's question, since both supply the same answer field.
constexpr question pension_question{
    .name = "pension_covered",
    .prompt = "Are you covered by a company pension plan? <No>: ",
    .prompt_column = 15,
    .answer_column = 64,
    .default_answer = "N",
    .clear_column = 7,
    .help = {.first_row = 14,
             .last_row = 15,
             .pause = pause_place::last_text_row,
             .text = pension_help},
};

// The five single questions are listed by hand, so a new one must be added here or the table
// checks will miss it. Names are not unique in the result: its 11 entries carry 7 different names.
std::vector<const question*> every_filing_question() {
  std::vector<const question*> all{&filing_status_question, &joint_dependents_question,
                                   &other_dependents_question, &couple_pension_question,
                                   &pension_question};
  // Binding by reference matters, because the stored address must point into the static table and
  // not at a loop copy. Entries added to either table are picked up without a change here.
  for (const auto& each : joint_allowance_questions) all.push_back(&each.asked);
  for (const auto& each : other_allowance_questions) all.push_back(&each.asked);
  return all;
}

}  // namespace morvane::income
