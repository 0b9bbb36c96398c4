#include "printer_setting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

TEST(printer_setting_test, parses_paths_and_commands) {
  const printer_setting standard = printer_setting::parse("");
  EXPECT_EQ(standard.how, printer_setting::kind::path);
  EXPECT_EQ(standard.path, "lpt1.prn");
  const printer_setting device = printer_setting::parse("/dev/usb/lp0");
  EXPECT_EQ(device.how, printer_setting::kind::path);
  EXPECT_EQ(device.path, "/dev/usb/lp0");
  const printer_setting spooler = printer_setting::parse("|lp  -d office ");
  EXPECT_EQ(spooler.how, printer_setting::kind::command);
  EXPECT_EQ(spooler.command, (std::vector<std::string>{"lp", "-d", "office"}));
}

}  // namespace
}  // namespace morvane
