// Conversions between typed or stored texts and numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "amount.h"

namespace morvane {

// The number a typed answer begins with: 0 when the text holds a comma anywhere, is empty or
// does not begin (after blanks) with a sign, digits or a decimal point. The value is returned as
// read, in double precision, and always lies within the range of an amount.
double text_to_number(std::string_view text);

// A decimal number as the files and answers write it: an optional "-", digits with an optional
// point, and an optional exponent ("-12.5", "1e5"), read to the nearest double whatever the
// locale. Nothing unless the whole text is such a number; `in_range` is false when it is too
// large or too small for a double (its value is then 0).
struct decimal_reading {
  double value = 0;
  bool in_range = true;
};
std::optional<decimal_reading> read_decimal(std::string_view text);

// The nearest whole number; an exact half goes away from zero.
double round_to_integer(double value);

// The standard text of a number item: " 26 ", "-5 ".
std::string number_text(amount value);

// The magnitude of `value` in plain decimal, rounded to `decimals` decimals (an exact half away
// from zero), with one "0" before the point below 1: (1234.5f, 2) -> "1234.50", (0.5f, 0) -> "1".
std::string rounded_magnitude(amount value, int decimals);

// A number as files hold it: number_text without its blanks ("26", "-5", "0.25").
std::string value_text(amount value);

}  // namespace morvane
