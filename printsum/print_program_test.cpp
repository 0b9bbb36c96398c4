/*
 * Runs the printing program with a scripted console, a scratch folder and a printer file or
 * spooler command, then compares the screen, the program handed to and the text printed.
 * whole_report() prints small_estimate() without faults and is the yardstick for the other runs.
 * Fault cases arm a failing step before the run and script the replies in the order they are read;
 * a run whose script ends early stays at the waiting prompt, where its screen can be inspected.
 */
#include "print_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "errors.h"
#include "layout.h"
#include "print_fixture.h"

namespace morvane::printsum {
namespace {

// Expected reports are printed from this same record, so a changed value moves both sides of the
// comparison. The report must stay long enough for the fault cases, which name print steps up to
// the 20th.
summary_record small_estimate() {
  summary_record summary;
  summary.filing_status = 1;
  summary.dependents = 1;
  summary.standard_deduction = 3760;
  summary.wages = 20000;
  summary.total_income = 20000;
  summary.adjusted_gross_income = 20000;
  summary.tax_withheld = 2500;
  summary.goal_tax = -100;
  return summary;
}

// The report of small_estimate() as printed whole, form feed included.
std::string whole_report() {
  testing::print_run run;
  run.write_summary(small_estimate());
  run.screen.answer("");
  run.run();
  return run.printed();
}

// Trailing spaces belong to the messages, because the prompt is compared directly behind them. The
// first one has 41 characters and the prompt 30, so 71 columns of row 11 are checked.
const std::string not_on_line = "The printer is not on-line! (A to abort) ";
const std::string out_of_paper = "The printer is out of paper!             ";
const std::string no_printer = "No printer is available? (A to abort)    ";
const std::string prompt = "Press enter when corrected... ";

void expect_ended_at_the_main_menu(const testing::print_run& run) {
  EXPECT_EQ(run.handed_to, "MVMENU");
  const memory_console& screen = run.screen;
  // From column 5, 15 blanks put the text at column 20, and 15 + 18 + 41 fills the 74 columns. The
  // blanks show that the longer printer prompt is gone; rows 14 and 11 are checked for leftovers
  // of the second prompt and of the trap.
  EXPECT_EQ(screen.text_at(12, 5, 74),
            std::string(15, ' ') + "Loading Main Menu." + std::string(41, ' '));
  EXPECT_EQ(screen.text_at(14, 16, 63), std::string(63, ' '));
  EXPECT_EQ(screen.text_at(11, 5, 74), std::string(74, ' '));
  EXPECT_TRUE(testing::frame_is_complete(screen.shown()));
}

TEST(PrintProgram, AsksForThePrinterBeforePrintingAnything) {
  testing::print_run run;
  run.write_summary(small_estimate());
  // No reply is scripted, so the run stops at the prompt with the printer untouched.
  run.run();
  ASSERT_TRUE(run.waiting);
  EXPECT_EQ(run.screen.text_at(12, 8, 65),
            "Make sure your printer is on and the top of the page is lined up.");
  EXPECT_EQ(run.screen.text_at(14, 17, 48), "Press enter to begin Printing the 1987 Estimate.");
  EXPECT_EQ(run.screen.shown().cursor_row(), 14);
  // The 48 characters of the prompt begin at column 17, so the cursor waits at 17 + 48 = 65.
  EXPECT_EQ(run.screen.shown().cursor_column(), 65);
  EXPECT_FALSE(run.printer_touched());
}

TEST(PrintProgram, AnyAnswerPrintsTheReportAndHandsOverToTheMainMenu) {
  testing::print_run run;
  run.write_summary(small_estimate());
  // Even a reply that reads as a refusal starts the printing. Its length also tests that the rows
  // are blank and the frame whole afterwards.
  run.screen.answer("no thanks, but this runs well past the right side of the frame");
  run.run();
  expect_ended_at_the_main_menu(run);
  EXPECT_EQ(run.printed(), whole_report());
  EXPECT_TRUE(run.printed().starts_with(testing::report_heading()));
  EXPECT_TRUE(run.printed().ends_with("End of Income Tax Summary for 1987\r\n\f"));
  EXPECT_EQ(run.screen.beeps(), 0);
}

TEST(PrintProgram, MissingShortOrGarbledSummaryStopsBeforeAskingOrPrinting) {
  struct summary_case {
    const char* what;
    std::string text;  // no file when empty
    int code;
  };
  // Builds one value less than the 59 of a summary, ten to a line after a first line of nine, so
  // that reading fails at the end of the file.
  const std::string values_58 = [] {
    std::string text = "1";
    for (int field = 2; field <= 58; ++field) text += field % 10 == 0 ? "\r\n1" : ",1";
    return text + "\r\n";
  }();
  // substr(4) drops the first two values, "1,1,", and the replacement puts a text or a word
  // second. The mismatch is met there, before the file runs short.
  const std::vector<summary_case> cases{
      {"missing", "", error_code::file_not_found},
      {"58 values", values_58, error_code::input_past_end},
      {"a text", "1,\"two\"," + values_58.substr(4), error_code::type_mismatch},
      {"a word", "1,two," + values_58.substr(4), error_code::type_mismatch},
  };
  for (const summary_case& each : cases) {
    testing::print_run run;
    if (!each.text.empty()) run.write_file("mvest.tmp", each.text);
    // This reply would start the printing if the summary were accepted, so an untouched printer
    // shows that the run stopped earlier.
    run.screen.answer("");
    run.run();
    EXPECT_EQ(run.stopped_code, each.code) << each.what;
    EXPECT_EQ(run.stopped_subject, "mvest.tmp") << each.what;
    EXPECT_FALSE(run.printer_touched()) << each.what;
    EXPECT_EQ(run.screen.text_at(12, 8, 4), std::string(4, ' ')) << each.what;
  }
}

// Printer faults, by the step they hit: print steps on "lpt1:" count the four heading lines
// first, then the body lines; its first close ends the heading, the second sends the form feed.
struct fault_case {
  const char* what;
  file_step::kind step;
  const char* name;
  // Counted from 1 among the steps of this kind and name.
  int occurrence;
  int code;
  // Each failure opens the trap once, so a case needs as many replies as failures.
  int times;
  std::vector<std::string> replies;
  std::string message;
  // For an abandoned print step this is its occurrence less one, as the failing line itself is not
  // printed.
  int lines_printed;  // before an abandoned report ends; -1 for the whole report
};

// A run whose `each` fault is armed and whose script answers the printer prompt (which comes
// after the summary is read) and, when `replying`, the trap.
void prepare(testing::print_run& run, const fault_case& each, bool replying) {
  run.write_summary(small_estimate());
  run.disk.set_fault_seam(
      testing::failing_step(each.step, each.name, each.occurrence, each.code, each.times));
  // The script is read in order. A summary fault opens the trap before the printer prompt appears,
  // so its replies come first and the enter that begins printing last; for printer faults it is
  // the other way round. Building a std::string makes this compare the text and not the pointers.
  const bool reading_the_summary = each.name == std::string("mvest.tmp");
  if (!reading_the_summary) run.screen.answer("");
  // Without replies the run stays waiting in the trap, its message still on the screen.
  if (!replying) return;
  for (const std::string& reply : each.replies) run.screen.answer(reply);
  if (reading_the_summary) run.screen.answer("");
}

// The printed step that sends the form feed: the one after every line of the report.
int form_feed_print() {
  const std::string report = whole_report();
  int lines = 0;
  for (std::size_t at = report.find("\r\n"); at != std::string::npos;
       at = report.find("\r\n", at + 2)) {
    ++lines;
  }
  // The form feed has no line end of its own, so the loop does not count it.
  return lines + 1;
}

// The first `count` lines of `report`, line ends included.
std::string first_lines(const std::string& report, int count) {
  std::size_t end = 0;
  // The search resumes behind the line end just found. The count must not exceed the lines of the
  // report: beyond them find gives npos, and adding 2 wraps round to 1. A count of 0 gives an
  // empty text.
  for (int line = 0; line < count; ++line) end = report.find("\r\n", end) + 2;
  return report.substr(0, end);
}

TEST(PrintProgram, PrinterAndDiskFaultsGoThroughTheTrap) {
  using kind = file_step::kind;
  // Print step 7 is the third body line after the four heading lines, so abandoning there leaves 6
  // lines, and abandoning at the heading's close leaves 4. Out of paper offers no way out: its "a"
  // retries like any other reply, and the whole report follows. Faults on the summary strike
  // before anything is printed, so a retry also ends with the whole report.
  const std::vector<fault_case> cases{
      {.what = "off line, retried twice",
       .step = kind::print,
       .name = "lpt1:",
       .occurrence = 7,
       .code = error_code::device_timeout,
       .times = 2,
       .replies = {"", "x"},
       .message = not_on_line,
       .lines_printed = -1},
      {.what = "off line, abandoned",
       .step = kind::print,
       .name = "lpt1:",
       .occurrence = 7,
       .code = error_code::device_timeout,
       .times = 1,
       .replies = {"a"},
       .message = not_on_line,
       .lines_printed = 6},
      {.what = "off line at the first line, abandoned",
       .step = kind::print,
       .name = "lpt1:",
       .occurrence = 1,
       .code = error_code::device_timeout,
       .times = 1,
       .replies = {"A"},
       .message = not_on_line,
       .lines_printed = 0},
      {.what = "out of paper is only retried",
       .step = kind::print,
       .name = "lpt1:",
       .occurrence = 20,
       .code = error_code::out_of_paper,
       .times = 1,
       .replies = {"a"},
       .message = out_of_paper,
       .lines_printed = -1},
      {.what = "no printer at the first line, retried",
       .step = kind::print,
       .name = "lpt1:",
       .occurrence = 1,
       .code = error_code::device_unavailable,
       .times = 1,
       .replies = {""},
       .message = no_printer,
       .lines_printed = -1},
      {.what = "no printer at the first line, abandoned",
       .step = kind::print,
       .name = "lpt1:",
       .occurrence = 1,
       .code = error_code::device_unavailable,
       .times = 1,
       .replies = {"a"},
       .message = no_printer,
       .lines_printed = 0},
      {.what = "off line at the form feed, retried",
       .step = kind::print,
       .name = "lpt1:",
       .occurrence = form_feed_print(),
       .code = error_code::device_timeout,
       .times = 1,
       .replies = {""},
       .message = not_on_line,
       .lines_printed = -1},
      {.what = "off line at the heading's close, abandoned",
       .step = kind::close,
       .name = "lpt1:",
       .occurrence = 1,
       .code = error_code::device_timeout,
       .times = 1,
       .replies = {"a"},
       .message = not_on_line,
       .lines_printed = 4},
      {.what = "disk not ready for the summary",
       .step = kind::open,
       .name = "mvest.tmp",
       .occurrence = 1,
       .code = error_code::disk_not_ready,
       .times = 1,
       .replies = {""},
       .message = "Disk Drive not ready - is door closed?   ",
       .lines_printed = -1},
      {.what = "write protected",
       .step = kind::read,
       .name = "mvest.tmp",
       .occurrence = 2,
       .code = error_code::permission_denied,
       .times = 1,
       .replies = {""},
       .message = "The diskette is write protected!         ",
       .lines_printed = -1},
      {.what = "too many files",
       .step = kind::close,
       .name = "mvest.tmp",
       .occurrence = 1,
       .code = error_code::too_many_files,
       .times = 1,
       .replies = {""},
       .message = "Too many files on disk to create MVEST ",
       .lines_printed = -1},
  };
  const std::string whole = whole_report();
  for (const fault_case& each : cases) {
    // Each case runs twice: first without replies, to see the trap's message and its single beep,
    // then with them, to see how the run ends.
    testing::print_run waiting;
    prepare(waiting, each, false);
    waiting.run();
    ASSERT_TRUE(waiting.waiting) << each.what;
    EXPECT_EQ(waiting.screen.text_at(11, 5, static_cast<int>(each.message.size() + prompt.size())),
              each.message + prompt)
        << each.what;
    EXPECT_EQ(waiting.screen.beeps(), 1) << each.what;

    testing::print_run run;
    prepare(run, each, true);
    run.run();
    expect_ended_at_the_main_menu(run);
    // One beep for each opening of the trap: the case retried twice expects two.
    EXPECT_EQ(run.screen.beeps(), static_cast<int>(each.replies.size())) << each.what;
    const std::string expected =
        each.lines_printed < 0 ? whole : first_lines(whole, each.lines_printed);
    EXPECT_EQ(run.printed(), expected) << each.what;
  }
}

TEST(PrintProgram, NoPrinterAfterTheFirstLineEndsWithTheStandardReport) {
  struct later_step {
    file_step::kind what;
    int occurrence;
  };
  // The trap takes a missing printer only at the first line. At the second line, the heading's
  // close or the form feed, the run stops with the error, naming the configured printer file
  // instead of "lpt1:".
  for (const later_step step :
       {later_step{file_step::kind::print, 2}, later_step{file_step::kind::close, 1},
        later_step{file_step::kind::print, form_feed_print()}}) {
    testing::print_run run;
    run.write_summary(small_estimate());
    run.disk.set_fault_seam(
        testing::failing_step(step.what, "lpt1:", step.occurrence, error_code::device_unavailable));
    run.screen.answer("");
    run.run();
    EXPECT_EQ(run.stopped_code, error_code::device_unavailable);
    EXPECT_EQ(run.stopped_subject, (run.folder.path() / "printed.txt").string())
        << "the printer as configured";
  }
}

TEST(PrintProgram, PrinterCommandGetsTheFinishedReportAsOneJobUnderTheTrap) {
  testing::print_run run(testing::printer_kind::spooler);
  run.write_summary(small_estimate());
  run.write_file("jammed", "");
  // Counts print steps on the printer alone, since the increment is reached only after kind and
  // name match. The form feed fails while "jammed" exists; its retry is the next print step, hence
  // the + 1, and the file is removed just before that step runs.
  int prints = 0;
  run.disk.set_fault_seam([&](const file_step& step) {
    // The user clears the jam while the trap waits; the retried form feed sends the job again.
    if (step.what == file_step::kind::print && step.name == "lpt1:" &&
        ++prints == form_feed_print() + 1) {
      std::filesystem::remove(run.folder.path() / "jammed");
    }
    // Zero injects no fault, so the one beep comes from the command's own failure.
    return 0;
  });
  run.screen.answer("");
  // The first reply begins the printing, the second answers the trap.
  run.screen.answer("");
  run.run();
  expect_ended_at_the_main_menu(run);
  EXPECT_EQ(run.screen.beeps(), 1);
  EXPECT_EQ(run.printed(), whole_report() + "<end of job>\n");
}

// An abandoned report is forgotten: the command that was to print it gets nothing, neither now
// nor when the program hands over.
TEST(PrintProgram, AbandonedReportNeverReachesTheCommand) {
  // Abandons once in the body, at print step 10, and once at the heading's close, both before the
  // form feed that would send the job.
  for (const file_step::kind step : {file_step::kind::print, file_step::kind::close}) {
    testing::print_run run(testing::printer_kind::spooler);
    run.write_summary(small_estimate());
    run.disk.set_fault_seam(
        step == file_step::kind::print
            ? testing::failing_step(file_step::kind::print, "lpt1:", 10, error_code::device_timeout)
            : testing::failing_step(file_step::kind::close, "lpt1:", 1,
                                    error_code::device_timeout));
    run.screen.answer("");
    run.screen.answer("a");
    run.run();
    expect_ended_at_the_main_menu(run);
    // A printer file would keep the lines already printed; the command must get none of them, not
    // even the nine accepted before step 10.
    EXPECT_EQ(run.printed(), "");
  }
}

}  // namespace
}  // namespace morvane::printsum
