/*
 * Drives trapped_step on an in-memory console whose answers are queued beforehand, with steps that
 * fail a set number of times. The outcome, the number of runs, row 11 and the beeps then show
 * which way the trap went: retry, abandon, resume or the fatal report. The last test swaps the
 * fake step for a real file open that is made to fail once.
 */
#include "trap.h"

#include <gtest/gtest.h>

#include "errors.h"
#include "files.h"
#include "layout.h"
#include "memory_console.h"
#include "screen_fixture.h"

namespace morvane {
namespace {

constexpr trap_case printing_cases[]{
    {error_code::device_timeout, "The printer is not on-line! (A to abort) ",
     trap_response::retry_or_abort},
    {error_code::out_of_paper, "The printer is out of paper!             "},
    {error_code::too_many_files, "Too many files on disk to create MVEST "},
    {error_code::file_not_found, "", trap_response::resume},
};
// The trap holds only a span over the array above, so the array has to live at least as long as
// the trap.
constexpr error_trap printing_trap{printing_cases};

// A step that fails with `code` the first `failures` times it runs.
struct failing_step {
  int code;
  int failures;
  int runs = 0;
  // The run is counted before the throw, so `runs` includes failed tries. Tests pass the step by
  // std::ref, since std::function would otherwise count in its own copy.
  void operator()() {
    if (runs++ < failures) throw file_failure(code, "lpt1:");
  }
};

TEST(ErrorTrap, ReportsAtRow11AndRetriesOnlyTheFailedStep) {
  memory_console screen;
  failing_step step{error_code::out_of_paper, 1};
  // No answer is queued, so the wait for Enter throws and leaves the message on the screen to be
  // read.
  EXPECT_THROW(trapped_step(screen, printing_trap, std::ref(step)), memory_console::out_of_keys);
  EXPECT_EQ(screen.text_at(11, 5, 71),
            "The printer is out of paper!             Press enter when corrected... ");
  // The message fills 41 cells and the prompt 30, so text from column 5 ends at 75 and the cursor
  // waits at 76.
  EXPECT_EQ(screen.shown().cursor_column(), 76);
  EXPECT_EQ(screen.beeps(), 1);

  memory_console mended;
  failing_step again{error_code::out_of_paper, 2};
  mended.answer("");
  // This case is a plain retry, so "a" counts as any other answer: two failures, then the third
  // run succeeds.
  mended.answer("a");
  EXPECT_EQ(trapped_step(mended, printing_trap, std::ref(again)), step_outcome::done);
  EXPECT_EQ(again.runs, 3);
  // Success wipes columns 5 to 78 and must leave the frame at column 79 standing.
  EXPECT_EQ(mended.text_at(11, 5, 74), std::string(74, ' '));
  EXPECT_EQ(mended.text_at(11, 79, 1), frame_char);
}

TEST(ErrorTrap, AbortAnswerAbandonsOnlyWhereTheCaseAllowsIt) {
  for (const char* reply : {"A", "a"}) {
    memory_console screen;
    // Five failures are available, so a single run proves that the answer ended the work, not a
    // later success.
    failing_step step{error_code::device_timeout, 5};
    screen.answer(reply);
    EXPECT_EQ(trapped_step(screen, printing_trap, std::ref(step)), step_outcome::abandoned);
    EXPECT_EQ(step.runs, 1);
  }
  memory_console screen;
  failing_step step{error_code::device_timeout, 1};
  screen.answer("x");
  EXPECT_EQ(trapped_step(screen, printing_trap, std::ref(step)), step_outcome::done);
  EXPECT_EQ(step.runs, 2);
}

TEST(ErrorTrap, ShortMessageIsFollowedDirectlyByThePrompt) {
  memory_console screen;
  failing_step step{error_code::too_many_files, 1};
  EXPECT_THROW(trapped_step(screen, printing_trap, std::ref(step)), memory_console::out_of_keys);
  EXPECT_EQ(screen.text_at(11, 5, 69),
            "Too many files on disk to create MVEST Press enter when corrected... ");
}

TEST(ErrorTrap, UnlistedFailureEndsWithTheStandardReport) {
  memory_console screen;
  // This code is not among the printing cases, so no message, beep or wait may come before the
  // fatal error.
  failing_step step{error_code::device_unavailable, 1};
  try {
    trapped_step(screen, printing_trap, std::ref(step));
    FAIL() << "the trap came back";
  } catch (const fatal_error& error) {
    EXPECT_EQ(error.code, error_code::device_unavailable);
    EXPECT_EQ(error.subject, "lpt1:");
  }
  EXPECT_EQ(screen.beeps(), 0);
}

TEST(ErrorTrap, ResumeLeavesAtOnceWithoutAMessage) {
  memory_console screen;
  failing_step step{error_code::file_not_found, 1};
  EXPECT_EQ(trapped_step(screen, printing_trap, std::ref(step)), step_outcome::resumed);
  EXPECT_EQ(screen.text_at(11, 5, 30), std::string(30, ' '));
}

TEST(ErrorTrap, RealFileStepFailingThroughTheSeamIsRetried) {
  testing::scratch_directory folder;
  files disk(folder.path(), printer_setting::parse(""));
  int opens = 0;
  // Only open steps reach the counter: the first gets permission_denied, the second 0, which lets
  // it through.
  disk.set_fault_seam([&](const file_step& step) {
    return step.what == file_step::kind::open && opens++ == 0 ? error_code::permission_denied : 0;
  });
  static constexpr trap_case write_protected[]{
      {error_code::permission_denied, "The diskette is write protected!         "}};
  const error_trap saving{write_protected};
  memory_console screen;
  screen.answer("");
  ASSERT_EQ(
      trapped_step(screen, saving, [&] { disk.open_file("mvest.tax", file_mode::output, 1); }),
      step_outcome::done);
  // Writing works only if the retried open really left file 1 open.
  disk.write_values(1, {amount{1500}});
  disk.close_file(1);
  EXPECT_EQ(folder.read("mvest.tax"), "1500\r\n");
  EXPECT_EQ(opens, 2);
}

}  // namespace
}  // namespace morvane
