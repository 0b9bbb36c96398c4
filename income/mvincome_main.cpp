#include "income_program.h"
#include "program.h"

int main(int argc, char** argv) {
  return morvane::run_main("MVINCOME", argc, argv, morvane::income::run_income);
}
