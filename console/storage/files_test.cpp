#include "files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>
#else
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "errors.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// The code of the file_failure that `step` throws, or 0 when it does not fail.
int failure_code(const std::function<void()>& step) {
  try {
    step();
  } catch (const file_failure& failure) {
    return failure.code;
  }
  return 0;
}

#ifdef _WIN32
int make_pipe(int ends[2]) {
  return ::_pipe(ends, 4096, _O_BINARY);
}
#else
int make_pipe(int ends[2]) {
  return ::pipe(ends);
}
#endif

class FilesInScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "morvane-files-XXXXXX").string();
#ifdef _WIN32
    ASSERT_EQ(::_mktemp_s(pattern.data(), pattern.size() + 1), 0);
    ASSERT_TRUE(fs::create_directory(pattern));
#else
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
#endif
    directory = pattern;
  }
  void TearDown() override {
    fs::remove_all(directory);
  }

  void put(const std::string& name, std::string_view text) const {
    std::ofstream(directory / name, std::ios::binary) << text;
  }
  std::string contents(const std::string& name) const {
    std::ifstream file(directory / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  printer_setting printer_file(const std::string& name) const {
    return printer_setting::parse((directory / name).string());
  }

  fs::path directory;
};

// Reads one value per expected value, each as a number or a text as the expected value is.
std::vector<file_value> read_like(files& disk, int number, const std::vector<file_value>& like) {
  std::vector<file_value> read(like.size());
  std::vector<value_target> targets;
  for (std::size_t index = 0; index < like.size(); ++index) {
    if (std::holds_alternative<amount>(like[index])) {
      targets.emplace_back(&read[index].emplace<amount>());
    } else {
      targets.emplace_back(&read[index].emplace<std::string>());
    }
  }
  disk.read_values(number, targets);
  return read;
}

TEST_F(FilesInScratchFolder, ReadsValuesWhereverTheLinesBreak) {
  struct read_case {
    const char* what;
    std::string file;
    std::vector<file_value> expected;
  };
  const std::vector<read_case> cases = {
      {"values split across lines", "1,2\r\n3,4\r\n", {1.0f, 2.0f, 3.0f, 4.0f}},
      {"a quoted text holds a comma", "\"Smith, John\",7\r\n", {"Smith, John", 7.0f}},
      {"texts and numbers mixed",
       "\"12-21-1987\",\"10:45:00\",26\r\n",
       {"12-21-1987", "10:45:00", 26.0f}},
      {"negative and fractional numbers",
       "-5,0.25,-1500.5,.75,+3,-.5\r\n",
       {-5.0f, 0.25f, -1500.5f, 0.75f, 3.0f, -0.5f}},
      {"lone line feeds", "1\n2\n\"x\"\n", {1.0f, 2.0f, "x"}},
      {"blanks around values", "  26 ,  \" a b \" , c d \r\n", {26.0f, " a b ", "c d"}},
      {"an empty field read as a number", "1,,3\r\n", {1.0f, 0.0f, 3.0f}},
      {"a comma ending the file", "1,", {1.0f, 0.0f}},
      {"no line end after the last value", "42", {42.0f}},
      {"an empty line holds no value", "1\r\n\r\n2\r\n", {1.0f, 2.0f}},
      {"a number read as a text", "1987\r\n", {"1987"}},
  };
  for (const read_case& test : cases) {
    SCOPED_TRACE(test.what);
    put("values.dat", test.file);
    files disk(directory, printer_setting::parse(""));
    disk.open_file("values.dat", file_mode::input, 1);
    EXPECT_EQ(read_like(disk, 1, test.expected), test.expected);
    disk.close_file(1);
  }
}

TEST_F(FilesInScratchFolder, WritesOneLineOfQuotedTextsAndPlainNumbers) {
  {
    files disk(directory, printer_setting::parse(""));
    disk.open_file("line.dat", file_mode::output, 1);
    disk.write_values(1, {"12-21-1987", "10:45:00"});
    disk.write_values(1, {26.0f, -5.0f, 0.25f, "say \"hi\", twice"});
    disk.close_file(1);
  }
  EXPECT_EQ(contents("line.dat"),
            "\"12-21-1987\",\"10:45:00\"\r\n"
            "26,-5,0.25,\"say 'hi', twice\"\r\n");
}

TEST_F(FilesInScratchFolder, ASummaryWrittenInSixLinesReadsBackIn53And6Values) {
  std::vector<file_value> record;
  for (int field = 1; field <= 59; ++field)
    record.emplace_back(static_cast<amount>(field) * 1.5f - 20.0f);
  {
    files disk(directory, printer_setting::parse(""));
    disk.open_file("mvest.tmp", file_mode::output, 1);
    disk.write_values(1, {record.begin(), record.begin() + 9});
    for (int line = 0; line < 5; ++line) {
      const auto first = record.begin() + 9 + line * 10;
      disk.write_values(1, {first, first + 10});
    }
    disk.close_file(1);
  }
  files disk(directory, printer_setting::parse(""));
  disk.open_file("MVEST.TMP", file_mode::input, 1);
  std::vector<file_value> read = read_like(disk, 1, {record.begin(), record.begin() + 53});
  const std::vector<file_value> rest = read_like(disk, 1, {record.begin() + 53, record.end()});
  read.insert(read.end(), rest.begin(), rest.end());
  EXPECT_EQ(read, record);
  EXPECT_EQ(failure_code([&] { read_like(disk, 1, {0.0f}); }), error_code::input_past_end);
}

TEST_F(FilesInScratchFolder, AFailedReadTakesNothingFromTheFile) {
  put("short.dat", "1,\"x\"\r\n");
  files disk(directory, printer_setting::parse(""));
  disk.open_file("short.dat", file_mode::input, 1);
  amount first = -1;
  amount second = -1;
  EXPECT_EQ(failure_code([&] {
              disk.read_values(1, {&first, &second});
            }),
            error_code::type_mismatch);
  EXPECT_EQ(first, -1.0f);
  std::string text;
  disk.read_values(1, {&first, &text});
  EXPECT_EQ(first, 1.0f);
  EXPECT_EQ(text, "x");
}

// Windows folders hold no two names that differ in case alone.
#ifndef _WIN32
TEST_F(FilesInScratchFolder, NamesMatchExistingFilesWithoutRegardToCase) {
  put("MVEST.TAX", "26\r\n");
  put("MVUSE.log", "\"one\"\r\n");
  put("MVEST.TMP", "1\r\n");
  put("both.dat", "1\r\n");
  put("BOTH.DAT", "2\r\n");
  files disk(directory, printer_setting::parse(""));

  amount goal = 0;
  disk.open_file("mvest.tax", file_mode::input, 1);
  disk.read_values(1, {&goal});
  disk.close_file(1);
  EXPECT_EQ(goal, 26.0f);

  amount exact = 0;
  disk.open_file("both.dat", file_mode::input, 1);
  disk.read_values(1, {&exact});
  disk.close_file(1);
  EXPECT_EQ(exact, 1.0f);

  disk.open_file("mvuse.LOG", file_mode::append, 1);
  disk.write_values(1, {"two"});
  disk.close_file(1);
  disk.open_file("mvest.tmp", file_mode::output, 2);
  disk.write_values(2, {59.0f});
  disk.close_file(2);
  disk.open_file("New.Dat", file_mode::output, 3);
  disk.close_file(3);

  EXPECT_EQ(contents("MVUSE.log"), "\"one\"\r\n\"two\"\r\n");
  EXPECT_EQ(contents("MVEST.TMP"), "59\r\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"BOTH.DAT", "MVEST.TAX", "MVEST.TMP", "MVUSE.log",
                                                 "New.Dat", "both.dat"}));
}

#endif

TEST_F(FilesInScratchFolder, OutputReplacesTheOldFileOnlyWhenClosed) {
  put("mvest.tax", "100\r\n");
#ifndef _WIN32
  const mode_t mask = ::umask(027);
#endif
  files disk(directory, printer_setting::parse(""));
  disk.open_file("mvest.tax", file_mode::output, 1);
#ifndef _WIN32
  ::umask(mask);
#endif
  disk.write_values(1, {-250.5f});
  EXPECT_EQ(contents("mvest.tax"), "100\r\n");
  disk.close_file(1);
  EXPECT_EQ(contents("mvest.tax"), "-250.5\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"mvest.tax"});
#ifndef _WIN32
  struct stat written {};
  ASSERT_EQ(::stat((directory / "mvest.tax").c_str(), &written), 0);
  EXPECT_EQ(written.st_mode & 0777, 0640u);
#endif
}

TEST_F(FilesInScratchFolder, OutputNeverClosedLeavesTheOldFileWholeAndNoTrace) {
  put("mvest.tmp", "old\r\n");
  {
    files disk(directory, printer_setting::parse(""));
    disk.open_file("mvest.tmp", file_mode::output, 1);
    disk.write_values(1, {1.0f, 2.0f});
    disk.open_file("fresh.dat", file_mode::output, 2);
  }
  EXPECT_EQ(contents("mvest.tmp"), "old\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"mvest.tmp"});
}

TEST_F(FilesInScratchFolder, AppendCreatesTheFileAndKeepsEarlierLines) {
  for (const char* start : {"12-21-1987", "12-22-1987"}) {
    files disk(directory, printer_setting::parse(""));
    disk.open_file("MVUSE.log", file_mode::append, 1);
    disk.write_values(1, {start, "10:45:00"});
    // Each line is on disk as soon as it is written.
    EXPECT_NE(contents("MVUSE.log").find(start), std::string::npos);
    disk.close_file(1);
  }
  EXPECT_EQ(contents("MVUSE.log"),
            "\"12-21-1987\",\"10:45:00\"\r\n\"12-22-1987\",\"10:45:00\"\r\n");
}

TEST_F(FilesInScratchFolder, FailuresGiveTheirErrorCodes) {
  put("one.dat", "1\r\n");
  put("words.dat", "\"x\",12abc\r\n");
  struct failure_case {
    const char* what;
    int code;
    std::function<void(files&)> steps;
  };
  const std::vector<failure_case> cases = {
      {"missing input file", error_code::file_not_found,
       [](files& disk) { disk.open_file("mvest.tmp", file_mode::input, 1); }},
      {"reading past the end", error_code::input_past_end,
       [](files& disk) {
         amount value = 0;
         disk.open_file("one.dat", file_mode::input, 1);
         disk.read_values(1, {&value, &value});
       }},
      {"a quoted text read as a number", error_code::type_mismatch,
       [](files& disk) {
         amount value = 0;
         disk.open_file("words.dat", file_mode::input, 1);
         disk.read_values(1, {&value});
       }},
      {"a number followed by letters", error_code::type_mismatch,
       [](files& disk) {
         std::string text;
         amount value = 0;
         disk.open_file("words.dat", file_mode::input, 1);
         disk.read_values(1, {&text, &value});
       }},
      {"a number opened twice", error_code::file_already_open,
       [](files& disk) {
         disk.open_file("one.dat", file_mode::input, 1);
         disk.open_file("two.dat", file_mode::output, 1);
       }},
      {"writing to a number not open", error_code::bad_file_number,
       [](files& disk) { disk.write_values(2, {1.0f}); }},
      {"closing a number not open", error_code::bad_file_number,
       [](files& disk) { disk.close_file(3); }},
      {"a number out of range", error_code::bad_file_number,
       [](files& disk) { disk.open_file("one.dat", file_mode::input, 16); }},
      {"a name with a directory", error_code::file_not_found,
       [](files& disk) { disk.open_file("sub/one.dat", file_mode::output, 1); }},
      {"the parent directory", error_code::file_not_found,
       [](files& disk) { disk.open_file("..", file_mode::append, 1); }},
  };
  for (const failure_case& test : cases) {
    SCOPED_TRACE(test.what);
    files disk(directory, printer_setting::parse(""));
    EXPECT_EQ(failure_code([&] { test.steps(disk); }), test.code);
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"one.dat", "words.dat"}));
}

// A file longer than any the suite writes is not read whole: its first read fails as a value of
// the wrong kind would, whatever it begins with, and it still closes.
TEST_F(FilesInScratchFolder, AFileLongerThanAnyStoredFileFailsAtItsFirstRead) {
  struct length_case {
    const char* what;
    std::uintmax_t length;
    int code;
  };
  const std::uintmax_t bound = longest_stored_file;
  const std::vector<length_case> cases = {
      {"as long as the bound", bound, 0},
      {"one byte longer", bound + 1, error_code::type_mismatch},
      {"a sparse 2 GB file", std::uintmax_t{2} << 30, error_code::type_mismatch},
  };
  for (const length_case& test : cases) {
    SCOPED_TRACE(test.what);
    put("mvest.tax", "4900.8\r\n");
    // Zero bytes after the goal: a file that would read as the goal but for its length.
    fs::resize_file(directory / "mvest.tax", test.length);
    files disk(directory, printer_setting::parse(""));
    disk.open_file("mvest.tax", file_mode::input, 1);
    amount goal = 0;
    EXPECT_EQ(failure_code([&] { disk.read_values(1, {&goal}); }), test.code);
    EXPECT_EQ(goal, test.code == 0 ? 4900.8f : 0.0f);
    disk.close_file(1);
  }
}

TEST_F(FilesInScratchFolder, PrintItemsLaysOutTextsNumbersTabsAndPictures) {
  struct print_case {
    const char* what;
    std::vector<std::vector<item>> calls;  // all but the last keep the line
    std::string printed;
  };
  const std::vector<print_case> cases = {
      {"tab to a later column", {{"ab", tab_to{5}, "c"}}, "ab  c\r\n"},
      {"tab to the current column", {{"abcd", tab_to{5}, "c"}}, "abcdc\r\n"},
      {"tab to a column already passed", {{"abcdef", tab_to{3}, "x"}}, "abcdef\r\n  x\r\n"},
      {"a number", {{26.0f, "x"}}, " 26 x\r\n"},
      {"a picture", {{picture{"& Status.", {"Single"}}}}, "Single Status.\r\n"},
      {"a line kept across calls", {{"ab"}, {tab_to{6}, "c"}}, "ab   c\r\n"},
      {"an empty line", {{}}, "\r\n"},
  };
  for (const print_case& test : cases) {
    SCOPED_TRACE(test.what);
    files disk(directory, printer_setting::parse(""));
    disk.open_file("print.txt", file_mode::output, 1);
    for (std::size_t call = 0; call < test.calls.size(); ++call) {
      disk.print_items(1, test.calls[call], call + 1 < test.calls.size());
    }
    disk.close_file(1);
    EXPECT_EQ(contents("print.txt"), test.printed);
  }
}

// The printer's file on Windows is the printer library's to test.
#ifndef _WIN32
TEST_F(FilesInScratchFolder, DefaultPrinterAppendsEachReportToLpt1Prn) {
  put("lpt1.prn", "earlier\r\n");
  files disk(directory, printer_setting::parse(""));
  disk.open_file("LPT1:", file_mode::output, 2);
  disk.print_items(2, {tab_to{28}, "MORVANE ESTIMATE SUMMARY"}, false);
  disk.close_file(2);
  disk.print_items(printer, {"body"}, false);
  EXPECT_EQ(contents("lpt1.prn"),
            "earlier\r\n" + std::string(27, ' ') + "MORVANE ESTIMATE SUMMARY\r\nbody\r\n");
  // The form feed that ends a report stays on its line until the printer is closed.
  disk.print_items(printer, {"\f"}, true);
  disk.close_all();
  disk.print_items(printer, {"second"}, false);
  disk.close_all();
  EXPECT_EQ(contents("lpt1.prn"), "earlier\r\n" + std::string(27, ' ') +
                                      "MORVANE ESTIMATE SUMMARY\r\nbody\r\n\fsecond\r\n");
}

#endif

TEST_F(FilesInScratchFolder, APrinterPathIsWrittenLineByLine) {
  files disk(directory, printer_file("printed.txt"));
  disk.print_items(printer, {"one"}, false);
  EXPECT_EQ(contents("printed.txt"), "one\r\n");
  disk.open_file("lpt1:", file_mode::output, 1);
  disk.print_items(1, {"two"}, false);
  disk.write_values(1, {3.0f});
  disk.close_file(1);
  EXPECT_EQ(contents("printed.txt"), "one\r\ntwo\r\n3\r\n");
}

// Shell scripts as printer commands, and the devices under /dev/.
#ifndef _WIN32
TEST_F(FilesInScratchFolder, ACommandPrinterReceivesEachReportWhole) {
  const std::string folder = directory.string();
  put("keeper", "#!/bin/sh\ncat >> " + folder + "/received.txt\n");
  fs::permissions(directory / "keeper", fs::perms::owner_all);
  files disk(directory, printer_setting::parse("|" + folder + "/keeper"));
  disk.print_items(printer, {"MORVANE"}, false);
  EXPECT_EQ(contents("received.txt"), "");
  // The form feed finishes the report, the print position staying after it.
  disk.print_items(printer, {"\f"}, true);
  EXPECT_EQ(contents("received.txt"), "MORVANE\r\n\f");
  // Nothing printed since: the command is not run again.
  disk.close_all();
  disk.open_file("lpt1:", file_mode::output, 1);
  disk.close_file(1);
  EXPECT_EQ(contents("received.txt"), "MORVANE\r\n\f");
  // A report left unfinished goes to the command when the program ends or hands over.
  disk.print_items(printer, {"unfinished"}, false);
  EXPECT_EQ(contents("received.txt"), "MORVANE\r\n\f");
  disk.close_all();
  EXPECT_EQ(contents("received.txt"), "MORVANE\r\n\funfinished\r\n");
  // An abandoned report is not sent at all.
  disk.print_items(printer, {"abandoned"}, false);
  disk.discard_report();
  disk.close_all();
  EXPECT_EQ(contents("received.txt"), "MORVANE\r\n\funfinished\r\n");
}

TEST_F(FilesInScratchFolder, ACommandPrinterGetsEachReportAsOneJob) {
  const std::string folder = directory.string();
  put("spooler", "#!/bin/sh\nif [ -e " + folder + "/jammed ]; then exit 3; fi\n(cat; echo) >> " +
                     folder + "/spooled.txt\n");
  fs::permissions(directory / "spooler", fs::perms::owner_all);
  put("jammed", "");
  files disk(directory, printer_setting::parse("|" + folder + "/spooler"));
  // The heading through an opened "lpt1:", the body straight to the printer: one report.
  disk.open_file("lpt1:", file_mode::output, 1);
  disk.print_items(1, {"heading"}, false);
  disk.close_file(1);
  disk.print_items(printer, {"body"}, false);
  EXPECT_EQ(failure_code([&] { disk.print_items(printer, {"\f"}, true); }),
            error_code::device_timeout);
  fs::remove(directory / "jammed");
  disk.print_items(printer, {"\f"}, true);
  disk.close_all();
  // A second report ends at its form feed, before the program ends.
  disk.print_items(printer, {"second\f"}, false);
  EXPECT_EQ(contents("spooled.txt"), "heading\r\nbody\r\n\f\nsecond\f\r\n\n");
}

TEST_F(FilesInScratchFolder, PrinterCommandsThatCannotPrint) {
  {
    // Known at the report's first line, where the user can still be offered to abandon it.
    files disk(directory, printer_setting::parse("|morvane-no-such-printer-command"));
    EXPECT_EQ(failure_code([&] { disk.print_items(printer, {"line"}, false); }),
              error_code::device_unavailable);
  }
  // A command that stops reading breaks the pipe; the program lives on.
  files disk(directory, printer_setting::parse("|true"));
  for (int line = 0; line < 4000; ++line) disk.print_items(printer, {std::string(79, 'x')}, false);
  EXPECT_EQ(failure_code([&] { disk.close_all(); }), error_code::device_timeout);
}

TEST_F(FilesInScratchFolder, PrinterDevicesReportTheirConditions) {
  files missing(directory, printer_setting::parse("/dev/morvane-no-printer"));
  EXPECT_EQ(failure_code([&] { missing.print_items(printer, {"line"}, false); }),
            error_code::device_unavailable);
  EXPECT_FALSE(fs::exists("/dev/morvane-no-printer"));
  // A program being run (this one) cannot be written to: no printer is there.
  files running(directory, printer_setting::parse(fs::read_symlink("/proc/self/exe").string()));
  EXPECT_EQ(failure_code([&] { running.print_items(printer, {"line"}, false); }),
            error_code::device_unavailable);
  // A device reached through a link under /dev/, as /dev/stdout is.
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  {
    files linked(directory, printer_setting::parse("/dev/fd/" + std::to_string(pipe_ends[1])));
    linked.print_items(printer, {"line"}, false);
  }
  char got[6] = {};
  EXPECT_EQ(::read(pipe_ends[0], got, sizeof got), 6);
  EXPECT_EQ(std::string(got, sizeof got), "line\r\n");
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
  // A device that takes nothing reports ENOSPC, as a printer out of paper does.
  files full(directory, printer_setting::parse("/dev/full"));
  EXPECT_EQ(failure_code([&] { full.print_items(printer, {"line"}, false); }),
            error_code::out_of_paper);
}

#endif

TEST_F(FilesInScratchFolder, AFailedPrintedLineIsSentOnceByItsRetry) {
  // The printer's folder is missing until the user mends it: there is no printer there yet.
  files disk(directory, printer_setting::parse("spool/printed.txt"));
  disk.print_items(printer, {"ab"}, true);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(failure_code([&] {
                disk.print_items(printer, {"cd", tab_to{2}, "e"}, false);
              }),
              error_code::device_unavailable);
  }
  fs::create_directory(directory / "spool");
  disk.print_items(printer, {"cd", tab_to{2}, "e"}, false);
  disk.print_items(printer, {"f"}, false);
  EXPECT_EQ(contents("spool/printed.txt"), "abcd\r\n e\r\nf\r\n");
}

TEST_F(FilesInScratchFolder, TheFaultSeamFailsExactlyTheChosenStep) {
  using kind = file_step::kind;
  struct chosen_step {
    kind what;
    std::string name;
  };
  put("mvest.tax", "26\r\n");
  const std::vector<chosen_step> cases = {
      {kind::open, "mvest.tax"},  {kind::read, "mvest.tax"},  {kind::open, "mvest.tmp"},
      {kind::write, "mvest.tmp"}, {kind::print, "mvest.tmp"}, {kind::close, "mvest.tmp"},
  };
  for (const chosen_step& chosen : cases) {
    SCOPED_TRACE(static_cast<int>(chosen.what));
    SCOPED_TRACE(chosen.name);
    put("mvest.tmp", "old\r\n");
    files disk(directory, printer_setting::parse(""));
    int failures = 0;
    disk.set_fault_seam([&](const file_step& step) {
      if (step.what != chosen.what || step.name != chosen.name || failures > 0) return 0;
      ++failures;
      return error_code::disk_not_ready;
    });
    // Each step is retried once, as the error trap does; the retry must find nothing done.
    const auto step = [&](const std::function<void()>& run) {
      try {
        run();
      } catch (const file_failure& failure) {
        EXPECT_EQ(failure.code, error_code::disk_not_ready);
        EXPECT_EQ(failure.subject, chosen.name);
        EXPECT_EQ(contents("mvest.tmp"), "old\r\n");
        run();
      }
    };
    amount goal = 0;
    step([&] { disk.open_file("mvest.tax", file_mode::input, 1); });
    step([&] { disk.read_values(1, {&goal}); });
    step([&] { disk.close_file(1); });
    step([&] { disk.open_file("mvest.tmp", file_mode::output, 2); });
    step([&] { disk.write_values(2, {goal}); });
    step([&] { disk.print_items(2, {"printed"}, false); });
    step([&] { disk.close_file(2); });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(contents("mvest.tmp"), "26\r\nprinted\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"mvest.tax", "mvest.tmp"}));
  }
}

// A FIFO, a folder or a looping link in a stored file's place; on Windows, with no FIFO and no
// link made here, a folder.
#ifndef _WIN32
TEST_F(FilesInScratchFolder, StoredFilesMustBePlainFiles) {
  ASSERT_EQ(::mkfifo((directory / "mvest.tax").c_str(), 0600), 0);
  fs::create_directory(directory / "mvest.tmp");
  fs::create_symlink("loop.dat", directory / "loop.dat");
  files disk(directory, printer_setting::parse(""));
  for (const char* name : {"mvest.tax", "mvest.tmp", "loop.dat"}) {
    SCOPED_TRACE(name);
    for (const file_mode mode : {file_mode::input, file_mode::output, file_mode::append}) {
      // A link in the place of a file written whole is replaced (below).
      if (mode == file_mode::output && name == std::string_view("loop.dat")) continue;
      // Refused at once: a FIFO nobody writes is not waited on.
      EXPECT_EQ(failure_code([&] { disk.open_file(name, mode, 1); }), error_code::not_a_file);
    }
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"loop.dat", "mvest.tax", "mvest.tmp"}));
}

// The rename that replaces a file never follows a link in its place: the link is replaced,
// whatever it leads to, and what it leads to stays as it was.
TEST_F(FilesInScratchFolder, ALinkInTheOutputFilesPlaceIsReplacedLikeTheFile) {
  put("elsewhere.txt", "kept");
  fs::create_directory(directory / "folder");
  const char* const leads_to[] = {"nowhere.txt", "mvest.tax", "elsewhere.txt", "folder"};
  for (const char* target : leads_to) {
    SCOPED_TRACE(target);
    fs::remove(directory / "mvest.tax");
    fs::create_symlink(target, directory / "mvest.tax");
    files disk(directory, printer_setting::parse(""));
    disk.open_file("mvest.tax", file_mode::output, 1);
    disk.write_values(1, {12.0f});
    disk.close_file(1);
    EXPECT_FALSE(fs::is_symlink(directory / "mvest.tax"));
    EXPECT_EQ(contents("mvest.tax"), "12\r\n");
  }
  EXPECT_EQ(contents("elsewhere.txt"), "kept");
  EXPECT_EQ(entries(), (std::vector<std::string>{"elsewhere.txt", "folder", "mvest.tax"}));
}

#else
TEST_F(FilesInScratchFolder, StoredFilesMustBePlainFiles) {
  fs::create_directory(directory / "mvest.tmp");
  files disk(directory, printer_setting::parse(""));
  for (const file_mode mode : {file_mode::input, file_mode::output, file_mode::append}) {
    EXPECT_EQ(failure_code([&] { disk.open_file("MVEST.TMP", mode, 1); }), error_code::not_a_file);
  }
  EXPECT_EQ(entries(), std::vector<std::string>{"mvest.tmp"});
}
#endif

#ifndef _WIN32
// A partial is judged by the lock its writer holds while it writes, not by the process id in its
// name, which may be another namespace's or another machine's: one held locked stays, one no
// writer holds goes, however alive the process its name gives.
TEST_F(FilesInScratchFolder, UnfinishedCopiesNoWriterHoldsGoWhenTheFileIsNextWritten) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string alive = std::to_string(::getppid());
  const std::string own = std::to_string(::getpid());
  put(".mvest.tax.partial-" + dead + "-a1b2c3", "half");
  put(".mvest.tax.partial-" + alive + "-d4e5f6", "another writer's");
  put(".mvest.tax.partial-" + own + "-j1k2l3", "this program's before its hand-over");
  put(".mvest.tax.partial-" + dead + "-m4n5o6", "being written elsewhere");
  put(".mvest.tmp.partial-" + dead + "-g7h8i9", "half of another file");
  put(".mvest.tax.partial-notes", "not ours");
  const int writer =
      ::open((directory / (".mvest.tax.partial-" + dead + "-m4n5o6")).c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
  files disk(directory, printer_setting::parse(""));
  disk.open_file("mvest.tax", file_mode::output, 1);
  disk.write_values(1, {12.0f});
  disk.close_file(1);
  ::close(writer);
  EXPECT_EQ(entries(), (std::vector<std::string>{
                           ".mvest.tax.partial-" + dead + "-m4n5o6", ".mvest.tax.partial-notes",
                           ".mvest.tmp.partial-" + dead + "-g7h8i9", "mvest.tax"}));
}

#else
// A partial no writer holds goes; one a writer holds open sharing no writing, or locked, stays.
TEST_F(FilesInScratchFolder, UnfinishedCopiesNoWriterHoldsGoWhenTheFileIsNextWritten) {
  put(".mvest.tax.partial-4242-a1b2c3", "half");
  put(".mvest.tax.partial-4242-d4e5f6", "being written elsewhere");
  put(".mvest.tax.partial-4242-m4n5o6", "locked elsewhere");
  put(".mvest.tmp.partial-4242-g7h8i9", "half of another file");
  put(".mvest.tax.partial-notes", "not ours");
  const auto open_partial = [&](const char* name, DWORD sharing) {
    return ::CreateFileW((directory / name).wstring().c_str(), GENERIC_READ | GENERIC_WRITE,
                         sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  const HANDLE writing = open_partial(".mvest.tax.partial-4242-d4e5f6", FILE_SHARE_READ);
  ASSERT_NE(writing, INVALID_HANDLE_VALUE);
  const int locking =
      ::_open_osfhandle(reinterpret_cast<intptr_t>(
                            open_partial(".mvest.tax.partial-4242-m4n5o6",
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE)),
                        _O_BINARY);
  ASSERT_GE(locking, 0);
  ASSERT_TRUE(lock_now(locking));
  files disk(directory, printer_setting::parse(""));
  disk.open_file("mvest.tax", file_mode::output, 1);
  disk.write_values(1, {12.0f});
  disk.close_file(1);
  ::CloseHandle(writing);
  ::_close(locking);
  EXPECT_EQ(entries(),
            (std::vector<std::string>{".mvest.tax.partial-4242-d4e5f6",
                                      ".mvest.tax.partial-4242-m4n5o6", ".mvest.tax.partial-notes",
                                      ".mvest.tmp.partial-4242-g7h8i9", "mvest.tax"}));
  EXPECT_EQ(contents("mvest.tax"), "12\r\n");
}

// A file another program keeps open sharing no writing (an editor) is in use: it is waited for,
// then refused as "file already open", and written once that program lets go.
TEST_F(FilesInScratchFolder, AFileAnotherProgramKeepsOpenIsInUse) {
  put("mvest.tmp", "old\r\n");
  const HANDLE editor =
      ::CreateFileW((directory / "mvest.tmp").wstring().c_str(), GENERIC_READ, FILE_SHARE_READ,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(editor, INVALID_HANDLE_VALUE);
  files disk(directory, printer_setting::parse(""), std::nullopt, std::chrono::milliseconds{100});
  EXPECT_EQ(failure_code([&] { disk.open_file("mvest.tmp", file_mode::output, 1); }),
            error_code::file_already_open);
  ::CloseHandle(editor);
  disk.open_file("mvest.tmp", file_mode::output, 1);
  disk.write_values(1, {7.0f});
  disk.close_file(1);
  EXPECT_EQ(contents("mvest.tmp"), "7\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"mvest.tmp"});
}
#endif

// Two writers of one file: the second's clearing of stale partials leaves the first's, which it
// holds locked while it writes, and each replaces the file whole.
TEST_F(FilesInScratchFolder, AWriterNeverRemovesThePartialAnotherIsWriting) {
  files first(directory, printer_setting::parse(""));
  files second(directory, printer_setting::parse(""));
  first.open_file("mvest.tax", file_mode::output, 1);
  first.write_values(1, {1.0f});
  second.open_file("mvest.tax", file_mode::output, 1);
  second.write_values(1, {2.0f});
  first.close_file(1);
  EXPECT_EQ(contents("mvest.tax"), "1\r\n");
  second.close_file(1);
  EXPECT_EQ(contents("mvest.tax"), "2\r\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"mvest.tax"}));
}

// A summary held for the next program: another writer waits for it within its patience, then
// gets "file already open"; the program handed the file reads it from the descriptor, whatever
// was renamed over its name, and lets go of it once it has read it.
TEST_F(FilesInScratchFolder, AHeldFileIsReadFromItsDescriptorAndWaitedForByOtherWriters) {
  constexpr std::chrono::milliseconds short_wait{150};
  const printer_setting no_printer = printer_setting::parse("");
  std::optional<held_file> handed;
  {
    files saving(directory, no_printer, std::nullopt, short_wait);
    saving.open_file("mvest.tmp", file_mode::output, 2);
    saving.write_values(2, {1.0f, 2.0f});
    saving.close_and_hold(2);
    ASSERT_TRUE(saving.held().has_value());
    EXPECT_EQ(saving.held()->name, "mvest.tmp");
    saving.close_all();
    ASSERT_TRUE(saving.held().has_value()) << "a hand-over closes all but the held file";
    // As an exec keeps the descriptor: the lock is the open file's, not this number's.
    handed = held_file{::dup(saving.held()->descriptor), saving.held()->name};
  }
  files other_run(directory, no_printer, std::nullopt, short_wait);
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(failure_code([&] { other_run.open_file("mvest.tmp", file_mode::output, 2); }),
            error_code::file_already_open);
  EXPECT_GE(std::chrono::steady_clock::now() - before, short_wait);
  EXPECT_EQ(entries(), (std::vector<std::string>{"mvest.tmp"}));

#ifndef _WIN32
  // A writer that takes no lock puts another household in the file's place (Windows moves
  // nothing over a file that is open).
  put("replacement", "9,9\r\n");
  fs::rename(directory / "replacement", directory / "mvest.tmp");
#endif
  files printing(directory, no_printer, handed, short_wait);
  printing.open_file("MVEST.TMP", file_mode::input, 1);
  EXPECT_EQ(read_like(printing, 1, {0.0f, 0.0f}), (std::vector<file_value>{1.0f, 2.0f}));
  printing.close_file(1);
  other_run.open_file("mvest.tmp", file_mode::output, 2);
  other_run.write_values(2, {3.0f});
  other_run.close_file(2);
  EXPECT_EQ(contents("mvest.tmp"), "3\r\n");
}

// A handed file that is no plain file, or names another file, is not read in place of the file.
TEST_F(FilesInScratchFolder, AHandedFileIsTakenOnlyAsAPlainFileOfItsOwnName) {
  put("mvest.tmp", "5\r\n");
  put("other.tmp", "6\r\n");
  int pipe_ends[2];
  ASSERT_EQ(make_pipe(pipe_ends), 0);
  const struct {
    const char* why;
    held_file handed;
  } cases[] = {
      {"a pipe", {pipe_ends[0], "mvest.tmp"}},
      {"not open", {1000, "mvest.tmp"}},
      {"another name", {::open((directory / "other.tmp").string().c_str(), O_RDONLY), "other.tmp"}},
  };
  for (const auto& tested : cases) {
    SCOPED_TRACE(tested.why);
    files disk(directory, printer_setting::parse(""), tested.handed);
    disk.open_file("mvest.tmp", file_mode::input, 1);
    EXPECT_EQ(read_like(disk, 1, {0.0f}), (std::vector<file_value>{5.0f}));
  }
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
}

// Printers that never answer: each gives "not on line" once the patience is spent, and a retry
// never prints a report twice.
// FIFOs, commands, size limits, signals and shared folders of POSIX.
#ifndef _WIN32
TEST_F(FilesInScratchFolder, PrintersThatDoNotAnswerAreNotOnLine) {
  const auto patient = [](printer_setting setting) {
    setting.patience = std::chrono::milliseconds(200);
    return setting;
  };
  {
    // A FIFO that nobody reads.
    ASSERT_EQ(::mkfifo((directory / "unread").c_str(), 0600), 0);
    files disk(directory, patient(printer_file("unread")));
    EXPECT_EQ(failure_code([&] { disk.print_items(printer, {"line"}, false); }),
              error_code::device_timeout);
  }
  {
    // A FIFO whose reader stops reading once the pipe is full.
    const int reader = ::open((directory / "unread").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    files disk(directory, patient(printer_file("unread")));
    int failure = 0;
    for (int line = 0; line < 4000 && failure == 0; ++line) {
      failure = failure_code([&] { disk.print_items(printer, {std::string(79, 'x')}, false); });
    }
    EXPECT_EQ(failure, error_code::device_timeout);
    ::close(reader);
  }
  const std::string folder = directory.string();
  put("hangs", "#!/bin/sh\ncat >> " + folder + "/received.txt\nexec sleep 30\n");
  fs::permissions(directory / "hangs", fs::perms::owner_all);
  files disk(directory, patient(printer_setting::parse("|" + folder + "/hangs")));
  disk.print_items(printer, {"report"}, false);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(failure_code([&] { disk.print_items(printer, {"\f"}, true); }),
              error_code::device_timeout);
  }
  EXPECT_EQ(contents("received.txt"), "report\r\n\f") << "the retry waits on the same job";
  // Abandoning ends the command at once.
  const auto before = std::chrono::steady_clock::now();
  disk.discard_report();
  disk.close_all();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

// Holds this process to a file size of `bytes`, with SIGXFSZ ignored as the suite ignores it, so
// that a write past the limit fails with EFBIG instead of ending the process.
class file_size_limit {
 public:
  explicit file_size_limit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    ::signal(SIGXFSZ, SIG_IGN);
  }
  ~file_size_limit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, SIG_DFL);
  }
  file_size_limit(const file_size_limit&) = delete;
  file_size_limit& operator=(const file_size_limit&) = delete;

 private:
  rlimit before_{};
};

// A file that reaches the size limit is a full disk: its line is written whole or not at all,
// the retry once there is room writes it once, and a save that never succeeds leaves the old
// file and no trace.
TEST_F(FilesInScratchFolder, AFileAtTheSizeLimitIsAFullDiskAndNeverTorn) {
  struct limit_case {
    const char* what;
    std::string name;
    std::string printer_path;
    file_mode mode;
    std::function<void(files&)> write;
    std::string written;  // what the write adds to the file, or puts in it for an output file
  };
  const std::string earlier(30, '=');
  const std::vector<limit_case> cases = {
      {"the log", "MVUSE.log", "", file_mode::append,
       [](files& disk) {
         disk.write_values(1, {"12-21-1987", "10:45:00"});
       },
       "\"12-21-1987\",\"10:45:00\"\r\n"},
      {"a printer file", "printed.txt", "printed.txt", file_mode::append,
       [](files& disk) { disk.print_items(printer, {"a line that crosses the limit"}, false); },
       "a line that crosses the limit\r\n"},
      {"a stored file", "mvest.tmp", "", file_mode::output,
       [](files& disk) {
         disk.write_values(1, {12345.5f, -678.25f, 1987.0f, 59.0f, 4900.75f, 26.0f, 100.5f});
       },
       "12345.5,-678.25,1987,59,4900.75,26,100.5\r\n"},
  };
  for (const limit_case& test : cases) {
    SCOPED_TRACE(test.what);
    const printer_setting to =
        test.printer_path.empty() ? printer_setting::parse("") : printer_file(test.printer_path);
    {
      // The program ends while the disk is still full.
      put(test.name, earlier);
      files disk(directory, to);
      if (test.printer_path.empty()) disk.open_file(test.name, test.mode, 1);
      const file_size_limit limit(40);
      EXPECT_EQ(failure_code([&] { test.write(disk); }), error_code::too_many_files);
      EXPECT_EQ(contents(test.name), earlier);
    }
    EXPECT_EQ(contents(test.name), earlier);
    EXPECT_EQ(entries(), std::vector<std::string>{test.name});

    files disk(directory, to);
    if (test.printer_path.empty()) disk.open_file(test.name, test.mode, 1);
    {
      const file_size_limit limit(40);
      EXPECT_EQ(failure_code([&] { test.write(disk); }), error_code::too_many_files);
    }
    test.write(disk);
    disk.close_all();
    EXPECT_EQ(contents(test.name),
              test.mode == file_mode::output ? test.written : earlier + test.written);
    EXPECT_EQ(entries(), std::vector<std::string>{test.name});
    fs::remove(directory / test.name);
  }
}

// Under a parent that ignores SIGCHLD the system reaps a printer command at once, and its exit is
// never learned; a job it took whole is printed once, however many retries its slowness cost.
TEST_F(FilesInScratchFolder, ACommandPrinterPrintsEachJobOnceUnderAParentIgnoringSigchld) {
  struct command_case {
    const char* what;
    std::string after_the_job;  // what the command does once it has the job
    bool retried;               // it outlasts the patience at least once
  };
  const std::vector<command_case> cases = {
      {"a command that ends at once", "", false},
      {"a command slower than the patience", "sleep 1\n", true},
  };
  const std::string folder = directory.string();
  for (const command_case& test : cases) {
    SCOPED_TRACE(test.what);
    put("counting", "#!/bin/sh\n(cat; echo) >> " + folder + "/jobs.txt\n" + test.after_the_job);
    fs::permissions(directory / "counting", fs::perms::owner_all);
    fs::remove(directory / "jobs.txt");
    printer_setting counting = printer_setting::parse("|" + folder + "/counting");
    counting.patience = std::chrono::milliseconds(300);
    ::signal(SIGCHLD, SIG_IGN);
    files disk(directory, counting);
    disk.print_items(printer, {"report"}, false);
    int failures = 0;
    while (failures < 10 && failure_code([&] { disk.print_items(printer, {"\f"}, true); }) != 0) {
      ++failures;
    }
    disk.close_all();
    ::signal(SIGCHLD, SIG_DFL);
    EXPECT_EQ(failures > 0, test.retried) << failures << " failures";
    EXPECT_LT(failures, 10);
    EXPECT_EQ(contents("jobs.txt"), "report\r\n\f\n");
  }
}

// In a folder another user may write in, the log and the printer file are not reached through a
// link, nor written when another user's: what was planted there is left as it was.
TEST_F(FilesInScratchFolder, WhatIsPlantedInASharedFolderIsNotWritten) {
  struct planted_case {
    const char* what;
    std::string name;
    bool link;  // else another user's file
    int code;
  };
  const bool root = ::geteuid() == 0;
  const std::vector<planted_case> cases = {
      {"a link as the log", "MVUSE.log", true, error_code::permission_denied},
      {"a link as the printer file", "lpt1.prn", true, error_code::permission_denied},
      {"another user's log", "MVUSE.log", false, error_code::permission_denied},
      {"another user's printer file", "lpt1.prn", false, error_code::permission_denied},
  };
  ASSERT_EQ(::chmod(directory.c_str(), 01777), 0);
  for (const planted_case& test : cases) {
    SCOPED_TRACE(test.what);
    if (!test.link && !root) continue;
    const fs::path planted = directory / test.name;
    fs::remove(planted);
    put("victim", "the victim's\n");
    if (test.link) {
      fs::create_symlink(directory / "victim", planted);
    } else {
      put(test.name, "another user's\n");
      ASSERT_EQ(::chown(planted.c_str(), 65534, 65534), 0);
    }
    files disk(directory, printer_setting::parse(""));
    try {
      if (test.name == "lpt1.prn") {
        disk.print_items(printer, {"the household's figures"}, false);
      } else {
        disk.open_file(test.name, file_mode::append, 1);
      }
      ADD_FAILURE() << "written to";
    } catch (const file_failure& failure) {
      EXPECT_EQ(failure.code, test.code);
      EXPECT_EQ(failure.subject, test.name);
    }
    EXPECT_EQ(contents("victim"), "the victim's\n");
    if (!test.link) {
      EXPECT_EQ(contents(test.name), "another user's\n");
    }
  }
  if (!root) GTEST_SKIP() << "not root: another user's files could not be planted";
}

#endif

}  // namespace
}  // namespace morvane
