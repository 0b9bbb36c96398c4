#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "errors.h"
#include "printer_device.h"
#include "printer_setting.h"
#include "started_commands.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program-visible code `send` fails with, or 0.
int failure_of_sending(printer_device& printer, const std::string& text) {
  try {
    printer.send(text);
    return 0;
  } catch (const file_failure& failure) {
    return failure.code;
  }
}

// A word of a printer setting, quoted as a shell would read it back.
std::string word(const fs::path& path) {
  return "'" + path.string() + "'";
}

class WindowsPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("morvane-printer-" + std::to_string(GetCurrentProcessId()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // A setting of the test's own command with these words after its path.
  static printer_setting command(const std::string& words, std::chrono::milliseconds patience) {
    wchar_t image[MAX_PATH];
    GetModuleFileNameW(nullptr, image, MAX_PATH);
    const fs::path helper = fs::path(image).parent_path() / "printer_test_command.exe";
    printer_setting setting = printer_setting::parse("|" + word(helper) + " " + words);
    setting.patience = patience;
    return setting;
  }

  static printer_setting path(const std::string& where, std::chrono::milliseconds patience) {
    printer_setting setting = printer_setting::parse(where);
    setting.patience = patience;
    return setting;
  }

  fs::path folder_;
};

// A file printer appends each report whole after what the file held, a report holding the file
// from its first line to its form feed against another printer on the same file.
TEST_F(WindowsPrinter, AFileGetsWholeReportsAppendedOneAtATime) {
  const fs::path file = folder_ / "out.prn";
  std::ofstream(file, std::ios::binary) << "kept\r\n";
  printer_device first(path("out.prn", 200ms), folder_);
  printer_device second(path(file.string(), 200ms), folder_);
  first.send("a1\r\n");
  EXPECT_EQ(failure_of_sending(second, "b1\f"), error_code::device_timeout);
  first.send("a2\f");
  EXPECT_EQ(failure_of_sending(second, "b1\f"), 0);
  first.close(true);
  second.close(true);
  EXPECT_EQ(contents(file), "kept\r\na1\r\na2\fb1\f");
}

// The paths that name no printer, and a device that takes all: NUL.
TEST_F(WindowsPrinter, APathThatNamesNoPrinterIsNoPrinter) {
  fs::create_directories(folder_ / "folder");
  const struct {
    std::string where;
    int code;
  } cases[] = {
      {"no-such-folder\\out.prn", error_code::device_unavailable},
      {"folder", error_code::device_unavailable},
      {"\\\\.\\no-such-device", error_code::device_unavailable},
      {"NUL", 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.where);
    printer_device printer(path(each.where, 200ms), folder_);
    EXPECT_EQ(failure_of_sending(printer, "line\r\n\f"), each.code);
  }
}

// A command gets each report once, as one job at its form feed; one that fails prints nothing
// as far as the program knows, and a retry gives it the whole job again.
TEST_F(WindowsPrinter, ACommandGetsEachReportOnceAndAFailedOneIsNotOnLine) {
  const fs::path copied = folder_ / "copied.txt";
  printer_device copying(command("copy " + word(copied), 5s), folder_);
  copying.send("one\r\n");
  EXPECT_EQ(contents(copied), "");
  copying.send("two\f");
  copying.send("three\f");
  copying.close(true);
  EXPECT_EQ(contents(copied), "one\r\ntwo\fthree\f");

  const fs::path failed = folder_ / "failed.txt";
  printer_device failing(command("fail " + word(failed), 5s), folder_);
  EXPECT_EQ(failure_of_sending(failing, "job\f"), error_code::device_timeout);
  EXPECT_EQ(failure_of_sending(failing, "job\f"), error_code::device_timeout);
  EXPECT_EQ(contents(failed), "job\fjob\f");

  printer_device missing(path("|no-such-program-here", 5s), folder_);
  EXPECT_EQ(failure_of_sending(missing, "job\f"), error_code::device_unavailable);
}

// Each word reaches the command as it was split, through Windows' quoting of a command line.
TEST_F(WindowsPrinter, ACommandGetsItsWordsAsSplit) {
  const fs::path words = folder_ / "words.txt";
  printer_device printer(
      command("words " + word(words) +
                  " plain 'two words' 'say \"hi\"' 'C:\\dir\\' 'a\\\\\"b' '' tab'\t'end",
              5s),
      folder_);
  printer.send("\f");
  EXPECT_EQ(contents(words), "plain\ntwo words\nsay \"hi\"\nC:\\dir\\\na\\\\\"b\n\ntab\tend\n");
}

// A command gets none of the suite's own variables, in whatever case, but the printer's two.
TEST_F(WindowsPrinter, ACommandGetsThePrintersVariablesAloneOfTheSuites) {
  const struct {
    const char* name;
    const char* value;
  } set[] = {{"MORVANE_PRINTER_WAIT", "7"}, {"morvane_key_wait", "x"}, {"MORVANE_HAND_OVER", "y"}};
  for (const auto& each : set) SetEnvironmentVariableA(each.name, each.value);
  const fs::path seen = folder_ / "seen.txt";
  printer_device printer(command("suite " + word(seen), 5s), folder_);
  printer.send("\f");
  for (const auto& each : set) SetEnvironmentVariableA(each.name, nullptr);
  EXPECT_EQ(contents(seen), "MORVANE_PRINTER_WAIT=7\n");
}

// A command that never finishes is not on line at the patience, whether its job waits in the
// pipe or fills it, and is ended, with its job, when the printer goes or the program ends (the
// console control handler's way).
TEST_F(WindowsPrinter, ACommandThatHangsIsEndedWithItsJob) {
  const struct {
    const char* name;
    std::size_t job_size;
    bool by_the_handler;
  } cases[] = {
      {"ended with the printer", 10, false},
      {"a job larger than the pipe holds", 100'000, false},
      {"ended as the program ends", 10, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const fs::path noted = folder_ / "pid.txt";
    fs::remove(noted);
    auto printer = std::make_unique<printer_device>(command("hang " + word(noted), 300ms), folder_);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(failure_of_sending(*printer, std::string(each.job_size, 'x') + "\f"),
              error_code::device_timeout);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
    for (int tries = 0; tries < 500 && contents(noted).empty(); ++tries) {
      std::this_thread::sleep_for(10ms);
    }
    const DWORD id = static_cast<DWORD>(std::stoul(contents(noted)));
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(WaitForSingleObject(process, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    if (each.by_the_handler) {
      end_started_command();
      EXPECT_EQ(WaitForSingleObject(process, 5000), static_cast<DWORD>(WAIT_OBJECT_0));
    }
    printer.reset();
    EXPECT_EQ(WaitForSingleObject(process, 5000), static_cast<DWORD>(WAIT_OBJECT_0));
    CloseHandle(process);
  }
}

}  // namespace
}  // namespace morvane
