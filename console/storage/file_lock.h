// Exclusive advisory locks on stored files: a writer holds what it writes locked, and another
// writer waits for it to let go.
#pragma once

#include <chrono>

namespace morvane {

// How long a writer waits for another to let go of a file.
inline constexpr std::chrono::milliseconds lock_patience{10'000};

// Takes an exclusive lock on `descriptor`, waiting within `patience` (trying at least once): 0,
// or the system's error (EWOULDBLOCK, on Windows ERROR_LOCK_VIOLATION, when another held it all
// that time).
int lock_within(int descriptor, std::chrono::milliseconds patience);
// Takes the lock if no one holds it, at once: whether it was taken.
bool lock_now(int descriptor);
// Whether lock_within failed because another held the lock.
bool held_elsewhere(int failure);

}  // namespace morvane
