// Runs one command with its standard output into a file and reports its time and peak memory.
// Written in C++ rather than in the benchmark's Python because a child's peak resident size
// counts the memory of the process it was forked from, and the interpreter's is larger than
// the program's.
//
// Usage: peak_run OUTPUT COMMAND [ARGUMENT...]
// Standard error goes to /dev/null. Prints one line:
//   <seconds> <peak resident KiB> <exit status>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: peak_run OUTPUT COMMAND [ARGUMENT...]\n");
    return 2;
  }
  const int output = ::open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int quiet = ::open("/dev/null", O_WRONLY);
  if (output < 0 || quiet < 0) {
    std::perror(argv[1]);
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    dup2(output, 1);
    dup2(quiet, 2);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) < 0) {
    std::perror("wait4");
    return 2;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  std::printf("%.6f %ld %d\n", elapsed.count(), usage.ru_maxrss,
              WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}
