// The main of mvguide, the on-line user guide: the suite's one program image runs it when started
// as mvguide.
#pragma once

namespace morvane::guide {

int mvguide_main(int argc, char** argv);

}  // namespace morvane::guide
