// The built programs asked for their help and version, or given what they do not take: each
// answers on its standard streams before it looks at the terminal, and writes no file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "pty_session.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* programs[] = {"mvstart",  "mvmenu",  "mvguide",
                                    "mvincome", "mvprint", "mvwithld"};

struct finished {
  int status = -1;
  std::string out;
  std::string err;
};

std::string read_all(int descriptor) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  return bytes;
}

// The file at `path` started as `name` in `directory`, with standard input from /dev/null and
// its output caught.
finished run_as(const fs::path& path, const std::string& name,
                const std::vector<std::string>& arguments, const fs::path& directory) {
  std::vector<std::string> words{name};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    const int keyboard = ::open("/dev/null", O_RDONLY);
    if (keyboard < 0 || ::chdir(directory.c_str()) != 0) ::_exit(126);
    ::dup2(keyboard, STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  // Small answers: each fits in its pipe, so the two are read one after the other.
  finished ended;
  ended.out = read_all(out[0]);
  ended.err = read_all(err[0]);
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    ended.status = WEXITSTATUS(status);
  }
  return ended;
}

finished run(const std::string& program, const std::vector<std::string>& arguments,
             const fs::path& directory) {
  return run_as(built_programs / program, program, arguments, directory);
}

std::vector<std::string> files_in(const fs::path& directory) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST_F(SuiteInTerminal, EveryProgramAnswersVersionAndHelpWithoutATerminal) {
  for (const std::string program : programs) {
    const finished version = run(program, {"--version"}, scratch_);
    EXPECT_EQ(version.status, 0) << program;
    EXPECT_EQ(version.out, program + " (MORVANE) " + MORVANE_VERSION + "\n");
    EXPECT_EQ(version.err, "") << program;

    const finished help = run(program, {"--help"}, scratch_);
    const finished short_help = run(program, {"-h"}, scratch_);
    EXPECT_EQ(short_help.status, 0) << program;
    EXPECT_EQ(short_help.out, help.out) << program;
    EXPECT_EQ(short_help.err, "") << program;
    EXPECT_EQ(help.status, 0) << program;
    EXPECT_EQ(help.out.rfind("Usage: " + program + " [--help | --version]\n", 0), 0U) << help.out;
    EXPECT_NE(help.out.find(program + " is the "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("MORVANE_PRINTER"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "") << program;
    // Read on an 80-column terminal, as the programs' other messages: within 79 columns.
    for (std::size_t start = 0, end; start < help.out.size(); start = end + 1) {
      end = std::min(help.out.find('\n', start), help.out.size());
      EXPECT_LE(end - start, 79U) << help.out.substr(start, end - start);
    }
  }
  EXPECT_EQ(files_in(scratch_), std::vector<std::string>{});
}

// The six programs are one file: the name it is started by, matched as a hand-over matches it,
// chooses the program; the start screen's file is the image itself, the other names link to it.
TEST_F(SuiteInTerminal, TheNameTheProgramImageIsStartedByChoosesTheProgram) {
  EXPECT_FALSE(fs::is_symlink(built_programs / "mvstart"));
  for (const std::string program : programs) {
    EXPECT_TRUE(fs::equivalent(built_programs / program, built_programs / "mvstart")) << program;
  }
  const fs::path image = built_programs / "mvstart";
  struct name_case {
    std::string started_as;
    int status;
    std::string out;
    std::string err;
  };
  const std::string unknown = ": not a MORVANE program; start the suite with mvstart\n";
  for (const name_case& tested : {
           name_case{"/opt/suite/MVWITHLD", 0, "mvwithld (MORVANE) " MORVANE_VERSION "\n", ""},
           name_case{"mvmenu", 0, "mvmenu (MORVANE) " MORVANE_VERSION "\n", ""},
           name_case{"morvane", 2, "", "morvane" + unknown},
           name_case{"mvstart.old", 2, "", "mvstart.old" + unknown},
           name_case{"/usr/bin/", 2, "", "morvane" + unknown},
           name_case{"mv\x1b[2Jmenu", 2, "", "mv\\x1b[2Jmenu" + unknown},
       }) {
    const finished ended = run_as(image, tested.started_as, {"--version"}, scratch_);
    EXPECT_EQ(ended.status, tested.status) << tested.started_as;
    EXPECT_EQ(ended.out, tested.out) << tested.started_as;
    EXPECT_EQ(ended.err, tested.err) << tested.started_as;
  }
  EXPECT_EQ(files_in(scratch_), std::vector<std::string>{});
}

// --help and --version are answered only alone; anything beside them is refused as any misuse.
TEST_F(SuiteInTerminal, AProgramRefusesWhatItDoesNotTakeWithAUsageStatus) {
  struct refused_case {
    std::string program;
    std::vector<std::string> arguments;
    std::string problem;
  };
  for (const refused_case& tested : {
           refused_case{"mvincome", {"--printer=lp"}, "unknown option '--printer=lp'"},
           refused_case{"mvstart", {"--help", "extra"}, "unexpected argument 'extra'"},
           refused_case{"mvmenu", {"--version", "extra"}, "unexpected argument 'extra'"},
           refused_case{
               "mvwithld", {"--help", "--version"}, "unexpected option '--version' after '--help'"},
           refused_case{
               "mvprint", {"--version", "--help"}, "unexpected option '--help' after '--version'"},
           refused_case{"mvguide", {"-h", "extra"}, "unexpected argument 'extra'"},
           refused_case{"mvincome",
                        {"-h", "--answer-names"},
                        "unexpected option '--answer-names' after '-h'"},
           refused_case{"mvwithld",
                        {"--answer-names", "-h"},
                        "unexpected option '-h' after '--answer-names'"},
       }) {
    const finished refused = run(tested.program, tested.arguments, scratch_);
    EXPECT_EQ(refused.status, 2) << tested.problem;
    EXPECT_EQ(refused.out, "") << tested.problem;
    EXPECT_EQ(refused.err, tested.program + ": " + tested.problem + "; '" + tested.program +
                               " --help' tells more\n");
  }
  EXPECT_EQ(files_in(scratch_), std::vector<std::string>{});
}

// The programs' own messages begin as the option errors do, with the name typed in lower case.
TEST_F(SuiteInTerminal, EveryProgramNamesItselfInLowerCaseWhereItFindsNoTerminal) {
  for (const std::string program : programs) {
    const finished refused = run(program, {}, scratch_);
    EXPECT_EQ(refused.status, 1) << program;
    EXPECT_EQ(refused.out, "") << program;
    EXPECT_EQ(refused.err, program +
                               ": standard input is not a terminal; MORVANE runs in an interactive "
                               "terminal of at least 80 columns and 25 rows.\n");
  }
  EXPECT_EQ(files_in(scratch_), std::vector<std::string>{});
}

// In a terminal the answer is plain text: no mode is changed and no control sequence sent, so
// the shell's screen goes on below it.
TEST_F(SuiteInTerminal, HelpInATerminalLeavesTheTerminalAsItWas) {
  for (const char* argument : {"--help", "--colour"}) {
    session_options options;
    options.arguments = {argument};
    auto session = start(options);
    const ending ended = session->wait_for_exit();
    EXPECT_EQ(ended.exit_code, std::string(argument) == "--help" ? 0 : 2) << ended;
    EXPECT_EQ(session->received().find('\x1b'), std::string::npos) << session->received();
    EXPECT_NE(session->received().find("mvstart"), std::string::npos) << session->received();
    EXPECT_TRUE(same_modes(session->modes(), session->modes_at_start()))
        << describe_modes(session->modes());
  }
  EXPECT_EQ(files_in(scratch_), std::vector<std::string>{});
}

}  // namespace
}  // namespace morvane::e2e
