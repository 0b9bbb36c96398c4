// Stands in for a program of the suite in the end-to-end tests: sets up what the real program
// meets when it starts, then becomes it, the program named by MORVANE_TEST_BECOME.
//
// MORVANE_TEST_NONBLOCKING=1 makes the terminal non-blocking first, as another process sharing
// it may. With MORVANE_TEST_STARTED=<file> it creates that file and waits until the keyboard
// holds MORVANE_TEST_TYPED bytes or a signal that ends or stops the suite is pending, so that
// what the test types arrives while a hand-over is under way. MORVANE_TEST_IGNORED and
// MORVANE_TEST_BLOCKED (signal numbers separated by commas) and MORVANE_TEST_FILE_LIMIT (bytes)
// leave the program the signals ignored, the signals blocked and the file size limit a careless
// parent may.
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

bool ending_or_stop_signal_pending() {
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
    if (sigismember(&pending, signal_number) == 1) return true;
  }
  return false;
}

bool keyboard_holds(long count) {
  int held = 0;
  return count > 0 && ioctl(STDIN_FILENO, FIONREAD, &held) == 0 && held >= count;
}

// The signal numbers of a variable, separated by commas.
sigset_t signals_named(const char* variable) {
  sigset_t signals;
  sigemptyset(&signals);
  const char* numbers = std::getenv(variable);
  for (char* next = const_cast<char*>(numbers); next != nullptr && *next != '\0';) {
    sigaddset(&signals, static_cast<int>(std::strtol(next, &next, 10)));
    if (*next == ',') ++next;
  }
  return signals;
}

void leave_careless_signals() {
  const sigset_t ignored = signals_named("MORVANE_TEST_IGNORED");
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (sigismember(&ignored, signal_number) == 1) std::signal(signal_number, SIG_IGN);
  }
  const sigset_t blocked = signals_named("MORVANE_TEST_BLOCKED");
  sigprocmask(SIG_BLOCK, &blocked, nullptr);
  if (const char* limit = std::getenv("MORVANE_TEST_FILE_LIMIT")) {
    const rlimit file_size{static_cast<rlim_t>(std::atol(limit)), RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &file_size);
  }
}

}  // namespace

int main() {
  const char* become = std::getenv("MORVANE_TEST_BECOME");
  if (become == nullptr) return 125;
  if (const char* nonblocking = std::getenv("MORVANE_TEST_NONBLOCKING");
      nonblocking != nullptr && std::string(nonblocking) == "1") {
    fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
  }
  if (const char* started = std::getenv("MORVANE_TEST_STARTED")) {
    const char* typed = std::getenv("MORVANE_TEST_TYPED");
    const long count = typed != nullptr ? std::atol(typed) : 0;
    const int marker = ::open(started, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (marker >= 0) ::close(marker);
    // The test's guard ends a wait that never ends.
    while (!keyboard_holds(count) && !ending_or_stop_signal_pending()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  leave_careless_signals();
  const std::string name = std::filesystem::path(become).filename().string();
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  ::execv(become, arguments);
  return 126;
}
