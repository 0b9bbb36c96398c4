#include "printer_setting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace morvane {
namespace {

// lpt1.prn is the parallel port on Windows.
#ifdef _WIN32
constexpr const char* standard_file = "printer.prn";
#else
constexpr const char* standard_file = "lpt1.prn";
#endif

TEST(PrinterSetting, ParsesPathsAndCommands) {
  const printer_setting standard = printer_setting::parse("");
  EXPECT_EQ(standard.how, printer_setting::kind::path);
  EXPECT_EQ(standard.path, standard_file);
  EXPECT_EQ(standard.configured, standard_file);
  const printer_setting device = printer_setting::parse("/dev/usb/lp0");
  EXPECT_EQ(device.how, printer_setting::kind::path);
  EXPECT_EQ(device.path, "/dev/usb/lp0");
}

// A command is split as a shell splits words, with nothing expanded; a quote left open leaves no
// command, which cannot start.
TEST(PrinterSetting, SplitsTheCommandAsAShellSplitsWords) {
  using words = std::vector<std::string>;
  const struct {
    const char* setting;
    words command;
  } cases[] = {
      {"|lp  -d office ", {"lp", "-d", "office"}},
      {"|\tlp\t-d\noffice\n", {"lp", "-d", "office"}},
      {"|lp -d \"Front Desk\"", {"lp", "-d", "Front Desk"}},
      {"|lp -d 'Front Desk'", {"lp", "-d", "Front Desk"}},
      {"|lp -d Front\\ Desk", {"lp", "-d", "Front Desk"}},
      {"|lp -d Front' 'Desk\"  \"x", {"lp", "-d", "Front Desk  x"}},
      {"|lp -t '' \"\"", {"lp", "-t", "", ""}},
      // Nothing is expanded: no variable, pattern or home folder.
      {"|lp $HOME * ~ ~/x \"$HOME\" `date` $(date)",
       {"lp", "$HOME", "*", "~", "~/x", "$HOME", "`date`", "$(date)"}},
      // Inside single quotes everything stands for itself, backslashes too.
      {"|lp 'a\\b\"c' 'it'\\''s'", {"lp", "a\\b\"c", "it's"}},
      // Inside double quotes a backslash quotes only a backslash, a double quote, $, ` and a
      // line end.
      {"|lp \"a\\\\b\\\"c\\$d\\`e\\f\\'g\"", {"lp", "a\\b\"c$d`e\\f\\'g"}},
      {"|lp \"a\\\nb\"", {"lp", "ab"}},
      // Outside quotes it quotes any character, and joins two lines.
      {"|lp \\a\\\"\\'\\$", {"lp", "a\"'$"}},
      {"|lp a\\\nb \\\n c", {"lp", "ab", "c"}},
      {"|lp a\\", {"lp", "a\\"}},
      {"|", {}},
      {"|   ", {}},
      {"|lp -d 'Front Desk", {}},
      {"|lp -d \"Front Desk", {}},
      {"|lp -d \"Front Desk\\\"", {}},
  };
  for (const auto& each : cases) {
    const printer_setting parsed = printer_setting::parse(each.setting);
    EXPECT_EQ(parsed.how, printer_setting::kind::command) << each.setting;
    EXPECT_EQ(parsed.command, each.command) << each.setting;
    EXPECT_EQ(parsed.configured, each.setting);
  }
}

// The patience is whole seconds from 1 to an hour, ten when unset; any other value is refused.
TEST(PrinterSetting, TakesAWaitOfWholeSecondsWithinAnHourAndRefusesAnyOther) {
  const struct {
    const char* wait;
    std::optional<std::chrono::milliseconds> patience;  // nothing: refused
  } cases[] = {
      {nullptr, standard_printer_patience},
      {"1", std::chrono::seconds(1)},
      {"3600", std::chrono::seconds(3600)},
      {"0", std::nullopt},
      {"-1", std::nullopt},
      {"3601", std::nullopt},
      {"99999", std::nullopt},
      {"abc", std::nullopt},
      {"2.5", std::nullopt},
      {"10s", std::nullopt},
      {" 5", std::nullopt},
      {"", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.wait ? each.wait : "unset");
    const variable_lookup variable = [&](const char* name) -> const char* {
      return std::strcmp(name, "MORVANE_PRINTER_WAIT") == 0 ? each.wait : nullptr;
    };
    if (each.patience) {
      const printer_setting read = printer_setting::read(variable);
      EXPECT_EQ(read.patience, *each.patience);
      EXPECT_EQ(read.path, standard_file);
      continue;
    }
    try {
      printer_setting::read(variable);
      ADD_FAILURE() << "not refused";
    } catch (const refused_setting& refused) {
      EXPECT_EQ(refused.variable, "MORVANE_PRINTER_WAIT");
      EXPECT_EQ(refused.value, each.wait);
      EXPECT_EQ(refused.allowed, "whole seconds from 1 to 3600");
    }
  }
}

// Windows opens these names as its devices, in any folder and with any extension; a device there
// gets code page 437 whatever the terminal shows, a file what it gets on POSIX.
TEST(PrinterSetting, KnowsWindowsDeviceNamesAndGivesThemCodePage437OnWindows) {
  const struct {
    const char* path;
    bool device;
  } cases[] = {
      {"LPT1", true},
      {"lpt1.prn", true},
      {"c:\\out\\Lpt9 .txt", true},
      {"PRN", true},
      {"prn:", true},
      {"COM1", true},
      {"d:/x/aux.log", true},
      {"NUL", true},
      {"\\\\.\\LPT1", true},
      {"\\\\server\\printer", true},
      {"//server/printer/", true},
      {"\\\\server\\share\\report.txt", false},
      {"\\\\server", false},
      {"LPT0", false},
      {"LPT10", false},
      {"lpt1-out.prn", false},
      {"printer.prn", false},
      {"COM", false},
      {"console.txt", false},
      {"lpt1.prn\\x", false},
      {"/dev/usb/lp0", false},
      {"", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.path);
    EXPECT_EQ(names_windows_device(each.path), each.device);
    const printer_setting setting = printer_setting::parse(each.path);
#ifdef _WIN32
    const bool gets_code_page_437 = each.device && *each.path != '\0';
#else
    const bool gets_code_page_437 = false;
#endif
    EXPECT_EQ(setting.text_for(page_text::utf8),
              gets_code_page_437 ? page_text::code_page_437 : page_text::utf8);
    EXPECT_EQ(setting.text_for(page_text::code_page_437), page_text::code_page_437);
  }
  EXPECT_EQ(printer_setting::parse("|lpt1").text_for(page_text::utf8), page_text::utf8);
}

}  // namespace
}  // namespace morvane
