/*
 * Compares inclusively with smallest_amount, so negative values count as none.
 */
#include "counts_as_amount.h"

#include "law_1987.h"

namespace morvane::rules {

bool counts_as_amount(amount value) {
  return value >= smallest_amount;
}

}  // namespace morvane::rules
