// The lines of the printed withholding estimate as constant data: what each line prints, through
// which picture, and when it is printed at all.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "held_picture.h"
#include "sized_picture.h"

namespace morvane::withhold {

// When a line is printed.
enum class page_test {
  always,
  no_extra_requested,  // the extra asked for is below a cent
  extra_requested,     // it is not
  extra_reduced,       // the computation lowered the extra asked for to fit the pay
  extended,            // the estimate is for more than one pay period
  not_extended,        // it is not
};

// What fills a picture's fields, in their order.
enum class page_value {
  none,
  date,
  source_name,
  marital_rates,  // the marital choice's words on the page
  exemptions,
  pay_period_name,
  period_count,
  total_pay,
  extra_requested,
  regular_withholding,
  extra_tax,
  total_withholding,
  regular_over_periods,
  extra_over_periods,
  total_over_periods,
};

struct page_line {
  page_test when = page_test::always;
  held_picture picture = {};
  std::array<page_value, 2> shows{page_value::none, page_value::none};
  // The picture is the one the first value shown chooses by its size, from its sized_pictures.
  bool sized = false;
  bool centred = false;  // started at the column that centres the picture on the 80-column line
};

// The whole page before its form feed, in printed order.
std::span<const page_line> estimate_page_lines();

// The pictures of a value printed on a sized line; none for the other values.
std::span<const sized_picture> sized_pictures(page_value shown);

}  // namespace morvane::withhold
