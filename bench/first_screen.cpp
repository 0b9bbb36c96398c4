// Times programs to their first complete screen in a pseudo-terminal of 80x25 and reports their
// memory. Written in C++ rather than in the benchmark's Python so that the time measured is the
// program's and not the interpreter's fork.
//
// Usage: first_screen ROUNDS CASE_FILE
// Each line of CASE_FILE is a case: its name, the bytes of its first screen and its command,
// separated by tabs. Every round runs every case once, in turn, so that a slow moment of the
// machine falls on all of them alike. For each case one line is printed:
//   <name> <peak resident KiB> <anonymous resident KiB at the first screen> <ms of each round>...
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct bench_case {
  std::string name;
  std::size_t first_screen_bytes = 0;
  std::vector<std::string> command;
  std::vector<double> milliseconds;
  long peak_kib = 0;
  long anonymous_kib = 0;
};

struct measured {
  double milliseconds = 0;
  long peak_kib = 0;
  long anonymous_kib = 0;
};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "first_screen: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(2);
}

// The anonymous memory the program holds now, from the kernel's count of its resident pages.
long anonymous_kib_of(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string label;
  long kib = 0;
  while (status >> label) {
    if (label == "RssAnon:" && status >> kib) return kib;
    status.ignore(1 << 20, '\n');
  }
  return 0;
}

// Reads what the program writes; false when it closed the terminal or nothing came in time.
bool read_some(int master, std::size_t& received, int milliseconds) {
  pollfd watched{master, POLLIN, 0};
  if (::poll(&watched, 1, milliseconds) <= 0) return false;
  char bytes[65536];
  const ssize_t count = ::read(master, bytes, sizeof bytes);
  if (count <= 0) return false;
  received += static_cast<std::size_t>(count);
  return true;
}

measured run_once(const bench_case& test) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) fail("no pseudo-terminal");
  const std::string slave_name = ptsname(master);
  const winsize size{25, 80, 0, 0};
  std::vector<char*> argv;
  for (const std::string& word : test.command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) fail("fork");
  if (child == 0) {
    setsid();
    const int slave = ::open(slave_name.c_str(), O_RDWR);
    if (slave < 0) _exit(126);
    ioctl(slave, TIOCSCTTY, 0);
    ioctl(slave, TIOCSWINSZ, &size);
    for (int descriptor = 0; descriptor < 3; ++descriptor) dup2(slave, descriptor);
    if (slave > 2) ::close(slave);
    ::close(master);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  std::size_t received = 0;
  while (received < test.first_screen_bytes) {
    if (!read_some(master, received, 10000)) {
      errno = 0;
      fail(test.name + " sent " + std::to_string(received) + " of " +
           std::to_string(test.first_screen_bytes) + " bytes");
    }
  }
  measured result;
  result.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
          .count();
  result.anonymous_kib = anonymous_kib_of(child);
  ::kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  // Drained meanwhile, so that a program putting the terminal back is never blocked.
  while (wait4(child, &status, WNOHANG, &usage) == 0) read_some(master, received, 10);
  ::close(master);
  result.peak_kib = usage.ru_maxrss;
  return result;
}

std::vector<bench_case> read_cases(const char* path) {
  std::ifstream in(path);
  if (!in) fail(std::string("cannot read ") + path);
  std::vector<bench_case> cases;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    bench_case test;
    std::string bytes;
    std::getline(fields, test.name, '\t');
    std::getline(fields, bytes, '\t');
    test.first_screen_bytes = std::strtoul(bytes.c_str(), nullptr, 10);
    for (std::string word; std::getline(fields, word, '\t');) test.command.push_back(word);
    if (!test.command.empty()) cases.push_back(test);
  }
  return cases;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: first_screen ROUNDS CASE_FILE\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  std::vector<bench_case> cases = read_cases(argv[2]);
  // A program that ends before it is measured must not end the benchmark.
  std::signal(SIGPIPE, SIG_IGN);
  for (int round = 0; round < rounds; ++round) {
    for (bench_case& test : cases) {
      const measured result = run_once(test);
      test.milliseconds.push_back(result.milliseconds);
      test.peak_kib = std::max(test.peak_kib, result.peak_kib);
      test.anonymous_kib = std::max(test.anonymous_kib, result.anonymous_kib);
    }
  }
  for (const bench_case& test : cases) {
    std::printf("%s %ld %ld", test.name.c_str(), test.peak_kib, test.anonymous_kib);
    for (double milliseconds : test.milliseconds) std::printf(" %.4f", milliseconds);
    std::printf("\n");
  }
}
