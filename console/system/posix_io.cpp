/*
 * Writes text to descriptors until all of it is taken or an error stops it, going on after short
 * writes and interrupted calls. Failures come back as errno values, and `sent` tells the caller
 * how far a failed write came. append_whole builds on write_all and undoes a partial append;
 * write_all_within wraps the timed loop of write_within in the blocking of SIGPIPE.
 */
#include "posix_io.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace morvane {

int write_all(int descriptor, std::string_view text, std::size_t& sent) {
  while (sent < text.size()) {
    const ssize_t written = ::write(descriptor, text.data() + sent, text.size() - sent);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    sent += static_cast<std::size_t>(written);
  }
  return 0;
}

int write_all_at(int descriptor, std::string_view text, file_offset offset) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    // The place moves with what was sent: at offset 100, after 30 bytes, the next write goes to
    // 130. pwrite leaves the descriptor's own position alone.
    const ssize_t written = ::pwrite(descriptor, text.data() + sent, text.size() - sent,
                                     static_cast<off_t>(offset + static_cast<file_offset>(sent)));
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    sent += static_cast<std::size_t>(written);
  }
  return 0;
}

int append_whole(int descriptor, std::string_view text) {
  struct stat before {};
  if (::fstat(descriptor, &before) != 0) return errno;
  std::size_t sent = 0;
  const int failure = write_all(descriptor, text, sent);
  // With 500 bytes in the file and 20 of 80 written before ENOSPC, the file is cut back to 500.
  // Pipes and devices have no old end to return to.
  if (failure != 0 && sent > 0 && S_ISREG(before.st_mode)) {
    while (::ftruncate(descriptor, before.st_size) != 0 && errno == EINTR) {
    }
  }
  return failure;
}

namespace {

int write_within(int descriptor, std::string_view text, std::size_t& sent,
                 std::chrono::milliseconds patience) {
  using clock = std::chrono::steady_clock;
  clock::time_point give_up = clock::now() + patience;
  bool said_ready = false;
  while (sent < text.size()) {
    const ssize_t written = ::write(descriptor, text.data() + sent, text.size() - sent);
    if (written > 0) {
      sent += static_cast<std::size_t>(written);
      // Any progress starts the patience afresh, so it limits a silence of the other side and not
      // the whole write.
      give_up = clock::now() + patience;
      said_ready = false;
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(give_up - clock::now());
    // Less than a millisecond left is truncated to 0 and counts as run out.
    if (left.count() <= 0) return ETIMEDOUT;
    // Some printer drivers cannot be polled and always say ready: pause rather than spin.
    if (said_ready) {
      const timespec pause{0, 10'000'000};
      ::nanosleep(&pause, nullptr);
    }
    pollfd watched{descriptor, POLLOUT, 0};
    // At most a second per poll, so the write is tried again even if poll never reports room: 2500
    // ms left waits 1000.
    const int ready =
        ::poll(&watched, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
    said_ready = ready > 0;
  }
  return 0;
}

}  // namespace

int write_all_within(int descriptor, std::string_view text, std::size_t& sent,
                     std::chrono::milliseconds patience) {
  // A reader that went away must not end the program: SIGPIPE is held back while writing, and
  // the write reports EPIPE instead.
  sigset_t pipe_signal;
  sigset_t previous_signals;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous_signals);
  const int failure = write_within(descriptor, text, sent, patience);
  // The signal the broken pipe raised is taken while still held back; sigwait returns at once
  // for a pending signal.
  sigset_t pending;
  sigemptyset(&pending);
  // Where SIGPIPE is ignored none becomes pending, and sigwait would block; hence the look at the
  // pending set first.
  if (failure == EPIPE && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
    int taken = 0;
    sigwait(&pipe_signal, &taken);
  }
  pthread_sigmask(SIG_SETMASK, &previous_signals, nullptr);
  return failure;
}

void set_close_on_exec(int descriptor) {
  ::fcntl(descriptor, F_SETFD, ::fcntl(descriptor, F_GETFD) | FD_CLOEXEC);
}

void set_non_blocking(int descriptor) {
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
}

mode_t new_file_mode() {
  // umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace morvane
