// Every money value, count and menu choice of the suite is held in single precision.
#pragma once

namespace morvane {

using amount = float;

}  // namespace morvane
