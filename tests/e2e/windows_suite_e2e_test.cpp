// The Windows build under Wine against the Linux build: the same keys typed into each, in a
// pseudo-terminal and a scratch folder of its own, must show the same cells and cursor at every
// key wait, leave the same stored files and print the same pages. The Windows build's folder
// comes from MORVANE_WINDOWS_BUILD; without it, or without Wine, the cases are skipped.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "answer_steps.h"
#include "estimate_script.h"
#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"
#include "withholding_script.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

enum class build { linux_image, windows_under_wine };

const char* name_of(build which) {
  return which == build::linux_image ? "Linux" : "Wine";
}

fs::path windows_build() {
  const char* folder = std::getenv("MORVANE_WINDOWS_BUILD");
  return folder != nullptr ? fs::path(folder) : fs::path();
}

bool wine_installed() {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && fs::exists(fs::path(folder) / "wine")) return true;
  }
  return false;
}

// A path as a Windows program under Wine names it: the build machine's root is drive Z:.
std::string on_drive_z(const fs::path& path) {
  return "Z:" + path.string();
}

// What a run showed at each key wait, the cursor's place last.
std::string snapshot(const pty_session& session) {
  std::ostringstream shown;
  shown << session.screen_text() << "cursor at " << session.cursor() << '\n';
  return shown.str();
}

// The status a POSIX shell shows for the ending: 128 and the signal's number for a signal.
int shell_status(const ending& ended) {
  if (ended.signal) return 128 + *ended.signal;
  return ended.exit_code.value_or(-1);
}

struct recorded_run {
  std::vector<std::string> screens;  // at each key wait
  ending ended;
  std::string screen_at_end;
};

// The default printer of each build: lpt1.prn is a device name on Windows.
const char* default_printer(build which) {
  return which == build::linux_image ? "lpt1.prn" : "printer.prn";
}

// A journey through the suite: each answer typed with Enter once its question shows on the row
// where the cursor waits, then the keys that end the suite.
struct journey {
  const char* program;
  scripted::script answers;
  std::string last_keys;
  int shell_status;
  bool goal_file;  // the goal of the scripted estimate stored before the start
};

class WindowsSuiteUnderWine : public testing::Test {
 protected:
  void SetUp() override {
    if (windows_build().empty()) GTEST_SKIP() << "MORVANE_WINDOWS_BUILD names no Windows build";
    if (!fs::exists(windows_build() / "bin" / "mvstart.exe")) {
      GTEST_SKIP() << windows_build() << " holds no bin/mvstart.exe";
    }
    if (!wine_installed()) GTEST_SKIP() << "wine is not installed";
    for (fs::path* folder : {&linux_folder_, &windows_folder_}) {
      std::string pattern = (fs::temp_directory_path() / "morvane-wine-e2e-XXXXXX").string();
      ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
      *folder = pattern;
    }
  }

  void TearDown() override {
    std::error_code ignored;
    for (const fs::path& folder : {linux_folder_, windows_folder_}) {
      if (!folder.empty()) fs::remove_all(folder, ignored);
    }
  }

  const fs::path& folder(build which) const {
    return which == build::linux_image ? linux_folder_ : windows_folder_;
  }

  // The program started in its build's scratch folder; under Wine through the relay that gives
  // it the announcements' file, in the Windows build's own prefix with its server started first.
  std::unique_ptr<pty_session> start(build which, const std::string& program,
                                     std::vector<std::string> environment = {}) {
    session_options options;
    options.directory = folder(which);
    options.environment = std::move(environment);
    if (which == build::linux_image) {
      options.program = built_programs / program;
      return std::make_unique<pty_session>(options);
    }
    options.program = MORVANE_WINE_RUN;
    options.key_wait_file = folder(which) / "key-waits.txt";
    options.arguments = {(windows_build() / "wine").string(),
                         (windows_build() / "tests" / "key_wait_relay.exe").string(),
                         on_drive_z(options.key_wait_file),
                         on_drive_z(windows_build() / "bin" / (program + ".exe"))};
    return std::make_unique<pty_session>(options);
  }

  // What a case looks at beyond the screen, at each key wait of a build.
  using wait_check = std::function<void(build, const pty_session&)>;

  recorded_run run(build which, const journey& taken, std::vector<std::string> environment,
                   const wait_check& at_each_wait) {
    SCOPED_TRACE(name_of(which));
    if (taken.goal_file) {
      std::ofstream(folder(which) / "mvest.tax", std::ios::binary) << "4900.8\r\n";
    }
    auto session = start(which, taken.program, std::move(environment));
    recorded_run recorded;
    for (const scripted::step& next : taken.answers) {
      session->wait_for_key_wait();
      recorded.screens.push_back(snapshot(*session));
      if (at_each_wait) at_each_wait(which, *session);
      const int row = session->cursor().row;
      if (session->row_text(row).find(next.asks) == std::string::npos) {
        ADD_FAILURE() << "\"" << next.answer << "\" to \"" << next.asks << "\" met row " << row
                      << ":\n"
                      << session->screen_text();
        return recorded;
      }
      session->send(next.answer + "\r");
    }
    session->wait_for_key_wait();
    recorded.screens.push_back(snapshot(*session));
    session->send(taken.last_keys);
    EXPECT_FALSE(session->wait_for_key_wait_or_end(failure_guard))
        << "the suite waits for a key after its last:\n"
        << session->screen_text();
    recorded.ended = session->wait_for_exit();
    recorded.screen_at_end = session->screen_text();
    // Wine puts the terminal's modes back as the suite does on Linux.
    expect_modes_restored(*session);
    return recorded;
  }

  // Both builds through the journey, compared at every key wait and at the end.
  void expect_same_journey(const journey& taken, const std::vector<std::string>& linux_variables,
                           const std::vector<std::string>& windows_variables,
                           const wait_check& at_each_wait = {}) {
    const auto started = std::chrono::steady_clock::now();
    const recorded_run on_linux = run(build::linux_image, taken, linux_variables, at_each_wait);
    const auto linux_done = std::chrono::steady_clock::now();
    const recorded_run under_wine =
        run(build::windows_under_wine, taken, windows_variables, at_each_wait);
    const auto wine_done = std::chrono::steady_clock::now();
    using std::chrono::milliseconds;
    RecordProperty(
        "linux_ms",
        static_cast<int>(std::chrono::duration_cast<milliseconds>(linux_done - started).count()));
    RecordProperty(
        "wine_ms",
        static_cast<int>(std::chrono::duration_cast<milliseconds>(wine_done - linux_done).count()));
    ASSERT_EQ(under_wine.screens.size(), on_linux.screens.size());
    for (std::size_t wait = 0; wait < on_linux.screens.size(); ++wait) {
      EXPECT_EQ(under_wine.screens[wait], on_linux.screens[wait]) << "at key wait " << wait + 1;
    }
    EXPECT_EQ(shell_status(on_linux.ended), taken.shell_status) << on_linux.ended;
    EXPECT_EQ(shell_status(under_wine.ended), taken.shell_status) << under_wine.ended;
    // Wine clears the terminal when it starts: the screen it gives back is that blank one.
    EXPECT_EQ(on_linux.screen_at_end, screen_before(build::linux_image));
    EXPECT_EQ(under_wine.screen_at_end, screen_before(build::windows_under_wine));
    expect_same_files();
  }

  // The user's screen as each build found it.
  static std::string screen_before(build which) {
    std::string screen;
    for (int row = 1; row <= screen_rows; ++row) {
      std::string line;
      if (which == build::linux_image && row <= static_cast<int>(std::size(shell_lines))) {
        line = shell_lines[row - 1];
      }
      screen += line + std::string(screen_columns - line.size(), ' ') + '\n';
    }
    return screen;
  }

  // The stored files and the printed pages byte for byte, today's date aside; the start log's
  // records with their times and dates as digits of any value.
  void expect_same_files() const {
    for (const char* stored : {"mvest.tax", "mvest.tmp"}) {
      EXPECT_EQ(fs::exists(windows_folder_ / stored), fs::exists(linux_folder_ / stored)) << stored;
      EXPECT_EQ(file_contents(windows_folder_ / stored), file_contents(linux_folder_ / stored))
          << stored;
    }
    EXPECT_EQ(undated(file_contents(windows_folder_ / default_printer(build::windows_under_wine))),
              undated(file_contents(linux_folder_ / default_printer(build::linux_image))));
    const std::regex digit("[0-9]");
    EXPECT_EQ(std::regex_replace(file_contents(windows_folder_ / "MVUSE.log"), digit, "9"),
              std::regex_replace(file_contents(linux_folder_ / "MVUSE.log"), digit, "9"));
  }

  // A printed page with the date of its heading left out, which a run across midnight changes.
  static std::string undated(std::string page) {
    return std::regex_replace(page, std::regex("as of [0-9/-]+"), "as of <date>");
  }

  fs::path linux_folder_;
  fs::path windows_folder_;
};

const scripted::script guide_pages =
    scripted::joined({scripted::unnamed({""}), scripted::script{{"Enter Selection Number", "1"}},
                      scripted::script(5, {"Press enter to continue", ""})});

const scripted::script household_to_its_printed_summary =
    scripted::joined({scripted::unnamed({""}), scripted::script{{"Enter Selection Number", "2"}},
                      answers_up_to_the_tax, answers_after_the_tax,
                      scripted::script{{"print a summary of this estimate", "y"},
                                       {scripted::continue_pause, ""},
                                       {"begin Printing", ""}}});

const scripted::script withholding_to_its_printed_estimate = scripted::joined(
    {scripted::weekly_300, scripted::unnamed({"", "y", ""}), scripted::unnamed({"N"})});

struct named_journey {
  journey taken;
  const char* name;
};

void PrintTo(const named_journey& tested, std::ostream* out) {
  *out << tested.name;
}

class WindowsJourneyUnderWine : public WindowsSuiteUnderWine,
                                public testing::WithParamInterface<named_journey> {};

TEST_P(WindowsJourneyUnderWine, ShowsStoresAndPrintsWhatTheLinuxBuildDoes) {
  expect_same_journey(GetParam().taken, {}, {});
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, WindowsJourneyUnderWine,
    testing::Values(named_journey{{"mvstart", guide_pages, "4\r", 0, false},
                                  "GuidePagesThenTheEnd"},
                    named_journey{{"mvstart", household_to_its_printed_summary, "4\r", 0, false},
                                  "HouseholdToItsPrintedSummary"},
                    named_journey{{"mvwithld", withholding_to_its_printed_estimate, "4\r", 0, true},
                                  "WithholdingWithTheGoalFileToItsPrintedEstimate"},
                    // Ctrl-C at a question: the shell sees 130 from both, the signal's on Linux.
                    named_journey{{"mvstart", scripted::unnamed({""}), "\x03", 128 + SIGINT, false},
                                  "CtrlCAtTheMainMenu"}),
    [](const testing::TestParamInfo<named_journey>& tested) { return tested.param.name; });

// The processes, of either build, whose command line names `marker`.
std::vector<pid_t> processes_naming(const std::string& marker) {
  std::vector<pid_t> found;
  std::error_code failure;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", failure)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string state = file_contents(entry.path() / "stat");
    state = state.substr(std::min(state.size(), state.rfind(')') + 2), 1);
    if (state != "Z" && file_contents(entry.path() / "cmdline").find(marker) != std::string::npos) {
      found.push_back(static_cast<pid_t>(std::stol(name)));
    }
  }
  return found;
}

class WindowsHungPrinterUnderWine : public WindowsSuiteUnderWine {
 protected:
  void TearDown() override {
    for (build which : {build::linux_image, build::windows_under_wine}) {
      if (folder(which).empty()) continue;
      for (pid_t left : processes_naming(pid_file(which).string())) ::kill(left, SIGKILL);
    }
    WindowsSuiteUnderWine::TearDown();
  }

  fs::path pid_file(build which) const { return folder(which) / "printer.pid"; }

  // Gone within a few seconds of the abort, or what is left.
  std::vector<pid_t> left_after_a_while(build which) const {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    std::vector<pid_t> left = processes_naming(pid_file(which).string());
    while (!left.empty() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      left = processes_naming(pid_file(which).string());
    }
    return left;
  }
};

// A printer command that never reads, given a second: A at its trap abandons the report, and the
// command is ended with it.
TEST_F(WindowsHungPrinterUnderWine, TheCommandIsEndedWhenThePrintingIsAbandoned) {
  const journey abandoned{
      "mvstart", scripted::joined({household_to_its_printed_summary, {{"(A to abort)", "a"}}}),
      "4\r", 0, false};
  const std::string patience = "MORVANE_PRINTER_WAIT=1";
  // The pid file's name in the command line marks the command's processes.
  const fs::path linux_pid_file = pid_file(build::linux_image);
  const std::string windows_pid_file = on_drive_z(pid_file(build::windows_under_wine));
  expect_same_journey(
      abandoned,
      {"MORVANE_PRINTER=|/bin/sh -c 'echo $$ > " + linux_pid_file.string() +
           "; while :; do sleep 1; done' " + linux_pid_file.string(),
       patience},
      {"MORVANE_PRINTER=|" + on_drive_z(windows_build() / "bin" / "printer_test_command.exe") +
           " hang " + windows_pid_file,
       patience},
      [this](build which, const pty_session& session) {
        if (session.screen_text().find("(A to abort)") == std::string::npos) return;
        EXPECT_NE(processes_naming(pid_file(which).string()), std::vector<pid_t>{})
            << name_of(which) << ": no command runs at the trap";
      });
  for (build which : {build::linux_image, build::windows_under_wine}) {
    EXPECT_TRUE(fs::exists(pid_file(which))) << name_of(which) << ": the command never started";
    EXPECT_EQ(left_after_a_while(which), std::vector<pid_t>{})
        << name_of(which) << ": the command outlived the abandoned report";
  }
}

}  // namespace
}  // namespace morvane::e2e
