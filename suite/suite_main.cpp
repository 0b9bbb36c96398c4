// The suite's one program image: the six programs in one file that carries the runtime once,
// each run when the image is started by that program's name.
#include <iterator>
#include <string_view>

#include "mvguide_main.h"
#include "mvincome_main.h"
#include "mvmenu_main.h"
#include "mvprint_main.h"
#include "mvstart_main.h"
#include "mvwithld_main.h"
#include "program_loop.h"
#include "program_names.h"

namespace {

constexpr morvane::program_entry programs[] = {
    {morvane::program_name::start, morvane::start::mvstart_main},
    {morvane::program_name::menu, morvane::menu::mvmenu_main},
    {morvane::program_name::guide, morvane::guide::mvguide_main},
    {morvane::program_name::income, morvane::income::mvincome_main},
    {morvane::program_name::print, morvane::printsum::mvprint_main},
    {morvane::program_name::withhold, morvane::withhold::mvwithld_main},
};
static_assert(std::size(programs) == morvane::program_name::every.size());

}  // namespace

// The name is matched as a hand-over matches it, without regard to case.
int main(int argc, char** argv) {
  const std::string_view name = argc >= 1 && argv != nullptr ? morvane::started_name(argv[0]) : "";
  return morvane::run_programs(name, programs, argc, argv);
}
