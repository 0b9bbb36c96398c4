// The characters the frame and the banner are drawn in, as the locale and TERM choose them:
// UTF-8 under a locale named UTF-8, installed or not; otherwise the line-drawing set, or ASCII
// on a terminal of no type or a dumb one.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "pty_session.h"
#include "screen_expectations.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

constexpr frame_glyphs ascii_lines{"+", "+", "+", "+", "+", "+", "=", "|"};

struct characters_case {
  const char* name;
  std::string locale;  // LC_ALL
  std::string terminal_type;
  const frame_glyphs& frame;
  std::string banner_block;  // how the banner's full block shows
};

void PrintTo(const characters_case& tested, std::ostream* out) {
  *out << tested.name;
}

class FrameCharacters : public SuiteInTerminal,
                        public testing::WithParamInterface<characters_case> {};

TEST_P(FrameCharacters, FollowTheLocaleAndTheTerminalType) {
  const characters_case& tested = GetParam();
  session_options options;
  options.locale = tested.locale;
  options.terminal_type = tested.terminal_type;
  auto session = start(options);
  session->wait_for_key_wait();
  expect_frame(*session, tested.frame);
  std::string banner;
  for (int row = 2; row <= 5; ++row) {
    for (int column = 17; column <= 58; ++column) banner += session->cell(row, column);
  }
  EXPECT_NE(banner.find(tested.banner_block), std::string::npos) << banner;
}

INSTANTIATE_TEST_SUITE_P(
    locales, FrameCharacters,
    testing::Values(
        characters_case{"utf8", "C.UTF-8", "xterm", double_lines, "█"},
        // A UTF-8 locale that the C library cannot load is still taken at its name.
        characters_case{"utf8_not_installed", "xx_YY.UTF-8", "xterm", double_lines, "█"},
        characters_case{"utf8_not_installed_on_a_dumb_terminal", "xx_YY.utf8", "dumb", double_lines,
                        "█"},
        characters_case{"c", "C", "xterm", single_lines, "#"},
        characters_case{"latin1_not_installed", "xx_YY.ISO-8859-1", "vt100", single_lines, "#"},
        characters_case{"c_on_a_dumb_terminal", "C", "dumb", ascii_lines, "#"}),
    [](const testing::TestParamInfo<characters_case>& tested) { return tested.param.name; });

}  // namespace
}  // namespace morvane::e2e
