#include "key_wait_announcement.h"

#include <unistd.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include "posix_io.h"
#else
#include "terminal_modes.h"
#endif
#include "variable_number.h"

namespace morvane {

namespace {

constexpr const char* key_wait_variable = "MORVANE_KEYWAIT_FD";
// "<bytes> <writes>" made after the last announcement of the program that handed over.
constexpr const char* unannounced_variable = "MORVANE_KEYWAIT_UNANNOUNCED";
// Far beyond what a program writes between two key waits, and far enough below the most a long
// holds that counting on from it cannot overflow.
constexpr long most_unannounced = 1'000'000'000;

// The announcement whole, on Windows through the C runtime's descriptors.
void write_announcement(int descriptor, std::string_view line) {
#ifdef _WIN32
  std::size_t sent = 0;
  write_all(descriptor, line, sent);
#else
  write_whole(descriptor, line);
#endif
}

}  // namespace

key_wait_hook read_key_wait_hook(const variable_lookup& variable) {
  key_wait_hook hook;
  const char* descriptor = variable(key_wait_variable);
  if (descriptor == nullptr) return hook;
  // Standard input, output and error are the terminal's.
  const std::optional<long long> listening =
      number_in_range(descriptor, STDERR_FILENO + 1, std::numeric_limits<int>::max());
  if (!listening) return hook;
  hook.descriptor = static_cast<int>(*listening);
  if (const char* unannounced = variable(unannounced_variable)) {
    const std::string_view counts(unannounced);
    const std::size_t blank = std::min(counts.find(' '), counts.size());
    const std::optional<long long> bytes =
        number_in_range(counts.substr(0, blank), 0, most_unannounced);
    const std::optional<long long> writes =
        number_in_range(counts.substr(std::min(blank + 1, counts.size())), 0, most_unannounced);
    if (bytes && writes) {
      hook.bytes_unannounced = static_cast<long>(*bytes);
      hook.writes_unannounced = static_cast<long>(*writes);
    }
  }
  return hook;
}

void write_key_wait_hook(const key_wait_hook& hook, const variable_setter& set) {
  if (hook.descriptor < 0) return;
  set(unannounced_variable,
      std::to_string(hook.bytes_unannounced) + ' ' + std::to_string(hook.writes_unannounced));
}

void key_wait_announcer::count_written(long bytes, long writes) {
  hook_.bytes_unannounced += bytes;
  hook_.writes_unannounced += writes;
}

void key_wait_announcer::announce() {
  if (hook_.descriptor < 0) return;
  write_announcement(hook_.descriptor, std::to_string(hook_.bytes_unannounced) + ' ' +
                                           std::to_string(hook_.writes_unannounced) + '\n');
  hook_.bytes_unannounced = 0;
  hook_.writes_unannounced = 0;
}

}  // namespace morvane
