#include "print_program.h"
#include "program.h"

int main(int argc, char** argv) {
  return morvane::run_main("MVPRINT", argc, argv, morvane::printsum::run_print);
}
