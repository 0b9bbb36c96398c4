/*
 * Plays whole runs of the program against scripted answers, with an in-memory screen and a scratch
 * folder, then checks the screen, the files and how the run ended. A test queues its answers
 * first, runs the program and reads the state afterwards. When the answers run out the program is
 * left waiting, which lets a test look at the screen in the middle of a run. The totals panel is
 * tested by calling the sections directly, since it is gone once the menu appears. Most amounts
 * rest on one simple estimate, where wages of 30000 give a tax of 4900.8.
 */
#include "income_program.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "adjustments_section.h"
#include "errors.h"
#include "estimate_script.h"
#include "files.h"
#include "filing_section.h"
#include "frame.h"
#include "income_section.h"
#include "income_test_support.h"
#include "itemized_section.h"
#include "layout.h"
#include "memory_console.h"
#include "screen_fixture.h"
#include "summary_record.h"
#include "tax_section.h"

namespace morvane::income {
namespace {

using scripted::continue_pause;
using scripted::joined;
using scripted::no_credits;
using scripted::no_other_taxes;
using scripted::no_payments;
using scripted::no_printed_summary;
using scripted::up_to_the_tax;

// A single filer with one exemption, wages only, no IRA and no itemizing: the tax of a taxable
// income of 30000 - 2540 - 1900 = 25560; everything after the tax declined, and no printed
// summary.
scripted::script simple_estimate(const std::string& wages = "30000") {
  // The script stops short of the menu, so a test that goes further queues the choice itself. With
  // the default wages the tax is 2448 on the first 16800 of taxable income plus 28% of the other
  // 8760, which is 2452.8, together 4900.8.
  return joined(
      {up_to_the_tax(wages), no_credits, no_other_taxes, no_payments, no_printed_summary});
}

// The printed summary asked for, and the pause before the hand-over to the printing.
const scripted::script printed_summary{
    {"print a summary of this estimate", "y"},
    {continue_pause, ""},
};

// The folder has to stay above the disk: members are built in the order they are declared, and the
// disk is built with the folder's path.
struct program_run : testing::program_run {
  testing::scratch_directory folder;
  files disk{folder.path(), printer_setting::parse("")};

  void run() {
    const testing::program_end end = run_steps([this] { run_income(screen, disk); });
    // Only a stop on an error fails here. Waiting for an answer the script lacks is allowed, so
    // each test asserts the end it expects.
    EXPECT_NE(end.way, testing::program_end::how::stopped) << testing::end_text(end);
  }

  std::string goal_file() const { return folder.read("mvest.tax"); }
};

TEST(IncomeProgram, StartsStraightIntoAnEstimate) {
  program_run run;
  // Plays the part of the program that started this one, whose message run_income has to clear
  // from row 12.
  run.screen.show_at(12, 30, "Loading next program");
  run.run();
  ASSERT_TRUE(run.waiting);
  const memory_console& screen = run.screen;
  // The prompt takes columns 10 to 66, so the answer field starts at 68. It must be blank up to
  // column 78, with the cursor on its first column.
  EXPECT_EQ(screen.text_at(12, 68, 11), std::string(11, ' '));
  EXPECT_EQ(screen.text_at(12, 10, 57),
            "Enter the filing status you will use on your 1987 return:");
  EXPECT_EQ(screen.text_at(14, 10, 17), "1. Single status.");
  EXPECT_EQ(screen.text_at(18, 10, 24), "5. Qualifying Widow(er).");
  EXPECT_EQ(screen.text_at(6, 17, 46), "First to gather some basic filing information.");
  EXPECT_EQ(screen.text_at(25, 1, 79),
            std::string(26, ' ') + "1987 INCOME TAX FORECASTER" + std::string(27, ' '));
  EXPECT_EQ(screen.shown().cursor_row(), 12);
  EXPECT_EQ(screen.shown().cursor_column(), 68);
}

TEST(IncomeProgram, PanelAfterTheTaxShowsEveryTotalAndMarker) {
  testing::section_run run;
  run.answers(simple_estimate());
  // Calls the sections one by one and stops after the tax, because a full run would go on and
  // remove the panel. The order matters, as each section works on the answers gathered before it.
  run.run([](console& screen, rules::estimate_answers& answers) {
    ask_filing_section(screen, answers);
    ask_income_section(screen, answers);
    ask_adjustments_section(screen, answers);
    ask_itemized_section(screen, answers);
    compute_tax_section(screen, answers);
  });
  ASSERT_FALSE(run.waiting);
  // Rows 2 to 9 of the screen match entries 0 to 7 of the expected panel, hence row - 2 below.
  for (int row = 2; row <= 9; ++row) {
    EXPECT_EQ(run.screen.text_at(row, 3, 76),
              scripted::panel_with_the_tax[static_cast<std::size_t>(row - 2)])
        << "row " << row;
  }
  // The area under the panel must be blank, so no question or help text is left over from the
  // sections.
  for (int row = 11; row <= 23; ++row) {
    EXPECT_EQ(run.screen.text_at(row, 3, 76), std::string(76, ' ')) << "row " << row;
  }
}

TEST(IncomeProgram, EstimateEndsWithThePanelRemovedAndTheMenu) {
  program_run run;
  run.answers(simple_estimate());
  run.run();
  ASSERT_TRUE(run.waiting);
  const memory_console& screen = run.screen;
  // The same eight rows that held the panel are now blank between the frame's sides.
  for (int row = 2; row <= 9; ++row) {
    EXPECT_EQ(screen.text_at(row, 3, 76), std::string(76, ' ')) << "row " << row;
  }
  EXPECT_EQ(screen.text_at(12, 18, 50), "         Estimator Selection Menu                 ");
  EXPECT_EQ(screen.text_at(17, 20, 30), "4.  End Tax Estimator Program.");
  EXPECT_EQ(screen.text_at(19, 27, 38), "Enter Selection Number:               ");
  // The bottom line changes from the forecaster title to the suite title, which the menu form asks
  // for with shows_suite_title.
  EXPECT_EQ(screen.text_at(25, 1, 79), std::string(37, ' ') + "MORVANE" + std::string(35, ' '));
  EXPECT_EQ(screen.shown().cursor_row(), 19);
  // The prompt has 23 characters from column 27 and ends at 49, so the answer starts at 51 after
  // one blank.
  EXPECT_EQ(screen.shown().cursor_column(), 51);
}

TEST(IncomeProgram, MenuRefusesChoicesOutsideAboveZeroToFour) {
  program_run run;
  run.answers(simple_estimate());
  // 0 is refused because the lower limit is excluded, and 4.01 because it lies just above the
  // upper one. Text and an empty line are refused as well, so the menu has no default choice.
  run.answers({"0", "5", "-1", "abc", "", "4.01"});
  run.run();
  ASSERT_TRUE(run.waiting);
  // One beep for each of the six refusals; the estimate before them adds none.
  EXPECT_EQ(run.screen.beeps(), 6);
  EXPECT_EQ(run.screen.text_at(21, 20, 36), "Please enter a number from the menu!");
  // The refused answer is erased from column 51 to 78, so the next one starts in a clean field.
  EXPECT_EQ(run.screen.text_at(19, 51, 28), std::string(28, ' '));
}

TEST(IncomeProgram, EveryAcceptedChoiceWritesTheGoalFileFirst) {
  struct row {
    const char* choice;
    std::optional<std::string> program;
  };
  // Choice 2 is not in this list because it leads into another estimate instead of leaving the
  // program. The 4.0 shows that choices are compared as numbers, not as text.
  for (const row& each : {row{"1", "MVGUIDE"}, row{"3", "MVWITHLD"}, row{"4", std::nullopt},
                          row{"4.0", std::nullopt}}) {
    program_run run;
    run.answers(simple_estimate());
    run.answers({each.choice});
    run.run();
    EXPECT_EQ(run.handed_to, each.program) << each.choice;
    // Holds for the end choice too, because run_income saves before it looks at which choice was
    // made.
    EXPECT_EQ(run.goal_file(), "4900.8\r\n") << each.choice;
    if (each.program) {
      EXPECT_EQ(run.screen.text_at(12, 30, 20), "Loading next program");
      // These are the rows of the menu lines, the prompt and the refusal. Row 12 is not among
      // them, since it now carries the loading message.
      for (int row : {14, 15, 16, 17, 19, 21}) {
        EXPECT_EQ(run.screen.text_at(row, 20, 59), std::string(59, ' ')) << "row " << row;
      }
    } else {
      EXPECT_TRUE(run.ended) << each.choice;
      // A default screen() is the cleared state, so neither the frame nor the menu may remain
      // after the end choice.
      EXPECT_EQ(run.screen.shown(), screen()) << each.choice;
    }
  }
}

TEST(IncomeProgram, ANewEstimateStartsFromNothing) {
  program_run run;
  run.answers(simple_estimate("30000"));
  // 2.5 lies within the accepted range but equals none of the choices that leave the loop, so it
  // starts another estimate, just as 2 does.
  run.answers({"2.5"});
  run.answers(simple_estimate("10000"));
  run.answers({"4"});
  run.run();
  ASSERT_TRUE(run.ended);
  // 10000 - 2540 - 1900 = 5560, taxed (5560 - 1800) x .15 + 198.
  EXPECT_EQ(run.goal_file(), "762\r\n");
}

TEST(IncomeProgram, SecondEstimateShowsItsTitleAgain) {
  program_run run;
  run.answers(simple_estimate());
  run.answers({"2"});
  run.run();
  ASSERT_TRUE(run.waiting);
  // Saved when choice 2 was taken, before the second estimate asked the question at which the run
  // now waits.
  EXPECT_EQ(run.goal_file(), "4900.8\r\n");
  EXPECT_EQ(run.screen.text_at(25, 27, 26), "1987 INCOME TAX FORECASTER");
  EXPECT_EQ(run.screen.text_at(12, 10, 57),
            "Enter the filing status you will use on your 1987 return:");
  // The menu lines start at column 20, so text in columns 10 to 14 belongs to the status list and
  // is no remnant of the menu.
  for (int row : {14, 15, 16, 17}) {
    EXPECT_NE(run.screen.text_at(row, 10, 5), std::string(5, ' ')) << "the status list";
  }
}

TEST(IncomeProgram, WriteProtectedDiskIsReportedAndTheGoalFileRetried) {
  program_run run;
  // The seam captures this by reference and counts it down, so one matching step fails and the
  // retry after it succeeds.
  int failures = 1;
  run.disk.set_fault_seam([&failures](const file_step& step) {
    if (step.what == file_step::kind::open && failures > 0) {
      --failures;
      return error_code::permission_denied;
    }
    return 0;
  });
  run.answers(simple_estimate());
  // No Enter follows the choice, so the run stays at the error message and its text can be
  // checked.
  run.answers({"1"});
  run.run();
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(11, 5, 71),
            "The diskette is write protected!         Press enter when corrected... ");
  // The message has 41 + 30 = 71 characters from column 5, which leaves the cursor at 76.
  EXPECT_EQ(run.screen.shown().cursor_column(), 76);

  program_run retried;
  failures = 1;
  retried.disk.set_fault_seam([&failures](const file_step& step) {
    // Here the file opens and the write fails. The retry must still leave one whole line in the
    // file, neither cut short nor doubled.
    if (step.what == file_step::kind::write && failures > 0) {
      --failures;
      return error_code::disk_not_ready;
    }
    return 0;
  });
  retried.answers(simple_estimate());
  // The empty answer is the Enter that the error message waits for.
  retried.answers({"3", ""});
  retried.run();
  EXPECT_EQ(retried.handed_to, "MVWITHLD");
  EXPECT_EQ(retried.goal_file(), "4900.8\r\n");
  EXPECT_EQ(retried.screen.text_at(11, 5, 74), std::string(74, ' '));
  // Clearing the message stops at column 78 and must leave the frame at 79 untouched.
  EXPECT_EQ(retried.screen.text_at(11, 79, 1), frame_char);
}

TEST(IncomeProgram, UnlistedDiskFailureEndsWithTheStandardReport) {
  program_run run;
  run.disk.set_fault_seam([](const file_step& step) {
    // Each open fails, with a code that gets no message and retry of its own, so the run has to
    // stop.
    return step.what == file_step::kind::open ? error_code::disk_full : 0;
  });
  run.answers(simple_estimate());
  run.answers({"4"});
  // Calls run_steps directly, because run() would fail the test when the program stops on an
  // error.
  run.run_steps([&] { run_income(run.screen, run.disk); });
  EXPECT_EQ(run.stopped_code, error_code::disk_full);
}

TEST(IncomeProgram, FrameStaysWholeAfterAnswersThatRunOverIt) {
  program_run run;
  draw_frame(run.screen);
  // These are 30 blanks and 20 characters of text. Typed after a 1 at column 68 they would reach
  // column 118, well past the frame at 79.
  const std::string over = std::string(30, ' ') + "typed over the frame";
  const std::string status = "1" + over;
  const std::string dependents = "1" + over;
  const std::string wages = "30000" + over;
  run.answers({
      {"Enter the filing status you will use", status},
      {"Will you be 65 or older", ""},
      {"legally blind", ""},
      {"how many dependents will you claim", dependents},
      {"company pension plan", ""},
      {continue_pause, over},  // the income banner
      {"amount of wages, salaries, and tips", wages},
      {"total amount of interest income", ""},
      {"total amount of dividend income", ""},
      {"state/local tax refunds", ""},
      {"any other sources of income", ""},
      {continue_pause, over},  // the adjustments banner
      {"Keogh contribution", ""},
      {"savings penalty", ""},
      {"alimony paid", ""},
      {"make IRA contributions", "n"},
      {continue_pause, over},  // the pause after declining the IRA
      {continue_pause, over},  // the itemized banner
      {"itemize deductions", "n"},
  });
  // Past the tax: the pauses typed over, every question declined.
  run.answers({
      {continue_pause, over},  // the credits banner
      {"child or dependent care", ""},
      {"Elderly & Disabled tax credit", ""},
      {"other income tax credits", ""},
      {continue_pause, over},  // the other taxes banner
      {"investment credits to recapture", ""},
      {"tip income not reported", ""},
      {"penalty taxes on your IRA", ""},
      {"include other taxes in this estimate", ""},
  });
  run.answers({
      {"include any of these payments", "n"},
      {continue_pause, over},
      {"print a summary of this estimate", ""},
  });
  run.run();
  // Being at the menu shows that the long answers were accepted and the script was used to its
  // end.
  ASSERT_TRUE(run.waiting) << "at the menu";
  EXPECT_EQ(run.screen.text_at(12, 18, 50), "         Estimator Selection Menu                 ");
  EXPECT_TRUE(testing::frame_is_complete(run.screen.shown()));
}

TEST(IncomeProgram, PrintedEstimateLeavesBothFilesAndHandsOverToThePrinting) {
  program_run run;
  // A care credit in the first run, none in the second.
  const scripted::script care_credit{
      {continue_pause, ""},  // the credits banner
      {"child or dependent care", "y"},
      {"dependents the credit is based on", "1"},
      {"employment related expenses", "1000"},
      {continue_pause, ""},
      {"Elderly & Disabled tax credit", ""},
      {"other income tax credits", ""},
  };
  // The first estimate is here to leave a care credit rate of .20 behind for the second one.
  run.answers(
      joined({up_to_the_tax(), care_credit, no_other_taxes, no_payments, no_printed_summary}));
  // With the printed summary declined the menu comes up, and 2 starts the second estimate in the
  // same run.
  run.answers({"2"});
  const scripted::script other_credits{
      {continue_pause, ""},  // the credits banner
      {"child or dependent care", ""},
      {"Elderly & Disabled tax credit", ""},
      {"other income tax credits", "y"},
      {"all other credits for which you qualify", "100"},
      {continue_pause, ""},
  };
  // Recapture 50, tips 1000 with no other income, an IRA penalty on 5000, other taxes 25.
  const scripted::script other_taxes{
      {continue_pause, ""},  // the other taxes banner
      {"investment credits to recapture", "y"},
      {"investment credit to recapture", "50"},
      {continue_pause, ""},
      {"tip income not reported", "y"},
      {"tips not reported to your employer", "1000"},
      {"other income subject to social security", "0"},
      {continue_pause, ""},
      {"penalty taxes on your IRA", "y"},
      {"IRA subject to tax", "5000"},
      {continue_pause, ""},
      {"include other taxes in this estimate", "y"},
      {"other taxes to add to this estimate", "25"},
      {continue_pause, ""},
  };
  // Withholding 3000, estimated payments 1000, excess social security on 50000.
  const scripted::script payments{
      {"include any of these payments", "y"},
      {continue_pause, ""},
      {"amounts withheld from your pay", "y"},
      {"withheld from your check for 1987 taxes", "3000"},
      {continue_pause, ""},
      {"made any estimated tax payments", "y"},
      {"amount of estimated tax payments", "1000"},
      {continue_pause, ""},
      {"excess social security withholdings", "y"},
      {"earnings subject to social security", "50000"},
      {continue_pause, ""},
      {continue_pause, ""},  // no earned income credit
  };
  // No menu choice follows, because asking for the printed summary hands over from inside the
  // estimate.
  run.answers(joined({up_to_the_tax(), other_credits, other_taxes, payments, printed_summary}));
  run.run();
  ASSERT_EQ(run.handed_to, "MVPRINT");

  amount goal = 4900.8f;
  // Credits and payments lower the goal and the other taxes raise it. The tips give 1000 x 7.15% =
  // 71.5, the IRA penalty is 10% of 5000, and the excess social security is 7.15% of the 6200
  // earned above 43800, or 443.3. The goal comes to 1004.
  for (const amount added : {-100.0f, 50.0f, 71.5f, 500.0f, 25.0f, -3000.0f, -1000.0f, -443.3f}) {
    goal = goal + added;
  }
  files reader(run.folder.path(), printer_setting::parse(""));
  amount goal_read = 0;
  reader.open_file("mvest.tax", file_mode::input, 1);
  reader.read_values(1, {&goal_read});
  reader.close_file(1);
  // Compared with a tolerance, since a sum built up in rounded steps and a number read back from
  // text may differ in the last place.
  EXPECT_FLOAT_EQ(goal_read, goal);

  summary_record summary;
  // The steps fill the summary only when they are run, so the loop must finish before any field is
  // checked.
  for (const record_step& step : summary_reading_steps(reader, 1, summary)) step.run();
  EXPECT_EQ(summary.filing_status, 1);
  EXPECT_EQ(summary.wages, 30000);
  EXPECT_EQ(summary.standard_deduction, 2540);
  EXPECT_EQ(summary.taxable_income, 25560);
  EXPECT_FLOAT_EQ(summary.tax, 4900.8f);
  // The rate outlives its estimate because run_income keeps one values object for the whole run.
  // The credit itself is back to 0.
  EXPECT_FLOAT_EQ(summary.care_credit_rate, 0.20f) << "the rate of the first run's care credit";
  EXPECT_EQ(summary.care_credit, 0);
  EXPECT_EQ(summary.other_credits, 100);
  EXPECT_EQ(summary.credit_recapture, 50);
  EXPECT_FLOAT_EQ(summary.tips_ss_tax, 71.5f);
  EXPECT_EQ(summary.ira_additional_tax, 500);
  EXPECT_EQ(summary.added_other_taxes, 25);
  EXPECT_EQ(summary.tax_withheld, 3000);
  EXPECT_EQ(summary.estimated_payments, 1000);
  EXPECT_FLOAT_EQ(summary.excess_ss, 443.3f);
  EXPECT_EQ(summary.earned_income_credit, 0);
  EXPECT_EQ(summary.exemptions_total, 1900);
  EXPECT_FLOAT_EQ(summary.goal_tax, goal);
  // An exact comparison, unlike the one before: both files must give the same goal tax.
  EXPECT_EQ(summary.goal_tax, goal_read);
}

TEST(IncomeProgram, CareCreditRateIsZeroUntilACareCreditIsWorkedOut) {
  program_run run;
  run.answers(joined({up_to_the_tax(), no_credits, no_other_taxes, no_payments, printed_summary}));
  run.run();
  ASSERT_EQ(run.handed_to, "MVPRINT");
  // The search text starts with a line break to tie it to the start of a line. The two zeros after
  // the tax are the care credit rate and the care credit.
  const std::string summary = run.folder.read("mvest.tmp");
  // Field 42 is the second of line 5, after the taxable income and the tax.
  EXPECT_NE(summary.find("\r\n25560,4900.8,0,0,"), std::string::npos) << summary;
}

}  // namespace
}  // namespace morvane::income
