// Stands in on Windows for the tests' spooler script: keeps each job it gets on its input in
// printed.txt in the folder it is given, followed by "<end of job>", and fails while "jammed" is
// there, before it reads anything.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path folder(argv[1]);
  if (std::filesystem::exists(folder / "jammed")) return 3;
  ::_setmode(::_fileno(stdin), _O_BINARY);
  std::string job;
  for (int byte; (byte = std::getchar()) != EOF;) job += static_cast<char>(byte);
  std::ofstream(folder / "printed.txt", std::ios::binary | std::ios::app)
      << job << "<end of job>\n";
  return 0;
}
