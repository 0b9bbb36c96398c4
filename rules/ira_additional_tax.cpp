/*
 * Multiplies in double and rounds to an amount only once, at the end.
 */
#include "ira_additional_tax.h"

#include "law_1987.h"

namespace morvane::rules {

amount ira_additional_tax_of(double amount_subject_to_tax) {
  return static_cast<amount>(amount_subject_to_tax * ira_additional_tax_rate);
}

}  // namespace morvane::rules
