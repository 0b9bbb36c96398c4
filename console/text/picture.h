// Amounts and texts shown through pictures such as "###,###.##" or "\       \".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "amount.h"

namespace morvane {

using picture_value = std::variant<amount, std::string>;

// The text of `picture` with each field filled by the next value. A number too wide for its
// field fills the field with "*" so that the columns after it stay where they are.
std::string format_picture(std::string_view picture, const std::vector<picture_value>& values);

// The digits of a magnitude ("1234567.89") with commas between the groups of three whole digits.
std::string with_thousands_commas(const std::string& magnitude);

}  // namespace morvane
