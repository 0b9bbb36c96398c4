// The main of mvincome, the income tax estimator: the suite's one program image runs it when
// started as mvincome.
#pragma once

namespace morvane::income {

int mvincome_main(int argc, char** argv);

}  // namespace morvane::income
