/*
 * Picks the married rates for `married` alone and the single rates otherwise.
 */
#include "withholding_choices.h"

namespace morvane::rules {

rate_set rate_set_of(marital_choice choice) {
  return choice == marital_choice::married ? rate_set::married : rate_set::single;
}

}  // namespace morvane::rules
