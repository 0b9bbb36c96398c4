#include "printer_setting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace morvane {
namespace {

TEST(PrinterSetting, ParsesPathsAndCommands) {
  const printer_setting standard = printer_setting::parse("");
  EXPECT_EQ(standard.how, printer_setting::kind::path);
  EXPECT_EQ(standard.path, "lpt1.prn");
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
      EXPECT_EQ(read.path, "lpt1.prn");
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

}  // namespace
}  // namespace morvane
