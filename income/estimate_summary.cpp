/*
 * Expands the record's field list into one assignment per field, whose sources are written against
 * this function's parameter names.
 */
#include "estimate_summary.h"

namespace morvane::income {

summary_record summary_of(const rules::estimate& estimate, amount last_care_credit_rate) {
  summary_record record;
#define MORVANE_SUMMARY_FROM(name, from) record.name = from;
  MORVANE_SUMMARY_FIELDS(MORVANE_SUMMARY_FROM)
#undef MORVANE_SUMMARY_FROM
  return record;
}

}  // namespace morvane::income
