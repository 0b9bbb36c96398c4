// The header of a batch file matched to the names a program knows: each column is one of them,
// once.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::batch {

struct header_columns {
  std::vector<std::string_view> names;  // the known name of each column, in column order
  std::string error;                    // why the header is refused; empty when it is not
};

header_columns columns_of_header(std::span<const std::string> header,
                                 std::span<const std::string_view> known);

// The known name fewest edits away from `name` (the first of those tied); empty when none is
// known or `name` is over twice as long as the longest.
std::string_view nearest_name(std::string_view name, std::span<const std::string_view> known);

}  // namespace morvane::batch
