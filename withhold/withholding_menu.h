// The withholding estimator's copy of the estimator selection menu, with its help on "?".
#pragma once

#include "amount.h"
#include "console.h"

namespace morvane::withhold {

// Shows the menu until a choice from 1 to 4 is given, clears it and returns the choice.
amount withholding_menu(console& screen);

}  // namespace morvane::withhold
