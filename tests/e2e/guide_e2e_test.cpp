// The user guide as the user reaches it in the real suite: from the main menu through its five
// pages to its own menu, and the end of the suite from there.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

constexpr std::string_view continue_prompt = "Press enter to continue...";

struct page_line {
  int row;
  std::string text;  // shown from column 4
};

struct guide_page {
  std::vector<page_line> lines;  // a few of the page's own: headings and first lines
  bool keeps_upper_pane;         // writes the lower pane only
};

const std::vector<guide_page>& guide_pages() {
  static const std::vector<guide_page> pages{
      {{{2, "General Instructions ...        "},
        {3, "This program was designed to help you avoid a cash shortage when the time "},
        {11, "Before you start:              "},
        {12, "1. This program does not prepare tax returns.  It allows you to estimate  "}},
       false},
      {{{11, "Rules for Data entry:" + std::string(53, ' ')},
        {12, "1. When you are asked to enter an amount, or other numbers, do not enter  "}},
       true},
      {{{2, "Estimating 1987 Income Taxes ...  "},
        {3, "  This program can be used to estimate your 1987 Federal taxes - the key  "},
        {11, "1. IRA's - the IRA deduction is being phased out and if you are covered by"}},
       false},
      // Row 9 is blanked so that page three's last upper line does not show through.
      {{{2, "Withholding Tax Estimations...  "},
        {3, "This module was designed for people that have income subject to withholding"},
        {9, std::string(75, ' ')},
        {11, "1. Plan to enter each pay source twice.  Enter it once for the portion of "}},
       false},
      {{{11, "5. Accumulated amounts are cleared when you exit the module.  Your work is"}}, true},
  };
  return pages;
}

void expect_guide_page(const pty_session& session, const guide_page& page) {
  for (const page_line& line : page.lines) {
    EXPECT_EQ(text_at(session, line.row, 4, static_cast<int>(line.text.size())), line.text)
        << "row " << line.row;
  }
  expected_screen title;
  title.put(25, 34, "USER GUIDE 1987");
  EXPECT_EQ(session.row_text(25), title.row(25));
  EXPECT_EQ(text_at(session, 2, 50, static_cast<int>(continue_prompt.size())), continue_prompt);
  EXPECT_EQ(session.cursor(), (position{2, 76}));
  expect_frame(session, double_lines);
}

std::vector<std::string> upper_pane(const pty_session& session) {
  std::vector<std::string> rows;
  for (int row = 2; row <= 9; ++row) rows.push_back(session.row_text(row));
  return rows;
}

using GuideInTerminal = SuiteInTerminal;

TEST_F(GuideInTerminal, FivePagesOnePerEnterThenItsMenuThenTheEndOfTheSuite) {
  auto session = start_at_main_menu();
  session->send("1\r");
  std::vector<std::string> upper_pane_before;
  for (std::size_t number = 1; number <= guide_pages().size(); ++number) {
    SCOPED_TRACE("page " + std::to_string(number));
    session->wait_for_key_wait();
    // Each wait counts all the page wrote; the first also the main menu's last bytes before
    // the hand-over.
    EXPECT_EQ(session->unannounced_bytes(), 0);
    const guide_page& page = guide_pages()[number - 1];
    expect_guide_page(*session, page);
    if (page.keeps_upper_pane) {
      for (int row = 2; row <= 9; ++row) {
        EXPECT_EQ(session->row_text(row), upper_pane_before[row - 2]) << "row " << row;
      }
    }
    upper_pane_before = upper_pane(*session);
    session->send("\r");
  }

  session->wait_for_key_wait();
  expected_screen menu;
  put_frame(menu, double_lines);
  put_selection_menu(menu, 20);
  put_suite_title(menu);
  expect_screen(*session, menu);
  EXPECT_EQ(session->cursor(), (position{20, 51}));

  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

}  // namespace
}  // namespace morvane::e2e
