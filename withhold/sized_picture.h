// Pictures chosen by the size of the value they show, as a table of bounds walked in order.
#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "amount.h"

namespace morvane::withhold {

struct sized_picture {
  amount below;  // the picture of the values below this that no earlier entry took
  std::string_view picture;
};

// The bound of the last entry, which takes every value the others do not.
inline constexpr amount any_larger = std::numeric_limits<amount>::infinity();

// The picture of the first entry whose bound the value is below, else the last one's; the
// table has at least one entry.
std::string_view picture_by_size(std::span<const sized_picture> pictures, amount value);

}  // namespace morvane::withhold
