// A printer command for the Windows printer device's tests, standing for a spooler:
//   copy FILE        appends its input to FILE
//   fail FILE        the same, then exits with 3
//   words FILE ...   writes its words to FILE, one a line, and reads its input to the end
//   suite FILE       the same with its variables whose names begin with MORVANE_, in any case
//   hang PIDFILE     writes its process id to PIDFILE and waits half a minute, reading nothing
// (long past any test's patience, and short enough that a command left running ends the test)
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>

namespace {

std::string all_input() {
  _setmode(_fileno(stdin), _O_BINARY);
  return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string_view mode = argv[1];
  if (mode == "hang") {
    std::ofstream(argv[2]) << _getpid();
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::app);
  if (mode == "words") {
    for (int at = 3; at < argc; ++at) out << argv[at] << '\n';
    all_input();
    return 0;
  }
  if (mode == "suite") {
    for (char** variable = _environ; *variable != nullptr; ++variable) {
      if (_strnicmp(*variable, "MORVANE_", 8) == 0) out << *variable << '\n';
    }
    all_input();
    return 0;
  }
  out << all_input();
  return mode == "fail" ? 3 : 0;
}
