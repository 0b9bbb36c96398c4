// The guide's own copy of the estimator selection menu.
#pragma once

#include "amount.h"
#include "console.h"

namespace morvane::guide {

// Shows the menu under the suite title, asks until a choice from 1 to 4 is given, clears the
// menu and returns the choice (a fraction inside the range passes).
amount guide_menu(console& screen);

}  // namespace morvane::guide
