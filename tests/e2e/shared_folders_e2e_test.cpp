// The suite where the system or other users set its files against it: a limit on the size of the
// files it writes, links and files another user planted in a folder shared with them, a parent
// that leaves it no exit of its printer command to learn, and a running program as its printer.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"
#include "withholding_script.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

constexpr uid_t another_user = 65534;  // nobody
constexpr std::string_view disk_full = "Too many files on disk to create MVEST ";
constexpr std::string_view write_protected = "The diskette is write protected!         ";
constexpr std::string_view no_printer = "No printer is available? (A to abort)    ";

void put_file(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// What a program started while it lives inherits from this process: a limit on the size of the
// files it writes, with SIGXFSZ ignored, and SIGCHLD ignored or not.
class inherited_at_start {
 public:
  inherited_at_start(rlim_t file_size, bool children_ignored) {
    ::getrlimit(RLIMIT_FSIZE, &size_before_);
    rlimit limited = size_before_;
    limited.rlim_cur = file_size;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    ::signal(SIGXFSZ, SIG_IGN);
    if (children_ignored) ::signal(SIGCHLD, SIG_IGN);
  }
  ~inherited_at_start() {
    ::setrlimit(RLIMIT_FSIZE, &size_before_);
    ::signal(SIGXFSZ, SIG_DFL);
    ::signal(SIGCHLD, SIG_DFL);
  }
  inherited_at_start(const inherited_at_start&) = delete;
  inherited_at_start& operator=(const inherited_at_start&) = delete;

 private:
  rlimit size_before_{};
};

// Lifts the size limit of a running program, as a user who mends the cause would.
void lift_file_size_limit(const pty_session& session) {
  rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  ASSERT_EQ(::prlimit(session.program_pid(), RLIMIT_FSIZE, &unlimited, nullptr), 0);
}

// The standard error report, naming the file on its row or the next.
void expect_stopped_with(pty_session& session, std::string_view report, std::string_view file) {
  const ending ended = session.wait_for_exit();
  EXPECT_NE(ended.exit_code.value_or(0), 0) << ended;
  expect_modes_restored(session);
  const std::string shown = session.screen_text();
  const std::size_t at = shown.find(report);
  EXPECT_NE(at, std::string::npos) << shown;
  EXPECT_NE(shown.find(file, at), std::string::npos) << shown;
}

std::vector<std::string> files_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SharedFolder : public SuiteInTerminal {
 protected:
  std::unique_ptr<pty_session> start_program(std::string_view program,
                                             std::vector<std::string> environment = {}) {
    session_options options;
    options.program = built_programs / program;
    options.environment = std::move(environment);
    auto session = start(options);
    session->wait_for_key_wait();
    return session;
  }
  // mvprint waiting for Enter to begin printing the scripted estimate's summary.
  std::unique_ptr<pty_session> mvprint_waiting(std::vector<std::string> environment = {}) {
    put_file(scratch_ / "mvest.tmp", summary_file_text);
    auto session = start_program("mvprint", std::move(environment));
    EXPECT_EQ(text_at(*session, 14, 17, 48), "Press enter to begin Printing the 1987 Estimate.");
    return session;
  }
  void expect_printed_then_menu(pty_session& session) {
    session.watch_for(12, 20, "Loading Main Menu.");
    session.send("\r");
    session.wait_for_key_wait();
    EXPECT_TRUE(session.was_seen("Loading Main Menu.")) << session.screen_text();
  }
  std::vector<std::string> report_printed_today() const { return summary_report(date_today()); }
};

// ---------------------------------------------------------------------------------------------
// A limit on the size of the files a program writes (ulimit -f), met while writing each kind of
// file: it is a full disk, and what was being written is whole or not there at all.

using FileSizeLimit = SharedFolder;

TEST_F(FileSizeLimit, EndsTheStartWithAFullDiskAndTheLogAsItWas) {
  const std::string earlier(3 * 25, '=');
  put_file(scratch_ / "MVUSE.log", earlier);
  std::unique_ptr<pty_session> session;
  {
    const inherited_at_start limit(90, false);
    session = start();
  }
  session->wait_for_key_wait();
  session->send("\r");
  expect_stopped_with(
      *session, "MVSTART stopped: error 67, too many files: a file cannot be created", "MVUSE.log");
  EXPECT_EQ(file_contents(scratch_ / "MVUSE.log"), earlier) << "a torn line was left";
}

TEST_F(FileSizeLimit, HoldsTheSaveAtTheTrapWithTheOldFileUntilThereIsRoom) {
  put_file(scratch_ / "mvest.tmp", "old\r\n");
  std::unique_ptr<pty_session> session;
  {
    // Room for the start's log line and the goal, not for the summary record.
    const inherited_at_start limit(100, false);
    session = start_at_main_menu();
  }
  session->send("2\r");
  session->wait_for_key_wait();
  answer_each(*session, answers_up_to_the_tax);
  answer_each(*session, answers_after_the_tax);
  session->send("y\r");
  session->wait_for_key_wait();
  EXPECT_EQ(text_at(*session, 11, 5, static_cast<int>(disk_full.size())), disk_full)
      << session->screen_text();
  EXPECT_EQ(file_contents(scratch_ / "mvest.tmp"), "old\r\n");

  lift_file_size_limit(*session);
  session->send("\r");
  session->wait_for_key_wait();
  answer_each(*session, scripted::script{{scripted::continue_pause, ""}});
  EXPECT_EQ(text_at(*session, 14, 17, 48), "Press enter to begin Printing the 1987 Estimate.");
  EXPECT_EQ(file_contents(scratch_ / "mvest.tmp"), summary_file_text);
  EXPECT_EQ(files_in(scratch_), (std::vector<std::string>{"MVUSE.log", "mvest.tax", "mvest.tmp"}));
}

TEST_F(FileSizeLimit, HoldsTheReportAtTheLineThatCrossesItAndPrintsEachLineOnce) {
  const std::string earlier(1000, '=');
  put_file(scratch_ / "lpt1.prn", earlier);
  put_file(scratch_ / "mvest.tmp", summary_file_text);
  std::unique_ptr<pty_session> session;
  {
    const inherited_at_start limit(1500, false);
    session = start_program("mvprint");
  }
  session->send("\r");
  session->wait_for_key_wait();
  EXPECT_EQ(text_at(*session, 11, 5, static_cast<int>(disk_full.size())), disk_full)
      << session->screen_text();
  const std::string printed_so_far = file_contents(scratch_ / "lpt1.prn");
  EXPECT_TRUE(printed_so_far.ends_with("\r\n")) << "a torn line was left";

  lift_file_size_limit(*session);
  expect_printed_then_menu(*session);
  const std::string printed = file_contents(scratch_ / "lpt1.prn");
  ASSERT_TRUE(printed.starts_with(earlier));
  EXPECT_EQ(printed_lines(printed.substr(earlier.size())), report_printed_today());
}

// ---------------------------------------------------------------------------------------------
// What another user planted in a folder all may write in, as the suite is run there: nothing of
// the suite's reaches it, and the user is told which file was refused.

struct planted_case {
  const char* name;
  std::string file;  // MVUSE.log or lpt1.prn
  bool link;         // to a file beside it; else a file of another user's
};

void PrintTo(const planted_case& tested, std::ostream* out) {
  *out << tested.name;
}

class PlantedInASharedFolder : public SharedFolder,
                               public testing::WithParamInterface<planted_case> {};

TEST_P(PlantedInASharedFolder, IsNeverWrittenTo) {
  const planted_case& tested = GetParam();
  if (!tested.link && ::geteuid() != 0) {
    GTEST_SKIP() << "only root can give a file to another user";
  }
  const fs::path planted = scratch_ / tested.file;
  const fs::path target = scratch_ / "elsewhere";
  if (tested.link) {
    put_file(target, "the victim's\r\n");
    fs::create_symlink(target, planted);
  } else {
    put_file(planted, "another user's\r\n");
    ASSERT_EQ(::chown(planted.c_str(), another_user, another_user), 0);
  }
  ASSERT_EQ(::chmod(scratch_.c_str(), 01777), 0);
  const std::string before = file_contents(planted);
  const std::string code = "error 70, permission denied: the disk is write-protected";

  if (tested.file == "MVUSE.log") {
    auto session = start();
    session->send("\r");
    expect_stopped_with(*session, "MVSTART stopped: " + code, "MVUSE.log");
  } else {
    auto session = mvprint_waiting();
    session->send("\r");
    session->wait_for_key_wait();
    EXPECT_EQ(text_at(*session, 11, 5, static_cast<int>(write_protected.size())), write_protected);
    // The user moves the file out of the way and tries again: the report goes to a file of
    // their own.
    fs::rename(planted, scratch_ / "moved");
    expect_printed_then_menu(*session);
    EXPECT_EQ(file_contents(scratch_ / "moved"), before);
    if (tested.link) {
      EXPECT_EQ(file_contents(target), "the victim's\r\n");
    }
    EXPECT_EQ(printed_lines(file_contents(planted)), report_printed_today());
    return;
  }
  EXPECT_EQ(file_contents(planted), before);
  EXPECT_EQ(fs::is_symlink(planted), tested.link);
}

INSTANTIATE_TEST_SUITE_P(
    plants, PlantedInASharedFolder,
    testing::Values(planted_case{"link_as_the_log", "MVUSE.log", true},
                    planted_case{"another_users_log", "MVUSE.log", false},
                    planted_case{"link_as_the_printer_file", "lpt1.prn", true},
                    planted_case{"another_users_printer_file", "lpt1.prn", false}),
    [](const testing::TestParamInfo<planted_case>& tested) { return tested.param.name; });

// ---------------------------------------------------------------------------------------------
// A printer command started by a program whose parent ignores SIGCHLD: its exit is never seen,
// and the report it took is printed once.

TEST_F(SharedFolder, APrinterCommandUnderAParentIgnoringSigchldPrintsTheReportOnce) {
  const fs::path command = scratch_ / "counting-printer";
  put_file(command, "#!/bin/sh\n(cat; echo '<end of job>') >> \"$1\"\n");
  fs::permissions(command, fs::perms::owner_all);
  const fs::path jobs = scratch_ / "jobs";
  std::unique_ptr<pty_session> session;
  {
    const inherited_at_start children_ignored(RLIM_INFINITY, true);
    session = mvprint_waiting(
        {"MORVANE_PRINTER=|" + command.string() + " " + jobs.string(), "MORVANE_PRINTER_WAIT=2"});
  }
  expect_printed_then_menu(*session);
  std::vector<std::string> one_job = report_printed_today();
  one_job.back() += "<end of job>\n";
  EXPECT_EQ(printed_lines(file_contents(jobs)), one_job);
}

// ---------------------------------------------------------------------------------------------
// A printer path that names a program being run: no printer is there, and the report may be
// abandoned.

class RunningProgramAsPrinter : public SharedFolder {
 protected:
  void SetUp() override {
    SharedFolder::SetUp();
    running_ = scratch_ / "running-program";
    fs::copy_file("/bin/sleep", running_);
    fs::permissions(running_, fs::perms::owner_all);
    const std::string path = running_.string();
    char* const arguments[] = {const_cast<char*>(path.c_str()), const_cast<char*>("60"), nullptr};
    ASSERT_EQ(::posix_spawn(&program_, path.c_str(), nullptr, nullptr, arguments, environ), 0);
    // Running once it is no longer the spawning copy of this process.
    const fs::path image = "/proc/" + std::to_string(program_) + "/exe";
    std::error_code unreadable;
    for (int tries = 0; tries < 500 && fs::read_symlink(image, unreadable) != running_; ++tries) {
      ::usleep(2000);
    }
  }
  void TearDown() override {
    if (program_ > 0) {
      ::kill(program_, SIGKILL);
      ::waitpid(program_, nullptr, 0);
    }
    SharedFolder::TearDown();
  }

  fs::path running_;
  pid_t program_ = -1;
};

TEST_F(RunningProgramAsPrinter, IsNoPrinterInMvprint) {
  auto session = mvprint_waiting({"MORVANE_PRINTER=" + running_.string()});
  session->send("\r");
  session->wait_for_key_wait();
  EXPECT_EQ(text_at(*session, 11, 5, static_cast<int>(no_printer.size())), no_printer)
      << session->screen_text();
  session->watch_for(12, 20, "Loading Main Menu.");
  session->send("a\r");
  session->wait_for_key_wait();
  EXPECT_TRUE(session->was_seen("Loading Main Menu.")) << session->screen_text();
  session->send("4\r");
  const ending ended = session->wait_for_exit();
  EXPECT_EQ(ended.exit_code, 0) << ended;
  expect_modes_restored(*session);
}

TEST_F(RunningProgramAsPrinter, IsNoPrinterInMvwithldWhichKeepsItsSource) {
  put_file(scratch_ / "mvest.tax", "4900.8\r\n");
  auto session = start_program("mvwithld", {"MORVANE_PRINTER=" + running_.string()});
  answer_each(*session, scripted::weekly_300);
  // Accumulated, printed: the first line finds no printer.
  answer_each(*session, {"", "y", ""});
  EXPECT_EQ(text_at(*session, 11, 5, static_cast<int>(no_printer.size())), no_printer)
      << session->screen_text();
  answer_each(*session, {"a"});
  EXPECT_NE(session->row_text(2).find("Income Source     : ACME TOOL"), std::string::npos);
  EXPECT_NE(session->row_text(9).find("Accumulated Amount  :   1,888.59"), std::string::npos)
      << session->screen_text();
  EXPECT_NE(session->screen_text().find("Would you like to estimate other wages at this time?"),
            std::string::npos)
      << session->screen_text();
}

}  // namespace
}  // namespace morvane::e2e
