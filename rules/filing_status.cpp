#include "filing_status.h"

namespace morvane::rules {

filing_status filing_status_of(amount answer) {
  return static_cast<filing_status>(static_cast<int>(answer));
}

bool is_joint(filing_status status) {
  return status == filing_status::married_joint;
}

}  // namespace morvane::rules
