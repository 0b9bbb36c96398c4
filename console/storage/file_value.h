// The values a line of a file holds, and where the values read from one go.
#pragma once

#include <string>
#include <variant>

#include "amount.h"

namespace morvane {

using file_value = std::variant<amount, std::string>;
using value_target = std::variant<amount*, std::string*>;

}  // namespace morvane
