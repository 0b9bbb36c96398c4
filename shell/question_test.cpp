/*
 * Plays scripted lines into question_step on a memory_console and then compares the returned
 * answer, the characters on the screen, the cursor and the count of beeps. Where a script is too
 * short, the out_of_keys exception ends the question at its next read, which lets a test look at
 * the screen in the middle of a help pause or a repeated question. The two constant questions
 * serve several tests; the others build their own to reach one rule each. The yes and no spellings
 * and answer_check are also tested directly, without a screen.
 */
#include "question.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "memory_console.h"
#include "text_lines.h"

namespace morvane {
namespace {

// Sample questions of the shell's own, laid out as the programs lay out theirs: an amount with a
// two-line help, and a numbered list with its refusal and help below it.
constexpr std::string_view amount_help =
    "A sample amount is any number; an empty answer takes the amount shown as\n"
    "its default of 0.";

// It has no check, so whatever is typed is taken. The prompt is 60 characters from column 6,
// ending at column 65; one blank follows and the answer starts at 67. The row is left at its
// default of 12.
constexpr question amount_question{
    .prompt = "Enter a sample amount for the shell's own question test <0>:",
    .prompt_column = 6,
    .answer_column = 67,
    .default_answer = "0",
    .clear_column = 6,
    .help = {.first_row = 14,
             .last_row = 15,
             .pause = pause_place::last_text_row,
             .text = amount_help},
};

// Five entries from the default list row 14 fill rows 14 to 18. The refusal and the help both use
// row 20, so neither covers the list.
constexpr std::string_view colours[]{"1. Red sample.", "2. Green sample, the second one.",
                                     "3. Blue sample, the third.", "4. Yellow sample.",
                                     "5. Grey sample, the last."};
constexpr std::string_view colour_refusal = "Please enter the number of one of the sample colours!";
constexpr placed_text colour_refusals[]{{20, 10, colour_refusal}};
constexpr std::string_view colour_help = "A sample colour is chosen by its number.";
// The first three lines blanked by their own lengths, the rest of the list area in full.
constexpr span colour_clearing[]{{14, 10, static_cast<int>(colours[0].size())},
                                 {15, 10, static_cast<int>(colours[1].size())},
                                 {16, 10, static_cast<int>(colours[2].size())},
                                 {17, 10, 69},
                                 {18, 10, 69},
                                 {20, 10, 69}};

// The kind is left at number, so fractions between 1 and 5 are accepted as well.
constexpr answer_check colour_check{.lowest = 1, .highest = 5, .refusal = colour_refusals};

constexpr question colour_question{
    .prompt = "Choose the sample colour by its number in the list above:",
    .prompt_column = 10,
    .answer_column = 68,
    .clear_column = 10,
    .help = {.first_row = 20,
             .last_row = 20,
             .pause = pause_place::last_text_row,
             .text = colour_help},
    .list = colours,
    .check = &colour_check,
    .clear_after = colour_clearing,
};

TEST(QuestionStep, HelpIsShownWithItsPauseAndTheQuestionAskedAgain) {
  // The script ends at the help's pause, so the paragraph is still on the screen. The pause prompt
  // takes 23 columns from 53, which puts the cursor at 76.
  memory_console screen;
  screen.answer("?");
  EXPECT_THROW(question_step(screen, amount_question), memory_console::out_of_keys);
  EXPECT_EQ(screen.text_at(14, 4, 22), text_lines(amount_help)[0].substr(0, 22));
  EXPECT_EQ(screen.text_at(15, 4, 17), text_lines(amount_help)[1]);
  EXPECT_EQ(screen.text_at(15, 53, 23), "Press enter to continue");
  EXPECT_EQ(screen.shown().cursor_row(), 15);
  EXPECT_EQ(screen.shown().cursor_column(), 76);

  // The five lines are read in turn as help, its pause, help again, its pause with text that is
  // dropped, and an empty answer that becomes "0".
  memory_console again;
  again.answer("?");
  again.answer("");
  again.answer("?");
  again.answer("ignored");
  again.answer("");
  EXPECT_EQ(question_step(again, amount_question), "0");
  EXPECT_EQ(again.text_at(14, 4, 75), std::string(75, ' '));
  EXPECT_EQ(again.text_at(15, 4, 75), std::string(75, ' '));
  // The accepted answer clears from clear_column: 73 blanks from column 6 end at 78, and the
  // frame's side follows at 79.
  EXPECT_EQ(again.text_at(12, 6, 73), std::string(73, ' '));
  EXPECT_EQ(again.text_at(12, 79, 1), frame_char);
}

TEST(QuestionStep, PromptStaysWhileTheAnswerIsReadAgainAfterHelp) {
  // The second line ends the pause, so the keys run out at the repeated reading. The question does
  // not ask for its prompt again, so the prompt found here is the first one, untouched because
  // clearing after help starts at the answer column, 67.
  memory_console screen;
  screen.answer("?");
  screen.answer("");
  EXPECT_THROW(question_step(screen, amount_question), memory_console::out_of_keys);
  EXPECT_EQ(screen.text_at(12, 6, 60), amount_question.prompt);
  EXPECT_EQ(screen.text_at(12, 67, 12), std::string(12, ' '));
  EXPECT_EQ(screen.shown().cursor_column(), 67);
}

TEST(QuestionStep, LongAnswerLeavesTheFrameWholeOnceCleared) {
  // There are twelve columns from 67 to 78, so an answer of 40 characters is longer than the room
  // inside the frame.
  memory_console screen;
  screen.answer(std::string(40, '9'));
  EXPECT_EQ(question_step(screen, amount_question), std::string(40, '9'));
  EXPECT_EQ(screen.text_at(12, 79, 1), frame_char);
  EXPECT_EQ(screen.text_at(12, 67, 12), std::string(12, ' '));
}

TEST(QuestionStep, NumberedListRefusesNumbersOutsideIt) {
  memory_console screen;
  // 0 and -1 lie below the range and 6 above it. The empty answer has no default to replace it, so
  // it is checked as it is and refused like "abc".
  for (const char* refused : {"0", "6", "", "abc", "-1"}) screen.answer(refused);
  EXPECT_THROW(question_step(screen, colour_question), memory_console::out_of_keys);
  EXPECT_EQ(screen.beeps(), 5);
  // With no pause in the check, the last message stays on row 20 while the question waits again;
  // just the answer's columns, 68 to 78, are blanked.
  EXPECT_EQ(screen.text_at(20, 10, static_cast<int>(colour_refusal.size())), colour_refusal);
  EXPECT_EQ(screen.text_at(12, 68, 11), std::string(11, ' '));
  EXPECT_EQ(screen.text_at(14, 10, static_cast<int>(colours[0].size())), colours[0]);

  memory_console accepting;
  accepting.answer("9");
  // 9 is above 5 and is refused; 2.5 is inside the range and comes back as typed, without
  // rounding.
  accepting.answer("2.5");
  EXPECT_EQ(question_step(accepting, colour_question), "2.5");
  // Row 12 is cleared by the question itself, the others by colour_clearing. Row 19 is left out
  // because nothing is shown there.
  for (int row : {12, 14, 15, 16, 17, 18, 20}) {
    EXPECT_EQ(accepting.text_at(row, 10, 40), std::string(40, ' ')) << "row " << row;
  }
}

TEST(QuestionStep, HelpBelowAListKeepsTheList) {
  memory_console screen;
  // The help owns row 20 alone, so blanking its rows before showing it must leave the last entry
  // on row 18.
  screen.answer("?");
  EXPECT_THROW(question_step(screen, colour_question), memory_console::out_of_keys);
  EXPECT_EQ(screen.text_at(18, 10, static_cast<int>(colours[4].size())), colours[4]);
  EXPECT_EQ(screen.text_at(20, 4, 12), text_lines(colour_help)[0].substr(0, 12));
  EXPECT_EQ(screen.text_at(20, 53, 23), "Press enter to continue");
}

TEST(YesAndNoAnswers, OnlyTheListedSpellingsCount) {
  struct row {
    const char* answer;
    bool yes;
    bool no;
  };
  // The comparison is exact: mixed case such as "yES" and a leading blank as in " y" match neither
  // list, and an empty answer is neither yes nor no.
  for (const row& each : {row{"Yes", true, false}, row{"y", true, false}, row{"YES", true, false},
                          row{"yES", false, false}, row{"No", false, true}, row{"N", false, true},
                          row{"", false, false}, row{"x", false, false}, row{" y", false, false}}) {
    EXPECT_EQ(is_yes_answer(each.answer), each.yes) << each.answer;
    EXPECT_EQ(is_no_answer(each.answer), each.no) << each.answer;
  }
}

TEST(YesAndNoAnswers, DefaultStandsForAnEmptyAnswer) {
  const question accumulate{
      .prompt = "Accumulate this estimate with others? <Yes>:",
      .prompt_column = 18,
      .answer_column = 63,
      .default_answer = "Y",
      .clear_column = 18,
  };
  memory_console screen;
  // One line for each call. The empty line comes back as the default "Y"; "x" is returned
  // unchanged because the question has no check, and it is then no yes.
  screen.answer("");
  screen.answer("x");
  EXPECT_TRUE(is_yes_answer(question_step(screen, accumulate)));
  EXPECT_FALSE(is_yes_answer(question_step(screen, accumulate)));
}

TEST(QuestionStep, PauseOnItsOwnRowAndPromptShownAgain) {
  static constexpr std::string_view lines =
      "one\n"
      "two\n"
      "three";
  static constexpr placed_text refusal[]{{14, 4, "above nothing"}};
  const answer_check goal_check{
      .lowest = 0, .lowest_limit = limit::excluded, .highest = 1e9, .refusal = refusal};
  // The help has three lines in four rows, 14 to 16 for the text and 17 for the pause. Its default
  // of "0" would itself be refused, as the check excludes 0.
  const question goal{
      .prompt = "Enter the amount of tax to use as a goal in this program <0>:",
      .prompt_column = 6,
      .answer_column = 68,
      .default_answer = "0",
      .clear_column = 6,
      .help = {.first_row = 14,
               .last_row = 17,
               .pause = pause_place::alone_on_last_row,
               .text = lines},
      .check = &goal_check,
      .prompt_again_after_refusal = true,
  };
  memory_console screen;
  screen.answer("?");
  EXPECT_THROW(question_step(screen, goal), memory_console::out_of_keys);
  EXPECT_EQ(screen.text_at(17, 53, 23), "Press enter to continue");
  // Columns 3 to 52 are blank, which shows that the pause shares its row with no text.
  EXPECT_EQ(screen.text_at(17, 3, 50), std::string(50, ' '));

  memory_console refusing;
  // 0 is not above the excluded lowest of 0, so it is refused with one beep; the keys then run out
  // at the next reading, with the message still shown.
  refusing.answer("0");
  EXPECT_THROW(question_step(refusing, goal), memory_console::out_of_keys);
  EXPECT_EQ(refusing.text_at(14, 4, 13), "above nothing");
  EXPECT_EQ(refusing.beeps(), 1);
}

TEST(AnswerCheck, RangeWholeNumbersAndYesOrNo) {
  const answer_check menu{.lowest = 0, .lowest_limit = limit::excluded, .highest = 4};
  const answer_check whole{.kind = answer_kind::whole_number, .lowest = 1, .highest = 3};
  const answer_check yes_or_no{.kind = answer_kind::yes_or_no};
  struct row {
    // A reference, so the checks above must outlive the rows of the table.
    const answer_check& check;
    const char* answer;
    bool accepted;
  };
  // For the whole number check, 2.5 differs from its floor of 2 and fails though it is within 1 to
  // 3. The yes or no check refuses "1" even though its unused default range, 1 to 1, would hold
  // it.
  for (const row& each :
       {row{menu, "0", false}, row{menu, "0.5", true}, row{menu, "4", true},
        row{menu, "4.01", false}, row{whole, "2", true}, row{whole, "2.5", false},
        row{whole, "3", true}, row{yes_or_no, "y", true}, row{yes_or_no, "NO", true},
        row{yes_or_no, "", false}, row{yes_or_no, "?", false}, row{yes_or_no, "1", false}}) {
    EXPECT_EQ(each.check.accepts_answer(each.answer), each.accepted) << each.answer;
  }
}

TEST(QuestionStep, EmptyAnswerCanPassUnchecked) {
  static constexpr placed_text refusal[]{{14, 10, "refused"}};
  const answer_check periods_check{
      .kind = answer_kind::number_or_empty, .lowest = 1, .highest = 52, .refusal = refusal};
  const question periods{
      .prompt = "Enter the number of pay periods this estimate is for <52>:",
      .prompt_column = 10,
      .answer_column = 69,
      .default_answer = "52",
      .clear_column = 10,
      .check = &periods_check,
  };
  memory_console screen;
  // The first call takes the empty line and returns it as "", not as the default "52". The second
  // call refuses 53, above the highest of 52, and goes on to take 7, so there is one beep in all.
  screen.answer("");
  screen.answer("53");
  screen.answer("7");
  EXPECT_EQ(question_step(screen, periods), "");
  EXPECT_EQ(question_step(screen, periods), "7");
  EXPECT_EQ(screen.beeps(), 1);
}

TEST(QuestionStep, LineTypedAtTheRefusalsPauseCanBeTheAnswer) {
  static constexpr placed_text refusal[]{{14, 4, "Count at least one sample."}};
  // These rows are cleared in two cases: after an accepted answer, and when the line at the pause
  // is not accepted. The second span also restores the frame, since that line is typed on row 15.
  static constexpr span clearing[]{{14, 4, 75}, {15, 4, 75, true}};
  const answer_check count_check{.lowest = 0,
                                 .lowest_limit = limit::excluded,
                                 .highest = 1e9,
                                 .refusal = refusal,
                                 .pause = refusal_pause{.row = 15, .column = 27}};
  const question count{
      .prompt = "How many samples will the shell count: ",
      .prompt_column = 4,
      .answer_column = 43,
      .clear_column = 4,
      .check = &count_check,
      .clear_after = clearing,
  };
  memory_console taken;
  // "0" is refused, and "2" is then read at the pause on row 15. The check accepts it there, so it
  // is returned without the question being asked again.
  taken.answer("0");
  taken.answer("2");
  EXPECT_EQ(question_step(taken, count), "2");
  EXPECT_EQ(taken.beeps(), 1);
  EXPECT_EQ(taken.text_at(12, 4, 75), std::string(75, ' '));
  EXPECT_EQ(taken.text_at(14, 4, 75), std::string(75, ' '));
  EXPECT_EQ(taken.text_at(15, 4, 75), std::string(75, ' '));
  EXPECT_EQ(taken.text_at(15, 79, 1), frame_char);

  memory_console dismissed;
  // The first empty line is refused, having no default, and the second is not accepted at the
  // pause. The message rows are cleared and the question waits again at column 43. The prompt's 39
  // characters, columns 4 to 42, lie before the blanked part and remain.
  dismissed.answer("");
  dismissed.answer("");
  EXPECT_THROW(question_step(dismissed, count), memory_console::out_of_keys);
  EXPECT_EQ(dismissed.text_at(15, 27, 23), std::string(23, ' '));
  EXPECT_EQ(dismissed.text_at(12, 4, 39), count.prompt);
  EXPECT_EQ(dismissed.shown().cursor_row(), 12);
  EXPECT_EQ(dismissed.shown().cursor_column(), 43);
}

}  // namespace
}  // namespace morvane
