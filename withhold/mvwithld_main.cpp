#include "program.h"
#include "withholding_start.h"

int main(int argc, char** argv) {
  return morvane::run_main("MVWITHLD", argc, argv, morvane::withhold::run_withholding_estimator);
}
