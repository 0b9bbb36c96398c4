// The suite's one program image: the six programs in one file that carries the runtime once,
// each run when the image is started by that program's name.
#include <cstdio>
#include <iterator>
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
#include "program_names.h"

namespace {

struct program_entry {
  std::string_view name;
  int (*main)(int argc, char** argv);
};

constexpr program_entry programs[] = {
    {morvane::program_name::start, morvane::start::mvstart_main},
    {morvane::program_name::menu, morvane::menu::mvmenu_main},
    {morvane::program_name::guide, morvane::guide::mvguide_main},
    {morvane::program_name::income, morvane::income::mvincome_main},
    {morvane::program_name::print, morvane::printsum::mvprint_main},
    {morvane::program_name::withhold, morvane::withhold::mvwithld_main},
};
static_assert(std::size(programs) == morvane::program_name::every.size());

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

int refuse_name(std::string_view name) {
  const std::string after = ": not a MORVANE program; start the suite with " +
                            morvane::in_lower_case(morvane::program_name::start) + "\n";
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
    if (morvane::same_name(name, program.name)) return program.main(argc, argv);
  }
  return refuse_name(name);
}
