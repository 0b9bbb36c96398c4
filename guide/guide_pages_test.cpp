/*
 * Checks the guide's pages as data, without a screen: rows, widths, characters, item numbers and
 * the printer names in the text. A hand-written layout for each page says which rows it writes and
 * where its headings and items stand. Pages and layouts are paired by index, so both tables must
 * keep the same length and order.
 */
#include "guide_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files.h"

namespace morvane::guide {
namespace {

struct page_layout {
  std::vector<int> rows;       // every row the page writes, so nothing of the page before shows
  std::vector<int> headings;   // rows whose text is a heading, shorter than the pane
  std::vector<int> item_rows;  // rows where a numbered item begins
  int first_item_number;
};

std::vector<int> rows_from(int first, int last) {
  std::vector<int> rows;
  for (int row = first; row <= last; ++row) rows.push_back(row);
  return rows;
}

std::vector<int> both_panes() {
  std::vector<int> rows = rows_from(2, 9);
  const std::vector<int> lower = rows_from(11, 23);
  rows.insert(rows.end(), lower.begin(), lower.end());
  return rows;
}

// Page two has only rows 11 to 23, as its upper pane is empty. Page five has no heading and starts
// with item 5, because it carries on the list of page four.
const std::vector<page_layout>& layouts() {
  static const std::vector<page_layout> pages{
      {both_panes(), {2, 11}, {12, 16, 19, 22}, 1},
      {rows_from(11, 23), {11}, {12, 16, 19, 22}, 1},
      {both_panes(), {2}, {11, 19}, 1},
      {both_panes(), {2}, {11, 16, 21, 23}, 1},
      {rows_from(11, 23), {}, {11, 13, 20}, 5},
  };
  return pages;
}

bool contains(const std::vector<int>& rows, int row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

TEST(GuidePages, EachPageWritesEveryRowOfItsPanesOnce) {
  ASSERT_EQ(guide_pages.size(), layouts().size());
  for (std::size_t page = 0; page < guide_pages.size(); ++page) {
    std::vector<int> written;
    for (const guide_line& line : page_lines(guide_pages[page])) written.push_back(line.row);
    EXPECT_EQ(written, layouts()[page].rows) << "page " << page + 1;
  }
}

TEST(GuidePages, TextsStayInsideTheFrameAndCoverThePane) {
  for (std::size_t page = 0; page < guide_pages.size(); ++page) {
    for (const guide_line& line : page_lines(guide_pages[page])) {
      const std::string where =
          "page " + std::to_string(page + 1) + " row " + std::to_string(line.row);
      // Column 4 plus 75 characters ends at column 78, the last one inside the frame.
      EXPECT_LE(line.text.size(), 75u) << where;
      // Headings are exempt from the lower bound. Other lines need 74 or 75 characters, ending at
      // column 77 or 78, to cover the line of the page before.
      if (!contains(layouts()[page].headings, line.row)) {
        EXPECT_GE(line.text.size(), 74u) << where;
      }
      EXPECT_TRUE(std::all_of(line.text.begin(), line.text.end(), [](char shown) {
        return shown >= ' ' && shown <= '~';
      })) << where;
    }
  }
}

TEST(GuidePages, ItemsBeginAtTheirRowsAndContinueIndented) {
  for (std::size_t page = 0; page < guide_pages.size(); ++page) {
    const page_layout& layout = layouts()[page];
    int number = layout.first_item_number;
    for (const guide_line& line : page_lines(guide_pages[page])) {
      // Items stand only in the lower pane, which starts at row 11.
      if (line.row < 11 || contains(layout.headings, line.row)) continue;
      const std::string where =
          "page " + std::to_string(page + 1) + " row " + std::to_string(line.row);
      if (contains(layout.item_rows, line.row)) {
        EXPECT_EQ(line.text.substr(0, 3), std::to_string(number) + ". ") << where;
        ++number;
      } else {
        EXPECT_EQ(line.text.substr(0, 3), "   ") << where;
      }
    }
    // Page four starts at 1 and lists four item rows, so the count must end at 5; a listed row
    // that was never written would leave it short.
    EXPECT_EQ(number, layout.first_item_number + static_cast<int>(layout.item_rows.size()));
  }
}

TEST(GuidePages, NameThePrinterSettingAndItsDefault) {
#ifdef _WIN32
  GTEST_SKIP() << "the guide's screens are the Linux build's, byte for byte: they name lpt1.prn, "
                  "not the file the Windows build prints to when MORVANE_PRINTER is unset";
#endif
  std::string guide;
  for (const guide_page& page : guide_pages) {
    for (const guide_line& line : page_lines(page)) guide += std::string(line.text) + '\n';
  }
  EXPECT_NE(guide.find("MORVANE_PRINTER"), std::string::npos);
  // The expected name comes from the setting's own parser, so a changed default fails here until
  // the guide's text follows it.
  EXPECT_NE(guide.find(printer_setting::parse("").path), std::string::npos);
}

}  // namespace
}  // namespace morvane::guide
