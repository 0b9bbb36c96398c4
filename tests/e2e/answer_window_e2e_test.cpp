// What is typed at a wait of the user guide, in the three cells from column 76 to the frame: an
// answer that fits stays whole, the cursor after it on column 79; a longer one scrolls.
#include <gtest/gtest.h>

#include <string>

#include "pty_session.h"
#include "screen_expectations.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

struct typed_at_the_wait {
  std::string typed;
  std::string shown;  // columns 76 to 79 while it is typed, and at the next page's wait
  position cursor;
};

using AnswerWindowInTerminal = SuiteInTerminal;

TEST_F(AnswerWindowInTerminal, TheGuidesWaitKeepsWhatFitsItsThreeCells) {
  const typed_at_the_wait cases[] = {
      {"ab", "ab ║", {2, 78}},
      {"abc", "abc║", {2, 79}},
      {"abcd", "cd ║", {2, 78}},
  };
  for (const typed_at_the_wait& each : cases) {
    SCOPED_TRACE(each.typed);
    auto session = start_at_main_menu();
    session->send("1\r");
    session->wait_for_key_wait();
    session->send(each.typed);
    session->wait_for_key_wait();
    EXPECT_EQ(text_at(*session, 2, 76, 4), each.shown);
    EXPECT_EQ(session->cursor(), each.cursor);
    // The second page writes the lower pane only.
    session->send("\r");
    session->wait_for_key_wait();
    EXPECT_EQ(text_at(*session, 2, 76, 4), each.shown);
    EXPECT_EQ(session->cursor(), (position{2, 76}));
  }
}

}  // namespace
}  // namespace morvane::e2e
