/*
 * Runs the printing in a scripted session and compares what reached the printer and the screen. A
 * test builds a printing from a source, queues the answers its pauses will take, calls print, and
 * then reads the page or the screen rows. The first answer goes to the printer notice and a second
 * to the trap's prompt; a run that needs an answer and finds none is left waiting. Faults are set
 * by counting print steps, and a retry counts as a new step, so it gets past a fault set for one
 * number.
 */
#include "printed_estimate.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "errors.h"
#include "estimator_session.h"
#include "layout.h"
#include "withholding_computation.h"
#include "withholding_page.h"

namespace morvane::withhold {
namespace {

using testing::estimator_session;
using testing::source_values;

constexpr std::string_view date = "04-15-1987";

// One source with its estimate, ready to print. The order of the fields matters: the estimate is
// computed from values, which must be initialised first, because by then the constructor's
// parameter has been moved from.
struct printing : estimator_session {
  income_source values;
  rules::withholding_result estimate;
  explicit printing(income_source source)
      : values(std::move(source)), estimate(rules::withholding_of(values.criteria, 0)) {}
  void print() {
    run_steps([this] { print_withholding_estimate(screen, disk, values, estimate, date); });
  }
  // Splits the page at each CR LF and keeps what follows the last one as a final entry, so four
  // finished lines give five entries. On a complete page that last entry carries the form feed.
  std::vector<std::string> lines() const {
    std::vector<std::string> split;
    const std::string page = printed();
    std::size_t start = 0;
    // The step of 2 passes over both characters of the line end.
    for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2) {
      split.push_back(page.substr(start, end - start));
    }
    split.push_back(page.substr(start));
    return split;
  }
};

// Compares the entire page, blank lines included, so an added, lost or shifted line fails here.
TEST(PrintedEstimate, PrintsTheWorkedExampleLineForLine) {
  printing run(source_values(1, 1, 1, 300, 0, 52));
  run.screen.answer("");
  run.print();
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.lines(), golden::weekly_source_page("04-15-1987"));
}

TEST(PrintedEstimate, AsksForThePrinterFirstAndSaysItIsPrinting) {
  printing asked(source_values(1, 1, 1, 300, 0, 52));
  // No answer is queued, so the run stops at the pause with the notice still up and nothing
  // printed. The prompt starts at column 29 and is 23 wide, which leaves the cursor at column 52.
  asked.print();
  ASSERT_TRUE(asked.waiting);
  EXPECT_EQ(asked.screen.text_at(12, 8, 65),
            "Make sure your printer is on and the top of the page is lined up.");
  EXPECT_EQ(asked.screen.text_at(13, 29, 23), continue_prompt);
  EXPECT_EQ(asked.screen.shown().cursor_column(), 52);
  EXPECT_EQ(asked.printed(), "");

  printing done(source_values(1, 1, 1, 300, 0, 52));
  done.screen.answer("");
  done.print();
  // The text starts at column 22, after the 19 blanks from column 3; 19, 37 and 20 characters fill
  // the 76 columns inside the frame, so leftovers of the longer first notice would show.
  EXPECT_EQ(done.screen.text_at(12, 3, 76),
            std::string(19, ' ') + "Printing current withholding estimate" + std::string(20, ' '));
  // The pause's row is blank through column 78, and the frame character at column 79 must have
  // survived the clearing.
  EXPECT_EQ(done.screen.text_at(13, 3, 77), std::string(76, ' ') + frame_char);
}

// The printed line at `index` (0-based) for a source.
std::string printed_line(const income_source& source, std::size_t index) {
  printing run(source);
  run.screen.answer("");
  run.print();
  const std::vector<std::string> lines = run.lines();
  // A page that is too short gives a text no case expects, so the comparison fails instead of
  // reading past the end.
  return index < lines.size() ? lines[index] : "(no such line)";
}

TEST(PrintedEstimate, PicturesFollowTheSizeOfTheValues) {
  // The arguments of source_values are the pay period, the marital choice, the exemptions, the
  // pay, the extra and the number of periods. The index counts printed lines from 0. Index 12
  // holds either the line for no extra or the one for an extra, since just one of them passes its
  // test.
  struct chosen {
    income_source source;
    std::size_t line;
    std::string_view text;
  };
  const chosen cases[] = {
      {source_values(1, 1, 1, 999.99f), 11, "            999.99 total pay each pay period."},
      {source_values(1, 1, 1, 1000), 11, "            1,000.00 total pay each pay period."},
      {source_values(1, 1, 1, 12000), 11, "             12,000.00 total pay each pay period."},
      {source_values(1, 1, 1, 300, 0.005f), 12,
       "            No additional tax withheld each pay period."},
      {source_values(1, 1, 1, 300, 5), 12,
       "            5.00 additional tax withheld each pay period."},
      {source_values(1, 1, 1, 300, 50), 12,
       "            50.00 additional tax withheld each pay period."},
      {source_values(1, 1, 1, 3000, 500), 12,
       "            500.00 additional tax withheld each pay period."},
      {source_values(1, 1, 1, 30000, 5000), 12,
       "            5,000.00 additional tax withheld each pay period."},
      {source_values(1, 1, 1, 300000, 50000), 12,
       "             50,000.00 additional tax withheld each pay period"},
      {source_values(1, 1, 12, 300), 8,
       "            12 exemptions are used for withholding purposes."},
      {source_values(1, 1, 150, 300), 8, "             150 exemptions used."},
      {source_values(1, 2, 1, 300), 7, "            Married Rates."},
      {source_values(1, 3, 1, 300), 7, "            Married but using Single Rates."},
      {source_values(8, 1, 1, 300), 9,
       "            Using Daily or Miscellaneous pay period rates."},
      {source_values(6, 1, 1, 300), 9, "            Using Semiannual pay period rates."},
  };
  for (const chosen& each : cases) {
    EXPECT_EQ(printed_line(each.source, each.line), each.text);
  }
}

TEST(PrintedEstimate, NamesAReducedExtra) {
  printing run(source_values(4, 1, 0, 100, 98, 12));
  run.screen.answer("");
  run.print();
  const std::vector<std::string> lines = run.lines();
  ASSERT_GE(lines.size(), 23u);
  EXPECT_EQ(lines[12], "            98.00 additional tax withheld each pay period.");
  EXPECT_EQ(lines[16], "            Regular withholdings                                   5.17");
  EXPECT_EQ(lines[17], "            Extra tax to be withheld                              94.83");
  EXPECT_EQ(lines[18], "               Total for a single pay period                     100.00");
  EXPECT_EQ(lines[19], "            The extra tax you requested be withheld was reduced,");
  EXPECT_EQ(lines[20], "            withholdings would have exceeded earnings otherwise.");
  EXPECT_EQ(lines[23], "         Extended through 12 pay periods:");
  EXPECT_EQ(lines[25], "            Extra tax to be withheld for 12 pay periods        1,137.96");
}

// An annual source with one period. The field for the number is two wide, which gives the two
// blanks before the 1. The heading on the extension stands at index 21 here and at 23 on the page
// with a reduced extra, where two more lines come before it.
TEST(PrintedEstimate, OnePeriodIsNotExtended) {
  printing run(source_values(7, 1, 1, 30000, 0, 1));
  run.screen.answer("");
  run.print();
  const std::vector<std::string> lines = run.lines();
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[10], "            Extending one pay period withholdings through  1 periods");
  EXPECT_EQ(lines[21], "         Not Extended - estimate is for one pay period only.");
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[25], std::string(23, ' ') + "End of this withholding estimate");
}

TEST(PrintedEstimate, EmployerNameIsCutTo51Characters) {
  income_source long_name = source_values(1, 1, 1, 300);
  // 60 characters, so the cut at 51 falls just after the first digit. The empty name below is
  // padded to the same 51.
  long_name.name = std::string(50, 'N') + "0123456789";
  EXPECT_EQ(printed_line(long_name, 4), "         Employer:  " + std::string(50, 'N') + "0");

  income_source no_name = source_values(1, 1, 1, 300);
  no_name.name = "";
  EXPECT_EQ(printed_line(no_name, 4), "         Employer:  " + std::string(51, ' '));
}

TEST(PrintedEstimate, PrinterFailuresAreRetriedLineByLine) {
  struct failure {
    int code;
    std::string_view message;
  };
  for (const failure& each :
       {failure{error_code::device_timeout, "Is the printer off-line?                 "},
        failure{error_code::out_of_paper, "Is the printer out of paper?             "}}) {
    // The first run has an answer for the notice but none for the trap, so it is left waiting at
    // the trap's message, where the screen and the partial page can be examined.
    printing run(source_values(1, 1, 1, 300, 0, 52));
    int printed_lines = 0;
    // The counter takes in attempts, not finished lines: the fifth attempt fails, and its retry is
    // the sixth, which goes through.
    run.disk.set_fault_seam([&](const file_step& step) {
      return step.what == file_step::kind::print && ++printed_lines == 5 ? each.code : 0;
    });
    run.screen.answer("");
    run.print();
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(run.screen.text_at(11, 5, 67),
              std::string(each.message) + "Press enter when corrected");
    EXPECT_EQ(run.screen.beeps(), 1);
    EXPECT_EQ(run.lines().size(), 5u) << "four lines out, the fifth held back";

    printing mended(source_values(1, 1, 1, 300, 0, 52));
    // The counter is shared by both runs and must start again at 0, or the fault would never be
    // reached in the second one.
    printed_lines = 0;
    mended.disk.set_fault_seam([&](const file_step& step) {
      return step.what == file_step::kind::print && ++printed_lines == 5 ? each.code : 0;
    });
    // The first answer passes the notice and the second tells the trap to try the line again.
    mended.screen.answer("");
    mended.screen.answer("");
    mended.print();
    ASSERT_TRUE(mended.ended);
    printing clean(source_values(1, 1, 1, 300, 0, 52));
    clean.screen.answer("");
    clean.print();
    // Equality with a page printed without a fault shows that the retry neither skips the held
    // line nor repeats the four before it.
    EXPECT_EQ(mended.printed(), clean.printed()) << "no line lost or printed twice";
    EXPECT_EQ(mended.screen.text_at(11, 5, 75), std::string(74, ' ') + frame_char);
  }
}

// A first run without faults counts the print steps of the page, and the second fails at exactly
// that number. The test therefore follows the page's length when lines are added to its table.
TEST(PrintedEstimate, TheFormFeedIsSentWithTheTrapToo) {
  int page_steps = 0;
  {
    printing counted(source_values(1, 1, 1, 300, 0, 52));
    counted.disk.set_fault_seam([&](const file_step& step) {
      if (step.what == file_step::kind::print) ++page_steps;
      return 0;
    });
    counted.screen.answer("");
    counted.print();
  }
  // The page's last printed step is its form feed.
  printing run(source_values(1, 1, 1, 300, 0, 52));
  int step_number = 0;
  run.disk.set_fault_seam([&](const file_step& step) {
    // The counter advances for print steps alone, because the first condition ends the test for
    // the others. The retry has a higher number and is let through.
    if (step.what != file_step::kind::print || ++step_number != page_steps) return 0;
    return error_code::device_timeout;
  });
  run.screen.answer("");
  run.screen.answer("");
  run.print();
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.screen.beeps(), 1);
  EXPECT_EQ(run.printed().back(), '\f');
}

// A missing printer shows at the first line: the user may retry once it is there, or abandon
// the printing; after that no line of the estimate is printed, and it ends as printed.
TEST(PrintedEstimate, NoPrinterAtTheFirstLineIsRetriedOrAbandoned) {
  const std::string message = "No printer is available? (A to abort)    Press enter when corrected";
  // Enter retries the line, while either case of the letter abandons the printing.
  for (const char* reply : {"", "a", "A"}) {
    SCOPED_TRACE(reply);
    printing run(source_values(1, 1, 1, 300, 0, 52));
    int printed_lines = 0;
    run.disk.set_fault_seam([&](const file_step& step) {
      return step.what == file_step::kind::print && ++printed_lines == 1
                 ? error_code::device_unavailable
                 : 0;
    });
    run.screen.watch_key_waits([&](const memory_console& screen) {
      // The count is still 0 at the notice's pause and becomes 1 with the failed first line, so
      // the message is compared just while the trap waits.
      if (printed_lines == 1) {
        EXPECT_EQ(screen.text_at(11, 5, 67), message);
      }
    });
    run.screen.answer("");
    run.screen.answer(reply);
    run.print();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.screen.beeps(), 1);
    EXPECT_EQ(run.screen.text_at(11, 5, 75), std::string(74, ' ') + frame_char);
    if (*reply == '\0') {
      printing clean(source_values(1, 1, 1, 300, 0, 52));
      clean.screen.answer("");
      clean.print();
      EXPECT_EQ(run.printed(), clean.printed());
    } else {
      // The count of attempts shows that the later lines were not even tried, which the empty page
      // alone would not prove.
      EXPECT_EQ(printed_lines, 1) << "nothing printed after abandoning";
      EXPECT_EQ(run.printed(), "");
    }
  }
}

// Past the first line a missing printer is no condition the trap knows.
TEST(PrintedEstimate, NoPrinterAfterTheFirstLineEndsTheProgram) {
  printing run(source_values(1, 1, 1, 300, 0, 52));
  int printed_lines = 0;
  run.disk.set_fault_seam([&](const file_step& step) {
    // The same error code as in the test before, raised one step later. It now stops the run with
    // that code and the printer's name instead of bringing up the prompt.
    return step.what == file_step::kind::print && ++printed_lines == 2
               ? error_code::device_unavailable
               : 0;
  });
  run.screen.answer("");
  run.print();
  EXPECT_EQ(run.stopped_code, error_code::device_unavailable) << "printing went on";
  EXPECT_EQ(run.stopped_subject, standard_printer_file);
}

}  // namespace
}  // namespace morvane::withhold
