// The lock is one byte far beyond any stored file's end: Windows locks keep other handles from
// reading and writing what they cover, and a lock must only tell writers from one another, as an
// advisory lock on POSIX does.
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include "file_lock.h"

namespace morvane {

namespace {

constexpr DWORD lock_place_high = 0x40000000;  // the byte at 2^62

int try_lock(int descriptor) {
  OVERLAPPED place{};
  place.OffsetHigh = lock_place_high;
  const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
  if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place)) {
    return 0;
  }
  return static_cast<int>(::GetLastError());
}

}  // namespace

int lock_within(int descriptor, std::chrono::milliseconds patience) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    const int failure = try_lock(descriptor);
    if (failure != ERROR_LOCK_VIOLATION) return failure;
    if (std::chrono::steady_clock::now() >= give_up) return failure;
    ::Sleep(20);
  }
}

bool lock_now(int descriptor) {
  return try_lock(descriptor) == 0;
}

bool held_elsewhere(int failure) {
  return failure == ERROR_LOCK_VIOLATION;
}

}  // namespace morvane
