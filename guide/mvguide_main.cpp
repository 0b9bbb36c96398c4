#include "program.h"
#include "user_guide.h"

int main(int argc, char** argv) {
  return morvane::run_main("MVGUIDE", argc, argv, morvane::guide::run_guide);
}
