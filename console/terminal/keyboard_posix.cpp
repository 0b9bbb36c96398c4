#include "keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "errors.h"
#include "terminal_modes.h"

namespace morvane {

void keyboard::read(int timeout_milliseconds) {
  const auto give_up =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_milliseconds);
  const int resize_pipe = resize_descriptor();
  for (int wait = timeout_milliseconds;;
       wait = timeout_milliseconds < 0 ? -1 : milliseconds_until(give_up)) {
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {resize_pipe, POLLIN, 0}};
    const int ready = ::poll(watched, resize_pipe >= 0 ? 2 : 1, wait);
    // A resize that interrupts the wait is on the pipe by now: polled again, it counts as one.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return;
    if (watched[1].revents & POLLIN) take_resize_note();
    if (!(watched[0].revents & (POLLIN | POLLHUP | POLLERR))) return;
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) {
      decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)),
                    std::chrono::steady_clock::now());
      return;
    }
    if (count == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
      throw_fatal_error(error_code::end_of_keyboard, "keyboard");
    }
    // Nothing after all on a non-blocking terminal (another reader was quicker): wait again.
    if (resized_ || timeout_milliseconds == 0) return;
  }
}

void keyboard::take_resize_note() {
  const int resize_pipe = resize_descriptor();
  if (resize_pipe < 0) return;
  char drained[32];
  while (::read(resize_pipe, drained, sizeof drained) > 0) resized_ = true;
}

}  // namespace morvane
