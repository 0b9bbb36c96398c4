// The filing status of a 1987 return, coded as the estimator's first question numbers it.
#pragma once

#include "amount.h"

namespace morvane::rules {

enum class filing_status {
  // An answer between the whole numbers (2.5, say): the question accepts it, and it is none of
  // the five statuses.
  unlisted = 0,
  single = 1,
  married_joint = 2,
  head_of_household = 3,
  married_separate = 4,
  qualifying_widow = 5,
};

// The status of an answer the filing status question has accepted, which may be fractional.
filing_status filing_status_of(amount answer);

// A joint return: one for a married couple filing together.
bool is_joint(filing_status status);

}  // namespace morvane::rules
