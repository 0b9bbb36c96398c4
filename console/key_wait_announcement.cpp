/*
 * Counts bytes and writes, and announces the totals as a line on a descriptor that a variable
 * names. Each announcement covers what came since the last. Totals still unannounced travel in a
 * second variable, from which the next reader goes on counting.
 */
#include "key_wait_announcement.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "terminal_modes.h"

namespace morvane {

namespace {

constexpr const char* key_wait_variable = "MORVANE_KEYWAIT_FD";
// "<bytes> <writes>" made after the last announcement of the program that handed over.
constexpr const char* unannounced_variable = "MORVANE_KEYWAIT_UNANNOUNCED";

}  // namespace

key_wait_hook read_key_wait_hook(const variable_lookup& variable) {
  key_wait_hook hook;
  const char* descriptor = variable(key_wait_variable);
  if (descriptor == nullptr) return hook;
  hook.descriptor = std::atoi(descriptor);
  // Text that is no number reads as 0, so it turns the hook off just as the standard streams 0 to
  // 2 do.
  if (hook.descriptor <= STDERR_FILENO) hook.descriptor = -1;
  if (const char* unannounced = variable(unannounced_variable)) {
    char* end = nullptr;
    hook.bytes_unannounced = std::strtol(unannounced, &end, 10);
    // The first strtol leaves end behind its number: "120 3" gives 120 bytes, then 3 writes.
    hook.writes_unannounced = std::strtol(end, nullptr, 10);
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
  write_whole(hook_.descriptor, std::to_string(hook_.bytes_unannounced) + ' ' +
                                    std::to_string(hook_.writes_unannounced) + '\n');
  hook_.bytes_unannounced = 0;
  hook_.writes_unannounced = 0;
}

}  // namespace morvane
