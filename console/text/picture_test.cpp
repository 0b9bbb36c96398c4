#include "picture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "items.h"

namespace morvane {
namespace {

struct picture_case {
  std::string picture;
  std::vector<picture_value> values;
  std::string expected;
};

void expect_all(const std::vector<picture_case>& cases) {
  for (const picture_case& example : cases) {
    EXPECT_EQ(format_picture(example.picture, example.values), example.expected)
        << "picture \"" << example.picture << "\"";
  }
}

TEST(FormatPicture, WorkedExamples) {
  const std::string medical_row =
      "    \\               \\   ###,###.##    ###,###.##    ###,###.##";
  const std::string heading_row =
      "   \\                \\      \\     \\    \\        \\     \\       \\";
  expect_all({
      {"###,###.##", {1234.5f}, "  1,234.50"},
      {"###,###.##", {1900.0f}, "  1,900.00"},
      {"###,###.##", {0.0f}, "      0.00"},
      {"###,###.##", {-1234.5f}, " -1,234.50"},
      {"#####,###.##-", {-1234.5f}, "    1,234.50-"},
      {"#####,###.##-", {52000.0f}, "   52,000.00 "},
      {"$##,###.##.", {1234.5f}, "$ 1,234.50."},
      {" $#### ", {1500.0f}, " $1500 "},
      {"####%", {100.0f}, " 100%"},
      {"####%", {37.46f}, "  37%"},
      {"##.##", {0.5f}, " 0.50"},
      {"#.##", {5.0f}, "5.00"},
      {"##", {26.0f}, "26"},
      {medical_row,
       {std::string("Medical"), 2500.0f, 0.0f, 812.5f},
       std::string(4, ' ') + "Medical" + std::string(10, ' ') + std::string(3, ' ') + "  2,500.00" +
           std::string(4, ' ') + "      0.00" + std::string(4, ' ') + "    812.50"},
      {heading_row,
       {std::string("Itemized Category"), std::string("Expense"), std::string("Reduced By"),
        std::string("Allowable")},
       std::string(3, ' ') + "Itemized Category " + std::string(6, ' ') + "Expense" +
           std::string(4, ' ') + "Reduced By" + std::string(5, ' ') + "Allowable"},
      {"1987 TAX YEAR FORECAST - as of \\        \\",
       {std::string("12-21-1987")},
       "1987 TAX YEAR FORECAST - as of 12-21-1987"},
      {"## exemptions are used for withholding purposes.",
       {3.0f},
       " 3 exemptions are used for withholding purposes."},
  });
  EXPECT_EQ(format_picture(medical_row, {std::string("Medical"), 2500.0f, 0.0f, 812.5f}).size(),
            62u);
}

TEST(FormatPicture, SignsAndRounding) {
  expect_all({
      // Without a trailing "-" the sign takes a position; with one the digits keep them all.
      {"####.##", {-12.5f}, " -12.50"},
      {"####.##-", {-12.5f}, "  12.50-"},
      {"####.##-", {12.5f}, "  12.50 "},
      {"##-", {-7.0f}, " 7-"},
      {"#.##", {0.05f}, "0.05"},
      {"##.##", {-0.5f}, "-0.50"},
      // Exact halves go away from zero; 1.005f lies just below its half.
      {"#.##", {0.125f}, "0.13"},
      {"#.##", {1.005f}, "1.00"},
      {"#", {2.5f}, "3"},
      {"##", {-2.5f}, "-3"},
      {"#", {0.5f}, "1"},
      {"##", {0.4f}, " 0"},
      {"#.##", {9.995f}, "9.99"},
      {"##.##", {9.999f}, "10.00"},
      {"###,###.##", {999.999f}, "  1,000.00"},
      // What rounds to zero shows no sign.
      {"#.##", {-0.001f}, "0.00"},
      {"##.##-", {-0.001f}, " 0.00 "},
      {"###,###,###.##", {123456789.0f}, "123,456,792.00"},
  });
}

TEST(FormatPicture, TooWideFillsTheWholeField) {
  expect_all({
      {"##", {100.0f}, "**"},
      {"#", {-1.0f}, "*"},
      {"#.##", {-0.5f}, "****"},
      {"#####,###.##-", {1.0e9f}, "*************"},
      {"$####.## due", {123456.0f}, "$******* due"},
      {"###", {INFINITY}, "***"},
      {"###.##-", {NAN}, "*******"},
  });
}

TEST(FormatPicture, TextFields) {
  expect_all({
      {"\\   \\|", {std::string("Dependents")}, "Depen|"},
      {"\\   \\|", {std::string("ab")}, "ab   |"},
      {"\\\\|", {std::string("xyz")}, "xy|"},
      {"Status: &.", {std::string("Married filing jointly")}, "Status: Married filing jointly."},
      {"[&]", {std::string()}, "[]"},
      // A backslash that does not close over blanks is a literal.
      {"a\\b \\", {}, "a\\b \\"},
  });
}

TEST(FormatPicture, LiteralsAroundFields) {
  expect_all({
      {"Casualty Losses (10% and $100 limits)", {}, "Casualty Losses (10% and $100 limits)"},
      {"(- if loss)", {5.0f}, "(- if loss)"},
      {"$####.##.", {12.5f}, "$  12.50."},
      // A comma not followed by "#" and a point not followed by "#" end the field.
      {"###, ok", {5.0f}, "  5, ok"},
      {"##. ", {5.0f}, " 5. "},
      {",##", {5.0f}, ", 5"},
      // No second decimal point: it is a literal and the "##" after it a new field.
      {"#.##.##", {1.0f, 2.0f}, "1.00. 2"},
      {"# - #", {-1.0f, 2.0f}, "* - 2"},
  });
}

TEST(FormatPicture, ValuesAndFieldsOutOfStep) {
  expect_all({
      // The output stops at the first field that has no value.
      {"Total ### and ### left", {5.0f}, "Total   5 and "},
      {"Total ###", {}, "Total "},
      {"## only", {1.0f, 2.0f, std::string("extra")}, " 1 only"},
      // A value of the wrong kind stands for 0 or the empty text.
      {"##.## \\  \\|&|", {std::string("text"), 4.0f, 5.0f}, " 0.00     ||"},
  });
}

TEST(ItemText, EachKindOfItem) {
  EXPECT_EQ(item_text(std::string("Press enter")), "Press enter");
  EXPECT_EQ(item_text(26.0f), " 26 ");
  EXPECT_EQ(item_text(tab_to{53}), "");
  EXPECT_EQ(item_text(picture{"$##,###.##.", {1234.5f}}), "$ 1,234.50.");
}

}  // namespace
}  // namespace morvane
