/*
 * The last entry is taken without comparing its bound, so a NaN, below no bound, gets it too.
 */
#include "sized_picture.h"

namespace morvane::withhold {

std::string_view picture_by_size(std::span<const sized_picture> pictures, amount value) {
  for (const sized_picture& each : pictures.first(pictures.size() - 1)) {
    if (value < each.below) return each.picture;
  }
  return pictures.back().picture;
}

}  // namespace morvane::withhold
