// The suite's one program image: the six programs in one file that carries the runtime once,
// each run when the image is started by that program's name.
#include <cstdio>
#include <string>
#include <string_view>

#include "mvguide_main.h"
#include "mvincome_main.h"
#include "mvmenu_main.h"
#include "mvprint_main.h"
#include "mvstart_main.h"
#include "mvwithld_main.h"
#include "names.h"
#include "printable_text.h"

using initializer = void (*)();

// The static initializers of each program's library, which program_initializers.ld gathers
// apart so that a start builds only its own program's tables. Without that script they run
// before main with all the others, and these stay null.
extern "C" {
#define MORVANE_INITIALIZERS_OF(library)                                           \
  extern const initializer __start_morvane_init_##library[] __attribute__((weak)); \
  extern const initializer __stop_morvane_init_##library[] __attribute__((weak));
MORVANE_INITIALIZERS_OF(start)
MORVANE_INITIALIZERS_OF(menu)
MORVANE_INITIALIZERS_OF(guide)
MORVANE_INITIALIZERS_OF(income)
MORVANE_INITIALIZERS_OF(printsum)
MORVANE_INITIALIZERS_OF(withhold)
#undef MORVANE_INITIALIZERS_OF
}

namespace {

struct program_entry {
  std::string_view name;
  int (*main)(int argc, char** argv);
  const initializer* initializers;
  const initializer* initializers_end;
};

const program_entry programs[] = {
    {"mvstart", morvane::start::mvstart_main, __start_morvane_init_start,
     __stop_morvane_init_start},
    {"mvmenu", morvane::menu::mvmenu_main, __start_morvane_init_menu, __stop_morvane_init_menu},
    {"mvguide", morvane::guide::mvguide_main, __start_morvane_init_guide,
     __stop_morvane_init_guide},
    {"mvincome", morvane::income::mvincome_main, __start_morvane_init_income,
     __stop_morvane_init_income},
    {"mvprint", morvane::printsum::mvprint_main, __start_morvane_init_printsum,
     __stop_morvane_init_printsum},
    {"mvwithld", morvane::withhold::mvwithld_main, __start_morvane_init_withhold,
     __stop_morvane_init_withhold},
};

constexpr int usage_status = 2;
// As the programs' own messages: within 79 columns.
constexpr std::size_t message_width = 79;

// The last part of the path the image was started as: "mvmenu" for /usr/bin/mvmenu.
std::string_view started_name(int argc, char** argv) {
  if (argc < 1 || argv == nullptr || argv[0] == nullptr) return {};
  const std::string_view path(argv[0]);
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

int run(const program_entry& program, int argc, char** argv) {
  if (program.initializers != nullptr) {
    for (const initializer* each = program.initializers; each != program.initializers_end; ++each) {
      (*each)();
    }
  }
  return program.main(argc, argv);
}

int refuse_name(std::string_view name) {
  const std::string after = ": not a MORVANE program; start the suite with mvstart\n";
  const std::size_t room = message_width + 1 > after.size() ? message_width + 1 - after.size() : 0;
  const std::string message =
      (name.empty() ? std::string("morvane") : morvane::printable_within(name, room)) + after;
  std::fwrite(message.data(), 1, message.size(), stderr);
  return usage_status;
}

}  // namespace

// The name is matched as a hand-over matches it, without regard to case.
int main(int argc, char** argv) {
  const std::string_view name = started_name(argc, argv);
  for (const program_entry& program : programs) {
    if (morvane::same_name(name, program.name)) return run(program, argc, argv);
  }
  return refuse_name(name);
}
