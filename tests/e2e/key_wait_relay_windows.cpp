// Starts a program of the suite under Wine with the key-wait announcements going to a file: a
// Unix pipe does not reach a Windows process, but a C runtime descriptor is inherited by the
// program the C runtime starts. key_wait_relay FILE PROGRAM [ARGS...]: FILE becomes descriptor 3
// of PROGRAM, and the relay ends with PROGRAM's exit status.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>

namespace {

constexpr int announcement_descriptor = 3;

// Ctrl-C and its kin are the program's to handle: the relay only waits for its end.
BOOL WINAPI wait_for_the_program(DWORD) {
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: key_wait_relay FILE PROGRAM [ARGS...]\n", stderr);
    return 2;
  }
  const int file =
      ::_open(argv[1], _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (file < 0 ||
      (file != announcement_descriptor && ::_dup2(file, announcement_descriptor) != 0)) {
    std::perror(argv[1]);
    return 2;
  }
  if (file != announcement_descriptor) ::_close(file);
  ::SetConsoleCtrlHandler(wait_for_the_program, TRUE);
  const intptr_t status = ::_spawnv(_P_WAIT, argv[2], argv + 2);
  if (status < 0) {
    std::perror(argv[2]);
    return 2;
  }
  return static_cast<int>(status);
}
