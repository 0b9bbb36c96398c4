#include "frame.h"

#include <gtest/gtest.h>

#include <functional>

#include "memory_console.h"
#include "screen_fixture.h"

namespace morvane {
namespace {

// A program started alone finds the screen as the startup program would have left it; one that
// was handed a screen keeps it to the cell.
TEST(FramedScreen, IsShownAtAStartOnlyWhenNoScreenWasHandedOver) {
  struct start_case {
    const char* what;
    std::function<void(memory_console&)> before;
    bool framed;
  };
  const screen left = [] {
    memory_console previous;
    previous.show_at(12, 30, "Loading next program");
    return previous.shown();
  }();
  const start_case cases[] = {
      {"started alone", [](memory_console&) {}, true},
      {"given a screen", [&](memory_console& screen) { screen.show_screen(left); }, false},
      {"after a hand-over on the same console",
       [](memory_console& screen) {
         screen.show_at(12, 30, "Loading next program");
         EXPECT_THROW(screen.hand_over("mvmenu", nullptr), memory_console::handed_over);
       },
       false},
  };
  for (const start_case& each : cases) {
    SCOPED_TRACE(each.what);
    memory_console screen;
    screen.show_at(2, 1, "$ mvwithld");
    each.before(screen);
    const morvane::screen before = screen.shown();
    show_framed_screen_unless_handed(screen);
    if (each.framed) {
      EXPECT_TRUE(testing::frame_is_complete(screen.shown()));
      EXPECT_EQ(screen.text_at(2, 1, 1) + screen.text_at(2, 3, 76), std::string(77, ' '));
    } else {
      EXPECT_EQ(screen.shown(), before);
    }
  }
}

}  // namespace
}  // namespace morvane
