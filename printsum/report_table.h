// The lines of the printed estimate summary as constant data: what each line prints, through
// which picture, and when it is printed at all.
#pragma once

#include <span>
#include <string_view>

#include "filing_status.h"
#include "held_picture.h"
#include "summary_record.h"

namespace morvane::printsum {

// When a line is printed.
enum class print_test {
  always,
  not_zero,                // the tested field is not 0
  zero,                    // the tested field is 0
  digits_needed,           // the tested count needs `digits` positions (3 above 99, 2 above 9)
  itemizing,               // the itemized deductions exceed the standard deduction
  not_itemizing,           // they do not
  itemizing_and_not_zero,  // both itemizing and the tested field not 0
  sum_above_zero,  // the fields from `tested` to `last_summed`, in file order, add up above 0
};

// What fills the picture's one field, if it has one.
enum class line_value { none, field, status_text, allowance_count };

struct report_line {
  print_test when = print_test::always;
  summary_field tested = nullptr;
  summary_field last_summed = nullptr;
  int digits = 0;
  held_picture picture;
  line_value shows = line_value::none;
  summary_field shown = nullptr;
  bool centred = false;  // started at the column that centres the picture on the 80-column line
};

// The body of the report, after its heading and before the form feed, in printed order.
std::span<const report_line> report_body_lines();

// The status line's words for a filing status; empty for one the estimator never writes.
std::string_view status_words(rules::filing_status status);

}  // namespace morvane::printsum
