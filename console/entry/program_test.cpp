/*
 * Tests how a program's file is found from the name it was started by, and how run_main answers or
 * refuses its arguments. The lookup tests lay out small folders under the temporary folder, named
 * by process id so that parallel runs stay apart. The argument tests go through run_with, which
 * builds an argv, holds a captured_stream on standard output and on standard error, and returns
 * the status, both texts and whether the steps ran. The captures redirect descriptors of the whole
 * process, so they must end before a test reports.
 */
#include "program.h"

#include <gtest/gtest.h>
#include <unistd.h>
#ifdef _WIN32
#include <process.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace morvane {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
TEST(StartedProgram, IsFoundAsTheShellFindsIt) {
  const fs::path folder =
      fs::temp_directory_path() / ("morvane-path-" + std::to_string(::getpid()));
  fs::create_directories(folder / "empty");
  fs::create_directories(folder / "suite");
  fs::create_directories(folder / "other");
  // The unnamed stream closes at the end of the statement, so the file is there when its
  // permissions are set.
  std::ofstream(folder / "suite" / "mvstart") << "#!/bin/sh\n";
  fs::permissions(folder / "suite" / "mvstart", fs::perms::owner_all);
  // Not executable: the shell passes it over.
  std::ofstream(folder / "other" / "mvstart") << "#!/bin/sh\n";
  // The folder with the right file stands last, so the search has to pass an empty folder and a
  // file without the execute bit before it gets there.
  const std::optional<std::string> path = (folder / "empty").string() + ":" +
                                          (folder / "other").string() + ":" +
                                          (folder / "suite").string();
  EXPECT_EQ(started_program("mvstart", path), folder / "suite" / "mvstart");
  // This file was passed over in the search for want of the execute bit, yet it is returned here,
  // since a name with a folder in it is not searched for.
  EXPECT_EQ(started_program((folder / "other" / "mvstart").c_str(), path),
            folder / "other" / "mvstart")
      << "a path is taken as given";
  // A relative path comes back joined to the current directory; nothing by that name needs to
  // exist there.
  EXPECT_EQ(started_program("suite/mvstart", path), fs::current_path() / "suite/mvstart");
  EXPECT_EQ(started_program("mvstart", std::nullopt), fs::current_path() / "mvstart")
      << "nothing is searched without a search path";
  // EXPECT checks let the test go on after a failure, so the folders are removed then as well.
  fs::remove_all(folder);
}
#else
TEST(StartedProgram, IsFoundAsWindowsFindsIt) {
  const fs::path folder =
      fs::temp_directory_path() / ("morvane-path-" + std::to_string(::getpid()));
  fs::create_directories(folder / "empty");
  fs::create_directories(folder / "suite");
  // A folder of the name is no program.
  fs::create_directories(folder / "other" / "mvstart");
  // program_file_at looks for a regular file of the name, first as given and then with .exe added,
  // so the content does not matter here.
  std::ofstream(folder / "suite" / "mvstart.exe") << "MZ";
  const std::optional<std::string> path = (folder / "empty").string() + ";" +
                                          (folder / "other").string() + ";" +
                                          (folder / "suite").string();
  EXPECT_EQ(started_program("mvstart", path), folder / "suite" / "mvstart.exe")
      << "the extension is the one Windows starts a program by";
  // The file was made in lower case. Windows file names match without regard to case, and the path
  // found keeps the spelling that was asked for.
  EXPECT_EQ(started_program("MVSTART.EXE", path), folder / "suite" / "MVSTART.EXE");
  EXPECT_EQ(started_program("suite\\mvstart", path), fs::current_path() / "suite\\mvstart")
      << "a path is taken as given";
  EXPECT_EQ(started_program("mvstart", std::nullopt), fs::current_path() / "mvstart")
      << "nothing is searched without a search path";
  fs::remove_all(folder);
}
#endif

// A file of its own that goes when closed. Windows' tmpfile names its files in the drive's root
// by a counter of the process's own, so that parallel test programs take the same name and fail.
std::FILE* scratch_stream() {
#ifdef _WIN32
  // Counts the files of this process, since run_with holds two at once: the first ends in -1, the
  // second in -2, and the process id before it keeps other processes apart.
  static int made = 0;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("morvane-captured-" + std::to_string(_getpid()) + "-" + std::to_string(++made));
  std::FILE* file = _wfopen(path.c_str(), L"w+bD");  // D: removed when closed
#else
  std::FILE* file = std::tmpfile();
#endif
  // Without the file nothing can be captured and every check on the output would mislead, so the
  // whole test program stops.
  if (file == nullptr) std::abort();
  return file;
}

// What the code under test writes to a standard stream, taken at its descriptor: the programs
// write with stdio.
class captured_stream {
 public:
  // Flushes first, so that text already waiting in the stream's buffer goes to its old target and
  // not into the capture. The descriptor is then pointed at the scratch file, and a duplicate of
  // the old one is kept for the destructor.
  explicit captured_stream(std::FILE* stream)
      : stream_(stream), descriptor_(fileno(stream)), file_(scratch_stream()) {
    std::fflush(stream_);
    saved_ = ::dup(descriptor_);
    ::dup2(fileno(file_), descriptor_);
  }
  // A copy would restore the descriptor and close the scratch file a second time.
  captured_stream(const captured_stream&) = delete;
  captured_stream& operator=(const captured_stream&) = delete;
  ~captured_stream() {
    // What is still buffered must go to the scratch file before the descriptor is put back, or it
    // would show up on the real stream.
    std::fflush(stream_);
    ::dup2(saved_, descriptor_);
    ::close(saved_);
    std::fclose(file_);
  }

  // Gives everything written since the capture began. The scratch file and the redirected
  // descriptor share one file position, so the rewind moves the writer's place too; reading
  // through to the end brings it back, and later output is appended.
  std::string text() {
    std::fflush(stream_);
    std::string written;
    std::rewind(file_);
    // An int, so that EOF stays distinct from a byte of value 255.
    for (int byte; (byte = std::fgetc(file_)) != EOF;) written += static_cast<char>(byte);
    return written;
  }

 private:
  std::FILE* stream_;
  int descriptor_;
  std::FILE* file_;
  int saved_ = -1;
};

// What run_main answered to arguments that do not start the program.
struct answer {
  int status = -1;
  std::string out;
  std::string err;
  bool started = false;  // the program's steps ran
};

// Runs run_main in this process as if `mvsample` had been started with `arguments`. The steps
// given to it only set a flag, which shows whether the run got as far as starting the program.
answer run_with(const std::vector<std::string>& arguments, const program_batch& batch = {}) {
  static constexpr program_about about{"MVSAMPLE", "the sample program of MORVANE.",
                                       "mvsample reads and writes no file."};
  std::vector<std::string> words{"mvsample"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // Filled only once `words` is complete: adding a word later could move the strings and leave
  // these pointers dangling.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  // Ends the list as main's argv ends, and is not counted in argc: for --help alone argc is 2 and
  // the vector holds 3 pointers.
  argv.push_back(nullptr);
  // Both captures last until the function returns, so the callers' checks report on the real
  // streams again.
  captured_stream out(stdout);
  captured_stream err(stderr);
  answer answered;
  answered.status = run_main(
      about, static_cast<int>(words.size()), argv.data(),
      [&answered](console&, files&) { answered.started = true; }, batch);
  answered.out = out.text();
  answered.err = err.text();
  return answered;
}

// What the help names that is the system's own.
#ifdef _WIN32
constexpr const char* standard_printer_name = "printer.prn";
constexpr const char* further_reading = "See README.txt beside the programs.";
#else
constexpr const char* standard_printer_name = "lpt1.prn";
constexpr const char* further_reading = "See mvsample(1) and morvane(7).";
#endif

TEST(RunMain, HelpTellsWhatTheProgramIsHowTheSuiteStartsThePrinterAndTheFiles) {
  const answer answered = run_with({"--help"});
  EXPECT_EQ(answered.status, 0);
  EXPECT_EQ(answered.err, "");
  EXPECT_FALSE(answered.started);
  const std::string& help = answered.out;
  // rfind with position 0 tries only the start of the text, so this holds when the help begins
  // with the usage line.
  EXPECT_EQ(help.rfind("Usage: mvsample [--help | --version]\n\n", 0), 0U) << help;
  // The first part joins the lower-case name to the purpose given in run_with.
  for (const char* part :
       {"mvsample is the sample program of MORVANE.", "Start the suite with mvstart",
        "80 columns and 25 rows", "MORVANE_PRINTER", "MORVANE_PRINTER_WAIT", standard_printer_name,
        "mvsample reads and writes no file.", "current directory", "--version", further_reading}) {
    EXPECT_NE(help.find(part), std::string::npos) << "no \"" << part << "\" in:\n" << help;
  }
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    // At most 79 characters, as getline drops the line end, so no line fills the last of 80
    // columns.
    EXPECT_LT(line.size(), 80U) << line;
  }
  const answer short_asked = run_with({"-h"});
  EXPECT_EQ(short_asked.status, 0);
  EXPECT_EQ(short_asked.out, help);
  EXPECT_EQ(short_asked.err, "");
  EXPECT_FALSE(short_asked.started);
}

// One command line with the exact status and output expected of it.
struct arguments_case {
  // Becomes part of the test's name, so it must be unique among the cases and made of letters,
  // digits and underscores.
  const char* name;
  std::vector<std::string> arguments;
  int status;
  std::string out;
  std::string err;
};

// GoogleTest finds this by the argument's namespace and uses it when it reports a case; otherwise
// it would print the bytes of the struct.
void PrintTo(const arguments_case& tested, std::ostream* out) {
  *out << tested.name;
}

class Arguments : public testing::TestWithParam<arguments_case> {};

// Answered or refused before the terminal is opened: the program's steps never run. Each case
// runs twice, so that what the option reader kept from the first run shows in the second.
TEST_P(Arguments, AreAnsweredOrRefusedWithoutStartingTheProgram) {
  const arguments_case& tested = GetParam();
  for (int run = 1; run <= 2; ++run) {
    const answer answered = run_with(tested.arguments);
    EXPECT_EQ(answered.status, tested.status) << "run " << run;
    EXPECT_EQ(answered.out, tested.out) << "run " << run;
    EXPECT_EQ(answered.err, tested.err) << "run " << run;
    EXPECT_FALSE(answered.started) << "run " << run;
  }
}

// Defined above the cases because objects in a file are initialized in order, and the cases copy
// it.
const std::string version_line = std::string("mvsample (MORVANE) ") + MORVANE_VERSION + "\n";
// The whole line expected on standard error: for "unknown option '-x'" it is "mvsample: unknown
// option '-x'; 'mvsample --help' tells more".
std::string refusal(const std::string& problem) {
  return "mvsample: " + problem + "; 'mvsample --help' tells more\n";
}

// The whole command line is read before anything is answered: --version followed by --colour
// prints no version, only the refusal. With several faults the first one met is named, so -xh
// reports -x. A long option may be shortened but is reported in full, as --vers is; -h is reported
// as typed. After -- even --help is a plain argument, and so is a lone dash.
INSTANTIATE_TEST_SUITE_P(
    cases, Arguments,
    testing::Values(
        arguments_case{"version", {"--version"}, 0, version_line, ""},
        arguments_case{
            "unknown_short_option_in_a_cluster", {"-xh"}, 2, "", refusal("unknown option '-x'")},
        arguments_case{"abbreviated_version", {"--vers"}, 0, version_line, ""},
        arguments_case{"unknown_option", {"--colour"}, 2, "", refusal("unknown option '--colour'")},
        arguments_case{"version_before_an_unknown_option",
                       {"--version", "--colour"},
                       2,
                       "",
                       refusal("unknown option '--colour'")},
        arguments_case{"help_with_an_operand",
                       {"--help", "extra"},
                       2,
                       "",
                       refusal("unexpected argument 'extra'")},
        arguments_case{"version_after_an_operand",
                       {"extra", "--version"},
                       2,
                       "",
                       refusal("unexpected argument 'extra'")},
        arguments_case{"help_and_version",
                       {"--help", "--version"},
                       2,
                       "",
                       refusal("unexpected option '--version' after '--help'")},
        arguments_case{"version_twice",
                       {"--version", "--vers"},
                       2,
                       "",
                       refusal("unexpected option '--version' after '--version'")},
        arguments_case{"unknown_option_before_version",
                       {"--colour", "--version"},
                       2,
                       "",
                       refusal("unknown option '--colour'")},
        arguments_case{
            "help_with_a_value", {"--help=yes"}, 2, "", refusal("option '--help' takes no value")},
        arguments_case{"short_help_with_an_operand",
                       {"-h", "extra"},
                       2,
                       "",
                       refusal("unexpected argument 'extra'")},
        arguments_case{"short_help_and_version",
                       {"-h", "--version"},
                       2,
                       "",
                       refusal("unexpected option '--version' after '-h'")},
        arguments_case{"version_and_short_help",
                       {"--version", "-h"},
                       2,
                       "",
                       refusal("unexpected option '-h' after '--version'")},
        arguments_case{
            "short_help_twice", {"-hh"}, 2, "", refusal("unexpected option '-h' after '-h'")},
        arguments_case{"short_help_in_a_cluster", {"-hx"}, 2, "", refusal("unknown option '-x'")},
        arguments_case{"short_version", {"-v"}, 2, "", refusal("unknown option '-v'")},
        arguments_case{"operand", {"estimate"}, 2, "", refusal("unexpected argument 'estimate'")},
        arguments_case{"operand_after_the_end_of_options",
                       {"--", "--help"},
                       2,
                       "",
                       refusal("unexpected argument '--help'")},
        arguments_case{"lone_dash", {"-"}, 2, "", refusal("unexpected argument '-'")}),
    [](const testing::TestParamInfo<arguments_case>& tested) { return tested.param.name; });

// A program's own options reach its batch run in the order given, the rest as for any program.
TEST(RunMain, OwnOptionsRunTheBatchInPlaceOfTheTerminal) {
  // An empty value marks an option that takes none; "answers" has one and is refused without it.
  static constexpr program_option own[] = {{"answers", "FILE", "read the answers from FILE"},
                                           {"names", "", "list the names"}};
  struct own_case {
    std::vector<std::string> arguments;
    int status;
    std::string chosen;  // what the batch run got, "name=value;" each
    std::string err;
  };
  // The first row gives a value both as a separate word and after "=", and repeats an option: all
  // three come through in order. In the others the batch must not run, so `chosen` stays empty.
  // Own options may be combined with one another but not with --help or --version.
  const std::vector<own_case> table{
      {{"--answers", "in.csv", "--names", "--answers=-"},
       7,
       "answers=in.csv;names=;answers=-;",
       ""},
      {{"--answers"}, 2, "", refusal("option '--answers' needs a value")},
      {{"--names=all"}, 2, "", refusal("option '--names' takes no value")},
      {{"--help", "--names"}, 2, "", refusal("unexpected option '--names' after '--help'")},
      {{"--names", "--version"}, 2, "", refusal("unexpected option '--version' after '--names'")},
      {{"--names", "extra"}, 2, "", refusal("unexpected argument 'extra'")},
  };
  for (const own_case& given : table) {
    // New for each row, so that nothing chosen in one run counts in the next.
    std::string chosen;
    const program_batch batch{own, [&chosen](const std::vector<chosen_option>& options) {
                                for (const chosen_option& option : options) {
                                  chosen += std::string(option.name) + "=" + option.value + ";";
                                }
                                // Differs from the 0 and 2 of run_main's own answers, so a 7 can
                                // only be the batch's status passed on.
                                return 7;
                              }};
    const answer answered = run_with(given.arguments, batch);
    EXPECT_EQ(answered.status, given.status) << given.arguments[0];
    EXPECT_EQ(chosen, given.chosen) << given.arguments[0];
    EXPECT_EQ(answered.err, given.err) << given.arguments[0];
    EXPECT_FALSE(answered.started);
  }
  // The run function is left empty: help is answered without it, and calling an empty
  // std::function would throw.
  const std::string help = run_with({"--help"}, {own, {}}).out;
  // Own options follow --version in the order of the array. Their help texts share a column:
  // "--answers FILE" takes 14 characters and two spaces, so "--names" with its 7 is followed by
  // nine.
  EXPECT_NE(help.find("  --version   show the version and end\n"
                      "  --answers FILE  read the answers from FILE\n"
                      "  --names         list the names\n\n" +
                      std::string(further_reading)),
            std::string::npos)
      << help;
}

}  // namespace
}  // namespace morvane
