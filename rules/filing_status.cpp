/*
 * Matches an answer exactly against the codes 1 to 5, which must stay equal to the enum's values;
 * 2.5 matches none.
 */
#include "filing_status.h"

namespace morvane::rules {

filing_status filing_status_of(amount answer) {
  for (int code = 1; code <= 5; ++code) {
    if (answer == static_cast<amount>(code)) return static_cast<filing_status>(code);
  }
  return filing_status::unlisted;
}

bool is_joint(filing_status status) {
  return status == filing_status::married_joint;
}

}  // namespace morvane::rules
