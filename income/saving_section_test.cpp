/*
 * Drives save_estimate with scripted answers over a scratch folder, then checks the screen, the
 * files left behind and the program handed over to. One group of tests follows the two ways out of
 * the print question. The others read the written summary back and make chosen writes or closes
 * fail through the fault seam of the files object.
 */
#include "saving_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "errors.h"
#include "estimate_summary.h"
#include "files.h"
#include "frame.h"
#include "income_test_support.h"
#include "layout.h"
#include "memory_console.h"
#include "number.h"
#include "program_run.h"
#include "screen_fixture.h"

namespace morvane::income {
namespace {

// Draws the frame and puts text on rows 2 to 9 in place of the real panel, so that the tests can
// tell whether it was cleared or left standing.
struct saving_run : testing::program_run {
  testing::scratch_directory folder;
  files disk{folder.path(), printer_setting::parse("")};
  bool returned = false;

  saving_run() {
    draw_frame(screen);
    for (int row = 2; row <= 9; ++row) screen.show_at(row, 5, "panel line");
  }

  void go(const income_program_values& values, const std::vector<std::string_view>& lines) {
    answers(lines);
    run_steps([&] { save_estimate(screen, disk, values); });
    returned = ended;
  }

  bool exists(const char* name) const { return std::filesystem::exists(folder.path() / name); }
};

TEST(SavingSection, DecliningThePrintEndsTheRunWithoutFiles) {
  for (std::string_view answer : {"", "n", "NO"}) {
    saving_run run;
    run.go(testing::overpaid_estimate(), {answer});
    EXPECT_TRUE(run.returned) << answer;
    EXPECT_FALSE(run.exists("mvest.tax")) << answer;
    EXPECT_FALSE(run.exists("mvest.tmp")) << answer;
    // Columns 3 to 78 must be blank, while the frame in column 79 has to survive the clearing of
    // the question's row.
    for (int row = 2; row <= 9; ++row) {
      EXPECT_EQ(run.screen.text_at(row, 3, 76), std::string(76, ' ')) << "row " << row;
    }
    EXPECT_EQ(run.screen.text_at(12, 10, 69), std::string(69, ' '));
    EXPECT_EQ(run.screen.text_at(12, 79, 1), frame_char);
  }
}

TEST(SavingSection, PrintQuestionIsReadWithItsPrompt) {
  saving_run run;
  run.go(testing::overpaid_estimate(), {});
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 11, 58),
            "Would you like to print a summary of this estimate? <No>: ");
  // The prompt is 58 characters with its trailing blank, so from column 11 it ends at 68 and the
  // cursor waits at 69.
  EXPECT_EQ(run.screen.shown().cursor_column(), 69);
}

TEST(SavingSection, AnyOtherAnswerSavesAndHandsOverToThePrinting) {
  // Only a no is tested for, so a question mark brings no help here and counts as consent like any
  // other text.
  for (std::string_view answer : {"?", "x", "Y"}) {
    saving_run run;
    run.go(testing::overpaid_estimate(), {answer});
    ASSERT_TRUE(run.waiting) << answer;
    EXPECT_EQ(run.screen.text_at(14, 29, 23), continue_prompt);
    EXPECT_TRUE(run.exists("mvest.tax")) << "written before the pause";
    EXPECT_TRUE(run.exists("mvest.tmp"));
    EXPECT_EQ(run.screen.text_at(2, 5, 10), "panel line") << "the panel stays for the pause";

    saving_run handed;
    // The extra empty line passes the pause; the first run stops there without it.
    handed.go(testing::overpaid_estimate(), {answer, ""});
    EXPECT_EQ(handed.handed_to, "MVPRINT") << answer;
    EXPECT_EQ(handed.folder.read("mvest.tax"), "-1020.991\r\n") << "an overpayment keeps its sign";
    for (int row = 2; row <= 9; ++row) {
      EXPECT_EQ(handed.screen.text_at(row, 3, 76), std::string(76, ' ')) << "row " << row;
    }
    EXPECT_TRUE(testing::frame_is_complete(handed.screen.shown()));
  }
}

TEST(SavingSection, SummaryFileIsReadBackFieldForField) {
  saving_run run;
  const income_program_values values = testing::overpaid_estimate();
  run.go(values, {"y", ""});
  ASSERT_EQ(run.handed_to, "MVPRINT");

  std::istringstream file(run.folder.read("mvest.tmp"));
  std::vector<int> values_per_line;
  std::string line;
  while (std::getline(file, line)) {
    ASSERT_TRUE(line.ends_with('\r')) << line;
    // Counts the values of a line as its commas plus one. The lines hold 9 and five times 10,
    // together 59, which matches the 53 and 6 that the reader takes.
    values_per_line.push_back(static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1);
  }
  EXPECT_EQ(values_per_line, (std::vector<int>{9, 10, 10, 10, 10, 10}));
  EXPECT_TRUE(run.folder.read("mvest.tmp").starts_with("2,3,600,600,0,0,0,0,5600\r\n41234.56,"));

  // Read as the printing program reads it: 53 values, then 6.
  files reader(run.folder.path(), printer_setting::parse(""));
  summary_record read;
  for (const record_step& step : summary_reading_steps(reader, 1, read)) step.run();
  const summary_record written = summary_of(values.estimate, values.last_care_credit_rate);
  for (int number = 1; number <= summary_field_count; ++number) {
    const amount value = written.*summary_fields[number - 1];
    EXPECT_FLOAT_EQ(read.*summary_fields[number - 1], value) << "field " << number;
    EXPECT_EQ(value_text(read.*summary_fields[number - 1]), value_text(value))
        << "field " << number;
  }
  // The loop above uses the same field table for both sides and could not notice two fields
  // swapped in it. These literals tie three named fields to known values.
  EXPECT_FLOAT_EQ(read.goal_tax, -1020.991f);
  EXPECT_EQ(read.business_income, -1500.5f);
  EXPECT_EQ(read.care_credit_rate, 0.2f);
}

TEST(SavingSection, FailedLineIsRetriedAloneAfterTheTrap) {
  saving_run run;
  int writes = 0;
  run.disk.set_fault_seam([&writes](const file_step& step) {
    if (step.what != file_step::kind::write || step.name != "mvest.tmp") return 0;
    // The counter includes the attempt that fails, so the third line is hit once and its second
    // attempt, the fourth write, goes through.
    return ++writes == 3 ? error_code::permission_denied : 0;
  });
  run.go(testing::overpaid_estimate(), {"y"});
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(11, 5, 71),
            "The diskette is write protected!         Press enter when corrected... ");
  EXPECT_EQ(run.screen.beeps(), 1);

  saving_run retried;
  // Both seams share this counter. Left at 3 from the first run, it would go on to 4 and no write
  // would fail.
  writes = 0;
  retried.disk.set_fault_seam([&writes](const file_step& step) {
    if (step.what != file_step::kind::write || step.name != "mvest.tmp") return 0;
    return ++writes == 3 ? error_code::disk_not_ready : 0;
  });
  retried.answers(testing::script{
      {"print a summary of this estimate", "y"},
      {"Press enter when corrected", ""},  // the trap; the line is written again
      {"Press enter to continue", ""},
  });
  retried.go(testing::overpaid_estimate(), {});
  EXPECT_EQ(retried.handed_to, "MVPRINT");
  // Seven writes but only six lines in the file: the failed attempt left nothing behind, and the
  // first two lines were not written again.
  EXPECT_EQ(writes, 7) << "six lines and the one retried";
  const std::string summary = retried.folder.read("mvest.tmp");
  EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 6);
  EXPECT_EQ(retried.screen.text_at(11, 5, 74), std::string(74, ' '));
  EXPECT_EQ(retried.screen.text_at(11, 79, 1), frame_char);
}

TEST(SavingSection, UnlistedFailureEndsWithTheStandardReport) {
  saving_run run;
  run.disk.set_fault_seam([](const file_step& step) {
    // The fault comes at the close of the summary file, after its lines are written. Unlike the
    // write errors above, this code offers no retry and ends the run, which stopped_code records.
    return step.what == file_step::kind::close && step.name == "mvest.tmp" ? error_code::disk_full
                                                                           : 0;
  });
  run.go(testing::overpaid_estimate(), {"y", ""});
  EXPECT_EQ(run.stopped_code, error_code::disk_full);
}

}  // namespace
}  // namespace morvane::income
