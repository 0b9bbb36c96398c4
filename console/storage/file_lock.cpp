/*
 * Takes flock locks without blocking in the call, so that lock_within can keep to its deadline by
 * trying again every 20 milliseconds.
 */
#include "file_lock.h"

#include <sys/file.h>

#include <cerrno>
#include <ctime>

namespace morvane {

int lock_within(int descriptor, std::chrono::milliseconds patience) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return 0;
    // A held lock and a signal's interruption are worth another try; other errors end the wait at
    // once.
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    if (std::chrono::steady_clock::now() >= give_up) return EWOULDBLOCK;
    const timespec pause{0, 20'000'000};
    ::nanosleep(&pause, nullptr);
  }
}

bool lock_now(int descriptor) {
  return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

bool held_elsewhere(int failure) {
  return failure == EWOULDBLOCK;
}

}  // namespace morvane
