// The summary record of an estimate: which value of MVINCOME fills each of its 59 fields.
#pragma once

#include "estimate_values.h"
#include "summary_record.h"

namespace morvane::income {

summary_record summary_of(const income_program_values& values);

}  // namespace morvane::income
