/*
 * Finds a program by name in the table, runs its main and treats a thrown program_handed_over as
 * the request for the next one. The loop ends when a main returns, whose status is passed on, or
 * when a name is not in the table. Other exceptions pass through to the caller.
 */
#include "program_loop.h"

#include <cstdio>
#include <string>

#include "names.h"
#include "printable_text.h"
#include "program_handed_over.h"
#include "program_names.h"

namespace morvane {

namespace {

constexpr int usage_status = 2;
// As the programs' own messages: within 79 columns.
constexpr std::size_t message_width = 79;

int refuse_name(std::string_view name) {
  const std::string after =
      ": not a MORVANE program; start the suite with " + in_lower_case(program_name::start) + "\n";
  // The added 1 is the newline, which takes no column. With "mvstart" the ending is 54 characters,
  // leaving 80 - 54 = 26 for the name; the test keeps the unsigned subtraction from wrapping.
  const std::size_t room = message_width + 1 > after.size() ? message_width + 1 - after.size() : 0;
  const std::string message =
      (name.empty() ? std::string("morvane") : printable_within(name, room)) + after;
  std::fwrite(message.data(), 1, message.size(), stderr);
  return usage_status;
}

const program_entry* entry_named(std::string_view name, std::span<const program_entry> table) {
  for (const program_entry& program : table) {
    if (same_name(name, program.name)) return &program;
  }
  return nullptr;
}

}  // namespace

std::string_view started_name(const char* path) {
  if (path == nullptr) return {};
  std::string_view name(path);
#ifdef _WIN32
  name.remove_prefix(name.find_last_of("/\\:") + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && same_name(name.substr(dot), ".exe")) {
    name.remove_suffix(name.size() - dot);
  }
#else
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  name.remove_prefix(name.rfind('/') + 1);
#endif
  return name;
}

int run_programs(std::string_view first, std::span<const program_entry> table, int argc,
                 char** argv) {
  std::string next(first);
  for (bool started_by_name = true;; started_by_name = false) {
    const program_entry* program = entry_named(next, table);
    if (program == nullptr) return refuse_name(next);
    // Typed in lower case, as the program's file is named.
    std::string name = in_lower_case(program->name);
    // Ends in a null pointer as any argv does, and points into `name`, which must outlive the call
    // to main.
    char* name_alone[] = {name.data(), nullptr};
    try {
      return started_by_name ? program->main(argc, argv) : program->main(1, name_alone);
    } catch (const program_handed_over& handed) {
      next = handed.program;
    }
  }
}

}  // namespace morvane
