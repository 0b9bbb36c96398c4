// Runs a command and writes its peak memory (ru_maxrss of the child, in KiB) to the file named
// by MORVANE_BENCH_MAXRSS, then exits as the command did. The benchmark starts every measured
// program through it, so that the figure is the program's own and not that of the Python
// process the benchmark forked it from.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* report = std::getenv("MORVANE_BENCH_MAXRSS");
  // The benchmark ends a program with SIGTERM to the whole process group: this process stays
  // to report.
  std::signal(SIGTERM, SIG_IGN);
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGTERM, SIG_DFL);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) < 0) return 127;
  if (report != nullptr) {
    if (std::FILE* out = std::fopen(report, "w")) {
      std::fprintf(out, "%ld\n", usage.ru_maxrss);
      std::fclose(out);
    }
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
