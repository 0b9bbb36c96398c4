// The main of mvstart, the start screen: the suite's one program image runs it when started as
// mvstart.
#pragma once

namespace morvane::start {

int mvstart_main(int argc, char** argv);

}  // namespace morvane::start
