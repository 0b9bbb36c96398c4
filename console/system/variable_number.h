// A whole number in the text of a process's variable: decimal digits only (a minus sign where the
// range allows it), within the range the reader allows, or nothing at all.
#pragma once

#include <optional>
#include <string_view>

namespace morvane {

std::optional<long long> number_in_range(std::string_view text, long long lowest,
                                         long long highest);

}  // namespace morvane
