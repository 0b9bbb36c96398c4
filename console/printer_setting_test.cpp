/*
 * Exercises printer_setting on literal strings, without touching the process environment. One test
 * calls parse directly; the other goes through read with a lambda as the lookup, one call for each
 * row of a table.
 */
#include "printer_setting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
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
  // The double blank and the one at the end must not turn into empty arguments.
  const printer_setting spooler = printer_setting::parse("|lp  -d office ");
  EXPECT_EQ(spooler.how, printer_setting::kind::command);
  EXPECT_EQ(spooler.command, (std::vector<std::string>{"lp", "-d", "office"}));
}

// The patience is whole seconds from 1 to an hour; anything else keeps the standard ten.
TEST(PrinterSetting, TakesAWaitOfWholeSecondsWithinAnHour) {
  const struct {
    // A null wait stands for an unset variable, which read tells apart from one set to "".
    const char* wait;
    std::chrono::milliseconds patience;
  } cases[] = {
      {nullptr, standard_printer_patience}, {"1", std::chrono::seconds(1)},
      {"3600", std::chrono::seconds(3600)}, {"0", standard_printer_patience},
      {"3601", standard_printer_patience},  {"-5", standard_printer_patience},
      {"2.5", standard_printer_patience},   {"12s", standard_printer_patience},
      {"", standard_printer_patience},      {"99999999999999999999", standard_printer_patience},
  };
  for (const auto& each : cases) {
    // Every other name is answered with null, so MORVANE_PRINTER counts as unset and the path is
    // the default in each case.
    const printer_setting read = printer_setting::read([&](const char* name) -> const char* {
      return std::strcmp(name, "MORVANE_PRINTER_WAIT") == 0 ? each.wait : nullptr;
    });
    // The cases share this line, so the message names the wait that failed.
    EXPECT_EQ(read.patience, each.patience) << (each.wait ? each.wait : "unset");
    EXPECT_EQ(read.path, "lpt1.prn");
  }
}

}  // namespace
}  // namespace morvane
