// Real printer and disk faults met by the programs in a pseudo-terminal: a device out of paper, a
// FIFO nobody reads, printer commands that never finish or cannot start, a printer in a missing
// folder, and a read-only or full disk under the income tax estimator's save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "joined.h"
#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "small_disk.h"
#include "suite_in_terminal.h"
#include "withholding_script.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view corrected_prompt = "Press enter when corrected... ";
// The withholding estimator's own prompt, without the dots.
constexpr std::string_view withholding_corrected_prompt = "Press enter when corrected";

// A trap waits on row 11: its message from column 5, the prompt right after it, the cursor after
// the prompt, and the frame around it untouched.
void expect_trap_message(const pty_session& session, std::string_view message,
                         std::string_view prompt) {
  const int length = static_cast<int>(message.size() + prompt.size());
  EXPECT_EQ(text_at(session, 11, 5, length), std::string(message) + std::string(prompt))
      << session.screen_text();
  EXPECT_EQ(session.cursor(), (position{11, 5 + length}));
  expect_frame(session, double_lines);
}

// Row 11 as the trap leaves it: blank inside the frame.
void expect_trap_row_cleared(const pty_session& session) {
  EXPECT_EQ(text_at(session, 11, 5, 74), std::string(74, ' '));
  expect_frame(session, double_lines);
}

// The processes started under this name (their first argument).
std::vector<pid_t> processes_started_as(const fs::path& program) {
  std::vector<pid_t> found;
  std::error_code failure;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", failure)) {
    // A process that ends between the listing and the read shows no arguments.
    std::ifstream command_line(entry.path() / "cmdline", std::ios::binary);
    std::string first_argument;
    std::getline(command_line, first_argument, '\0');
    if (first_argument != program.string()) continue;
    const std::string number = entry.path().filename().string();
    found.push_back(static_cast<pid_t>(std::stol(number)));
  }
  return found;
}

// The report as printed, dated as at `printed_on` or, printed across midnight, the day after.
std::vector<std::string> expected_summary(const std::vector<std::string>& page,
                                          const std::string& printed_on) {
  const std::string today = date_today();
  return summary_report(page.size() > 1 && page[1].ends_with(today) ? today : printed_on);
}

// ---------------------------------------------------------------------------------------------
// The printer faults of mvprint, met at the report's first line.

enum class printer_fault {
  out_of_paper,
  fifo_nobody_reads,
  command_never_reads,
  command_cannot_start,
  missing_folder,
};

// How the user gets out of the message.
enum class way_out { stop_the_program, abandon_the_report, make_the_folder };

struct printer_case {
  const char* name;
  printer_fault fault;
  std::string_view message;
  way_out then;
};

void PrintTo(const printer_case& tested, std::ostream* out) {
  *out << tested.name;
}

class RealPrinterFaultsInMvprint : public SuiteInTerminal,
                                   public testing::WithParamInterface<printer_case> {
 protected:
  // A command the program failed to end is not left to outlive the test.
  void TearDown() override {
    for (const pid_t left : processes_started_as(never_reads())) ::kill(left, SIGKILL);
    SuiteInTerminal::TearDown();
  }

  // The stand-in for a printer command that never reads: sleep under a name of this test's own,
  // so that its process can be told from any other.
  fs::path never_reads() const { return scratch_ / "never-reads"; }

  // Makes the fault; gives the printer setting that meets it.
  std::string faulty_printer(printer_fault fault) {
    switch (fault) {
      case printer_fault::out_of_paper:
        return "/dev/full";
      case printer_fault::fifo_nobody_reads: {
        const fs::path fifo = scratch_ / "printer.fifo";
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
        return fifo.string();
      }
      case printer_fault::command_never_reads:
        fs::create_symlink("/bin/sleep", never_reads());
        return joined('|', never_reads().string(), " 60");
      case printer_fault::command_cannot_start:
        return "|morvane-no-such-command";
      case printer_fault::missing_folder:
        return (scratch_ / "missing" / "printer.prn").string();
    }
    return {};
  }

  // mvprint waiting for Enter to begin printing the scripted estimate.
  std::unique_ptr<pty_session> waiting_to_print(session_options options) {
    auto session = start_at_main_menu(std::move(options));
    estimate_to_the_print_wait(*session);
    return session;
  }
};

TEST_P(RealPrinterFaultsInMvprint, ShowsItsMessageAtEachTryUntilMendedOrAbandoned) {
  const printer_case& tested = GetParam();
  session_options options;
  // A second of patience is plenty for a printer that answers at all.
  options.environment = {"MORVANE_PRINTER=" + faulty_printer(tested.fault),
                         "MORVANE_PRINTER_WAIT=1"};
  auto session = waiting_to_print(options);

  // The first try meets the fault, and Enter alone tries the same line again.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    session->send("\r");
    session->wait_for_key_wait();
    expect_trap_message(*session, tested.message, corrected_prompt);
  }

  if (tested.then == way_out::stop_the_program) {
    session->send_signal(SIGTERM);
    const ending ended = session->wait_for_exit();
    EXPECT_NE(ended.exit_code, 0) << ended;
    expect_shell_screen(*session);
    expect_modes_restored(*session);
    return;
  }

  const bool command_waits = tested.fault == printer_fault::command_never_reads;
  if (command_waits) {
    EXPECT_FALSE(processes_started_as(never_reads()).empty());
  }
  const std::string printed_on = date_today();
  session->watch_for(12, 20, "Loading Main Menu.");
  if (tested.then == way_out::make_the_folder) {
    fs::create_directory(scratch_ / "missing");
    session->send("\r");
  } else {
    session->send("a\r");
  }
  session->wait_for_key_wait();

  EXPECT_TRUE(session->was_seen("Loading Main Menu."));
  expect_screen(*session, main_menu_after_printing());
  EXPECT_EQ(session->cursor(), (position{20, 51}));
  if (tested.then == way_out::make_the_folder) {
    const std::vector<std::string> page =
        printed_lines(file_contents(scratch_ / "missing" / "printer.prn"));
    EXPECT_EQ(page, expected_summary(page, printed_on));
  }
  // An abandoned report leaves no command behind to print it later.
  if (command_waits) {
    EXPECT_EQ(processes_started_as(never_reads()), std::vector<pid_t>{});
  }

  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

INSTANTIATE_TEST_SUITE_P(
    printers, RealPrinterFaultsInMvprint,
    testing::Values(
        printer_case{"out_of_paper", printer_fault::out_of_paper,
                     "The printer is out of paper!             ", way_out::stop_the_program},
        printer_case{"fifo_nobody_reads", printer_fault::fifo_nobody_reads,
                     "The printer is not on-line! (A to abort) ", way_out::abandon_the_report},
        printer_case{"command_never_reads", printer_fault::command_never_reads,
                     "The printer is not on-line! (A to abort) ", way_out::abandon_the_report},
        printer_case{"command_cannot_start", printer_fault::command_cannot_start,
                     "No printer is available? (A to abort)    ", way_out::abandon_the_report},
        printer_case{"missing_folder", printer_fault::missing_folder,
                     "No printer is available? (A to abort)    ", way_out::make_the_folder}),
    [](const testing::TestParamInfo<printer_case>& tested) { return tested.param.name; });

// ---------------------------------------------------------------------------------------------
// The withholding estimator with no printer at all.

using RealNoPrinterInMvwithld = SuiteInTerminal;

TEST_F(RealNoPrinterInMvwithld, AbandoningTheEstimateGoesOnToTheOtherWagesQuestion) {
  {
    std::ofstream goal(scratch_ / "mvest.tax", std::ios::binary);
    goal << "4900.8\r\n";
  }
  session_options options;
  options.environment = {"MORVANE_PRINTER=|morvane-no-such-command"};
  auto session = start_at_main_menu(options);
  session->send("3\r");
  session->wait_for_key_wait();
  // Weekly pay of 300 at single rates, accumulated, printed; the printing notice waits.
  answer_each(*session, scripted::joined({scripted::weekly_300,
                                          {
                                              {"Accumulate this estimate with others", ""},
                                              {"like to print this estimate", "y"},
                                          }}));

  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    session->send("\r");
    session->wait_for_key_wait();
    expect_trap_message(*session, "No printer is available? (A to abort)    ",
                        withholding_corrected_prompt);
  }

  session->send("a\r");
  session->wait_for_key_wait();
  expect_trap_row_cleared(*session);
  expected_screen question;
  put_frame(question, double_lines);
  question.put(12, 10, "Would you like to estimate other wages at this time? <Yes>:");
  EXPECT_EQ(session->row_text(12), question.row(12));
  EXPECT_EQ(session->cursor(), (position{12, 70}));
  EXPECT_EQ(text_at(*session, 7, 5, 26), "Total Pay Amount  : 300.00");

  answer_each(*session, {"N"});
  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

// ---------------------------------------------------------------------------------------------
// Disk faults under MVINCOME's save: the suite runs in a folder of its own, a small file system
// mounted for the test where that is allowed.

enum class disk_fault { write_protected, full };

struct disk_case {
  const char* name;
  disk_fault fault;
  std::string_view message;
};

void PrintTo(const disk_case& tested, std::ostream* out) {
  *out << tested.name;
}

class RealDiskFaultsInMvincome : public SuiteInTerminal,
                                 public testing::WithParamInterface<disk_case> {
 protected:
  void SetUp() override {
    SuiteInTerminal::SetUp();
    disk_ = scratch_ / "disk";
    small_.emplace(disk_);
  }

  void TearDown() override {
    small_.reset();
    if (protected_by_permissions_) fs::permissions(disk_, fs::perms::owner_all);
    SuiteInTerminal::TearDown();
  }

  // Why the fault cannot be made here; empty when it can.
  std::string cannot_make(disk_fault fault) const {
    if (small_->mounted()) return {};
    // Without a mount of its own only a user who heeds permissions can be kept from writing.
    if (fault == disk_fault::write_protected && ::geteuid() != 0) return {};
    return "no file system could be mounted for the test (" + small_->mount_failure() + ")" +
           (fault == disk_fault::write_protected ? " and root writes whatever the permissions"
                                                 : ", and filling a shared disk is not an option");
  }

  void make(disk_fault fault) {
    if (fault == disk_fault::write_protected) {
      if (small_->mounted()) {
        ASSERT_EQ(::mount(nullptr, disk_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
      } else {
        fs::permissions(disk_, fs::perms::owner_read | fs::perms::owner_exec);
        protected_by_permissions_ = true;
      }
      return;
    }
    const int failure = small_->fill();
    ASSERT_EQ(failure, ENOSPC) << std::strerror(failure);
  }

  void mend(disk_fault fault) {
    if (fault == disk_fault::full) {
      fs::remove(disk_ / "filler");
    } else if (small_->mounted()) {
      ASSERT_EQ(::mount(nullptr, disk_.c_str(), nullptr, MS_REMOUNT, nullptr), 0)
          << std::strerror(errno);
    } else {
      fs::permissions(disk_, fs::perms::owner_all);
      protected_by_permissions_ = false;
    }
  }

  std::set<std::string> files_on_disk() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(disk_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  fs::path disk_;
  std::optional<small_disk> small_;
  bool protected_by_permissions_ = false;
};

TEST_P(RealDiskFaultsInMvincome, TheSaveWaitsAtTheMessageUntilTheDiskIsMended) {
  const disk_case& tested = GetParam();
  if (const std::string reason = cannot_make(tested.fault); !reason.empty()) {
    GTEST_SKIP() << reason;
  }
  session_options options;
  options.program = built_programs / "mvstart";
  options.directory = disk_;
  options.environment = {"MORVANE_PRINTER=" + (scratch_ / "printer.prn").string()};
  auto session = std::make_unique<pty_session>(options);
  session->wait_for_key_wait();
  answer_each(*session, {"", "2"});
  answer_each(*session, answers_up_to_the_tax);
  answer_each(*session, answers_after_the_tax);

  make(tested.fault);
  // The save meets the fault, and Enter before the disk is mended meets it again.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    session->send(attempt == 1 ? "y\r" : "\r");
    session->wait_for_key_wait();
    expect_trap_message(*session, tested.message, corrected_prompt);
  }

  mend(tested.fault);
  session->send("\r");
  session->wait_for_key_wait();
  expect_trap_row_cleared(*session);
  EXPECT_EQ(text_at(*session, 14, 29, 23), "Press enter to continue");
  EXPECT_EQ(file_contents(disk_ / "mvest.tax"), "4900.8\r\n");
  EXPECT_EQ(file_contents(disk_ / "mvest.tmp"), summary_file_text);
  // No unfinished copy is left beside the files.
  EXPECT_EQ(files_on_disk(), (std::set<std::string>{"MVUSE.log", "mvest.tax", "mvest.tmp"}));

  answer_each(*session, {"", ""});
  expect_screen(*session, main_menu_after_printing());
  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

INSTANTIATE_TEST_SUITE_P(
    disks, RealDiskFaultsInMvincome,
    testing::Values(disk_case{"write_protected", disk_fault::write_protected,
                              "The diskette is write protected!         "},
                    disk_case{"full", disk_fault::full, "Too many files on disk to create MVEST "}),
    [](const testing::TestParamInfo<disk_case>& tested) { return tested.param.name; });

}  // namespace
}  // namespace morvane::e2e
