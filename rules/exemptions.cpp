/*
 * Multiplies without rounding the count, so 2.5 exemptions deduct 4,750.
 */
#include "exemptions.h"

#include "law_1987.h"

namespace morvane::rules {

amount exemptions_total_of(amount dependents) {
  return dependents * exemption_amount;
}

}  // namespace morvane::rules
