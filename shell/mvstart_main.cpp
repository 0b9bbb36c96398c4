/*
 * Starts run_startup through run_main, whose result becomes the exit status.
 */
#include "program.h"
#include "startup.h"

int main(int argc, char** argv) {
  return morvane::run_main("MVSTART", argc, argv, morvane::start::run_startup);
}
