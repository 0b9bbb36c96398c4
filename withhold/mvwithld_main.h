// The main of mvwithld, the withholding estimator: the suite's one program image runs it when
// started as mvwithld.
#pragma once

namespace morvane::withhold {

int mvwithld_main(int argc, char** argv);

}  // namespace morvane::withhold
