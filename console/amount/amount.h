// Every money value, and every number kept as typed (counts, menu choices), is single precision.
#pragma once

namespace morvane {

using amount = float;

}  // namespace morvane
