// The main of mvprint, the printing program: the suite's one program image runs it when started as
// mvprint.
#pragma once

namespace morvane::printsum {

int mvprint_main(int argc, char** argv);

}  // namespace morvane::printsum
